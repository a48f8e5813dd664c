// A screen item that is also a feature: the feature part covers the cel's bounds and is
// registered for input from construction on (it follows Show and Hide), and the cel
// carries the speeds and the step its cycler and mover use. The two parts are separate
// objects in a plane's sets: the screen-item part in the cast's screen-item set, the
// feature part in its event set.
#pragma once

#include "GLScreenItem.h"
#include "GLTarget.h"

#include <cstdint>

class GLCycler;
class GLMover;

class GL_EXPORT GLCel : public GLScreenItem, public GLFeature {
public:
    static constexpr uint32_t kDefaultSpeed = 6;
    static constexpr int kDefaultStep = 3;

    GLCel(AbsGLPlane* plane, unsigned long view, short loop, short cel, GLPoint pos, int priority,
          const ScaleInfo& scale);
    GLCel(AbsGLPlane* plane, KernelMemBitmap* bitmap, GLPoint pos, int priority,
          const ScaleInfo& scale);
    // A cycler or mover that drives the cel lets go of it without a cue; then the feature
    // part and the screen-item part go.
    ~GLCel() override;

    void Update() override;
    void Show() override;
    void Hide() override;
    AbsGLPlane* GetPlane() override;
    // The screen item and the feature part's event registration move to p.
    void SetPlane(AbsGLPlane* p, int now) override;
    // The feature rectangle: the position to the position plus the cel's size.
    virtual void SetBounds();
    virtual void CommonMemberInit();

    // What a cycler or mover does after changing the cel: a shown cel is updated; a hidden
    // one stays hidden with its update pending, and only its bounds follow.
    void UpdateIfShown();

    void SetCycleSpeed(unsigned long ticks) { mCycleSpeed = static_cast<uint32_t>(ticks); }
    unsigned long GetCycleSpeed() const { return mCycleSpeed; }
    void SetMoveSpeed(unsigned long ticks) { mMoveSpeed = static_cast<uint32_t>(ticks); }
    unsigned long GetMoveSpeed() const { return mMoveSpeed; }
    // The largest step per move in x and y.
    GLPoint& GetMoveStep() { return mMoveStep; }
    GLCycler* GetCycler() const { return mCycler; }
    GLMover* GetMover() const { return mMover; }

    unsigned short LastLoop() const;
    unsigned short LastCel() const;

protected:
    void SetCycler(GLCycler* cycler) { mCycler = cycler; }

    uint32_t mCycleSpeed = kDefaultSpeed;
    uint32_t mMoveSpeed = kDefaultSpeed;
    GLCycler* mCycler = nullptr;
    GLMover* mMover = nullptr;
    GLPoint mMoveStep{kDefaultStep, kDefaultStep};

private:
    friend class GLCycler;
    friend class GLMover;
};
