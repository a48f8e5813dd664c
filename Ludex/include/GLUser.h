// The user object: once per cycle it takes the next kernel event and offers it, in a
// fixed order, until one claims it: to the hogs alone while any is registered; otherwise
// to the primary handlers, the planes from front to back with their casts, and last the
// orphans. While the hands are off every event is swallowed.
#pragma once

#include "GLEvent.h"
#include "GLObject.h"
#include "GLPoint.h"

#include <cstdint>

class GLEventHandlerSet;

class GL_EXPORT GLUser : public GLObject {
public:
    enum : uint32_t {
        kHandsOn = 0x1,
        kHandlesNulls = 0x2,
        kHogsAreModal = 0x4,
    };
    static constexpr int kSetCapacity = 10;
    static constexpr int kSetDelta = 10;

    GLUser();
    GLUser(const GLUser&) = delete;
    GLUser& operator=(const GLUser&) = delete;
    ~GLUser() override;

    // Fetch one event and dispatch it.
    void DoIt() override;
    int HandleEvent(GLEvent* event) override;

    int IsHandsOn() const { return static_cast<int>(mUserFlags & kHandsOn); }
    int DoesHandleNulls() const { return static_cast<int>(mUserFlags & kHandlesNulls); }
    int HogsAreModal() const { return static_cast<int>(mUserFlags & kHogsAreModal); }
    int IsHandsOn(int on) { return SetFlag(kHandsOn, on); }
    int DoesHandleNulls(int on) { return SetFlag(kHandlesNulls, on); }
    int HogsAreModal(int on) { return SetFlag(kHogsAreModal, on); }

    int ProcessHogs(GLEvent* event);
    int ProcessPrimas(GLEvent* event);
    int ProcessOrphans(GLEvent* event);
    // Swallows the event: claimed, and 0.
    int HandleHandsOff(GLEvent* event);

    GLPoint& GetMousePos() { return mMousePos; }
    int GetMouseScreen() const { return mMouseScreen; }
    GLEvent& GetEvent() { return mEvent; }
    GLEventHandlerSet* GetHogs() const { return mHogs; }
    GLEventHandlerSet* GetPrimas() const { return mPrimas; }
    GLEventHandlerSet* GetOrphans() const { return mOrphans; }

private:
    int SetFlag(uint32_t bit, int on) {
        mUserFlags = on != 0 ? mUserFlags | bit : mUserFlags & ~bit;
        return static_cast<int>(mUserFlags & bit);
    }

    GLPoint mMousePos;
    int32_t mMouseScreen = 0;
    GLEvent mEvent;
    uint32_t mUserFlags = 0;
    GLEventHandlerSet* mHogs;
    GLEventHandlerSet* mPrimas;
    GLEventHandlerSet* mOrphans;
};
