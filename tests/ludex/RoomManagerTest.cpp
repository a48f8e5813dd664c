// The room loader with real room libraries: "rooms/12.so" has every export and records
// its calls, "rooms/13.so" has only "roomDoIt". The install folder is one of the test's
// own.
#include "GLEvent.h"
#include "GLRoomManager.h"
#include "LudexFixture.h"
#include "rooms/RoomRecord.h"

#include <cstdlib>
#include <filesystem>

namespace {
RoomRecord gRecord;
} // namespace

extern "C" __attribute__((visibility("default"))) RoomRecord* LudexRoomRecord() {
    return &gRecord;
}

namespace {

namespace fs = std::filesystem;

class RoomManagerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        gRecord = RoomRecord{};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        mInstall = fs::path(BELMOR_BINARY_DIR) / "tests" / "room-install" / info->name();
        fs::remove_all(mInstall);
        fs::create_directories(mInstall / "rooms");
        fs::copy_file(LUDEX_ROOM_FULL, mInstall / "rooms" / "12.so");
        fs::copy_file(LUDEX_ROOM_DOIT, mInstall / "rooms" / "13.so");
        // Where a search path or the current folder would find it: never loaded from here.
        fs::copy_file(LUDEX_ROOM_FULL, mInstall / "14.so");
        setenv("BELMOR_INSTALL_DIR", mInstall.c_str(), 1);
        mRooms = std::make_unique<GLRoomManager>();
    }
    void TearDown() override {
        if (mRooms->IsRoomLoaded() != 0)
            mRooms->UnLoadRoom();
        mRooms.reset();
        unsetenv("BELMOR_INSTALL_DIR");
        fs::remove_all(mInstall);
        GameTest::TearDown();
    }
    bool OnDoItList() const { return mGame->GetDoItList()->IsInList(mRooms.get()) != 0; }
    fs::path mInstall;
    std::unique_ptr<GLRoomManager> mRooms;
};

TEST_F(RoomManagerTest, ARoomLoadsRunsEachCycleAndIsDisposedAndUnloaded) {
    EXPECT_EQ(0, mRooms->IsRoomLoaded());
    ASSERT_EQ(1, mRooms->LoadRoom(12));
    EXPECT_EQ(1, mRooms->IsRoomLoaded(12));
    EXPECT_EQ(0, mRooms->IsRoomLoaded(13));
    EXPECT_EQ(&mKernel, gRecord.kernel);
    EXPECT_NE(nullptr, mRooms->GetLibrary());
    Cycle(2);
    EXPECT_EQ(0, gRecord.doIts); // not on the list before roomInit

    mRooms->InitRoom();
    EXPECT_EQ(1, gRecord.inits);
    EXPECT_TRUE(OnDoItList());
    Cycle(3);
    EXPECT_EQ(3, gRecord.doIts);
    GLEvent e;
    gRecord.eventResult = 1;
    EXPECT_EQ(1, mRooms->HandleEvent(&e));
    EXPECT_EQ(1, gRecord.events);

    mRooms->DisposeRoom();
    EXPECT_EQ(1, gRecord.disposes);
    EXPECT_FALSE(OnDoItList());
    Cycle(2);
    EXPECT_EQ(3, gRecord.doIts);
    EXPECT_EQ(1, mRooms->UnLoadRoom());
    EXPECT_EQ(0, mRooms->IsRoomLoaded());
    EXPECT_EQ(nullptr, mRooms->GetLibrary());
    EXPECT_EQ(12u, mRooms->GetRoomNumber());
}

TEST_F(RoomManagerTest, AMissingRoomFailsAndKeepsTheLoadedOne) {
    EXPECT_EQ(0, mRooms->LoadRoom(99));
    EXPECT_EQ(0, mRooms->IsRoomLoaded());
    EXPECT_EQ(nullptr, mRooms->GetLibrary());
    EXPECT_EQ(0, mRooms->LoadRoom(14)); // only in the install folder itself
    ASSERT_EQ(1, mRooms->LoadRoom(12));
    void* library = mRooms->GetLibrary();
    mRooms->InitRoom();
    EXPECT_EQ(0, mRooms->LoadRoom(99));
    EXPECT_EQ(1, mRooms->IsRoomLoaded(12));
    EXPECT_EQ(library, mRooms->GetLibrary());
    EXPECT_TRUE(OnDoItList());
    Cycle();
    EXPECT_EQ(1, gRecord.doIts);
}

TEST_F(RoomManagerTest, ARoomWithOnlyDoItNeverJoinsTheList) {
    ASSERT_EQ(1, mRooms->LoadRoom(13));
    mRooms->InitRoom();
    EXPECT_FALSE(OnDoItList());
    Cycle(3);
    EXPECT_EQ(0, gRecord.doIts);
    GLEvent e;
    EXPECT_EQ(0, mRooms->HandleEvent(&e));
    mRooms->DisposeRoom(); // nothing without the export
    mRooms->DoIt();
    EXPECT_EQ(1, gRecord.doIts);
}

TEST_F(RoomManagerTest, LoadingOverARoomOrUnloadingLeavesTheList) {
    ASSERT_EQ(1, mRooms->LoadRoom(12));
    mRooms->InitRoom();
    ASSERT_EQ(1, mRooms->LoadRoom(13));
    EXPECT_EQ(1, mRooms->IsRoomLoaded(13));
    EXPECT_FALSE(OnDoItList());
    mRooms->UnLoadRoom();

    ASSERT_EQ(1, mRooms->LoadRoom(12));
    mRooms->InitRoom();
    mRooms->UnLoadRoom(); // without DisposeRoom
    EXPECT_FALSE(OnDoItList());
    Cycle(2);
    EXPECT_EQ(0, gRecord.doIts);
    // Without a library no export is looked up.
    GLEvent e;
    EXPECT_EQ(0, mRooms->HandleEvent(&e));
    mRooms->DoIt();
    EXPECT_EQ(0, gRecord.doIts);
}

TEST_F(RoomManagerTest, TheDestructorLeavesTheListButKeepsTheLibrary) {
    auto rooms = std::make_unique<GLRoomManager>();
    ASSERT_EQ(1, rooms->LoadRoom(12));
    rooms->InitRoom();
    GLRoomManager* raw = rooms.get();
    rooms.reset();
    EXPECT_EQ(0, mGame->GetDoItList()->IsInList(raw));
    // The room's code is still there: its record can still be reached through it.
    ASSERT_EQ(1, mRooms->LoadRoom(12));
    mRooms->DoIt();
    EXPECT_EQ(1, gRecord.doIts);
}

} // namespace
