/*
 * Routes graphics requests to one of five screen slots. A request brings a plane id, an object or
 * a screen index: plane ids are resolved by searching the screens' plane lists, while indices,
 * including those stored in items and planes, go straight to a slot through GetScreen. A plane
 * must be on a screen before an item that names it is added, or AddScreenItem ends in a fatal
 * error. One robot runs at a time, and mRobotOwner remembers its slot so that later robot calls
 * need no plane id.
 */
#include "MulGraphMgr.h"

#include "GraphicsMgr.h"
#include "KernelErrorMgr.h"
#include "Plane.h"
#include "PlaneScroll.h"
#include "RobotPlayer.h"
#include "SaveStream.h"
#include "ShowStyle.h"

namespace {
constexpr const char* kModule = "Mgraph";
}

MulGraphMgr::MulGraphMgr() {
    InstallShowStyleReveal();
}

// The robot is ended while its owner screen still exists, because TerminateRobot reaches it
// through mScreens. Each slot is emptied before its screen is deleted, so a lookup made during the
// delete finds null instead of a half-destroyed screen.
MulGraphMgr::~MulGraphMgr() {
    DeleteAllShowStyles();
    DeleteAllScrolls();
    TerminateRobot();
    for (GraphicsMgr*& screen : mScreens) {
        GraphicsMgr* gone = screen;
        screen = nullptr;
        delete gone;
    }
}

// The range check also covers -1, the "not found" answer of FindPlaneScreen and the idle value of
// mRobotOwner, so callers can pass either on unchecked and test for null.
GraphicsMgr* MulGraphMgr::GetScreen(int index) {
    return index >= 0 && index < kScreens ? mScreens[index] : nullptr;
}

GraphicsMgr* MulGraphMgr::GetScreenAgain(int index) {
    return GetScreen(index);
}

// Slots are searched from 0 upwards, so the lowest index wins if two screens hold the same plane
// id.
int MulGraphMgr::FindPlaneScreen(int32_t planeId) const {
    for (int i = 0; i < kScreens; ++i)
        if (mScreens[i] != nullptr && mScreens[i]->mPlaneList.HasPlane(planeId))
            return i;
    return -1;
}

// Searches the visible plane lists instead of mPlaneList, so its answer can differ from that of
// FindPlaneScreen for the same id.
int MulGraphMgr::FindVisiblePlaneScreen(int32_t planeId) const {
    for (int i = 0; i < kScreens; ++i)
        if (mScreens[i] != nullptr && mScreens[i]->GetVisiblePlaneList().HasPlane(planeId))
            return i;
    return -1;
}

GraphicsMgr* MulGraphMgr::ScreenOfPlane(int32_t planeId) const {
    const int index = FindPlaneScreen(planeId);
    return index >= 0 ? mScreens[index] : nullptr;
}

// When no screen holds the plane the result is 0 and *plane is not written, so callers must test
// the result before they use the pointer.
int MulGraphMgr::FindPlane(int32_t planeId, Plane** plane) const {
    GraphicsMgr* screen = ScreenOfPlane(planeId);
    return screen != nullptr && screen->mPlaneList.FindPlane(planeId, plane);
}

int MulGraphMgr::FindVisiblePlane(int32_t planeId, Plane** plane) const {
    const int index = FindVisiblePlaneScreen(planeId);
    return index >= 0 && mScreens[index]->GetVisiblePlaneList().FindPlane(planeId, plane);
}

// Asks each screen for the pair of plane and item instead of finding the plane first; a screen
// that lacks the item does not end the search.
int MulGraphMgr::FindScreenItem(int32_t planeId, int32_t itemId, ScreenItem** item) const {
    for (GraphicsMgr* screen : mScreens)
        if (screen != nullptr && screen->mPlaneList.FindScreenItem(planeId, itemId, item))
            return 1;
    return 0;
}

int MulGraphMgr::FindVisibleScreenItem(int32_t planeId, int32_t itemId, ScreenItem** item) const {
    for (GraphicsMgr* screen : mScreens)
        if (screen != nullptr &&
            screen->GetVisiblePlaneList().FindScreenItem(planeId, itemId, item))
            return 1;
    return 0;
}

// Relies on FatalAt not returning, since the screen is used right after the check.
int32_t MulGraphMgr::TopScreenItem(int32_t planeId) const {
    GraphicsMgr* screen = ScreenOfPlane(planeId);
    if (screen == nullptr)
        KernelErrorMgr::FatalAt(kModule, __LINE__,
                                "MulGraphMgr::TopScreenItem - Could not find plane!");
    return screen->mPlaneList.TopScreenItemPriority(planeId);
}

int32_t MulGraphMgr::TopPlanePriority(int screen) const {
    const GraphicsMgr* mgr = screen >= 0 && screen < kScreens ? mScreens[screen] : nullptr;
    return mgr != nullptr ? mgr->mPlaneList.TopPlanePriority() : 0;
}

// Takes the last plane in list order whose priority is at most 9999, without comparing priorities;
// it is the highest such value only while mPlaneList is kept in rising order. With priorities 5,
// 20 and 10000 the result is 20.
int32_t MulGraphMgr::GetHighPlanePri(int screen) const {
    const GraphicsMgr* mgr = screen >= 0 && screen < kScreens ? mScreens[screen] : nullptr;
    if (mgr == nullptr)
        return 0;
    int32_t top = 0;
    for (int i = 0; i < mgr->mPlaneList.Count(); ++i)
        if (mgr->mPlaneList[i]->mPriority <= 9999)
            top = mgr->mPlaneList[i]->mPriority;
    return top;
}

// A new plane is in no list yet, so its own mScreen picks the slot. The later requests search by
// id and ignore mScreen.
void MulGraphMgr::AddPlane(Plane* plane) {
    if (GraphicsMgr* screen = GetScreen(plane->mScreen))
        screen->mPlaneList.AddPlane(plane);
    else
        KernelErrorMgr::FatalAt(kModule, __LINE__, "Plane %d names screen %d, which does not exist",
                                plane->mId, plane->mScreen);
}

void MulGraphMgr::UpdatePlane(Plane* plane) {
    if (GraphicsMgr* screen = ScreenOfPlane(plane->mId))
        screen->UpdatePlane(plane);
}

void MulGraphMgr::DeletePlane(int32_t planeId) {
    if (GraphicsMgr* screen = ScreenOfPlane(planeId))
        screen->DeletePlane(planeId);
}

void MulGraphMgr::RemovePlane(Plane* plane) {
    DeletePlane(plane->mId);
}

void MulGraphMgr::AddScreenItem(ScreenItem* item) {
    GraphicsMgr* screen = GetScreen(item->mScreen);
    if (screen == nullptr || !screen->mPlaneList.HasPlane(item->mPlaneId)) {
        // The item was made before its plane came to a screen: look for it again.
        item->mScreen = FindPlaneScreen(item->mPlaneId);
        // If the search failed, mScreen is now -1 and this gives null, which leads to the fatal
        // error below. If it succeeded, the corrected index stays in the item, and
        // DeleteScreenItem and UpdateScreenItem depend on it.
        screen = GetScreen(item->mScreen);
    }
    if (screen == nullptr)
        KernelErrorMgr::FatalNumAt(kModule, __LINE__, kFatalNoPlaneForScreenItem, item->mPlaneId);
    screen->mPlaneList.AddScreenItem(item);
}

// Trusts the index stored in the item and does no plane search; an item whose index names no
// screen is ignored.
void MulGraphMgr::DeleteScreenItem(ScreenItem* item) {
    if (GraphicsMgr* screen = GetScreen(item->mScreen))
        screen->DeleteScreenItem(item);
}

void MulGraphMgr::UpdateScreenItem(ScreenItem* item) {
    if (GraphicsMgr* screen = GetScreen(item->mScreen))
        screen->UpdateScreenItem(item);
}

void MulGraphMgr::AddPicAt(int32_t planeId, int32_t picture, Qel_Point at, int32_t mirrored) {
    if (GraphicsMgr* screen = ScreenOfPlane(planeId))
        screen->mPlaneList.AddPicAt(planeId, picture, at, mirrored);
}

int MulGraphMgr::IsOnMe(Qel_Point point, ScreenItem& item, const Plane& plane, int pixelTest) {
    GraphicsMgr* screen = GetScreen(plane.mScreen);
    return screen != nullptr ? screen->IsOnMe(point, item, plane, pixelTest) : 0;
}

void MulGraphMgr::GetScreenItemRect(int32_t planeId, int32_t itemId, Qel_Rect& out) {
    GraphicsMgr* screen = ScreenOfPlane(planeId);
    if (screen == nullptr)
        KernelErrorMgr::FatalNumAt(kModule, __LINE__, kFatalNoSuchPlane, planeId);
    screen->GetScreenItemRect(planeId, itemId, out);
}

void MulGraphMgr::ShowRect(int screen, const Qel_Rect& rect) {
    if (GraphicsMgr* mgr = GetScreen(screen))
        mgr->ShowRect(rect);
}

void MulGraphMgr::ShowWholeWindow(int screen) {
    GraphicsMgr* mgr = GetScreen(screen);
    if (mgr == nullptr)
        return;
    int width = 0, height = 0;
    ClientSize(screen, &width, &height);
    // The rectangle's right and bottom edges are inclusive: a client area of 640 by 480 gives 0,
    // 0, 639, 479.
    mgr->ShowRect(Qel_Rect{0, 0, width - 1, height - 1});
}

// The running robot is ended before the new plane is looked up, so it is gone even if the lookup
// fails.
void MulGraphMgr::InitRobot(const RobotParams& params) {
    TerminateRobot();
    const int index = FindPlaneScreen(params.planeId);
    if (index < 0)
        KernelErrorMgr::FatalAt(kModule, __LINE__, "MulGraphMgr::InitRobot - Cant find planeID!");
    // Set before the screen starts the robot, so GetRobot already looks in the right slot during
    // the start.
    mRobotOwner = index;
    mScreens[index]->InitRobot(params);
}

void MulGraphMgr::TerminateRobot() {
    if (GraphicsMgr* owner = GetScreen(mRobotOwner))
        owner->DeleteRobot();
    mRobotOwner = -1;
}

RobotPlayer* MulGraphMgr::GetRobot() const {
    const GraphicsMgr* owner =
        mRobotOwner >= 0 && mRobotOwner < kScreens ? mScreens[mRobotOwner] : nullptr;
    return owner != nullptr ? owner->GetRobot() : nullptr;
}

int32_t MulGraphMgr::GetRobotStatus() const {
    RobotPlayer* robot = GetRobot();
    return robot != nullptr ? robot->Status() : 0;
}

void MulGraphMgr::SetHotRectanglesActive(int on, int screen) {
    if (GraphicsMgr* mgr = GetScreen(screen))
        mgr->SetHotRectanglesActive(on);
}

// Takes ownership of rects: the block goes to the screen, or is freed here when there is none. It
// must therefore come from the allocator that ZilFree serves.
void MulGraphMgr::SetHotRectangles(Qel_Rect* rects, int count, int screen) {
    if (GraphicsMgr* mgr = GetScreen(screen))
        mgr->SetHotRectangles(rects, count);
    else
        ZilFree(rects);
}

void MulGraphMgr::CheckHotRectangles(Qel_Point point, int screen) {
    if (GraphicsMgr* mgr = GetScreen(screen))
        mgr->CheckHotRectangles(point);
}

// A restore starts from screen 0 alone: the robot is ended while its owner can still be reached,
// then slots 1 to 4 are emptied and the count is lowered for each. Saving changes nothing here.
void MulGraphMgr::BeginSaveRestore(SaveStream*, int saving) {
    if (saving)
        return;
    TerminateRobot();
    for (int i = 1; i < kScreens; ++i) {
        if (mScreens[i] != nullptr) {
            GraphicsMgr* gone = mScreens[i];
            mScreens[i] = nullptr;
            delete gone;
            --mScreenCount;
        }
    }
}

void MulGraphMgr::SaveRestore(SaveStream* stream, int saving) {
    stream->SaveRestoreInt(&mScreenCount, saving);
    stream->SaveRestoreInt(&mRobotOwner, saving);
    if (!saving) {
        // The saved count names screens that the restore does not bring back; only the
        // screens that exist are counted, and an owner without a screen owns nothing.
        int count = 0;
        for (GraphicsMgr* screen : mScreens)
            count += screen != nullptr;
        // With a saved count of 3 and just screen 0 present, the count becomes 1; a saved robot
        // owner of 2 then becomes -1.
        mScreenCount = count;
        if (GetScreen(mRobotOwner) == nullptr)
            mRobotOwner = -1;
    }
}

// Runs one pass over the screens in slot order, then the remap manager, then this object. That is
// also the order of their data in the stream, so changing it would break existing saved games.
void MulGraphMgr::Visit(Pass pass, SaveStream* stream, int saving) {
    for (GraphicsMgr* screen : mScreens)
        if (screen != nullptr)
            screen->Visit(pass, stream, saving);
    mRemapMgr.Visit(pass, stream, saving);
    (this->*pass)(stream, saving);
}
