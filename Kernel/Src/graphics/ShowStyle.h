// Plane transitions (show styles): the way a plane's new contents reach the screen.
// Styles 1 to 12 reveal the already drawn frame cell by cell (shutters, wipes, irises, a
// dissolve), 13 and 14 fade the palette out and in, 0 sets the fade at once and 15 morphs
// without a reveal. Pending transitions live in one process-wide list, newest first; the
// service object's frame-out steps them with ProcessShowStyles while any is pending.
#pragma once

#include "QelTypes.h"
#include "TrackedAlloc.h"

#include <cstdint>

// One pending transition.
struct PlaneShowStyle : public Tracked {
    int32_t mPlane = 0;
    int32_t mStyle = 0;     // 0..15
    int32_t mToFull = 0;    // style 0: 1 fades to full intensity, 0 to black
    int32_t mKind = 0;      // the style's kind code (kShowStyleKinds)
    int32_t mStepTicks = 0; // ticks between two fade steps
    int32_t mAnimate = 0;   // 0: runs to its end inside one ProcessShowStyles
    uint32_t mNextTick = 0; // tick of the next step
    int32_t mStep = 0;
    int32_t mDivisions = 0; // cell size in pixels (1-12), fade steps (13, 14)
    int32_t mRangeCount = 0;
    int16_t* mRanges = nullptr; // owned; colour pairs first, last
    uint8_t mColour = 0;
    PlaneShowStyle* mNext = nullptr;
    int32_t mProcessed = 0;    // finished: removed by ProcessShowStyles
    int32_t mFrameOutMode = 0; // 0 hidden frame-out, 1 morph, other: none before the reveal
};

constexpr int kShowStyleCount = 16;
constexpr int kShowStyleFadeKind = 7;
extern const int32_t kShowStyleDivisions[kShowStyleCount];
extern const int32_t kShowStyleKinds[kShowStyleCount];

// The head of the transition list (newest first).
PlaneShowStyle* ShowStyleList();
PlaneShowStyle* FindShowStyle(int32_t planeId);
inline bool ShowStylesPending() {
    return ShowStyleList() != nullptr;
}

// Starts, restarts or ends the plane's transition (divisions -1 or below 1: the style's
// default; ranges: rangeCount 32-bit values taken as 16-bit colour pairs, or null). A
// style outside 0..15 is fatal, so is a plane no screen holds (kFatalNoSuchPlane); a transition of
// no length shows alert kAlertZeroLengthTransition and leaves none.
void SetShowStyle(int32_t planeId, int32_t style, int32_t seconds, int32_t colour, int32_t animate,
                  int32_t frameOutNow, int32_t frameOutMode, const int32_t* ranges,
                  int32_t rangeCount, int32_t divisions);
// step x 100 / divisions of the plane's transition; 100 when it has none.
int32_t ShowStylePercent(int32_t planeId);

// The per-colour table the morphing frame-out reads: 1 for colours 0..235, 0 above.
const uint8_t* PalStyleTable();
// Zeroes entries from..to (within 0..255); from when to < from (nothing done), else 0.
int32_t SetPalStyleRange(int32_t from, int32_t to);
// Puts the table back to its start values.
void ResetPalStyleTable();

// Steps every pending transition; the graphics root's frame-out answer of the last frame
// drawn (0 when none was).
int ProcessShowStyles();
// One step of one entry: 1 when it did something final or is finished, 0 while it waits
// or fades.
int ShowStyleStep(PlaneShowStyle* entry, uint32_t now);
// The reveal of the entry's style on its plane's screen (styles 1 to 12); false when the
// style has none or the plane is gone.
bool RunShowStyle(PlaneShowStyle* entry);
// Unlink the entry and free it with its ranges; RemoveShowStyle gives the entry after it.
void DeleteShowStyle(PlaneShowStyle* entry);
PlaneShowStyle* RemoveShowStyle(PlaneShowStyle* entry);
// Frees every pending transition (the graphics root's planes are going).
void DeleteAllShowStyles();
// Makes the morphing frame-out of every screen run the reveals (the graphics root does
// it when it is made).
void InstallShowStyleReveal();

// Where a reveal puts its cells.
class ShowStyleCells {
public:
    virtual ~ShowStyleCells() = default;
    virtual void Show(const Qel_Rect& cell) = 0;
};
// The cells of the style's reveal of the plane rectangle, in order, each clipped to the
// plane (empty ones left out); the caller shows the whole plane afterwards. Styles without
// a reveal give nothing.
void RevealCells(int32_t style, const Qel_Rect& plane, int32_t divisions, ShowStyleCells& out);
