// The transition list: making entries, stepping them each frame, the palette fades and
// the reveal on the plane's screen.
#include "ShowStyle.h"

#include "GraphicsMgr.h"
#include "KernelErrorMgr.h"
#include "MulGraphMgr.h"
#include "PaletteMgr.h"
#include "Plane.h"
#include "RectList.h"
#include "Singletons.h"
#include "TimeMgr.h"

#include <algorithm>
#include <cstring>

// Keeps one process-wide linked list of pending plane transitions and carries each from request to
// removal. SetShowStyle validates a request, then reuses, replaces or creates the plane's entry;
// ProcessShowStyles later walks the list and hands each entry to ShowStyleStep. That step either
// changes the palette by one fade level and reports that more is to come, or puts a whole reveal
// on the screen in one call. An entry leaves the walk only once it is marked processed. The
// palette style table is separate shared state, passed to the morphing frame-out.
const int32_t kShowStyleDivisions[kShowStyleCount] = {1,  20, 20, 20, 20, 10,  10,  10,
                                                      10, 20, 20, 6,  10, 101, 101, 2};
// SetShowStyle restarts an existing entry only when kind and divisions both match. The two fades
// share kind 7, so a fade-in can take over the entry of a fade-out.
const int32_t kShowStyleKinds[kShowStyleCount] = {0, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 0, 0, 7, 7, 0};

namespace {

constexpr const char* kModule = "ShowStyle";

// The list owns its entries: RemoveShowStyle unlinks and frees them, so no pointer to an entry may
// be used after that.
PlaneShowStyle* gShowStyles = nullptr;
// Set by a fade step that changed the palette's fade values.
bool gFadeChanged = false;

struct PalStyle {
    uint8_t table[256];
    PalStyle() { Reset(); }
    void Reset() {
        for (int i = 0; i < 256; ++i)
            table[i] = i < 236 ? 1 : 0;
    }
};
// Zeroed ranges outlast the transition that used them; stepping never restores the table, only
// ResetPalStyleTable does.
PalStyle gPalStyle;

uint32_t Ticks() {
    return gTimeMgr != nullptr ? gTimeMgr->GetTicks() : 0;
}

// The screen that holds the plane, and the plane there; null when none does.
GraphicsMgr* ScreenOfPlane(int32_t planeId, Plane** plane = nullptr) {
    if (gGraphMgr == nullptr)
        return nullptr;
    GraphicsMgr* screen = gGraphMgr->GetScreen(gGraphMgr->FindPlaneScreen(planeId));
    Plane* found = nullptr;
    // The plane is looked up even when the caller wants only the screen, so a non-null answer
    // proves that the plane is there.
    if (screen == nullptr || !screen->mPlaneList.FindPlane(planeId, &found))
        return nullptr;
    if (plane != nullptr)
        *plane = found;
    return screen;
}

void SetFade(int percent, int first, int last) {
    if (gPaletteMgr != nullptr)
        gPaletteMgr->SetFade(percent, first, last);
}

// Does one level per call and answers 0 even after the last level; the call after that finds the
// step count used up and answers 1.
int FadeStep(PlaneShowStyle* entry, bool fadeIn) {
    if (entry->mStep < entry->mDivisions) {
        const int64_t last = int64_t{entry->mDivisions} - 1;
        // The first and last steps hit the ends exactly: 5 divisions give 0, 25, 50, 75, 100
        // fading in and the reverse fading out. The default 101 divisions move by 1 percent a
        // step.
        const int64_t at = fadeIn ? entry->mStep : last - entry->mStep;
        // One division is the end at once.
        const int percent = last > 0 ? static_cast<int>(at * 100 / last) : (fadeIn ? 100 : 0);
        if (entry->mRangeCount == 0)
            SetFade(percent, 0, 255);
        else
            for (int i = 0; i + 1 < entry->mRangeCount; i += 2)
                SetFade(percent, entry->mRanges[i], entry->mRanges[i + 1]);
        gFadeChanged = true;
        // Added to the planned tick, not to the current time, so a late frame does not push back
        // the rest of the fade.
        entry->mNextTick += static_cast<uint32_t>(entry->mStepTicks);
        ++entry->mStep;
        return 0;
    }
    // Only a fade-in is marked for removal. A finished fade-out stays listed, where SetShowStyle
    // can find it and restart it as a fade-in.
    if (fadeIn)
        entry->mProcessed = 1;
    return 1;
}

// Shows each cell alone, paced like a frame.
class ScreenCells : public ShowStyleCells {
public:
    explicit ScreenCells(GraphicsMgr& screen) : mScreen(screen) {}
    void Show(const Qel_Rect& cell) override {
        mScreen.mShowList.Clear();
        mScreen.mShowList.Add(cell);
        mScreen.ShowFrame();
    }

private:
    GraphicsMgr& mScreen;
};

} // namespace

PlaneShowStyle* ShowStyleList() {
    return gShowStyles;
}

PlaneShowStyle* FindShowStyle(int32_t planeId) {
    for (PlaneShowStyle* e = gShowStyles; e != nullptr; e = e->mNext)
        if (e->mPlane == planeId)
            return e;
    return nullptr;
}

const uint8_t* PalStyleTable() {
    return gPalStyle.table;
}

void ResetPalStyleTable() {
    gPalStyle.Reset();
}

int32_t SetPalStyleRange(int32_t from, int32_t to) {
    if (to < from)
        return from;
    // Clamping keeps the writes inside the table: -5 to 300 zeroes 0 to 255, while 300 to 400
    // leaves an empty loop and still answers 0.
    const int32_t first = std::max(from, 0), last = std::min(to, 255);
    for (int32_t i = first; i <= last; ++i)
        gPalStyle.table[i] = 0;
    return 0;
}

PlaneShowStyle* RemoveShowStyle(PlaneShowStyle* entry) {
    PlaneShowStyle** link = &gShowStyles;
    // Walking by link treats the head like any other entry. An entry that was never linked ends
    // the walk at null and is just freed, which SetShowStyle needs when it drops a new one.
    while (*link != nullptr && *link != entry)
        link = &(*link)->mNext;
    PlaneShowStyle* next = entry->mNext;
    if (*link == entry)
        *link = next;
    ZilFree(entry->mRanges);
    delete entry;
    return next;
}

void DeleteShowStyle(PlaneShowStyle* entry) {
    RemoveShowStyle(entry);
}

void DeleteAllShowStyles() {
    while (gShowStyles != nullptr)
        RemoveShowStyle(gShowStyles);
}

void SetShowStyle(int32_t planeId, int32_t style, int32_t seconds, int32_t colour, int32_t animate,
                  int32_t frameOutNow, int32_t frameOutMode, const int32_t* ranges,
                  int32_t rangeCount, int32_t divisions) {
    int32_t toFull = colour < 0 ? 1 : 0;
    uint8_t colourByte = colour < 0 ? 0 : static_cast<uint8_t>(colour & 0xFF);
    if (style < 0 || style >= kShowStyleCount)
        KernelErrorMgr::FatalAt(kModule, __LINE__, "Illegal show style for plane %d", planeId);
    GraphicsMgr* screen = ScreenOfPlane(planeId);
    if (screen == nullptr)
        KernelErrorMgr::FatalNumAt(kModule, __LINE__, kFatalNoSuchPlane, planeId);
    // No cell size or step count of 0: the style's own is taken.
    const int32_t wanted = divisions >= 1 ? divisions : kShowStyleDivisions[style];
    const int32_t kind = kShowStyleKinds[style];

    PlaneShowStyle* entry = FindShowStyle(planeId);
    if (entry != nullptr) {
        toFull = 1;
        // A matching entry restarts from step 0 and keeps its plane, divisions and colour ranges;
        // the ranges passed in are then ignored. Otherwise the old entry goes and its colour
        // carries over to the new one.
        if (entry->mDivisions == wanted && entry->mKind == kind) {
            entry->mStep = 0;
        } else {
            colourByte = entry->mColour;
            DeleteShowStyle(entry);
            entry = nullptr;
        }
    }
    // Style 0 makes no entry; it serves to end what the plane had pending.
    if (style == 0)
        return;
    const bool made = entry == nullptr;
    if (made) {
        entry = new (kModule, __LINE__) PlaneShowStyle();
        entry->mKind = kind;
        entry->mDivisions = wanted;
        entry->mPlane = planeId;
        if (ranges != nullptr && rangeCount > 0) {
            entry->mRanges = static_cast<int16_t*>(
                ZilAlloc(static_cast<size_t>(rangeCount) * sizeof(int16_t), kModule, __LINE__));
            for (int32_t i = 0; i < rangeCount; ++i)
                entry->mRanges[i] = static_cast<int16_t>(ranges[i]);
            entry->mRangeCount = rangeCount;
        }
    }
    entry->mFrameOutMode = frameOutMode;
    entry->mToFull = toFull;
    entry->mColour = colourByte;
    entry->mNextTick = Ticks();
    entry->mStyle = style;
    entry->mAnimate = animate;
    // Rounded up, so a short positive time still gives at least one tick: 2 seconds over 101 steps
    // is (120 + 100) / 101 = 2 ticks. Zero seconds gives 0 and is refused below.
    const int64_t ticks = (int64_t{seconds} * 60 + entry->mDivisions - 1) / entry->mDivisions;
    entry->mStepTicks = static_cast<int32_t>(std::clamp<int64_t>(ticks, INT32_MIN, INT32_MAX));
    if (entry->mStepTicks == 0) {
        DeleteShowStyle(entry);
        KernelErrorMgr::AlertNumAt(kModule, __LINE__, kAlertZeroLengthTransition);
        return;
    }
    // This frame goes out before a new entry is linked, so the list does not yet hold it.
    if (frameOutNow)
        screen->FrameOut(1, Qel_Rect{});
    if (made) {
        entry->mNext = gShowStyles;
        gShowStyles = entry;
    }
}

int32_t ShowStylePercent(int32_t planeId) {
    const PlaneShowStyle* entry = FindShowStyle(planeId);
    if (entry == nullptr)
        return 100;
    // Divisions are at least 1 by construction, so this cannot divide by zero. Step 50 of 101
    // gives 49.
    return static_cast<int32_t>(static_cast<uint32_t>(entry->mStep) * 100u /
                                static_cast<uint32_t>(entry->mDivisions));
}

bool RunShowStyle(PlaneShowStyle* entry) {
    if (entry->mStyle < 1 || entry->mStyle > 12)
        return false;
    Plane* plane = nullptr;
    GraphicsMgr* screen = ScreenOfPlane(entry->mPlane, &plane);
    if (screen == nullptr)
        return false;
    const Qel_Rect rect = plane->mScreenRect;
    // What the frame changed outside the cells is shown with the whole plane at the end.
    const RectList pending = screen->mShowList;
    ScreenCells cells(*screen);
    RevealCells(entry->mStyle, rect, entry->mDivisions, cells);
    screen->mShowList = pending;
    if (!rect.IsEmpty())
        GraphicsMgr::MergeShowRect(rect, screen->mShowList, screen->GetMergeThreshold());
    screen->ShowFrame();
    return true;
}

int ShowStyleStep(PlaneShowStyle* entry, uint32_t now) {
    GraphicsMgr* screen = ScreenOfPlane(entry->mPlane);
    if (screen == nullptr) {
        // The plane is gone, and its transition with it.
        entry->mProcessed = 1;
        return 1;
    }
    // The signed difference keeps the comparison right when the tick counter wraps. The step runs
    // only once the time is past the tick: with 100 planned, 100 still waits and 101 runs.
    if (entry->mAnimate != 0 && static_cast<int32_t>(entry->mNextTick - now) >= 0)
        return 0;
    switch (entry->mStyle) {
    case 0:
        SetFade(entry->mToFull ? 100 : 0, 0, 255);
        break;
    case 13:
        // Fades return their own answer and skip the marking below, which would otherwise end them
        // after one step.
        return FadeStep(entry, false);
    case 14:
        return FadeStep(entry, true);
    case 12:
    case 15:
        // Style 12 has cells too, but they are shown through the hook that InstallShowStyleReveal
        // sets, not by a direct call to RunShowStyle.
        screen->FrameOutMorph(PalStyleTable(), entry);
        break;
    default:
        if (entry->mStyle < 1 || entry->mStyle > 11)
            break;
        // The morphing frame-out reveals the cells itself; a second reveal of the frame it
        // left on the screen would show nothing new.
        if (entry->mFrameOutMode == 1) {
            screen->FrameOutMorph(PalStyleTable(), entry);
            break;
        }
        if (entry->mFrameOutMode == 0)
            screen->FrameOutHidden();
        RunShowStyle(entry);
        break;
    }
    entry->mProcessed = 1;
    return 1;
}

int ProcessShowStyles() {
    // Read once, so repeated passes judge waiting entries by the same time.
    const uint32_t now = Ticks();
    int result = 0;
    bool again = true;
    while (again) {
        bool immediate = false;
        // Repeating the walk is for the transitions that run to their end in this call;
        // the others wait for their tick, which does not come within it.
        again = false;
        gFadeChanged = false;
        for (PlaneShowStyle* entry = gShowStyles; entry != nullptr;) {
            const bool runsThrough = entry->mAnimate == 0;
            immediate = immediate || runsThrough;
            const int done = ShowStyleStep(entry, now);
            // Each pass moves a run-through fade by one level and then draws a frame, so a fade-in
            // of 101 divisions takes 101 passes and one more to finish.
            if (done == 0 && runsThrough)
                again = true;
            // RemoveShowStyle frees the entry, so the walk must go on from the successor it
            // returns.
            if (done != 0 && entry->mProcessed)
                entry = RemoveShowStyle(entry);
            else
                entry = entry->mNext;
        }
        // Faded colours reach the screen with a frame.
        if ((immediate || gFadeChanged) && gGraphMgr != nullptr)
            result = gGraphMgr->FrameOutAll();
    }
    return result;
}

void InstallShowStyleReveal() {
    SetShowStyleReveal(RunShowStyle);
}
