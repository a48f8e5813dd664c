#include "GraphicsMgr.h"

#include "CelObj.h"
#include "CelRemap.h"
#include "DrawList.h"
#include "EventMgr.h"
#include "KernelCursor.h"
#include "KernelErrorMgr.h"
#include "MulGraphMgr.h"
#include "Palette.h"
#include "PaletteMgr.h"
#include "PixelBuffer.h"
#include "Plane.h"
#include "PollMessages.h"
#include "RobotPlayer.h"
#include "SaveStream.h"
#include "Singletons.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kModule = "Graphmgr";

ShowStyleReveal gReveal = nullptr;
RobotFactory gRobotFactory = nullptr;

int64_t Area(const Qel_Rect& r) {
    return int64_t{r.right - r.left + 1} * (int64_t{r.bottom} - r.top + 1);
}

bool RemapActive() {
    return *GetCelRemapState().activeCount != 0;
}

} // namespace

void SetShowStyleReveal(ShowStyleReveal reveal) {
    gReveal = reveal;
}

void SetRobotFactory(RobotFactory factory) {
    gRobotFactory = factory;
}

RobotFactory GetRobotFactory() {
    return gRobotFactory;
}

GraphicsMgr::GraphicsMgr(int width, int height)
    : mScreenRect{0, 0, width - 1, height - 1}, mWidth(width), mHeight(height) {
    mPlaneList.mScreenRect = mScreenRect;
}

GraphicsMgr::~GraphicsMgr() {
    DeleteRobot();
    ZilFree(mHotRects);
    for (int i = 0; i < mFrameListCount; ++i) {
        delete mDrawLists[i];
        delete mEraseLists[i];
    }
}

// ---- Frame-out -------------------------------------------------------------------------

void GraphicsMgr::EnsureFrameLists(int count) {
    // The lists are kept from frame to frame: only a screen with more planes than ever
    // before makes new ones.
    for (; mFrameListCount < count && mFrameListCount < PlaneList::kCapacity; ++mFrameListCount) {
        mDrawLists[mFrameListCount] = new (kModule, __LINE__) DrawList();
        mEraseLists[mFrameListCount] =
            new (kModule, __LINE__) RectList(RectList::kFrameCapacity, false);
    }
}

void GraphicsMgr::ClearFrameLists() {
    for (int i = 0; i < mFrameListCount; ++i) {
        mDrawLists[i]->Clear();
        mEraseLists[i]->Clear();
    }
}

void GraphicsMgr::CalcLists(DrawList** drawLists, RectList** eraseLists, const Qel_Rect& rect) {
    mPlaneList.CalcLists(GetVisiblePlaneList(), drawLists, eraseLists, rect);
}

void GraphicsMgr::ShowWholeScreen() {
    mShowList.Clear();
    mShowList.Add(mScreenRect);
}

void GraphicsMgr::FillRect(const Qel_Rect& rect, uint8_t colour) {
    const Qel_Rect r = Qel_Rect::Clip(rect, mScreenRect);
    if (r.IsEmpty())
        return;
    PixelBuffer& frame = GetFrameBuffer();
    if (frame.IsEmpty())
        return;
    const size_t width = static_cast<size_t>(r.Width());
    for (int32_t y = r.top; y <= r.bottom; ++y)
        std::memset(frame.Address(r.left, y), colour, width);
}

void GraphicsMgr::EraseStep(const RectList& eraseList, const Plane& plane) {
    // Colour planes fill what they erase with their colour; a transparent plane's erased
    // parts that no plane below took over lie over bare screen and are filled with 0.
    const bool fill = plane.mType == kPlaneColour || plane.mType == kPlaneTransparent;
    if (!fill && plane.mType != kPlaneNoErase)
        return;
    const uint8_t colour = plane.mType == kPlaneTransparent ? 0 : plane.mBackColor;
    // Merged into the show list all together first (filling never reads it). One store
    // for the program: frames are drawn on the main thread only.
    static Qel_Rect erased[RectList::kFrameCapacity];
    int count = 0;
    for (int i = 0; i < eraseList.Count() && count < RectList::kFrameCapacity; ++i)
        if (const Qel_Rect* rect = eraseList.At(i))
            erased[count++] = *rect;
    MergeShowRects(erased, count, mShowList, GetMergeThreshold());
    if (fill)
        for (int k = 0; k < count; ++k)
            FillRect(erased[k], colour);
}

void GraphicsMgr::DrawStep(const DrawList& drawList) {
    // The entries' rectangles are merged into the show list first, all together (drawing
    // never reads the show list), then the cels draw themselves. One store for the
    // program: frames are drawn on the main thread only.
    static Qel_Rect shown[DrawList::kCapacity];
    static ScreenItem* drawn[DrawList::kCapacity];
    int count = 0;
    for (int i = 0; i < drawList.Count(); ++i) {
        const DrawItem* entry = drawList.At(i);
        if (entry == nullptr || entry->item == nullptr)
            continue;
        const Qel_Rect rect = Qel_Rect::Clip(entry->rect, mScreenRect);
        if (rect.IsEmpty())
            continue;
        shown[count] = rect;
        drawn[count++] = entry->item;
    }
    MergeShowRects(shown, count, mShowList, GetMergeThreshold());
    PixelBuffer& frame = GetFrameBuffer();
    const bool noFrame = frame.IsEmpty(); // drawing never changes that
    // The entries of one item that follow each other (the parts of a picture under the
    // places items left) are drawn in one go.
    for (int k = 0, next; k < count; k = next) {
        ScreenItem& item = *drawn[k];
        for (next = k + 1; next < count && drawn[next] == &item;)
            ++next;
        CelObj* cel = item.GetCel();
        if (cel == nullptr || noFrame)
            continue;
        const CelDrawItem how{item.mRatioX, item.mRatioY, item.mScaledPos, item.mInterlace};
        cel->DrawParts(frame, how, shown + k, next - k,
                       (cel->mMirrored != 0) != (item.mMirrored != 0));
    }
}

void GraphicsMgr::DrawFrame(const Qel_Rect& rect, bool skipNoErase) {
    const int count = mPlaneList.Count();
    EnsureFrameLists(count);
    ClearFrameLists();
    if (RemapActive() && gGraphMgr != nullptr && gGraphMgr->PaletteChanged())
        mPlaneList.MarkRemappedItems();
    CalcLists(mDrawLists, mEraseLists, rect);
    const int planes = mPlaneList.Count();
    for (int i = 0; i < planes; ++i)
        mDrawLists[i]->Sort();
    for (int i = 0; i < planes; ++i) {
        const DrawList& list = *mDrawLists[i];
        for (int d = 0; d < list.Count(); ++d)
            if (const DrawItem* entry = list.At(d))
                if (CelObj* cel = entry->item->GetCel())
                    cel->SubmitPalette();
    }
    const int changed = gPaletteMgr != nullptr ? gPaletteMgr->UpdateForFrame() : 0;
    if (gGraphMgr != nullptr)
        gGraphMgr->SetPaletteChanged(changed);
    for (int i = 0; i < planes; ++i) {
        const Plane& plane = *mPlaneList[i];
        mFrameOutActive = 0;
        EraseStep(*mEraseLists[i], plane);
        if (!skipNoErase || plane.mType != kPlaneNoErase)
            DrawStep(*mDrawLists[i]);
    }
}

int GraphicsMgr::FrameOut(int show, const Qel_Rect& rect) {
    PollMessages();
    if (mRobot != nullptr)
        mRobot->PrepareFrame();
    DrawFrame(rect, true);
    if (mRobot != nullptr)
        mRobot->FeedAudio();
    const int changed = gPaletteMgr != nullptr ? gPaletteMgr->UpdateHardware() : 0;
    if (show) {
        // New colours on a true-colour display: every pixel is converted again.
        if (changed && IsTrueColor())
            ShowWholeScreen();
        ShowFrame();
    }
    mFrameOutActive = 1;
    if (mRobot != nullptr)
        mRobot->SyncToAudio();
    ClearFrameLists();
    return changed;
}

namespace {

// Puts the palette on the screen as it is, without the palette effects.
void SetPaletteNow(const Palette& palette) {
    if (gPaletteMgr == nullptr)
        return;
    gPaletteMgr->MergeSource(palette);
    gPaletteMgr->UpdateWithoutEffects();
    gPaletteMgr->UpdateHardware();
}

} // namespace

void GraphicsMgr::FrameOutMorph(const uint8_t* mask, PlaneShowStyle* style) {
    Palette a, b;
    if (gPaletteMgr != nullptr)
        a = gPaletteMgr->GetCurrent();
    RemapFrameBuffer(b, b, -1, mask);
    ShowWholeScreen();
    ShowFrame();

    DrawFrame(Qel_Rect{}, true);
    if (gPaletteMgr != nullptr)
        a = gPaletteMgr->GetNext();
    for (int i = 0; i < Palette::kColors; ++i) {
        if (mask[i] == 0 || mask[i] == 255) {
            b[i] = a[i];
            b[i].used = 1;
        }
    }
    SetPaletteNow(b);
    RemapFrameBuffer(a, b, 1, mask);
    if (style == nullptr || gReveal == nullptr || !gReveal(style))
        ShowFrame();
    mFrameOutActive = 1;

    for (int i = 0; i < mPlaneList.Count(); ++i)
        mPlaneList[i]->SetRedrawAll();
    DrawFrame(Qel_Rect{}, true);
    SetPaletteNow(a);
    ShowFrame();
    mFrameOutActive = 1;
    ClearFrameLists();
}

void GraphicsMgr::FrameOutHidden() {
    ShowWholeScreen();
    ShowFrame();
    DrawFrame(Qel_Rect{}, false);
    mFrameOutActive = 1;
    if (gPaletteMgr != nullptr) {
        const Palette next = gPaletteMgr->GetNext();
        SetPaletteNow(next);
    }
    ClearFrameLists();
}

void GraphicsMgr::MergeShowRect(const Qel_Rect& rect, RectList& showList, int threshold) {
    // Every merge takes one rectangle out of the show list and adds at most three to the
    // work list, so the work list never holds more than this. One work list serves the
    // program: show lists are merged on the main thread only. A work rectangle that merged
    // is emptied.
    constexpr int kWork = 1 + 3 * RectList::kFrameCapacity;
    static Qel_Rect work[kWork];
    int count = 0;
    work[count++] = rect;
    // Rectangles a gap apart waste at least the gap's width (or height) in pixels: those
    // further apart than the threshold neither merge nor meet. Within these bounds the
    // reach of a rectangle is worked out without overflow in 32 bits.
    constexpr int32_t kPlainReach = 1 << 29;
    const bool plainReach = threshold >= 0 && threshold < kPlainReach;
    const int32_t grow = plainReach ? threshold + 1 : 0;
    for (int w = 0; w < count; ++w) {
        const Qel_Rect r = work[w];
        if (r.IsEmpty())
            continue;
        Qel_Rect reach;
        if (plainReach && r.left > -kPlainReach && r.top > -kPlainReach && r.right < kPlainReach &&
            r.bottom < kPlainReach) {
            reach = Qel_Rect{r.left - grow, r.top - grow, r.right + grow, r.bottom + grow};
        } else {
            auto clamped = [](int64_t v) {
                return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
            };
            reach = Qel_Rect{clamped(int64_t{r.left} - 1 - threshold),
                             clamped(int64_t{r.top} - 1 - threshold),
                             clamped(int64_t{r.right} + 1 + threshold),
                             clamped(int64_t{r.bottom} + 1 + threshold)};
        }
        const int64_t areaR = Area(r);
        // Merges the work rectangle with slot s when the two are near enough: true once
        // it has.
        auto mergeWith = [&](int s) __attribute__((always_inline)) {
            const Qel_Rect& slot = showList.Slot(s);
            const int32_t left = slot.left, top = slot.top, right = slot.right,
                          bottom = slot.bottom;
            if (left > reach.right || right < reach.left || top > reach.bottom ||
                bottom < reach.top || right < left || bottom < top || !showList.Filled(s))
                return false;
            const Qel_Rect other{left, top, right, bottom};
            const Qel_Rect both{std::min(r.left, left), std::min(r.top, top),
                                std::max(r.right, right), std::max(r.bottom, bottom)};
            // The waste: what the bounding box adds to the two (their overlap counted once).
            int64_t waste = Area(both) - areaR - Area(other);
            const int32_t overlapWidth = std::min(r.right, right) - std::max(r.left, left) + 1;
            const int32_t overlapHeight = std::min(r.bottom, bottom) - std::max(r.top, top) + 1;
            const bool meet = overlapWidth > 0 && overlapHeight > 0;
            if (meet)
                waste += int64_t{overlapWidth} * overlapHeight;
            if (waste <= threshold) {
                work[w] = Qel_Rect{};
                showList.RemoveAt(s);
                work[count++] = both;
                return true;
            }
            if (!meet)
                return false;
            Qel_Rect band = r;
            Qel_Rect pieces[2];
            const int n = Qel_Rect::MergeBand(band, other, pieces);
            work[w] = Qel_Rect{};
            showList.RemoveAt(s);
            work[count++] = band;
            for (int p = n - 1; p >= 0; --p)
                work[count++] = pieces[p];
            return true;
        };
        showList.VisitNear(reach, mergeWith);
    }
    // The holes left in the show list are closed once they outnumber its rectangles (and
    // a few more): rectangles that merged into a few large ones leave a short list,
    // walked rather than looked up. A pack, which keeps the order, costs what the list
    // holds, no more than its holes; an indexed list's places stay filed through it.
    const int holes = showList.Holes();
    if (holes > 8 && holes > showList.Count() - holes)
        showList.Pack();
    for (int w = 0; w < count; ++w) {
        if (work[w].IsEmpty())
            continue;
        if (showList.IsFull())
            showList.Pack();
        if (showList.IsFull()) {
            // No room for one more: the list becomes the bounding box of everything.
            Qel_Rect all = work[w];
            auto grow = [&all](const Qel_Rect& x) {
                all = Qel_Rect{std::min(all.left, x.left), std::min(all.top, x.top),
                               std::max(all.right, x.right), std::max(all.bottom, x.bottom)};
            };
            for (int s = 0; s < showList.Count(); ++s)
                if (const Qel_Rect* shown = showList.At(s))
                    grow(*shown);
            for (int rest = w + 1; rest < count; ++rest)
                if (!work[rest].IsEmpty())
                    grow(work[rest]);
            showList.Clear();
            showList.Add(all);
            return;
        }
        showList.Add(work[w]);
    }
}

namespace {

// Rectangles merged into a show list while they and the list's own fall into rows: groups
// of the same top and bottom, each group out of merge reach of every other. Two rectangles
// of one row a gap g apart waste g times their height, and those that meet or touch waste
// nothing, so within a row a rectangle merges with every rectangle a gap of at most
// threshold / height from it, directly or through others, into their span, whatever the
// order: the row ends as the spans of its rectangles that are joined that way, each shown
// after everything before the last rectangle that went into it. The rectangles are first
// filed under their rows, in order; the first that would leave these bounds ends the run,
// the list is then made of those before it and the rest is merged one at a time. Then each
// row's rectangles are swept from left to right into its spans.
class RowMerge {
public:
    // Merges rects[0 ..] into the list while they keep to rows; the number merged.
    static int Run(const Qel_Rect* rects, int count, RectList& showList, int threshold);

private:
    static constexpr int kRows = 16;
    static constexpr int32_t kPlain = 1 << 29;
    static constexpr int kMade = RectList::kFrameCapacity + DrawList::kCapacity;

    struct Row {
        int32_t top, bottom;
        int32_t left, right; // the columns its rectangles cover, from first to last
        int32_t gap;         // the widest gap that merges
        int count;           // its rectangles, then where they start among the pieces
    };
    // A rectangle of a row: its columns and its place in the order.
    struct Piece {
        int32_t left, right;
        int32_t id;
    };

    // Files rectangle `id` under its row; false when it leaves the bounds, with nothing
    // changed.
    __attribute__((always_inline)) static bool File(const Qel_Rect& r, int id);
    // Sweeps the pieces of each row into spans, marking each span kept under the last
    // rectangle in it; false when two of the list's own (ids below `own`) come within
    // merge reach of each other.
    static bool Sweep(int filed, int own);

    static inline Row sRows[kRows];
    static inline int sRowCount = 0;
    static inline int sLast = 0; // the row of the rectangle before
    static inline int32_t sThreshold = 0;
    static inline int8_t sRowOf[kMade]; // of each rectangle filed, -1 for an empty one
    static inline Piece sPieces[kMade]; // row by row
    static inline Piece sScratch[kMade];
    static inline int sRuns[kMade + 1];
    static inline Qel_Rect sMade[kMade];
    static inline bool sKept[kMade];
};

inline bool RowMerge::File(const Qel_Rect& r, int id) {
    // Within (-kPlain, kPlain), as unsigned sums that wrap outside it.
    auto plain = [](int32_t v) {
        return static_cast<uint32_t>(v) + uint32_t{kPlain - 1} < uint32_t{2 * kPlain - 1};
    };
    if (!plain(r.left) || !plain(r.top) || !plain(r.right) || !plain(r.bottom))
        return false;
    int at = sLast;
    if (at >= sRowCount || sRows[at].top != r.top || sRows[at].bottom != r.bottom)
        for (at = 0; at < sRowCount && (sRows[at].top != r.top || sRows[at].bottom != r.bottom);)
            ++at;
    const bool fresh = at == sRowCount;
    if (fresh && sRowCount == kRows)
        return false;
    Row& row = sRows[at];
    const int32_t left = fresh ? r.left : std::min(row.left, r.left);
    const int32_t right = fresh ? r.right : std::max(row.right, r.right);
    // Nothing of another row may come within reach of the row's rectangles: looked at when
    // the columns they cover grow (the other rows look at this one when theirs grow).
    if (fresh || left != row.left || right != row.right) {
        const int32_t grow = sThreshold + 1;
        const Qel_Rect reach{left - grow, r.top - grow, right + grow, r.bottom + grow};
        bool apart = true;
        for (int o = 0; o < sRowCount; ++o) {
            const Row& other = sRows[o];
            apart &= o == at || other.top > reach.bottom || other.bottom < reach.top ||
                     other.left > reach.right || other.right < reach.left;
        }
        if (!apart)
            return false;
    }
    if (fresh) {
        row.top = r.top;
        row.bottom = r.bottom;
        row.gap = static_cast<int32_t>(sThreshold / (int64_t{r.bottom} - r.top + 1));
        row.count = 0;
        ++sRowCount;
    }
    row.left = left;
    row.right = right;
    ++row.count;
    sLast = at;
    sRowOf[id] = static_cast<int8_t>(at);
    sMade[id] = r;
    return true;
}

bool RowMerge::Sweep(int filed, int own) {
    // The pieces go row by row, each row's in order of their ids.
    int start = 0;
    for (int k = 0; k < sRowCount; ++k) {
        const int n = sRows[k].count;
        sRows[k].count = start;
        start += n;
    }
    for (int id = 0; id < filed; ++id) {
        sKept[id] = false;
        if (sRowOf[id] >= 0)
            sPieces[sRows[sRowOf[id]].count++] = Piece{sMade[id].left, sMade[id].right, id};
    }
    Piece* from = sPieces;
    for (int k = 0; k < sRowCount; ++k) {
        Piece* const end = sPieces + sRows[k].count;
        const Row& row = sRows[k];
        SortByRuns(from, end, sScratch, sRuns,
                   [](const Piece& a, const Piece& b) { return a.left < b.left; });
        // Gaps of at most `gap` columns merge: within these bounds no sum overflows.
        const int32_t gap = row.gap;
        int32_t ownRight = -kPlain - gap - 2; // the furthest right of the own so far
        Piece span = *from;
        for (const Piece* p = from; p != end; ++p) {
            if (p->id < own) {
                if (p->left <= ownRight + gap + 1)
                    return false;
                ownRight = std::max(ownRight, p->right);
            }
            if (p == from)
                continue;
            if (p->left <= span.right + gap + 1) {
                span.right = std::max(span.right, p->right);
                span.id = std::max(span.id, p->id);
                continue;
            }
            sMade[span.id] = Qel_Rect{span.left, row.top, span.right, row.bottom};
            sKept[span.id] = true;
            span = *p;
        }
        sMade[span.id] = Qel_Rect{span.left, row.top, span.right, row.bottom};
        sKept[span.id] = true;
        from = end;
    }
    return true;
}

int RowMerge::Run(const Qel_Rect* rects, int count, RectList& showList, int threshold) {
    if (threshold < 0 || threshold >= kPlain)
        return 0;
    sRowCount = 0;
    sLast = 0;
    sThreshold = threshold;
    // The list's own rectangles first, in its order: they must already stand apart.
    const int own = showList.Count();
    int live = 0;
    for (int i = 0; i < own; ++i) {
        sRowOf[i] = -1;
        if (const Qel_Rect* r = showList.At(i)) {
            if (r->IsEmpty() || !File(*r, i))
                return 0;
            ++live;
        }
    }
    // Each rectangle adds at most one to the list, which never fills.
    const int most = std::min({count, showList.Capacity() - live, DrawList::kCapacity});
    int done = 0;
    for (; done < most; ++done) {
        sRowOf[own + done] = -1;
        if (!rects[done].IsEmpty() && !File(rects[done], own + done))
            break;
    }
    if (done == 0 || !Sweep(own + done, own))
        return 0;
    if (own != 0)
        showList.Clear();
    for (int i = 0; i < own + done; ++i)
        if (sKept[i])
            showList.Add(sMade[i]);
    return done;
}

} // namespace

void GraphicsMgr::MergeShowRects(const Qel_Rect* rects, int count, RectList& showList,
                                 int threshold) {
    int done = 0;
    // The walk-only mode keeps the merge one at a time, the model this one must agree with.
    if (!RectGrid::WalkOnly())
        done = RowMerge::Run(rects, count, showList, threshold);
    for (int i = done; i < count; ++i)
        MergeShowRect(rects[i], showList, threshold);
}

// ---- Planes and items ------------------------------------------------------------------

void GraphicsMgr::UpdatePlane(Plane* plane) {
    Plane* visible = nullptr;
    GetVisiblePlaneList().FindPlane(plane->mId, &visible);
    plane->Sync(visible);
    plane->mScreenRect = Qel_Rect::Clip(plane->mScreenRect, mScreenRect);
    // A changed priority changes the plane's place in the drawing order.
    mPlaneList.Sort();
}

void GraphicsMgr::DeletePlane(int32_t planeId) {
    int index;
    if (!mPlaneList.FindPlaneIndex(planeId, &index))
        return;
    Plane* plane = mPlaneList[index];
    if (plane->mCreated) {
        mPlaneList.RemoveAt(index);
        return;
    }
    plane->mDeleted = DeletedPlaneMark();
    plane->mCreated = 0;
    plane->mUpdated = 0;
}

void GraphicsMgr::DeleteScreenItem(ScreenItem* item) {
    Plane* plane = nullptr;
    if (!mPlaneList.FindPlane(item->mPlaneId, &plane) || !plane->mItems.Contains(item))
        return;
    if (item->mCreated) {
        plane->DeleteScreenItem(item);
        return;
    }
    item->mUpdated = 0;
    item->mCreated = 0;
    item->mDeleted = 1;
}

void GraphicsMgr::UpdateScreenItem(ScreenItem* item) {
    Plane* plane = nullptr;
    if (mPlaneList.FindPlane(item->mPlaneId, &plane))
        plane->UpdateScreenItem(item);
}

void GraphicsMgr::MovePlaneItems(int32_t planeId, int32_t dx, int32_t dy, int32_t scrollPictures) {
    mPlaneList.MovePlaneItems(planeId, dx, dy, scrollPictures);
}

int GraphicsMgr::IsOnMe(Qel_Point point, ScreenItem& item, const Plane& plane, int pixelTest) {
    const int32_t x = point.x + plane.mPlaneRect.left;
    const int32_t y = point.y + plane.mPlaneRect.top;
    if (!item.mScreenRect.Contains(x, y))
        return 0;
    if (!pixelTest)
        return 1;
    CelObj* cel = item.GetCel();
    if (cel == nullptr)
        return 0;
    int64_t celX = int64_t{x} - item.mScaledPos.x;
    int64_t celY = int64_t{y} - item.mScaledPos.y;
    if (item.mRatioX.mNumer > 0 && item.mRatioX.mNumer != item.mRatioX.mDenom)
        celX = celX * item.mRatioX.mDenom / item.mRatioX.mNumer;
    if (item.mRatioY.mNumer > 0 && item.mRatioY.mNumer != item.mRatioY.mDenom)
        celY = celY * item.mRatioY.mDenom / item.mRatioY.mNumer;
    if (celX < INT32_MIN || celX > INT32_MAX || celY < INT32_MIN || celY > INT32_MAX)
        return 0;
    const bool mirrored = (cel->mMirrored != 0) != (item.mMirrored != 0);
    return cel->ReadPixel(static_cast<int32_t>(celX), static_cast<int32_t>(celY), mirrored) !=
                   cel->mSkipColour
               ? 1
               : 0;
}

void GraphicsMgr::GetScreenItemRect(int32_t planeId, int32_t itemId, Qel_Rect& out) {
    ScreenItem* item = nullptr;
    if (!mPlaneList.FindScreenItem(planeId, itemId, &item))
        KernelErrorMgr::FatalNumAt(kModule, __LINE__, kFatalNoSuchPlane, planeId);
    out = item->mScreenRect;
}

// ---- Robot -----------------------------------------------------------------------------

void GraphicsMgr::InitRobot(const RobotParams& params) {
    DeleteRobot();
    if (gRobotFactory == nullptr)
        return;
    mRobot = gRobotFactory(params);
    if (mRobot != nullptr)
        mRobot->Open();
}

void GraphicsMgr::DeleteRobot() {
    delete mRobot;
    mRobot = nullptr;
}

int32_t GraphicsMgr::GetRobotStatus() {
    return mRobot != nullptr ? mRobot->Status() : 0;
}

// ---- Hot rectangles --------------------------------------------------------------------

void GraphicsMgr::SetHotRectangles(Qel_Rect* rects, int count) {
    if (rects != mHotRects)
        ZilFree(mHotRects);
    mHotRects = rects;
    mHotRectCount = rects != nullptr && count > 0 ? count : 0;
    mCurrentHotRect = -1;
}

void GraphicsMgr::CheckHotRectangles(Qel_Point point) {
    if (!mHotRectsOn)
        return;
    const int32_t before = mCurrentHotRect;
    mCurrentHotRect = -1;
    for (int i = 0; i < mHotRectCount; ++i) {
        if (mHotRects[i].Contains(point.x, point.y)) {
            mCurrentHotRect = i;
            break;
        }
    }
    // Entering a rectangle posts its index, leaving them all posts -1.
    if (mCurrentHotRect == before || gEventMgr == nullptr)
        return;
    KernelEvent event;
    event.type = kEventHotRect;
    event.message = static_cast<uint32_t>(mCurrentHotRect);
    gEventMgr->Post(event);
}

// ---- Save and restore ------------------------------------------------------------------

void GraphicsMgr::BeginSaveRestore(SaveStream*, int saving) {
    if (saving) {
        mSavedRobotStatus = GetRobotStatus();
        if (mRobot != nullptr)
            mRobot->ReleaseMemory();
    } else {
        DeleteRobot();
    }
}

void GraphicsMgr::SaveRestore(SaveStream* stream, int saving) {
    int32_t hasRobot = mRobot != nullptr ? 1 : 0;
    stream->SaveRestoreInt(&hasRobot, saving);
    if (saving) {
        if (mRobot != nullptr)
            mRobot->SaveRestore(stream, saving);
        return;
    }
    mRestoreFlag = hasRobot;
    if (!hasRobot)
        return;
    for (int32_t& value : mSavedRobot)
        stream->SaveRestoreInt(&value, saving);
    stream->SaveRestoreInt(&mSavedRobotScale.x, saving);
    stream->SaveRestoreInt(&mSavedRobotScale.y, saving);
    stream->SaveRestoreInt(&mSavedRobotScale.max, saving);
    stream->SaveRestoreInt(&mSavedRobotScale.signal, saving);
}

void GraphicsMgr::EndSaveRestore(SaveStream*, int saving) {
    if (saving) {
        if (mRobot != nullptr)
            mRobot->Reload();
        return;
    }
    if (!mRestoreFlag)
        return;
    mRestoreFlag = 0;
    RobotParams params;
    params.resource = mSavedRobot[0];
    params.planeId = mSavedRobot[1];
    params.x = mSavedRobot[2];
    params.y = mSavedRobot[3];
    params.priority = mSavedRobot[4];
    params.scale = mSavedRobotScale;
    InitRobot(params);
    if (mRobot != nullptr)
        mRobot->SetFrame(mSavedRobot[5], params.x, params.y, params.priority);
}

void GraphicsMgr::Visit(Pass pass, SaveStream* stream, int saving) {
    if (KernelCursor* cursor = GetCursor())
        cursor->Visit(pass, stream, saving);
    (this->*pass)(stream, saving);
}
