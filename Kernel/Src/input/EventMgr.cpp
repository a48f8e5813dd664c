/*
 * Queues kernel events in a circular buffer and hands them out by type mask. Post writes at mEnd,
 * Find scans from mStart, and Get blanks the slot it takes, so an event taken from the middle
 * leaves a hole between the two. Wait and Flush loop on the virtual Get; in WinEventMgr that runs
 * the message poll on each turn, which lets new input in.
 */
#include "EventMgr.h"

#include "PollMessages.h"
#include "ResLoader.h"
#include "Singletons.h"
#include "TimeMgr.h"
#include "WinKeyMap.h"
#include "WinMouse.h"

namespace {
EventMgr::HotRectCheck gHotRectCheck = nullptr;

int Next(int index) {
    return (index + 1) % EventMgr::kRingSize;
}
int Previous(int index) {
    // Adds the ring size before subtracting, so index 0 gives 15 and not a negative remainder.
    return (index + EventMgr::kRingSize - 1) % EventMgr::kRingSize;
}

// A resource is in: an event with the number as message and the type as modifiers, for
// the current event manager.
void PostResourceLoaded(int type, uint16_t number) {
    if (gEventMgr == nullptr)
        return;
    KernelEvent event;
    event.type = kEventResourceLoaded;
    event.message = number;
    event.modifiers = static_cast<uint16_t>(type);
    event.screen = 0;
    gEventMgr->Post(event);
}
} // namespace

EventMgr::EventMgr() {
    SetResourceLoadedNotice(PostResourceLoaded);
}

void EventMgr::SetHotRectCheck(HotRectCheck check) {
    gHotRectCheck = check;
}

void EventMgr::EndSaveRestore(SaveStream*, int saving) {
    if (!saving)
        Flush(kEventAll);
}

int EventMgr::GetModifiers() {
    return 0;
}

int EventMgr::StillDown() {
    return Peek(nullptr, kEventMouseUp) ? 0 : 1;
}

int EventMgr::Find(int mask) const {
    // A slot emptied by Get has type 0, which matches no mask, so holes are passed over.
    for (int i = mStart; i != mEnd; i = Next(i))
        if ((mRing[i].type & mask) != 0)
            return i;
    return -1;
}

void EventMgr::FillNull(KernelEvent* event) {
    *event = KernelEvent();
    event->point = Qel_Point{0, 0};
    if (gMouse != nullptr)
        gMouse->GetPosition(&event->point);
    event->modifiers = static_cast<uint16_t>(GetModifiers());
    event->ticks = gTimeMgr != nullptr ? gTimeMgr->GetTicks() : 0;
}

int EventMgr::Peek(KernelEvent* event, int mask) {
    int i = Find(mask);
    if (event != nullptr) {
        if (i >= 0)
            *event = mRing[i];
        else
            FillNull(event);
    }
    return i >= 0 ? 1 : 0;
}

int EventMgr::Get(KernelEvent* event, int mask) {
    int i = Find(mask);
    if (i < 0) {
        FillNull(event);
        return 0;
    }
    *event = mRing[i];
    mRing[i].type = kEventNull;
    if (i == mStart)
        mStart = Next(mStart);
    return 1;
}

void EventMgr::Flush(int mask) {
    KernelEvent event;
    // With WinEventMgr each turn also polls messages, so matching input that arrives during the
    // flush is discarded too.
    while (Get(&event, mask)) {
    }
    if ((mask & (kEventKeyDown | kEventKeyUp)) != 0)
        KeyFlushHook();
}

void EventMgr::Post(const KernelEvent& event) {
    if (event.type == kEventNull)
        return;
    // Comes before the repeat test, so the hot rectangles are checked even for an event that is
    // then dropped.
    if (event.point.x >= 0 && event.point.y >= 0 && gHotRectCheck != nullptr)
        gHotRectCheck(event.point, event.screen);
    const KernelEvent& last = mRing[Previous(mEnd)];
    // Get sets a taken slot's type to null, so the same event is stored again once its predecessor
    // is out. Point and screen play no part in the comparison.
    if (last.type == event.type && last.message == event.message &&
        last.modifiers == event.modifiers)
        return;
    KernelEvent& slot = mRing[mEnd];
    slot = event;
    slot.ticks = gTimeMgr != nullptr ? gTimeMgr->GetTicks() : 0;
    mEnd = Next(mEnd);
    // Equal indexes mean an empty ring, so at most 15 slots are pending: with start 0 and end 15,
    // a post wraps the end to 0 and moves the start to 1.
    if (mEnd == mStart)
        mStart = Next(mStart); // full: the oldest event is given up
}

void EventMgr::PostWithPosition(KernelEvent) {}

void EventMgr::PostCommand(uint32_t message) {
    KernelEvent event;
    event.type = kEventCommand;
    event.message = message;
    Post(event);
}

KernelEvent* EventMgr::Wait(KernelEvent* event, int mask) {
    while (!Get(event, mask)) {
    }
    return event;
}

void EventMgr::KeyFlushHook() {}

WinEventMgr::WinEventMgr(bool softwareCursor)
    : mKeyMap(new ("Zilw", __LINE__) WinKeyMap(softwareCursor)) {}

WinEventMgr::~WinEventMgr() {
    delete mKeyMap;
}

int WinEventMgr::GetModifiers() {
    return WinKeyMap::QueryModifiers();
}

int WinEventMgr::Get(KernelEvent* event, int mask) {
    PollMessages();
    return EventMgr::Get(event, mask);
}

void WinEventMgr::PostWithPosition(KernelEvent event) {
    event.point = Qel_Point{0, 0};
    if (gMouse != nullptr)
        gMouse->GetPosition(&event.point);
    // Adds the live key state to the bits already set, so the keypad mark from
    // WinKeyMap::HandleKey is kept.
    event.modifiers = static_cast<uint16_t>(event.modifiers | GetModifiers());
    Post(event);
}
