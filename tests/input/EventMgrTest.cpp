/*
 * Tests the event queue at three levels. Plain EventMgr objects show the ring itself: its
 * capacity, the dropping of repeats, and taking, peeking and flushing by mask. The InputTest
 * fixture adds a virtual clock, mouse and keyboard to check the ticks, position and modifiers that
 * events receive. The last test copies an event to a script object and back through a fake object
 * table. The hot-rectangle check and the script access are set globally, so the tests that install
 * them clear them again.
 */
#include "FatalHook.h"
#include "InputFixture.h"
#include "SaveGame.h"

#include <map>

namespace {

// Leaves point, ticks and screen at their defaults; tests that need them set them afterwards.
KernelEvent Event(uint16_t type, uint32_t message, uint16_t modifiers = 0) {
    KernelEvent e;
    e.type = type;
    e.message = message;
    e.modifiers = modifiers;
    return e;
}

// Takes events until Get returns 0, so those that match the mask are gone afterwards and the
// others stay queued.
std::vector<uint32_t> Messages(EventMgr& events, int mask = kEventAll) {
    std::vector<uint32_t> list;
    KernelEvent e;
    while (events.Get(&e, mask))
        list.push_back(e.message);
    return list;
}

} // namespace

TEST(EventRing, AFullRingGivesUpItsOldestEvent) {
    EventMgr events;
    // The messages have to differ, because a repeat of the last event would not be stored. The
    // ring holds 15 events, so the sixteenth pushes out number 1.
    for (uint32_t i = 1; i <= 16; ++i)
        events.Post(Event(kEventKeyDown, i));
    std::vector<uint32_t> expected;
    for (uint32_t i = 2; i <= 16; ++i)
        expected.push_back(i);
    EXPECT_EQ(expected, Messages(events));
}

TEST(EventRing, ARepeatOfTheLastEventIsStoredOnce) {
    EventMgr events;
    events.Post(Event(kEventKeyDown, 'a'));
    events.Post(Event(kEventKeyDown, 'a'));
    events.Post(Event(kEventKeyDown, 'a', kModShift)); // other modifiers: a new event
    events.Post(Event(kEventKeyUp, 'a', kModShift));   // other type
    // The two are the plain 'a' and the one with shift; the second plain 'a' was dropped.
    EXPECT_EQ((std::vector<uint32_t>{'a', 'a'}), Messages(events, kEventKeyDown));
    EXPECT_EQ((std::vector<uint32_t>{'a'}), Messages(events, kEventKeyUp));
    // Taken, the slot before the end no longer holds it: the same event is stored again.
    events.Post(Event(kEventKeyUp, 'a', kModShift));
    EXPECT_EQ((std::vector<uint32_t>{'a'}), Messages(events));
    // A null event is not stored, so even a mask of all types finds nothing.
    events.Post(Event(kEventNull, 5));
    EXPECT_FALSE(events.Peek(nullptr, kEventAll));
}

TEST(EventRing, TakingByMaskLeavesOtherEventsPending) {
    EventMgr events;
    events.Post(Event(kEventMouseDown, 1));
    events.Post(Event(kEventKeyDown, 2));
    events.Post(Event(kEventMouseUp, 3));
    KernelEvent e;
    ASSERT_TRUE(events.Get(&e, kEventKeyDown));
    EXPECT_EQ(2u, e.message);
    // The one key event has been taken; the mouse events still queued do not count for this mask.
    EXPECT_FALSE(events.Get(&e, kEventKeyDown));
    // The mouse events stay in order around the emptied slot.
    EXPECT_EQ((std::vector<uint32_t>{1, 3}), Messages(events, kEventMouseDown | kEventMouseUp));
}

TEST(EventRing, PeekLeavesTheEventQueued) {
    EventMgr events;
    events.Post(Event(kEventKeyDown, 7));
    KernelEvent e;
    // The kEventPeek bit may be part of the mask and does not keep the key event from matching.
    EXPECT_TRUE(events.Peek(&e, kEventPeek | kEventKeyDown));
    EXPECT_EQ(7u, e.message);
    // A null pointer asks whether there is such an event without fetching it.
    EXPECT_TRUE(events.Peek(nullptr, kEventKeyDown));
    EXPECT_FALSE(events.Peek(&e, kEventMouseDown));
    // A Peek that finds nothing still writes to the event: the key-down from the first Peek has
    // become a null event.
    EXPECT_EQ(kEventNull, e.type);
    EXPECT_EQ((std::vector<uint32_t>{7}), Messages(events));
}

TEST(EventRing, StillDownUntilAMouseUpIsPending) {
    EventMgr events;
    events.Post(Event(kEventMouseDown, 0));
    EXPECT_EQ(1, events.StillDown());
    events.Post(Event(kEventMouseUp, 0));
    EXPECT_EQ(0, events.StillDown());
}

TEST(EventRing, FlushRemovesTheMaskAndCallsTheKeyHookForKeys) {
    struct CountingMgr : EventMgr {
        int keyFlushes = 0;
        void KeyFlushHook() override { ++keyFlushes; }
    } events;
    events.Post(Event(kEventMouseDown, 1));
    events.Post(Event(kEventKeyDown, 2));
    events.Flush(kEventMouseDown);
    EXPECT_EQ(0, events.keyFlushes);
    // The hook depends on the mask, not on what is removed: no key-up is queued, yet it is called.
    // The key-down stays because its type is not in the mask.
    events.Flush(kEventKeyUp);
    EXPECT_EQ(1, events.keyFlushes);
    EXPECT_EQ((std::vector<uint32_t>{2}), Messages(events));
}

TEST(EventRing, ARestoreEmptiesTheQueueAndASaveKeepsIt) {
    EventMgr events;
    SaveGame stream;
    stream.StartMemory();
    events.Post(Event(kEventKeyDown, 1));
    // The second argument is 1 for a save and 0 for a restore. The queue itself is not written, so
    // the stream stays empty in both cases.
    events.EndSaveRestore(&stream, 1);
    EXPECT_TRUE(events.Peek(nullptr, kEventAll));
    events.EndSaveRestore(&stream, 0);
    EXPECT_FALSE(events.Peek(nullptr, kEventAll));
    EXPECT_EQ(0u, stream.MemoryBytes().size());
}

TEST(EventRing, CommandsAndHotRectangleChecks) {
    // Static, so that the lambda can reach it without a capture; hence it is cleared before use.
    static std::vector<std::pair<Qel_Point, int>> checked;
    checked.clear();
    EventMgr::SetHotRectCheck([](Qel_Point p, int screen) { checked.push_back({p, screen}); });
    EventMgr events;
    events.PostCommand(99);
    KernelEvent positioned = Event(kEventMouseDown, 0);
    positioned.point = {5, 0};
    positioned.screen = 2;
    events.Post(positioned);
    KernelEvent left = Event(kEventMouseUp, 0);
    // Of the three events just the one at {5, 0} is checked. The command has no position, its x
    // being kUnsetValue, and the point with x = -1 is passed over too.
    left.point = {-1, 4};
    events.Post(left);
    EventMgr::SetHotRectCheck(nullptr);

    ASSERT_EQ(1u, checked.size());
    EXPECT_EQ((Qel_Point{5, 0}), checked[0].first);
    EXPECT_EQ(2, checked[0].second);
    KernelEvent e;
    ASSERT_TRUE(events.Get(&e, kEventCommand));
    EXPECT_EQ(99u, e.message);
    EXPECT_EQ(0, e.modifiers);
    EXPECT_EQ(kUnsetValue, e.point.x);
}

class WinEventTest : public InputTest {};

TEST_F(WinEventTest, EventsCarryTheTicksOfTheirPosting) {
    // At 60 ticks a second, 1000 ms give 60 and 1500 ms give 90. Both events are read at 1500 ms,
    // so the first one's 60 shows that the stamp is set on posting.
    HostClockAdvance(1000);
    mEvents->PostCommand(1);
    HostClockAdvance(500);
    mEvents->PostCommand(2);
    std::vector<KernelEvent> events = Drain();
    ASSERT_EQ(2u, events.size());
    EXPECT_EQ(60u, events[0].ticks);
    EXPECT_EQ(90u, events[1].ticks);
}

TEST_F(WinEventTest, ANullEventCarriesPointerAndModifiers) {
    mSystemMouse->HandleMessage(WM_MOUSEMOVE, {120, 45}, FakeWindow(1));
    HostKeyboardSetKey(VK_CONTROL, true, false);
    HostKeyboardSetKey(VK_SHIFT, true, false);
    KernelEvent e;
    // A mask of 0 matches no event, so the result is 0, but the event is still filled with the
    // current pointer and keys.
    EXPECT_EQ(0, mEvents->Get(&e, 0));
    EXPECT_EQ(kEventNull, e.type);
    EXPECT_EQ((Qel_Point{120, 45}), e.point);
    EXPECT_EQ(kModShift | kModControl, e.modifiers);
}

TEST_F(WinEventTest, PostWithPositionAddsModifiersByBits) {
    mSystemMouse->HandleMessage(WM_MOUSEMOVE, {10, 20}, FakeWindow(1));
    HostKeyboardSetKey(VK_SHIFT, true, false);
    HostKeyboardSetKey(VK_MENU, true, false);
    // Shift is both in the event and held down. The bits are combined with OR, so it stays one
    // bit, while alt comes from the keyboard and keypad from the event.
    mEvents->PostWithPosition(Event(kEventKeyDown, 'x', kModShift | kModKeypad));
    KernelEvent e;
    ASSERT_TRUE(mEvents->Get(&e, kEventKeyDown));
    EXPECT_EQ(kModShift | kModAlt | kModKeypad, e.modifiers);
    EXPECT_EQ((Qel_Point{10, 20}), e.point);
}

TEST_F(WinEventTest, WaitTakesTheNextEventOfTheMask) {
    mEvents->PostCommand(3);
    mEvents->Post(Event(kEventKeyDown, 4));
    KernelEvent e;
    // Returns the pointer it was given and passes over the command, which was posted first but is
    // not in the mask.
    EXPECT_EQ(&e, mEvents->Wait(&e, kEventKeyDown));
    EXPECT_EQ(4u, e.message);
}

namespace {
// Script objects as property maps; handle 9 is not an object.
struct FakeObjects : ScriptEventAccess {
    // One map serves all handles, and a selector that was never set reads as 0.
    std::map<int, int16_t> properties;
    std::vector<int> order;
    bool IsObject(uint16_t handle) override { return handle != 9; }
    int16_t GetProperty(uint16_t, int selector) override { return properties[selector]; }
    void SetProperty(uint16_t, int selector, int16_t value) override {
        properties[selector] = value;
        order.push_back(selector);
    }
};
} // namespace

TEST(ScriptEvents, FiveFieldsMoveToAndFromAnEventObject) {
    FakeObjects objects;
    SetScriptEventAccess(&objects);
    KernelEvent e = Event(kEventKeyDown, 0x4800, kModKeypad);
    e.point = {-3, 470};
    e.ticks = 77;
    e.screen = 2;
    PutEvent(5, e);
    EXPECT_EQ((std::vector<int>{44, 68, 47, 3, 4}), objects.order);
    // The property is 16 bits wide and is extended with its sign, so -1 comes back as the message
    // 0xFFFFFFFF.
    objects.properties[47] = -1; // a hot-rectangle event's "left" message
    KernelEvent back = EventFromObject(5);
    EXPECT_EQ(kEventKeyDown, back.type);
    EXPECT_EQ(kModKeypad, back.modifiers);
    EXPECT_EQ(0xFFFFFFFFu, back.message);
    EXPECT_EQ((Qel_Point{-3, 470}), back.point);
    // Ticks and screen are not among the five fields: 77 and 2 went in, and the event read back
    // has 0 for both.
    EXPECT_EQ(0u, back.ticks);
    EXPECT_EQ(0, back.screen);
    EXPECT_FATAL(PutEvent(9, e), 255, NumberedReport(kFatalNotAnObject));
    EXPECT_FATAL(EventFromObject(9), 255, NumberedReport(kFatalNotAnObject));
    SetScriptEventAccess(nullptr);
}
