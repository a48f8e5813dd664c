// The background loader with a read seam that holds the thread's reads: priorities and
// order, the hand-over with synchronous Get and Release, pause, verification, the swap
// path, its errors, and the loading cursor.
#include "ResLoader.h"
#include "FatalHook.h"
#include "RecordingCursor.h"
#include "ResFile.h"
#include "ResTestData.h"
#include "ResourceInstall.h"
#include "Singletons.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace {

// Holds the loader thread's reads until released, and counts them.
struct ReadGate {
    // Guards holding and entered, which the main thread and the loader thread both touch.
    std::mutex lock;
    // Signals both ways: a read has entered, or the gate has opened. The waiters have different
    // conditions, so notify_all is used and each rechecks its own.
    std::condition_variable changed;
    bool holding = false;
    int entered = 0;

    void Hold() {
        std::lock_guard<std::mutex> hold(lock);
        holding = true;
    }
    void Release() {
        {
            std::lock_guard<std::mutex> hold(lock);
            holding = false;
        }
        changed.notify_all();
    }
    // Until the thread is inside a held read.
    void AwaitThread(int reads) {
        std::unique_lock<std::mutex> hold(lock);
        // Counts reads that have entered, not finished ones. The thread is surely still inside its
        // read only if Hold came before the pump.
        changed.wait(hold, [&] { return entered >= reads; });
    }
    int Entered() {
        std::lock_guard<std::mutex> hold(lock);
        return entered;
    }
};
ReadGate gGate;

int64_t GatedRead(int fd, void* buffer, uint64_t count, int64_t offset) {
    {
        std::unique_lock<std::mutex> hold(gGate.lock);
        // Counted and signalled before the wait, so AwaitThread can return while this read is
        // still held. With the gate open the wait ends at once, and the real read runs after the
        // lock is dropped.
        ++gGate.entered;
        gGate.changed.notify_all();
        gGate.changed.wait(hold, [] { return !gGate.holding; });
    }
    return ResFileReadAt(fd, buffer, count, offset);
}

// Installed as the loader's wait hook. A test that holds the gate and then makes the main thread
// wait for the loader would otherwise hang, each thread waiting for the other.
void ReleaseGate() {
    gGate.Release();
}

// Runs the hand-over until the queue is done.
void RunLoader() {
    // Ends at once while the loader is paused, even with requests still queued; the pause test
    // relies on this.
    while (LoaderWorkPending()) {
        LoaderPump();
        LoaderWaitIdle();
    }
}

class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The gate is a global shared by the tests, so a count left by an earlier one would spoil
        // the Entered checks.
        gGate.holding = false;
        gGate.entered = 0;
        SetLoaderReadHook(GatedRead);
        SetLoaderWaitHook(ReleaseGate);
        // Resource n holds n bytes of noise from seed 500 + n, so number 10 must read back as
        // Noise(510, 10). Odd numbers are stored, even ones use kBest.
        for (uint16_t n = 1; n <= 16; ++n)
            set0.Add(0, n, Noise(500 + n, n), n % 2 ? EntryPacking::kStored : EntryPacking::kBest);
        set0.Add(0, 30, Repeat("packs well ", 3000), EntryPacking::kPacked);
    }
    void TearDown() override {
        // Opened first, because a test that ended early may have left the thread held inside a
        // read. The hooks are removed only after the stop.
        gGate.Release();
        install.Stop();
        SetLoaderReadHook(nullptr);
        SetLoaderWaitHook(nullptr);
    }
    ResourceMgr& Start() {
        // The volume is written here and not in SetUp, so a test can still add entries to set0
        // before it calls Start.
        install.WriteVolumeSet(0, set0);
        return install.Start();
    }
    // Gives the events posted so far without clearing them, so later expectations in a test repeat
    // the earlier numbers.
    std::vector<uint32_t> Announced() const {
        std::vector<uint32_t> numbers;
        for (const KernelEvent& e : install.Events().posted) {
            EXPECT_EQ(e.type, kEventResourceLoaded);
            EXPECT_EQ(e.point.x, static_cast<int32_t>(kUnsetValue));
            numbers.push_back(e.message);
        }
        return numbers;
    }

    ResourceInstall install;
    ResVolumeWriter set0;
};

} // namespace

TEST_F(LoaderTest, EventsComeByPriorityThenInOrderOfQueueing) {
    ResourceMgr& mgr = Start();
    const struct {
        int priority;
        // Priority 12 ranks as 9: resource 7 comes after 2 and 5, which were queued earlier, not
        // before them. Then follow 1, 3 and 30 at priority 5, 4 at priority 1 and 6 at priority 0.
        uint16_t number;
    } queued[] = {{5, 1}, {9, 2}, {5, 3}, {1, 4}, {9, 5}, {0, 6}, {12, 7}, {5, 30}};
    for (const auto& q : queued)
        EXPECT_EQ(mgr.QueueLoad(q.priority, 0, q.number, 0), 1);
    EXPECT_EQ(LoaderQueueSize(), std::size(queued));
    EXPECT_EQ(mgr.Find(0, 1), 0); // nothing is read before the pump runs
    RunLoader();
    EXPECT_EQ(Announced(), (std::vector<uint32_t>{2, 5, 7, 1, 3, 30, 4, 6}));
    for (const auto& q : queued) {
        const std::string want =
            q.number == 30 ? Repeat("packs well ", 3000) : Noise(500 + q.number, q.number);
        EXPECT_EQ(install.Bytes(mgr.Find(0, q.number)), want) << q.number;
    }
    EXPECT_EQ(gGate.Entered(), static_cast<int>(std::size(queued)));
    EXPECT_EQ(LoaderQueueSize(), 0u);
}

TEST_F(LoaderTest, LoadedOrTwiceQueuedResourcesAreAnnouncedWithoutAnotherRead) {
    ResourceMgr& mgr = Start();
    mgr.Get(0, 8, 0);
    EXPECT_EQ(mgr.QueueLoad(3, 0, 8, 0), 1);
    // The event is posted by QueueLoad itself, as no pump has run yet.
    EXPECT_EQ(Announced(), (std::vector<uint32_t>{8}));
    EXPECT_FALSE(LoaderWorkPending());
    mgr.QueueLoad(4, 0, 9, 0);
    mgr.QueueLoad(4, 0, 9, 0);
    RunLoader();
    EXPECT_EQ(Announced(), (std::vector<uint32_t>{8, 9, 9}));
    // The Get of 8 bypasses the gate and the second request for 9 finds it loaded, which leaves
    // one read by the thread.
    EXPECT_EQ(gGate.Entered(), 1);
}

TEST_F(LoaderTest, AGetOfTheRequestInFlightWaitsForTheThreadsBlock) {
    ResourceMgr& mgr = Start();
    // Must come before the pump, or the thread could finish the read before the Get and the
    // in-flight case would not be tested.
    gGate.Hold();
    mgr.QueueLoad(5, 0, 10, 0);
    LoaderPump();
    gGate.AwaitThread(1); // the thread is inside its read; the wait hook releases it
    EXPECT_TRUE(LoaderBusy());
    // Get waits for the thread, the wait hook opens the gate, and the thread's block is installed.
    // The entry count of 1 below shows that nothing was read twice.
    const uint16_t h = mgr.Get(0, 10, 1);
    EXPECT_EQ(h, mgr.Find(0, 10));
    EXPECT_EQ(install.Bytes(h), Noise(510, 10));
    EXPECT_EQ(gMemoryMgr->Descriptor(h).flags & kMemMovable, 0u); // the Get's lock
    EXPECT_EQ(Announced(), (std::vector<uint32_t>{10}));
    EXPECT_EQ(gGate.Entered(), 1);
    EXPECT_FALSE(LoaderPaused());
}

TEST_F(LoaderTest, AGetOfAQueuedRequestLoadsAtOnceAndStillAnnouncesIt) {
    ResourceMgr& mgr = Start();
    mgr.QueueLoad(5, 0, 11, 0);
    mgr.QueueLoad(5, 0, 12, 0);
    // No pump has run, so the request is still in the queue. Get takes it out, loads it and posts
    // its event, leaving only 12 queued.
    EXPECT_EQ(install.Bytes(mgr.Get(0, 11, 0)), Noise(511, 11));
    EXPECT_EQ(gGate.Entered(), 0); // read on the main thread
    EXPECT_EQ(Announced(), (std::vector<uint32_t>{11}));
    EXPECT_EQ(LoaderQueueSize(), 1u);
    RunLoader();
    EXPECT_EQ(Announced(), (std::vector<uint32_t>{11, 12}));
}

TEST_F(LoaderTest, ReleasingTheRequestInFlightInstallsThenFreesIt) {
    ResourceMgr& mgr = Start();
    gGate.Hold();
    mgr.QueueLoad(5, 0, 13, 0);
    mgr.QueueLoad(5, 0, 14, 0);
    LoaderPump();
    gGate.AwaitThread(1);
    // The block being read cannot simply be dropped, so Release waits for it through the wait
    // hook. That is why 13 is announced although Find no longer knows it.
    mgr.Release(0, 13);
    EXPECT_EQ(mgr.Find(0, 13), 0);
    EXPECT_EQ(Announced(), (std::vector<uint32_t>{13}));
    mgr.Release(0, 14); // queued: dropped without an event
    RunLoader();
    EXPECT_EQ(Announced(), (std::vector<uint32_t>{13}));
    EXPECT_EQ(mgr.Count(0), 0);
}

TEST_F(LoaderTest, RequestsQueuedWhilePausedWaitForUnpause) {
    ResourceMgr& mgr = Start();
    mgr.QueueLoad(5, 0, 1, 0);
    FlushLoader(); // pauses
    EXPECT_TRUE(LoaderPaused());
    mgr.QueueLoad(9, 0, 2, 0);
    // Returns without loading either request. After the unpause, 2 goes ahead of 1 because
    // priority 9 beats 5.
    RunLoader();
    EXPECT_TRUE(Announced().empty());
    UnpauseLoader();
    RunLoader();
    EXPECT_EQ(Announced(), (std::vector<uint32_t>{2, 1}));
}

TEST_F(LoaderTest, VerifyingChecksStoredVolumeEntries) {
    const std::string data = "checked data";
    std::string volume = ResEntry(0, 20, data, EntryPacking::kStored);
    // Byte 12 is the last before the data, which starts at offset 13, as the expected message's
    // "12 bytes @13" shows.
    volume[12] = static_cast<char>(volume[12] + 1); // a wrong checksum
    const uint32_t packedAt = static_cast<uint32_t>(volume.size());
    std::string packed = ResEntry(0, 21, Repeat("packed ", 100), EntryPacking::kPacked);
    packed[12] = 77; // not checked for packed entries
    volume += packed;
    install.Write("RESMAP.000", ResMapBytes({{0, 20, 0}, {0, 21, packedAt}}));
    install.Write("RESZIL.000", volume);

    // Without -v the wrong checksum goes unnoticed and the data loads as it is.
    ResourceMgr& plain = install.Start();
    plain.QueueLoad(5, 0, 20, 0);
    RunLoader();
    EXPECT_EQ(install.Bytes(plain.Find(0, 20)), data);

    install.SetOptions({"-v"});
    ResourceMgr& mgr = install.Start();
    // The packed entry goes first, since it must pass with checking on before the stored one ends
    // in the fatal error.
    mgr.QueueLoad(5, 0, 21, 0);
    RunLoader();
    EXPECT_NE(mgr.Find(0, 21), 0);
    mgr.QueueLoad(5, 0, 20, 0);
    EXPECT_FATAL(RunLoader(), 255, "Checksum error reading 20.v56 12 bytes @13");
    EXPECT_FALSE(LoaderWorkPending());
    EXPECT_EQ(mgr.Find(0, 20), 0);
}

// The prefix copy holds the whole packed entry though its unpacked size reaches past the
// copy's end: the thread reads it there (the main volume's copy is spoilt).
TEST_F(LoaderTest, APackedEntryInsideThePrefixCopyIsReadFromIt) {
    const std::string text = Repeat("in the prefix ", 5000);
    ResVolumeWriter volume;
    volume.Add(0, 60, text, EntryPacking::kPacked);
    const size_t entrySize = volume.Volume().size();
    // The copy is only 4 bytes longer than the entry, so a test of fit by unpacked size would
    // wrongly turn to the main volume.
    ASSERT_LT(entrySize + 100, text.size());
    std::string error;
    ASSERT_TRUE(WritePrefixCopy(install.Path("PREFIX"), 0, volume, entrySize + 4, &error)) << error;
    std::string spoilt = volume.Volume();
    // Bytes 0 to 12, the header, stay intact so the entry can still be found there; only its data
    // is lost.
    for (size_t k = 13; k < spoilt.size(); ++k)
        spoilt[k] = 0;
    install.Write("RESMAP.000", volume.Map());
    install.Write("RESZIL.000", spoilt);
    install.SetKey("resMap", {".", "PREFIX"});
    ResourceMgr& mgr = install.Start();
    mgr.QueueLoad(5, 0, 60, 0);
    RunLoader();
    EXPECT_EQ(install.Bytes(mgr.Find(0, 60)), text);
}

TEST_F(LoaderTest, AParkedChunkMemberIsReadBackOnTheMainThread) {
    const std::string big = Repeat("parked member ", 40000);
    set0.Add(18, 7, ResChunkData({{0, 50, big, EntryPacking::kPacked}}), EntryPacking::kStored);
    ResourceMgr& mgr = Start();
    mgr.GetDecompBuffer(1);
    mgr.GetDecompBuffer(0);
    // Leaves about 8 KB free, too little for the 40000-byte member, so getting the chunk parks it
    // in the swap. Freeing the filler afterwards makes room to bring it back.
    const uint16_t filler = gMemoryMgr->Alloc(MemType::Text, gMemoryMgr->FreeMemory() - 8192);
    mgr.Get(18, 7, 0);
    gMemoryMgr->Free(filler);
    ASSERT_TRUE(mgr.FindSwapEntry(0, 50));
    mgr.QueueLoad(5, 0, 50, 0);
    mgr.QueueLoad(5, 0, 3, 0);
    RunLoader();
    EXPECT_EQ(install.Bytes(mgr.Find(0, 50)), big);
    EXPECT_EQ(Announced(), (std::vector<uint32_t>{50, 3}));
    EXPECT_EQ(gGate.Entered(), 1); // only resource 3 went to the thread
}

TEST_F(LoaderTest, TheThreadsFailuresEndTheProgramOnTheMainThread) {
    std::string volume = ResEntry(0, 40, "numbered 40");
    install.Write("RESMAP.000",
                  ResMapBytes({{0, 41, 0}, {18, 42, static_cast<uint32_t>(volume.size())}}));
    volume += ResEntry(18, 42, ResChunkData({{0, 43, "m"}}), EntryPacking::kStored);
    install.Write("RESZIL.000", volume);
    install.Write("PATCH/44.v56", PatchFileBytes(1, "a picture in a view's name"));
    ResourceMgr& mgr = install.Start();
    const struct {
        int type;
        uint16_t number;
        std::string text;
    } cases[] = {
        {0, 41, NumberedReport(kFatalVolumeHoldsOtherNumber)},
        {18, 42, "Thread1 loading of chunks not yet supported"},
        {0, 44, NumberedReport(kFatalResourceFileOfOtherType)},
        // not found anywhere: the headless answer to the retry is No
        {0, 45, NumberedReport(kFatalResourceNotRead)},
    };
    for (const auto& c : cases) {
        mgr.QueueLoad(5, c.type, c.number, 0);
        EXPECT_FATAL(RunLoader(), 255, c.text);
        // The failed request must leave the queue, because the next case goes through the same
        // manager.
        EXPECT_EQ(LoaderQueueSize(), 0u);
        EXPECT_EQ(mgr.Find(c.type, c.number), 0);
    }
}

namespace {

struct FakeCursor : RecordingCursor {
    FakeCursor() {
        // View 7, loop 1, cel 2 is what must be restored. With a hide count of 2, the loading
        // cursor needs two Unhide calls to show and two Hide calls to go back.
        info = CursorInfo{0, 7, 1, 2, 0};
        hideCount = 2;
    }
};
FakeCursor* gFakeCursor = nullptr;

} // namespace

TEST_F(LoaderTest, TheLoadingCursorShowsWhileAResourceLoads) {
    ResourceMgr& mgr = Start();
    FakeCursor cursor;
    gFakeCursor = &cursor;
    // The lambda captures nothing, so it reaches the local cursor through the global pointer.
    ResourceMgr::SetCursorSource([]() -> KernelCursor* { return gFakeCursor; });
    const std::vector<std::string> shownAndBack = {"SetView 958 0 0", "Unhide", "Unhide",
                                                   "SetView 7 1 2",   "Hide",   "Hide"};
    mgr.Get(0, 1, 0);
    EXPECT_TRUE(cursor.calls.empty()); // off until switched on
    mgr.SetLoadingCursor(true, 958);
    mgr.Get(0, 2, 0);
    EXPECT_EQ(cursor.calls, shownAndBack);
    cursor.calls.clear();
    mgr.Get(0, 2, 0); // loaded: no cursor
    EXPECT_TRUE(cursor.calls.empty());
    mgr.QueueLoad(5, 0, 3, 0);
    RunLoader();
    // A load through the queue shows and restores the cursor once, just as a Get does.
    EXPECT_EQ(cursor.calls, shownAndBack);
    // The cursor is a local that dies before TearDown stops the installation, so the source must
    // be gone by then.
    ResourceMgr::SetCursorSource(nullptr);
    gFakeCursor = nullptr;
}
