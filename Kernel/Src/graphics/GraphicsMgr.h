// One screen: its plane list and its frame buffer. Each frame-out turns the planes'
// changes into per-plane draw and erase lists, draws the changed screen items into the
// frame buffer, brings the palette up to date and shows the changed rectangles. The
// window, the frame buffer and the blit come from the platform class (WinGraphMgr).
#pragma once

#include "KernelObject.h"
#include "PlaneList.h"
#include "QelTypes.h"
#include "RectList.h"
#include "ScreenItem.h"

#include <cstdint>

class DrawList;
class KernelCursor;
class Palette;
class PixelBuffer;
class Plane;
class RobotPlayer;
struct PlaneShowStyle;
struct RobotParams;

// The show-style module's reveal of a transition, run by the morphing frame-out: false
// when the style has nothing to reveal (style 15), true once it ran.
using ShowStyleReveal = bool (*)(PlaneShowStyle* style);
void SetShowStyleReveal(ShowStyleReveal reveal);

class GraphicsMgr : public KernelObject {
public:
    GraphicsMgr(int width, int height);
    ~GraphicsMgr() override;
    GraphicsMgr(const GraphicsMgr&) = delete;
    GraphicsMgr& operator=(const GraphicsMgr&) = delete;

    void BeginSaveRestore(SaveStream* stream, int saving) override;
    void SaveRestore(SaveStream* stream, int saving) override;
    void EndSaveRestore(SaveStream* stream, int saving) override;
    void Visit(Pass pass, SaveStream* stream, int saving) override;

    // Screen operations.
    virtual int DeletedPlaneMark() = 0;
    virtual KernelCursor* GetCursor() = 0;
    virtual PixelBuffer& GetFrameBuffer() = 0;
    virtual void ShowFrame() = 0;
    virtual PlaneList& GetVisiblePlaneList() = 0;
    virtual void ShowRect(const Qel_Rect& rect) = 0;
    // The frame of a game cycle; rect is repainted whatever changed. 1 when the palette
    // reached the hardware changed.
    virtual int FrameOut(int show, const Qel_Rect& rect);
    // The frame of a transition: the colours of the mask's 255 entries morph into the new
    // frame's (see the show styles).
    virtual void FrameOutMorph(const uint8_t* mask, PlaneShowStyle* style);
    // A scaled copy of a part of the frame as a new kernel bitmap; its handle.
    virtual uint16_t GrabBitmap(const Qel_Rect& rect, int scaleX, int scaleY) = 0;
    // Shows the frame as it is, then draws the next one without showing it.
    virtual void FrameOutHidden();
    virtual void ScreenHook() = 0;
    virtual void RemapFrameBuffer(const Palette& a, const Palette& b, int mode,
                                  const uint8_t* mask) = 0;
    virtual void CalcLists(DrawList** drawLists, RectList** eraseLists, const Qel_Rect& rect);
    virtual void SyncBitmapSize() = 0;
    virtual int IsTrueColor() = 0;
    virtual int GetMergeThreshold() = 0;

    // Adds the rectangle to the show list, merging rectangles when that wastes at most
    // threshold pixels.
    static void MergeShowRect(const Qel_Rect& rect, RectList& showList, int threshold);
    // The same for each of `count` rectangles in turn, with the same list as the result.
    static void MergeShowRects(const Qel_Rect* rects, int count, RectList& showList, int threshold);

    // Takes a plane's new state (its visible copy is compared at the next frame).
    void UpdatePlane(Plane* plane);
    void DeletePlane(int32_t planeId);
    void DeleteScreenItem(ScreenItem* item);
    void UpdateScreenItem(ScreenItem* item);
    void MovePlaneItems(int32_t planeId, int32_t dx, int32_t dy, int32_t scrollPictures);
    int IsOnMe(Qel_Point point, ScreenItem& item, const Plane& plane, int pixelTest);
    // The item's rectangle in script coordinates; a missing item is fatal (kFatalNoSuchPlane).
    void GetScreenItemRect(int32_t planeId, int32_t itemId, Qel_Rect& out);

    void InitRobot(const RobotParams& params);
    void DeleteRobot();
    int32_t GetRobotStatus();
    RobotPlayer* GetRobot() const { return mRobot; }

    void SetHotRectanglesActive(int on) { mHotRectsOn = on; }
    // Takes the array (allocated with ZilAlloc; the manager frees it).
    void SetHotRectangles(Qel_Rect* rects, int count);
    void CheckHotRectangles(Qel_Point point);
    int CurrentHotRect() const { return mCurrentHotRect; }

    PlaneList mPlaneList;
    Qel_Rect mScreenRect;
    RectList mShowList{RectList::kFrameCapacity, true};
    int32_t mWidth;
    int32_t mHeight;
    int32_t mFrameOutActive = 1;

protected:
    // The erase and draw steps of every plane (steps 3 to 9 of a frame-out); with
    // skipNoErase the planes of type 5 draw nothing.
    void DrawFrame(const Qel_Rect& rect, bool skipNoErase);
    // The whole screen into the show list.
    void ShowWholeScreen();
    // Empties the lists of every plane.
    void ClearFrameLists();

private:
    void EnsureFrameLists(int count);
    void EraseStep(const RectList& eraseList, const Plane& plane);
    void DrawStep(const DrawList& drawList);
    void FillRect(const Qel_Rect& rect, uint8_t colour);

    RobotPlayer* mRobot = nullptr;
    DrawList* mDrawLists[PlaneList::kCapacity] = {};
    RectList* mEraseLists[PlaneList::kCapacity] = {};
    int mFrameListCount = 0; // lists made so far (kept for the next frames)
    int32_t mHotRectsOn = 0;
    int32_t mCurrentHotRect = -1;
    int32_t mHotRectCount = 0;
    Qel_Rect* mHotRects = nullptr;
    int32_t mRestoreFlag = 0;
    int32_t mSavedRobot[7] = {}; // resource, plane, x, y, priority, frame, state
    ScaleInfo mSavedRobotScale;
    int32_t mSavedRobotStatus = 0;
};
