// The event manager: a ring of 16 kernel events that the input handlers post into and the
// game takes out of by a mask of types. A repeat of the last event posted is stored once;
// a full ring gives up its oldest event. Main thread only: the queue takes no lock.
//
// WinEventMgr answers the modifiers from the keyboard state, runs the message poll before
// it hands out an event, stamps posted input with the mouse position, and owns the
// keyboard object.
#pragma once

#include "KernelEvent.h"
#include "KernelObject.h"
#include "SaveSection.h"

class WinKeyMap;

class EventMgr : public KernelObject {
public:
    static constexpr int kRingSize = 16;

    // Installs the resource loader's notice: a resource that is in becomes an event of
    // type kEventResourceLoaded in the current event manager.
    EventMgr();
    ~EventMgr() override = default;

    // A restore flushes every pending event; nothing of the queue is saved.
    void EndSaveRestore(SaveStream* stream, int saving) override;

    virtual int GetModifiers();
    // 1 when no mouse-up event is pending.
    virtual int StillDown();
    // The first event of the mask, left queued (event may be null: only whether there is
    // one); without one the event is a null event. 1 when found.
    virtual int Peek(KernelEvent* event, int mask);
    virtual void Flush(int mask);
    // The first event of the mask, taken out; without one a null event. 1 when found.
    virtual int Get(KernelEvent* event, int mask);
    virtual void Post(const KernelEvent& event);
    virtual void PostWithPosition(KernelEvent event);
    virtual void PostCommand(uint32_t message);
    // Takes events until one of the mask comes.
    virtual KernelEvent* Wait(KernelEvent* event, int mask);
    virtual void KeyFlushHook();

    // The screens check their hot rectangles at the point of each posted event that has a
    // position; the graphics root installs the check (nullptr: none).
    using HotRectCheck = void (*)(Qel_Point point, int screen);
    static void SetHotRectCheck(HotRectCheck check);

protected:
    // The position and modifiers of a null event.
    void FillNull(KernelEvent* event);
    int Find(int mask) const;

    KernelEvent mRing[kRingSize];
    int mStart = 0; // first pending slot
    int mEnd = 0;   // next slot to write

private:
    SaveSectionEntry mSaveSection{SaveSection::Event, this};
};

class WinEventMgr : public EventMgr {
public:
    // softwareCursor: the Windows-section setting colorcursor (the keyboard releases and
    // takes the mouse capture around system keys while the software cursor is in use).
    explicit WinEventMgr(bool softwareCursor);
    ~WinEventMgr() override;

    int GetModifiers() override;
    int Get(KernelEvent* event, int mask) override;
    void PostWithPosition(KernelEvent event) override;

    WinKeyMap* GetKeyMap() const { return mKeyMap; }

private:
    WinKeyMap* mKeyMap;
};
