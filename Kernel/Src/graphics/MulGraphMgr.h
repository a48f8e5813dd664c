// The graphics root: up to five screens, the one robot animation and the remap manager.
// It forwards every plane, screen-item, robot and hot-rectangle request to the screen
// that holds the plane in question. The platform class (WinMultiGraphMgr) supplies the
// windows.
#pragma once

#include "KernelObject.h"
#include "QelTypes.h"
#include "RemapMgr.h"
#include "SaveSection.h"

#include <cstdint>

class GraphicsMgr;
class KernelCursor;
class PaletteMgr;
class Plane;
class RobotPlayer;
class ScreenItem;
struct RobotParams;

class MulGraphMgr : public KernelObject {
public:
    static constexpr int kScreens = 5;

    // Installs the show styles' reveal into the morphing frame-out.
    MulGraphMgr();
    // The pending transitions and scrolls name planes of this root and go with it.
    ~MulGraphMgr() override;
    MulGraphMgr(const MulGraphMgr&) = delete;
    MulGraphMgr& operator=(const MulGraphMgr&) = delete;

    void BeginSaveRestore(SaveStream* stream, int saving) override;
    void SaveRestore(SaveStream* stream, int saving) override;
    void Visit(Pass pass, SaveStream* stream, int saving) override;

    // The screen of the index; null for an empty slot or an index outside 0..4.
    virtual GraphicsMgr* GetScreen(int index);
    virtual GraphicsMgr* GetScreenAgain(int index);

    // Platform operations.
    virtual KernelCursor* GetCursor() = 0;
    virtual PaletteMgr* GetPaletteMgr() = 0;
    // A new screen in the first empty slot; its index, -1 when all five are used.
    virtual int NewWindow(int width, int height, int styleCode, int x, int y,
                          const char* caption) = 0;
    virtual void DisposeWindow(int index) = 0;
    virtual void ClientSize(int index, int* width, int* height) = 0;
    virtual void PlacementRect(int index, Qel_Rect* rect) = 0;
    virtual void MoveWindow(int index, Qel_Point point) = 0;
    virtual void SetClientSize(int index, int width, int height) = 0;
    virtual void RaiseWindow(int index) = 0;
    // Every screen's frame-out; 1 when a palette change reached the hardware.
    virtual int FrameOutAll() = 0;

    int FindPlaneScreen(int32_t planeId) const;
    int FindVisiblePlaneScreen(int32_t planeId) const;
    int FindPlane(int32_t planeId, Plane** plane) const;
    int FindVisiblePlane(int32_t planeId, Plane** plane) const;
    int FindScreenItem(int32_t planeId, int32_t itemId, ScreenItem** item) const;
    int FindVisibleScreenItem(int32_t planeId, int32_t itemId, ScreenItem** item) const;
    // The highest item priority of the plane; a plane no screen holds is fatal.
    int32_t TopScreenItem(int32_t planeId) const;
    int32_t TopPlanePriority(int screen) const;
    int32_t GetHighPlanePri(int screen) const;

    void AddPlane(Plane* plane);
    // The requests below ignore a plane that no screen holds.
    void UpdatePlane(Plane* plane);
    void DeletePlane(int32_t planeId);
    void RemovePlane(Plane* plane);
    void AddScreenItem(ScreenItem* item);
    void DeleteScreenItem(ScreenItem* item);
    void UpdateScreenItem(ScreenItem* item);
    void AddPicAt(int32_t planeId, int32_t picture, Qel_Point at, int32_t mirrored);
    int IsOnMe(Qel_Point point, ScreenItem& item, const Plane& plane, int pixelTest);
    // A plane no screen holds is fatal (kFatalNoSuchPlane).
    void GetScreenItemRect(int32_t planeId, int32_t itemId, Qel_Rect& out);
    void ShowRect(int screen, const Qel_Rect& rect);
    // Shows the whole client area of the screen's window (new colours on a true-colour
    // display).
    void ShowWholeWindow(int screen);

    void InitRobot(const RobotParams& params);
    void TerminateRobot();
    RobotPlayer* GetRobot() const;
    int32_t GetRobotStatus() const;

    void SetHotRectanglesActive(int on, int screen);
    void SetHotRectangles(Qel_Rect* rects, int count, int screen);
    void CheckHotRectangles(Qel_Point point, int screen);

    int ScreenCount() const { return mScreenCount; }
    int PaletteChanged() const { return mPaletteChanged; }
    void SetPaletteChanged(int changed) { mPaletteChanged = changed; }
    RemapMgr& Remaps() { return mRemapMgr; }
    int RobotOwner() const { return mRobotOwner; }

protected:
    GraphicsMgr* mScreens[kScreens] = {};
    int32_t mScreenCount = 0;
    int32_t mPaletteChanged = 0;
    RemapMgr mRemapMgr;
    int32_t mRobotOwner = -1;

private:
    // After the remap manager's: the root stands over it in the section and visits it.
    SaveSectionEntry mSaveSection{SaveSection::Graphics, this};

    // The screen that holds the plane, or null.
    GraphicsMgr* ScreenOfPlane(int32_t planeId) const;
};
