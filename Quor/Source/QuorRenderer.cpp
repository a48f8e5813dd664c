#include "QuorRenderer.h"

#include "CurrentLevel.h"
#include "QuorFrame.h"
#include "QuorShadeTables.h"
#include "QuorWorkers.h"
#include "WadLevel.h"
#include "WadLumps.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <thread>

namespace {

// Linedef flags that choose the bottom-aligned drawer of upper and lower walls.
constexpr int16_t kUpperFromTopFlag = 8;
constexpr int16_t kLowerFromBottomFlag = 16;

// Fields of a seg record and of a linedef record.
constexpr int kSegLinedef = 6;
constexpr int kLinedefRight = 10, kLinedefLeft = 12;

// A solid column's window.
constexpr int32_t kClosedTop = 9999, kClosedBottom = 0;

// Screen coordinates are held inside this range so that later sums stay in 32 bits.
constexpr int64_t kScreenRange = int64_t(1) << 28;

// ProjectRow, inline for the walls' set-up.
int32_t ProjectedRow(QuorMath::Point view, int32_t height, int horizon, int halfWidth) {
    const int64_t depth = view.y == 0 ? 1 : view.y;
    const int64_t row = horizon + int64_t(height) * halfWidth / depth;
    return static_cast<int32_t>(std::clamp(row, -kScreenRange, kScreenRange));
}

// ProjectColumn, inline for the walk's segs.
int32_t ProjectedColumn(QuorMath::Point view, int halfWidth, int centre) {
    const int64_t depth = view.y == 0 ? 1 : view.y;
    const int64_t column = int64_t(view.x) * halfWidth / depth + centre;
    return static_cast<int32_t>(std::clamp(column, -kScreenRange, kScreenRange));
}

// ToView of the camera at (cameraX, cameraY) turned by cosine and sine (1024 for 1), inline
// for the walk's segs: QuorMath::Rotate with the heading's cosine and sine kept by the
// renderer.
QuorMath::Point ViewPoint(int32_t x, int32_t y, int32_t cameraX, int32_t cameraY, int64_t cosine,
                          int64_t sine) {
    const int64_t dx = int64_t(x) - cameraX, dy = int64_t(y) - cameraY;
    // Truncating toward zero: a negative value rounds up by adding 1023 before the shift.
    auto div1024 = [](int64_t v) {
        return (v + ((v >> 63) & (QuorMath::kScale - 1))) >> QuorMath::kScaleShift;
    };
    return QuorMath::Point{static_cast<int32_t>(div1024(dx * cosine - dy * sine)),
                           static_cast<int32_t>(div1024(dy * cosine + dx * sine))};
}

// A seg's ends in column order: columns c <= d, and the view points that project there.
struct OrderedEnds {
    int32_t c, d;
    QuorMath::Point a, b;
};
template <typename Seg> OrderedEnds InColumnOrder(const Seg& seg) {
    return seg.column1 > seg.column2 ? OrderedEnds{seg.column2, seg.column1, seg.view2, seg.view1}
                                     : OrderedEnds{seg.column1, seg.column2, seg.view1, seg.view2};
}

// The sector ceiling height field.
constexpr int kSectorCeiling = 2;

// A scale of 0 means one pixel per world unit, as a scale of 5 does.
constexpr int32_t kUnitScale = 5;

// The shade a texture scale stands for (a pixel covers 5 / scale world units).
int32_t TextureScale(int32_t scale) {
    return scale > 0 ? scale : kUnitScale;
}

// v modulo n (n > 0) in 0..n - 1; a power of two takes v's low bits, without a divide.
int32_t Wrap(int64_t v, int32_t n) {
    if ((n & (n - 1)) == 0)
        return static_cast<int32_t>(v & (n - 1));
    const int64_t r = v % n;
    return static_cast<int32_t>(r < 0 ? r + n : r);
}

// The texel index of a column has at most 16 bits (v is 16.16 in 32 bits).
constexpr int kColumnIndexBits = 16;

bool IsPowerOfTwo(int32_t n) {
    return n > 0 && (n & (n - 1)) == 0;
}

} // namespace

QuorRenderer::QuorRenderer(QuorFrame* frame, const QuorShadeTables* shades)
    : mFrame(frame), mShades(shades), mThreads(DefaultThreads()) {
    mWalks.push_back(std::make_unique<Walk>());
    UseNormalDrawers();
    if (mFrame != nullptr)
        SetViewport(mFrame->viewLeft, mFrame->viewTop, mFrame->viewRight, mFrame->viewHeight);
    else
        SetViewport(0, 0, kColumns - 1, kRows);
}

QuorRenderer::~QuorRenderer() = default;

int QuorRenderer::DefaultThreads() {
    // Half the hardware threads: the rest of the game and the system keep the other half.
    // A frame waits at each of its steps for the slowest thread, so a thread the system
    // puts aside holds up the frame; yet on a busy machine four threads still draw a frame
    // faster than two or three, and more than four gain little. One or two hardware
    // threads draw on the calling thread alone.
    const int hardware = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(hardware / 2, 1, kDefaultThreads);
}

void QuorRenderer::SetThreads(int threads) {
    threads = std::clamp(threads, 1, kMaxThreads);
    if (threads == mThreads)
        return;
    mThreads = threads;
    mWorkers.reset();
}

void QuorRenderer::UseNormalDrawers() {
    mDrawers = Drawers{&QuorRenderer::DrawSpriteNormal, &QuorRenderer::DrawWallNormal,
                       &QuorRenderer::DrawWallNormal, &QuorRenderer::DrawWallNormal,
                       &QuorRenderer::RecordFloorNormal};
}

void QuorRenderer::ArmPick(int32_t x, int32_t y) {
    mPick.armed = 1;
    mPick.pending = 1;
    mPick.mouseX = x;
    mPick.mouseY = y;
    mPick.kind = QuorPickResult::kNone;
    mPick.id = -1;
    mDrawers = Drawers{&QuorRenderer::DrawSpritePick, &QuorRenderer::DrawWallPick,
                       &QuorRenderer::DrawWallPick, &QuorRenderer::DrawWallPick,
                       &QuorRenderer::RecordFloorPick};
}

void QuorRenderer::Hit(int32_t kind, int32_t id) {
    if (mPick.armed == 0)
        return;
    mPick.kind = kind;
    mPick.id = id;
    mPick.armed = 0;
}

void QuorRenderer::SetViewport(int left, int top, int right, int height) {
    mViewLeft = left;
    mViewTop = top;
    mViewRight = right;
    mViewHeight = height;
    if (mFrame != nullptr) {
        mFrame->SetViewport(left, top, right, height);
        mResolution = mFrame->fullResolution != 0 ? 1 : 0;
    }
    mProjectedLook = mCamera.look;
    mHalfWidth = right >> 1;
    mCentre = left + mHalfWidth;
    mHorizon = top + height / 2 + static_cast<int>(int64_t(height) * mCamera.look / 480);
    mBottom = top + height;
    // Row light: distance-like darkening of a row, from the viewport height and horizon
    // (and the resolution); made again only when one of them changed, since every camera
    // move comes through here.
    const int h = height, z = mHorizon;
    if (h == mRowLightHeight && z == mRowLightHorizon && mResolution == mRowLightResolution)
        return;
    mRowLightHeight = h;
    mRowLightHorizon = z;
    mRowLightResolution = mResolution;
    for (int i = 0; i < kRows; ++i) {
        int value = 0;
        if (i < h) {
            const int a = i < z ? h + 1 - 2 * i : 2 * i + 1 - h;
            value = a == 0 ? 0 : (h / a - 1) * (1 << mResolution);
        }
        mRowLight[static_cast<size_t>(i)] =
            static_cast<int16_t>(std::clamp(value, int(std::numeric_limits<int16_t>::min()),
                                            int(std::numeric_limits<int16_t>::max())));
    }
}

void QuorRenderer::SyncViewport() {
    if (mFrame == nullptr)
        return;
    const int resolution = mFrame->fullResolution != 0 ? 1 : 0;
    if (mFrame->viewLeft != mViewLeft || mFrame->viewTop != mViewTop ||
        mFrame->viewRight != mViewRight || mFrame->viewHeight != mViewHeight ||
        resolution != mResolution || mCamera.look != mProjectedLook)
        SetViewport(mFrame->viewLeft, mFrame->viewTop, mFrame->viewRight, mFrame->viewHeight);
}

void QuorRenderer::SetCamera(const QuorRenderCamera& camera) {
    mCamera = camera;
    mCamera.heading = QuorMath::WrapAngle(camera.heading);
    mCos = QuorMath::Cos(mCamera.heading);
    mSin = QuorMath::Sin(mCamera.heading);
    SetViewport(mViewLeft, mViewTop, mViewRight, mViewHeight);
}

void QuorRenderer::SetLimits(int firstColumn, int lastColumn, int firstRow, int lastRow) {
    mFirstColumn = std::clamp(firstColumn, 0, kColumns);
    mLastColumn = std::clamp(lastColumn, mFirstColumn, kColumns);
    mFirstRow = std::clamp(firstRow, 0, kRows);
    mLastRow = std::clamp(lastRow, mFirstRow, kRows);
}

int QuorRenderer::ShadeIndex(int32_t light) {
    return 32 - ((light + 1) >> 3);
}

QuorMath::Point QuorRenderer::ToView(int32_t x, int32_t y) const {
    return ViewPoint(x, y, mCamera.x, mCamera.y, mCos, mSin);
}

QuorMath::Point QuorRenderer::Project(QuorMath::Point view, int32_t height) const {
    return QuorMath::Point{ProjectColumn(view), ProjectRow(view, height)};
}

int32_t QuorRenderer::ProjectColumn(QuorMath::Point view) const {
    return ProjectedColumn(view, mHalfWidth, mCentre);
}

int32_t QuorRenderer::ProjectRow(QuorMath::Point view, int32_t height) const {
    return ProjectedRow(view, height, mHorizon, mHalfWidth);
}

namespace {

// ClipToView, inline in the walk's view of a seg (most segs take its first test alone).
[[gnu::always_inline]] inline bool ClipSegment(int64_t& x1, int64_t& y1, int64_t& x2, int64_t& y2) {
    constexpr int kLeft = 1, kRight = 2;
    constexpr int kRepeats = 10;
    auto code = [](int64_t x, int64_t y) { return (y < -x ? kLeft : 0) | (y < x ? kRight : 0); };
    for (int pass = 0; pass <= kRepeats; ++pass) {
        const int c1 = code(x1, y1), c2 = code(x2, y2);
        if (c1 == 0 && c2 == 0)
            return true;
        if ((c1 & c2) != 0 || (y1 < 0 && y2 < 0) || pass == kRepeats)
            return false;
        if ((c1 & kLeft) != 0) {
            const int64_t den = y1 - y2 - x2 + x1;
            if (den == 0)
                return false;
            y1 = y1 + (y2 - y1) * (x1 + y1) / den;
            x1 = -y1;
        } else if ((c1 & kRight) != 0) {
            const int64_t den = x2 - y2 - x1 + y1;
            if (den == 0)
                return false;
            y1 = y1 + (y2 - y1) * (y1 - x1) / den;
            x1 = y1;
        }
        if ((c2 & kLeft) != 0) {
            const int64_t den = y1 - y2 - x2 + x1;
            if (den == 0)
                return false;
            y2 = y1 + (y2 - y1) * (x1 + y1) / den;
            x2 = -y2;
        } else if ((c2 & kRight) != 0) {
            const int64_t den = x2 - y2 - x1 + y1;
            if (den == 0)
                return false;
            y2 = y1 + (y2 - y1) * (y1 - x1) / den;
            x2 = y2;
        }
        if (y1 >= 0 && y2 >= 0)
            return true;
    }
    return false;
}

} // namespace

bool QuorRenderer::ClipToView(int64_t& x1, int64_t& y1, int64_t& x2, int64_t& y2) {
    return ClipSegment(x1, y1, x2, y2);
}

void QuorRenderer::Render() {
    mLevel = &TheCurrentLevel();
    if (mLevel->lumps == nullptr || mFrame == nullptr || mFrame->buffer == nullptr ||
        mShades == nullptr || mLevel->lumps->SubsectorCount() == 0)
        return;
    mBuffer = mFrame->buffer;
    SyncViewport();
    MakeSubtreeBoxes();
    // Pick frames stay on the calling thread: the first hit in drawing order counts.
    if (mThreads > 1 && mDrawers.drawMiddle == &QuorRenderer::DrawWallNormal) {
        if (mWorkers == nullptr)
            StartWorkers();
        // The walks clear the columns of their bands and the flats the rows of theirs.
        if (WalkBands()) {
            mSurfacesMade = true;
            mRowBandsReady = true;
            mMaskedWithFlats = true;
            DrawFlats();
            mMaskedWithFlats = false;
            return;
        }
        // A walk dropped what one walk over every column might have kept: the frame is
        // drawn again on this thread, which draws the same walls over those already drawn,
        // and its flats from the columns (the walks' lists of extents by bands of rows are
        // not the frame's).
    }
    mRowBandsReady = false;
    BeginFrame();
    mWalkCount = 1;
    Walk& walk = *mWalks.front();
    mWalkOrder[0] = &walk;
    BeginWalk(walk, mFirstColumn, mLastColumn, false);
    walk.lend.store(kLendClosed, std::memory_order_relaxed);
    WalkBsp(walk);
    DrawFlats();
    DrawMasked(walk);
}

int QuorRenderer::MaskedCount() const {
    int count = 0;
    for (int k = 0; k < mWalkCount; ++k)
        count += mWalkOrder[static_cast<size_t>(k)]->maskedCount;
    return count;
}

void QuorRenderer::BeginFrame() {
    std::fill(mClipTop.begin(), mClipTop.end(), mFirstRow);
    std::fill(mClipBottom.begin(), mClipBottom.end(), mLastRow);
    mFlatCount.fill(0);
    for (RowSpan& row : mRowSpans)
        row = RowSpan{};
}

void QuorRenderer::BeginWalk(Walk& walk, int firstColumn, int lastColumn, bool banded) const {
    walk.firstColumn = firstColumn;
    walk.lastColumn = lastColumn;
    walk.banded = banded && (firstColumn > mFirstColumn || lastColumn < mLastColumn);
    walk.unsure = false;
    walk.solid.fill(0);
    walk.sectorDrawn.fill(0);
    const size_t linedefs =
        std::min<size_t>(static_cast<size_t>(mLevel->lumps->LinedefCount()), kLinedefMarks);
    std::memset(walk.linedefDrawn.data(), 0, linedefs);
    walk.maskedCount = 0;
    walk.firstSeg = true;
    walk.allSolid = !AnyOpen(walk, firstColumn, lastColumn);
    walk.anySolid = false;
}

void QuorRenderer::StartWorkers() {
    mWorkers = std::make_unique<QuorWorkers>(mThreads);
    const int threads = mWorkers->Threads();
    // Each thread's band, and walks for the columns lent to threads that come free.
    const int walks = std::clamp(4 * threads, threads, kMostWalks);
    while (static_cast<int>(mWalks.size()) < walks)
        mWalks.push_back(std::make_unique<Walk>());
    for (size_t k = 0; k < mWalks.size(); ++k)
        mWalks[k]->slot = static_cast<int>(k);
    auto job = [this](QuorWorkers::Job& j, QuorWorkers::Task task, int bands) {
        j.task = task;
        j.context = this;
        j.bands = bands;
    };
    job(
        mWalkJob,
        [](void* renderer, int band) { static_cast<QuorRenderer*>(renderer)->WalkBand(band); },
        threads);
    // A thread helps once it finds no band left to take.
    mWalkJob.afterBands = [](void* renderer, int) {
        static_cast<QuorRenderer*>(renderer)->HelpWalks();
    };
    job(
        mFlatJob,
        [](void* context, int band) {
            QuorRenderer& renderer = *static_cast<QuorRenderer*>(context);
            renderer.DrawFlatsAndMaskedBand(
                band < kMostFlatBands ? renderer.mFlatBandOrder[static_cast<size_t>(band)] : band);
        },
        2 * threads);
}

void QuorRenderer::SetBandColumns() {
    // Even bands: the walks lend columns to threads that come free, and the last frame's
    // costs shared the columns out no better (the cameras move and turn much from frame to
    // frame); a band keeps its columns, and its thread their lines, from frame to frame.
    const int bands = mWalkJob.bands;
    mBandColumns[0] = mFirstColumn;
    for (int band = 1; band < bands; ++band) {
        const int column = mFirstColumn + (mLastColumn - mFirstColumn) * band / bands;
        const int border = (column + kBandColumnStep / 2) / kBandColumnStep * kBandColumnStep;
        mBandColumns[static_cast<size_t>(band)] =
            std::clamp(border, mBandColumns[static_cast<size_t>(band) - 1], mLastColumn);
    }
    mBandColumns[static_cast<size_t>(bands)] = mLastColumn;
}

void QuorRenderer::WalkBand(int band) {
    const int first = mBandColumns[static_cast<size_t>(band)];
    const int last = mBandColumns[static_cast<size_t>(band) + 1];
    // The first and the last band also clear the columns outside the drawing limits.
    const size_t clearFrom = band == 0 ? 0 : static_cast<size_t>(first);
    const size_t clearTo = band == mWalkJob.bands - 1 ? kColumns : static_cast<size_t>(last);
    Walk& walk = *mWalks[static_cast<size_t>(band)];
    std::fill(mClipTop.begin() + clearFrom, mClipTop.begin() + clearTo, mFirstRow);
    std::fill(mClipBottom.begin() + clearFrom, mClipBottom.begin() + clearTo, mLastRow);
    std::fill(mFlatCount.begin() + clearFrom, mFlatCount.begin() + clearTo, 0);
    walk.usedFrame = mWalkFrame;
    walk.lendable.store(0, std::memory_order_relaxed);
    walk.lend.store(0, std::memory_order_relaxed);
    BeginWalk(walk, first, last, true);
    WalkBsp(walk);
    FinishWalk(walk);
}

void QuorRenderer::FinishWalk(Walk& walk) {
    // A thread that asked meanwhile is refused.
    const int32_t asked = walk.lend.exchange(kLendClosed, std::memory_order_acq_rel);
    walk.lendable.store(0, std::memory_order_relaxed);
    if (asked > 0)
        mWalks[static_cast<size_t>(asked) - 1]->handed.store(kRefused, std::memory_order_release);
    // A walk unsure of what it draws walks its band again deciding every wall over the
    // whole width, as one walk does, and draws the same walls over those it drew. Its band
    // holds all it queued: the columns it lent took their masked columns along.
    if (walk.unsure) {
        const int first = walk.firstColumn, last = walk.lastColumn;
        std::fill(mClipTop.begin() + first, mClipTop.begin() + last, mFirstRow);
        std::fill(mClipBottom.begin() + first, mClipBottom.begin() + last, mLastRow);
        std::fill(mFlatCount.begin() + first, mFlatCount.begin() + last, 0);
        BeginWalk(walk, first, last, false);
        WalkBsp(walk);
    }
    SortFlatExtents(walk, walk.slot);
    MakeSectorSurfaces(walk, true);
}

void QuorRenderer::HelpWalks() {
    constexpr int kAsks = 4;
    const int walks = static_cast<int>(mWalks.size());
    for (;;) {
        const int slot = mNextWalk.fetch_add(1, std::memory_order_relaxed);
        if (slot >= walks)
            return;
        Walk& mine = *mWalks[static_cast<size_t>(slot)];
        bool given = false;
        for (int ask = 0; ask < kAsks && !given; ++ask) {
            // The walk with the most open columns on offer.
            Walk* lender = nullptr;
            int32_t most = 0;
            const int started = std::min(mNextWalk.load(std::memory_order_relaxed), walks);
            for (int k = 0; k < started; ++k) {
                const int32_t open =
                    mWalks[static_cast<size_t>(k)]->lendable.load(std::memory_order_relaxed);
                if (k != slot && open > most) {
                    most = open;
                    lender = mWalks[static_cast<size_t>(k)].get();
                }
            }
            if (lender == nullptr)
                return;
            mine.handed.store(kWaiting, std::memory_order_relaxed);
            int32_t open = 0;
            if (!lender->lend.compare_exchange_strong(open, slot + 1, std::memory_order_acq_rel,
                                                      std::memory_order_relaxed))
                continue; // asked by another thread, or ended
            uint8_t handed = kWaiting;
            for (int spin = 0; (handed = mine.handed.load(std::memory_order_acquire)) == kWaiting;
                 ++spin)
                QuorWorkers::Pause(spin);
            given = handed == kGiven;
        }
        if (!given)
            return;
        ContinueWalk(mine);
        FinishWalk(mine);
    }
}

namespace {

// The set bits of a word, inline (a build for any x86-64 calls a library routine for
// std::popcount; the walk counts its open columns between subsectors).
int32_t SetBits(uint64_t bits) {
    bits -= (bits >> 1) & 0x5555555555555555u;
    bits = (bits & 0x3333333333333333u) + ((bits >> 2) & 0x3333333333333333u);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int32_t>((bits * 0x0101010101010101u) >> 56);
}

} // namespace

int32_t QuorRenderer::OpenColumns(const Walk& walk, int32_t from, int32_t to) {
    int32_t open = 0;
    ForColumnWords(from, to, [&](size_t word, uint64_t bits) {
        open += SetBits(~walk.solid[word] & bits);
        return false;
    });
    return open;
}

int QuorRenderer::LendBorder(const Walk& walk) {
    const int32_t first = walk.firstColumn, last = walk.lastColumn;
    const int32_t open = OpenColumns(walk, first, last);
    if (open < 2 * kLendColumns)
        return -1;
    // Half the open columns on each side, the border on a step.
    int32_t column = first;
    for (int32_t seen = 0; column < last; ++column) {
        const bool closed = (walk.solid[static_cast<size_t>(column >> 6)] >> (column & 63)) & 1;
        if (!closed && ++seen > open / 2)
            break;
    }
    const int32_t border = (column + kBandColumnStep / 2) / kBandColumnStep * kBandColumnStep;
    if (border <= first || border >= last || OpenColumns(walk, first, border) < kLendColumns / 2 ||
        OpenColumns(walk, border, last) < kLendColumns / 2)
        return -1;
    return border;
}

bool QuorRenderer::Lend(Walk& walk) {
    const int32_t asked = walk.lend.load(std::memory_order_acquire);
    Walk& helper = *mWalks[static_cast<size_t>(asked) - 1];
    const int border = LendBorder(walk);
    if (border >= 0) {
        // The helper goes on with the same walk over the columns from the border on: the
        // state every later decision reads is copied, what it fills is its own.
        helper.firstColumn = border;
        helper.lastColumn = walk.lastColumn;
        helper.banded = walk.banded;
        helper.unsure = false;
        helper.solid = walk.solid;
        // The marks of the level's sectors and lines (no others are read).
        const size_t sectors = std::min<size_t>(
            static_cast<size_t>(std::max(0, mLevel->lumps->SectorCount())), kSectorMarks);
        std::memcpy(helper.sectorDrawn.data(), walk.sectorDrawn.data(), sectors);
        const size_t linedefs =
            std::min<size_t>(static_cast<size_t>(mLevel->lumps->LinedefCount()), kLinedefMarks);
        std::memcpy(helper.linedefDrawn.data(), walk.linedefDrawn.data(), linedefs);
        helper.firstSeg = walk.firstSeg;
        helper.anySolid = walk.anySolid;
        std::copy_n(walk.bspStack.begin(), walk.depth, helper.bspStack.begin());
        helper.depth = walk.depth;
        helper.wallColumnCount = 0;
        // The masked columns queued in the lent columns go along, in their order.
        int kept = 0;
        helper.maskedCount = 0;
        for (int i = 0; i < walk.maskedCount; ++i) {
            const MaskedEntry& entry = walk.masked[static_cast<size_t>(i)];
            if (entry.column >= border)
                helper.masked[static_cast<size_t>(helper.maskedCount++)] = entry;
            else
                walk.masked[static_cast<size_t>(kept++)] = entry;
        }
        walk.maskedCount = kept;
        walk.lastColumn = border;
        walk.allSolid = !AnyOpen(walk, walk.firstColumn, walk.lastColumn);
        helper.allSolid = !AnyOpen(helper, helper.firstColumn, helper.lastColumn);
        helper.usedFrame = mWalkFrame;
        helper.lendable.store(0, std::memory_order_relaxed);
        helper.lend.store(0, std::memory_order_relaxed);
    }
    walk.lendable.store(0, std::memory_order_relaxed);
    walk.lend.store(0, std::memory_order_relaxed);
    helper.handed.store(border >= 0 ? kGiven : kRefused, std::memory_order_release);
    return border >= 0;
}

void QuorRenderer::DrawFlatsAndMaskedBand(int band) {
    const auto start = std::chrono::steady_clock::now();
    int firstRow = 0, lastRow = 0;
    const bool rows = FlatBandRange(band, firstRow, lastRow);
    if (rows && mMaskedWithFlats)
        std::fill(mRowSpans.begin() + firstRow, mRowSpans.begin() + lastRow + 1, RowSpan{});
    DrawFlatBand(band);
    if (rows && mMaskedWithFlats)
        for (int k = 0; k < mWalkCount; ++k)
            DrawMaskedRows(*mWalkOrder[static_cast<size_t>(k)], firstRow, lastRow);
    if (static_cast<size_t>(band) < mFlatBandNanos.size()) {
        const int64_t nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                  std::chrono::steady_clock::now() - start)
                                  .count();
        int64_t& mean = mFlatBandNanos[static_cast<size_t>(band)];
        mean = (3 * mean + nanos) / 4;
    }
}

bool QuorRenderer::WalkBands() {
    mWalkFrame = mWalkFrame + 1 != 0 ? mWalkFrame + 1 : 1;
    mNextWalk.store(mWalkJob.bands, std::memory_order_relaxed);
    SetBandColumns();
    BeginFlatSurfaces();
    // The bands of rows whose lists the walks sort their extents into.
    if (!RowBandsFit())
        MakeRowBands();
    mWorkers->Run(mWalkJob);
    // The walks that drew, in the order of their columns.
    mWalkCount = 0;
    for (const std::unique_ptr<Walk>& walk : mWalks)
        if (walk->usedFrame == mWalkFrame)
            mWalkOrder[static_cast<size_t>(mWalkCount++)] = walk.get();
    std::sort(mWalkOrder.begin(), mWalkOrder.begin() + mWalkCount,
              [](const Walk* a, const Walk* b) { return a->firstColumn < b->firstColumn; });
    // The bands add extents where a flat crosses from one band into the next, and each
    // keeps its own masked queue: when a column's extents or the queues reach their
    // limits, the result could differ from one walk's.
    int masked = 0;
    for (int k = 0; k < mWalkCount; ++k)
        masked += mWalkOrder[static_cast<size_t>(k)]->maskedCount;
    if (masked > kMaskedEntries)
        return false;
    for (int column = mFirstColumn; column < mLastColumn; ++column)
        if (mFlatCount[static_cast<size_t>(column)] >= kFlatExtents)
            return false;
    return true;
}

void QuorRenderer::WalkBsp(Walk& walk) {
    const WadLumps& lumps = *mLevel->lumps;
    if (lumps.NodeCount() == 0) {
        DrawSubsector(walk, 0);
        return;
    }
    // Front to back: at each node the camera's side first, the other side afterwards. A
    // wall, flat or sprite reached once every column is closed draws nothing, and of a
    // subtree whose walls can't show only the things are left.
    walk.bspStack[0] = static_cast<uint16_t>(lumps.NodeCount() - 1);
    walk.depth = 1;
    ContinueWalk(walk);
}

void QuorRenderer::ContinueWalk(Walk& walk) {
    size_t depth = walk.depth;
    while (depth > 0 && !walk.allSolid) {
        // Between subsectors: the walk offers its open columns, and lends to a thread that
        // asks.
        const int32_t lend = walk.lend.load(std::memory_order_relaxed);
        if (lend != kLendClosed) {
            walk.depth = depth;
            // A walk that refused offers nothing more until the next subsector.
            if (lend <= 0 || Lend(walk)) {
                // Written only when it changes: the threads that look for columns read it.
                const int32_t open = OpenColumns(walk, walk.firstColumn, walk.lastColumn);
                const int32_t lendable = open >= 2 * kLendColumns ? open : 0;
                if (walk.lendable.load(std::memory_order_relaxed) != lendable)
                    walk.lendable.store(lendable, std::memory_order_relaxed);
            }
        }
        uint16_t child = walk.bspStack[--depth];
        for (;;) {
            if (Hidden(walk, child)) {
                QueueSubtreeThings(walk, child);
                break;
            }
            if ((child & kNodeSubsectorBit) != 0) {
                DrawSubsector(walk, child & kNodeSubsectorMask);
                break;
            }
            child = NearChild(child, walk.bspStack, depth);
        }
    }
}

uint16_t QuorRenderer::NearChild(uint16_t node, std::array<uint16_t, kLinedefMarks + 1>& stack,
                                 size_t& depth) const {
    const uint8_t* record = mLevel->lumps->Nodes() + size_t(node) * WadRecord::kNode;
    const int64_t side = (int64_t(mCamera.y) - WadI16(record + 2)) * WadI16(record + 4) +
                         (int64_t(WadI16(record)) - mCamera.x) * WadI16(record + 6);
    const uint16_t left = WadU16(record + 26), right = WadU16(record + 24);
    if (depth < stack.size())
        stack[depth++] = side >= 0 ? right : left;
    return side >= 0 ? left : right;
}

void QuorRenderer::QueueSubtreeThings(Walk& walk, uint16_t child) {
    if (mLevel->subsectorThings == nullptr || mLevel->things == nullptr)
        return;
    size_t depth = 0;
    walk.thingStack[depth++] = child;
    while (depth > 0) {
        uint16_t next = walk.thingStack[--depth];
        while ((next & kNodeSubsectorBit) == 0)
            next = NearChild(next, walk.thingStack, depth);
        const int32_t subsector = next & kNodeSubsectorMask;
        if (subsector < mLevel->lumps->SubsectorCount() && mLevel->subsectorThings[subsector] >= 0)
            QueueThings(walk, subsector);
    }
}

void QuorRenderer::MakeSubtreeBoxes() {
    const WadLumps& lumps = *mLevel->lumps;
    const BoxLevel level{
        &lumps,           lumps.Nodes(),          lumps.Segs(),         lumps.Vertexes(),
        lumps.Sidedefs(), lumps.Subsectors(),     lumps.Linedefs(),     lumps.NodeCount(),
        lumps.SegCount(), lumps.SubsectorCount(), lumps.SidedefCount(), mLevel->textureCount,
        mLevel->serial};
    if (level == mBoxLevel)
        return;
    mBoxLevel = level;
    GatherSegSectors();
    mSubsectorBoxes.assign(static_cast<size_t>(std::max(0, lumps.SubsectorCount())), SubtreeBox{});
    mNodeBoxes.assign(static_cast<size_t>(std::max(0, lumps.NodeCount())), SubtreeBox{});
    for (int32_t ss = 0; ss < lumps.SubsectorCount(); ++ss) {
        // The load checked that a subsector's segs lie inside SEGS.
        const uint8_t* record = lumps.Subsectors() + size_t(ss) * WadRecord::kSubsector;
        const int32_t count = WadI16(record), first = WadI16(record + 2);
        int32_t minX = std::numeric_limits<int32_t>::max(), minY = minX;
        int32_t maxX = std::numeric_limits<int32_t>::min(), maxY = maxX;
        bool middles = false;
        for (int32_t s = first; s < first + count; ++s) {
            const WadSegment seg = lumps.Seg(s);
            const WadLine line = lumps.Line(seg.linedef);
            if (line.left >= 0 && (lumps.Sidedef(line.right)[WadRecord::kSideMiddle] != 0 ||
                                   lumps.Sidedef(line.left)[WadRecord::kSideMiddle] != 0))
                middles = true;
            for (const int32_t vertex : {int32_t(seg.start), int32_t(seg.end)}) {
                minX = std::min<int32_t>(minX, lumps.VertexX(vertex));
                minY = std::min<int32_t>(minY, lumps.VertexY(vertex));
                maxX = std::max<int32_t>(maxX, lumps.VertexX(vertex));
                maxY = std::max<int32_t>(maxY, lumps.VertexY(vertex));
            }
        }
        if (count > 0)
            mSubsectorBoxes[size_t(ss)] = SubtreeBox{static_cast<int16_t>(minX),
                                                     static_cast<int16_t>(minY),
                                                     static_cast<int16_t>(maxX),
                                                     static_cast<int16_t>(maxY),
                                                     true,
                                                     middles};
    }
    // Children come before their parent (the load checked it).
    for (int32_t n = 0; n < lumps.NodeCount(); ++n) {
        const uint8_t* record = lumps.Nodes() + size_t(n) * WadRecord::kNode;
        SubtreeBox box{std::numeric_limits<int16_t>::max(),
                       std::numeric_limits<int16_t>::max(),
                       std::numeric_limits<int16_t>::min(),
                       std::numeric_limits<int16_t>::min(),
                       true,
                       false};
        for (const uint16_t child : {WadU16(record + 24), WadU16(record + 26)}) {
            const bool before = (child & kNodeSubsectorBit) != 0 || child < n;
            const SubtreeBox& c = before ? BoxOf(child) : SubtreeBox{};
            box.known = box.known && c.known;
            box.middles = box.middles || c.middles;
            box.minX = std::min(box.minX, c.minX);
            box.minY = std::min(box.minY, c.minY);
            box.maxX = std::max(box.maxX, c.maxX);
            box.maxY = std::max(box.maxY, c.maxY);
        }
        mNodeBoxes[size_t(n)] = box;
    }
}

const QuorRenderer::SubtreeBox& QuorRenderer::BoxOf(uint16_t child) const {
    static const SubtreeBox kUnknown;
    const bool subsector = (child & kNodeSubsectorBit) != 0;
    const std::vector<SubtreeBox>& boxes = subsector ? mSubsectorBoxes : mNodeBoxes;
    const size_t index = subsector ? size_t(child & kNodeSubsectorMask) : size_t(child);
    return index < boxes.size() ? boxes[index] : kUnknown;
}

namespace {

// How far a box is widened before it is projected: the view transform rounds each
// coordinate, and the clip each moved end, by less than a unit.
constexpr int32_t kBoxMargin = 16;

} // namespace

bool QuorRenderer::Hidden(const Walk& walk, uint16_t child) const {
    const SubtreeBox& b = BoxOf(child);
    if (!b.known)
        return false;
    const int64_t x0 = int64_t(b.minX) - kBoxMargin - mCamera.x;
    const int64_t x1 = int64_t(b.maxX) + kBoxMargin - mCamera.x;
    const int64_t y0 = int64_t(b.minY) - kBoxMargin - mCamera.y;
    const int64_t y1 = int64_t(b.maxY) + kBoxMargin - mCamera.y;
    if (x0 <= 0 && x1 >= 0 && y0 <= 0 && y1 >= 0)
        return false; // around the camera
    // The corners in view space, unrounded (1024 times ToView's).
    struct Corner {
        int64_t x, y;
    };
    const int64_t c = mCos, s = mSin;
    const std::array<Corner, 4> corners{
        Corner{x0 * c - y0 * s, y0 * c + x0 * s}, Corner{x1 * c - y0 * s, y0 * c + x1 * s},
        Corner{x0 * c - y1 * s, y1 * c + x0 * s}, Corner{x1 * c - y1 * s, y1 * c + x1 * s}};
    // Out of view: the clip refuses a seg whose ends both lie behind the camera, or both
    // on the same outer side of the view.
    bool behind = true, left = true, right = true, front = true;
    for (const Corner& p : corners) {
        behind = behind && p.y < 0;
        left = left && p.x + p.y < 0;
        right = right && p.y - p.x < 0;
        front = front && p.y >= QuorMath::kScale;
    }
    if (behind || left || right)
        return true;
    // Wholly in front: the clip keeps a seg's ends on the seg, inside the widened box, so
    // its columns lie between those of the box's corners (each quotient is within one of
    // the rounded one). A walk over every column has nothing to pass over before a column
    // closes.
    if (b.middles || !front || mHalfWidth <= 0 || (!walk.banded && !walk.anySolid))
        return false;
    const int64_t h = mHalfWidth;
    int64_t lo = h, hi = -h;
    for (const Corner& p : corners) {
        const int64_t column = p.x * h / p.y;
        lo = std::min(lo, column);
        hi = std::max(hi, column);
    }
    const int64_t from = std::max<int64_t>(std::max(lo, -h) + mCentre - 2, mFirstColumn);
    const int64_t to = std::min<int64_t>(std::min(hi, h) + mCentre + 3, mLastColumn);
    const int64_t bandFrom = walk.banded ? std::max<int64_t>(from, walk.firstColumn) : from;
    const int64_t bandTo = walk.banded ? std::min<int64_t>(to, walk.lastColumn) : to;
    // Until the first wall is drawn (over the whole width), a band walk walks what shows
    // anywhere inside the drawing limits.
    if (bandFrom >= bandTo)
        return !walk.firstSeg || from >= to;
    return !AnyOpen(walk, static_cast<int32_t>(bandFrom), static_cast<int32_t>(bandTo));
}

void QuorRenderer::DrawSubsector(Walk& walk, int32_t subsector) {
    const WadLumps& lumps = *mLevel->lumps;
    if (subsector >= lumps.SubsectorCount())
        return;
    QueueThings(walk, subsector);
    const uint8_t* record = lumps.Subsectors() + size_t(subsector) * WadRecord::kSubsector;
    const int32_t count = WadI16(record), first = WadI16(record + 2);
    for (int32_t s = first; s < first + count; ++s)
        DrawSeg(walk, s);
}

void QuorRenderer::MarkDrawn(Walk& walk, int32_t sector) {
    if (sector >= 0 && sector < kSectorMarks)
        walk.sectorDrawn[static_cast<size_t>(sector)] = 1;
}

[[gnu::always_inline]] inline void QuorRenderer::ViewSeg(int32_t s, SegView& out) const {
    const SegLine& record = mSegLines[static_cast<size_t>(s)];
    out.visible = false;
    const int32_t ax = record.ax, ay = record.ay, bx = record.bx, by = record.by;
    const QuorMath::Point start = ViewPoint(ax, ay, mCamera.x, mCamera.y, mCos, mSin);
    const QuorMath::Point end = ViewPoint(bx, by, mCamera.x, mCamera.y, mCos, mSin);
    int64_t x1 = start.x, y1 = start.y, x2 = end.x, y2 = end.y;
    if (!ClipSegment(x1, y1, x2, y2))
        return;

    // Which side of the linedef the camera is on: the linedef's own direction.
    int64_t px = ax, py = ay, qx = bx, qy = by;
    if (record.direction == 1) {
        std::swap(px, qx);
        std::swap(py, qy);
    }
    out.visible = true;
    out.behind = (int64_t(mCamera.y) - py) * (qx - px) + (qy - py) * (px - mCamera.x) >= 0;
    out.darkening = std::abs(by - ay) < std::abs(bx - ax) ? kWallDarkening : 0;
    out.start = start;
    out.view1 = QuorMath::Point{static_cast<int32_t>(x1), static_cast<int32_t>(y1)};
    out.view2 = QuorMath::Point{static_cast<int32_t>(x2), static_cast<int32_t>(y2)};
    out.offset = record.offset;
}

void QuorRenderer::GatherSegSectors() {
    const WadLumps& lumps = *mLevel->lumps;
    const size_t segs = static_cast<size_t>(std::max(0, lumps.SegCount()));
    mSegSectors.assign(segs, SegSectors{});
    mSegLines.assign(segs, SegLine{});
    for (size_t s = 0; s < segs; ++s) {
        const int32_t linedef = WadI16(lumps.Segs() + s * WadRecord::kSeg + kSegLinedef);
        const uint8_t* linedefRecord = lumps.Linedefs() + size_t(linedef) * WadRecord::kLinedef;
        const int16_t rightSide = WadI16(linedefRecord + kLinedefRight);
        const int16_t leftSide = WadI16(linedefRecord + kLinedefLeft);
        SegSectors& sectors = mSegSectors[s];
        sectors.right = lumps.SidedefSector(rightSide);
        sectors.left = leftSide >= 0 ? lumps.SidedefSector(leftSide) : int16_t{-1};
        const WadSegment record = lumps.Seg(static_cast<int32_t>(s));
        const WadLine line = lumps.Line(record.linedef);
        SegLine& out = mSegLines[s];
        out.ax = lumps.VertexX(record.start);
        out.ay = lumps.VertexY(record.start);
        out.bx = lumps.VertexX(record.end);
        out.by = lumps.VertexY(record.end);
        out.linedef = record.linedef;
        out.offset = record.offset;
        out.direction = record.direction;
        out.flags = line.flags;
        out.tag = line.tag;
        out.right = line.right;
        out.left = line.left;
    }
}

void QuorRenderer::DrawSeg(Walk& walk, int32_t s) {
    // Most segs of a walk lie beside no drawn sector.
    const SegSectors sectors = mSegSectors[static_cast<size_t>(s)];
    if (!walk.firstSeg && !SectorDrawn(walk, sectors.right) && !SectorDrawn(walk, sectors.left)) {
        if (walk.banded)
            PassSeg(walk, s);
        return;
    }
    DrawSegWalls(walk, s, sectors.right, sectors.left);
}

bool QuorRenderer::UnsureIfShown(Walk& walk, int32_t column1, int32_t column2) {
    const int32_t from = std::max(std::min(column1, column2), walk.firstColumn);
    const int32_t to = std::min(std::max(column1, column2), walk.lastColumn);
    if (!AnyOpen(walk, from, to))
        return false;
    walk.unsure = true;
    walk.allSolid = true; // the walk ends
    return true;
}

void QuorRenderer::PassSeg(Walk& walk, int32_t s) {
    SegView view;
    ViewSeg(s, view);
    if (!view.visible)
        return;
    const WadLumps& lumps = *mLevel->lumps;
    const SegLine& record = mSegLines[static_cast<size_t>(s)];
    const SegLine& line = record;
    if (line.left < 0 && view.behind)
        return; // a one-sided seg seen from behind draws nothing
    if (UnsureIfShown(walk, ProjectedColumn(view.view1, mHalfWidth, mCentre),
                      ProjectedColumn(view.view2, mHalfWidth, mCentre)))
        return;
    if (line.left < 0 || record.linedef < 0)
        return;
    const int32_t sidedef = view.behind ? line.left : line.right;
    uint8_t& mark = walk.linedefDrawn[static_cast<size_t>(record.linedef)];
    if (mark == 0 && lumps.Sidedef(sidedef)[WadRecord::kSideMiddle] != 0)
        mark = kMaybeDrawn;
}

void QuorRenderer::DrawSegWalls(Walk& walk, int32_t s, int32_t rightSector, int32_t leftSector) {
    const WadLumps& lumps = *mLevel->lumps;
    const SegLine& record = mSegLines[static_cast<size_t>(s)];
    const SegLine& line = record;
    const bool twoSided = line.left >= 0;
    SegView computed;
    const SegView* view = &computed;
    ViewSeg(s, computed);
    if (!view->visible)
        return;
    const bool behind = view->behind;

    Seg seg;
    seg.linedef = record.linedef;
    seg.tag = line.tag;
    seg.flags = line.flags;
    seg.darkening = view->darkening;
    seg.view1 = view->view1;
    seg.view2 = view->view2;
    seg.column1 = ProjectedColumn(seg.view1, mHalfWidth, mCentre);
    seg.column2 = ProjectedColumn(seg.view2, mHalfWidth, mCentre);
    seg.c = std::min(seg.column1, seg.column2);
    seg.d = std::max(seg.column1, seg.column2);
    seg.start = view->start;
    seg.offset = view->offset;

    if (!twoSided) {
        if (behind)
            return;
        seg.nearSector = rightSector;
        seg.sidedef = line.right;
        if ((this->*mDrawers.drawMiddle)(walk, seg, WallPart::kMiddle)) {
            MarkDrawn(walk, rightSector);
            walk.firstSeg = false;
        }
        return;
    }

    seg.nearSector = behind ? leftSector : rightSector;
    seg.farSector = behind ? rightSector : leftSector;
    seg.sidedef = behind ? line.left : line.right;
    const int32_t nearFloor = lumps.SectorFloor(seg.nearSector);
    const int32_t farFloor = lumps.SectorFloor(seg.farSector);
    const int32_t nearCeiling = WadI16(lumps.Sector(seg.nearSector) + kSectorCeiling);
    const int32_t farCeiling = WadI16(lumps.Sector(seg.farSector) + kSectorCeiling);
    const bool floorDrew = farFloor > nearFloor
                               ? (this->*mDrawers.drawLower)(walk, seg, WallPart::kLower)
                               : DrawEdge<false>(walk, seg);
    if (floorDrew) {
        MarkDrawn(walk, seg.nearSector);
        MarkDrawn(walk, seg.farSector);
        walk.firstSeg = false;
    }
    const bool ceilingDrew = farCeiling < nearCeiling
                                 ? (this->*mDrawers.drawUpper)(walk, seg, WallPart::kUpper)
                                 : DrawEdge<true>(walk, seg);
    if (ceilingDrew) {
        MarkDrawn(walk, seg.nearSector);
        MarkDrawn(walk, seg.farSector);
        walk.firstSeg = false;
    }

    // The masked middle of the side the camera sees, once a frame for both of its segs.
    const int8_t middle = static_cast<int8_t>(lumps.Sidedef(seg.sidedef)[WadRecord::kSideMiddle]);
    if (middle == 0 || record.linedef < 0)
        return;
    uint8_t& mark = walk.linedefDrawn[static_cast<size_t>(record.linedef)];
    // Whether a walk over every column draws it here is unknown: the band walk is unsure
    // when it could show in its band.
    if (mark == kMaybeDrawn)
        UnsureIfShown(walk, seg.column1, seg.column2);
    if (mark != 0) {
        mark = 1;
        return;
    }
    mark = 1;
    if ((this->*mDrawers.drawMiddle)(walk, seg, WallPart::kMiddle)) {
        MarkDrawn(walk, seg.farSector);
        const bool valid = middle > 0 && middle < mLevel->textureCount;
        if (valid && mLevel->textures[middle].masked == 0)
            MarkDrawn(walk, seg.nearSector);
        walk.firstSeg = false;
    }
}

inline int QuorRenderer::ColumnShade(int32_t darkening, int shadeIndex, int64_t step) const {
    int64_t shade = darkening;
    if (shadeIndex != 0)
        shade += shadeIndex + (step >> (16 - mResolution));
    return static_cast<int>(std::clamp<int64_t>(shade, 0, kShadeTables - 1));
}

bool QuorRenderer::DrawWallPick(Walk& walk, Seg& seg, WallPart part) {
    mTesting = true;
    const bool drew = DrawWall(walk, seg, part);
    mTesting = false;
    return drew;
}

[[gnu::always_inline]] inline bool QuorRenderer::WallColumns(const Walk& walk, const Seg& seg,
                                                             int32_t& openFrom, int32_t& openTo,
                                                             int32_t& from, int32_t& to) const {
    // The columns are the seg's for every part.
    // Whether the wall is drawn: over the whole width, or for a walk that decides over
    // its band, the first one over the whole width (no column is closed yet) and the others
    // over the band. The walk draws its band alone.
    openFrom = std::max(seg.c, mFirstColumn);
    openTo = std::min(seg.d, mLastColumn);
    from = std::max(openFrom, walk.firstColumn);
    to = std::min(openTo, walk.lastColumn);
    return walk.firstSeg || !walk.banded ? AnyOpen(walk, openFrom, openTo)
                                         : AnyOpen(walk, from, to);
}

template <bool kCeiling> bool QuorRenderer::DrawEdge(Walk& walk, const Seg& seg) {
    int32_t openFrom = 0, openTo = 0, from = 0, to = 0;
    if (!WallColumns(walk, seg, openFrom, openTo, from, to))
        return false;
    if (from < to)
        DrawFlatEdge<kCeiling>(walk, seg, from, to);
    return true;
}

bool QuorRenderer::DrawWall(Walk& walk, Seg& seg, WallPart part) {
    switch (part) {
    case WallPart::kMiddle:
        return DrawWallOf<WallPart::kMiddle>(walk, seg);
    case WallPart::kUpper:
        return DrawWallOf<WallPart::kUpper>(walk, seg);
    case WallPart::kLower:
        return DrawWallOf<WallPart::kLower>(walk, seg);
    case WallPart::kFloorOnly:
        return DrawEdge<false>(walk, seg);
    case WallPart::kCeilingOnly:
        break;
    }
    return DrawEdge<true>(walk, seg);
}

template <QuorRenderer::WallPart kPart> bool QuorRenderer::DrawWallOf(Walk& walk, Seg& seg) {
    constexpr WallPart part = kPart;
    int32_t openFrom = 0, openTo = 0, from = 0, to = 0;
    if (!WallColumns(walk, seg, openFrom, openTo, from, to))
        return false;

    const WadLumps& lumps = *mLevel->lumps;
    const bool maskedMiddle = part == WallPart::kMiddle && seg.farSector >= 0;
    const int32_t sector = maskedMiddle ? seg.farSector : seg.nearSector;
    auto floorOf = [&](int32_t s) { return int32_t(lumps.SectorFloor(s)); };
    auto ceilingOf = [&](int32_t s) { return int32_t(WadI16(lumps.Sector(s) + kSectorCeiling)); };
    int32_t lower = 0, upper = 0;
    int textureField = -1;
    switch (part) {
    case WallPart::kMiddle:
        lower = floorOf(sector);
        upper = ceilingOf(sector);
        textureField = WadRecord::kSideMiddle;
        break;
    case WallPart::kUpper:
        lower = ceilingOf(seg.farSector);
        upper = ceilingOf(seg.nearSector);
        textureField = WadRecord::kSideUpper;
        break;
    case WallPart::kLower:
        lower = floorOf(seg.nearSector);
        upper = floorOf(seg.farSector);
        textureField = WadRecord::kSideLower;
        break;
    case WallPart::kFloorOnly:
        lower = upper = floorOf(seg.nearSector);
        break;
    case WallPart::kCeilingOnly:
        lower = upper = ceilingOf(seg.nearSector);
        break;
    }

    // The side's texture, when it has a usable one.
    const uint8_t* side = lumps.Sidedef(seg.sidedef);
    const LevelTexture* texture = nullptr;
    if (textureField >= 0) {
        const int8_t index = static_cast<int8_t>(side[textureField]);
        if (index > 0 && index < mLevel->textureCount) {
            const LevelTexture& t = mLevel->textures[index];
            if (t.data != nullptr && t.columnLength > 0 && t.columnCount > 0)
                texture = &t;
        }
    }
    const bool masked = texture != nullptr && part == WallPart::kMiddle && texture->masked != 0;
    const bool closes = part == WallPart::kMiddle && !masked; // a solid middle
    if (from < to)
        DrawWallSpan<kPart>(walk, seg, texture, lower, upper, from, to);
    if (closes) {
        MarkSolid(walk, openFrom, openTo);
        walk.anySolid = true;
        walk.allSolid = !AnyOpen(walk, walk.firstColumn, walk.lastColumn);
    }
    return true;
}

template <bool kCeiling>
void QuorRenderer::DrawFlatEdge(Walk& walk, const Seg& seg, int32_t from, int32_t to) {
    // The span of DrawWallSpan for a wall whose two heights are one, without a texture.
    const WadLumps& lumps = *mLevel->lumps;
    const int32_t height = kCeiling ? int32_t(WadI16(lumps.Sector(seg.nearSector) + kSectorCeiling))
                                    : int32_t(lumps.SectorFloor(seg.nearSector));
    const OrderedEnds ends = InColumnOrder(seg);
    const int32_t rowA = ProjectedRow(ends.a, EyeRelative(height), mHorizon, mHalfWidth);
    const int32_t rowB = ProjectedRow(ends.b, EyeRelative(height), mHorizon, mHalfWidth);
    WallSpan w;
    w.from = from;
    w.to = to;
    w.topStep = w.bottomStep = ((int64_t(rowB) - rowA) << 16) / (int64_t(ends.d) - ends.c);
    w.topRow = w.bottomRow = (int64_t(rowA) << 16) + w.topStep * (int64_t(from) - ends.c);
    w.sector = seg.nearSector;
    w.pickFloor = mDrawers.recordFloor == &QuorRenderer::RecordFloorPick;
    w.tag = seg.tag;
    if (PickSpan(w))
        DrawWallColumns<kCeiling, !kCeiling, WallPixels::kNone, true>(walk, w);
    else
        DrawWallColumns<kCeiling, !kCeiling, WallPixels::kNone, false>(walk, w);
}

template <QuorRenderer::WallPart kPart>
void QuorRenderer::DrawWallSpan(Walk& walk, Seg& seg, const LevelTexture* texture, int32_t lower,
                                int32_t upper, int32_t from, int32_t to) {
    constexpr WallPart part = kPart;
    const WadLumps& lumps = *mLevel->lumps;
    const OrderedEnds ends = InColumnOrder(seg);
    const int32_t c = ends.c, d = ends.d;
    // The lower end of each edge lies in the column of its upper end, and a flat edge's
    // two rows are one.
    const QuorMath::Point& viewA = ends.a;
    const QuorMath::Point& viewB = ends.b;
    const int32_t topA = ProjectedRow(viewA, EyeRelative(upper), mHorizon, mHalfWidth);
    const int32_t topB = ProjectedRow(viewB, EyeRelative(upper), mHorizon, mHalfWidth);
    int32_t bottomA = topA, bottomB = topB;
    if (lower != upper) {
        bottomA = ProjectedRow(viewA, EyeRelative(lower), mHorizon, mHalfWidth);
        bottomB = ProjectedRow(viewB, EyeRelative(lower), mHorizon, mHalfWidth);
    }
    const uint8_t* side = lumps.Sidedef(seg.sidedef);
    const int32_t sector =
        part == WallPart::kMiddle && seg.farSector >= 0 ? seg.farSector : seg.nearSector;
    const bool masked = texture != nullptr && part == WallPart::kMiddle && texture->masked != 0;
    const int32_t scale = TextureScale(texture != nullptr ? texture->scale : 0);
    const int64_t wallHeight = std::llabs(int64_t(upper) - lower) * scale / kUnitScale;
    const int64_t span = int64_t(d) - c;
    const bool bottomAligned =
        (part == WallPart::kUpper && (seg.flags & kUpperFromTopFlag) == 0) ||
        (part == WallPart::kLower && (seg.flags & kLowerFromBottomFlag) != 0);
    const bool sky = texture != nullptr && texture->sky != 0;
    // Only texture and masked columns read u and the shade.
    int64_t u = 0, uStep = 0;
    int shadeIndex = 0;
    if (texture != nullptr && (!sky || masked)) {
        if (!seg.measured) {
            seg.offset += QuorMath::Distance(seg.start.x, seg.start.y, seg.view1.x, seg.view1.y);
            seg.length = QuorMath::Distance(seg.view1.x, seg.view1.y, seg.view2.x, seg.view2.y);
            seg.measured = true;
        }
        u = int64_t(scale) * seg.offset * 65536 / kUnitScale;
        uStep = int64_t(seg.length) * scale * 65536 / (span * kUnitScale);
        shadeIndex = ShadeIndex(WadI16(lumps.Sector(sector) + WadRecord::kSectorLight));
    }
    int32_t rowOffset = 0;
    if (texture != nullptr) {
        int64_t offset = WadI16(side + 2);
        if (bottomAligned)
            offset += texture->columnCount - Wrap(wallHeight, texture->columnCount);
        rowOffset = Wrap(offset, texture->columnLength);
    }
    const bool recordsCeiling =
        part == WallPart::kMiddle || part == WallPart::kUpper || part == WallPart::kCeilingOnly;
    const bool recordsFloor =
        part == WallPart::kMiddle || part == WallPart::kLower || part == WallPart::kFloorOnly;
    const bool drawsWall = part != WallPart::kFloorOnly && part != WallPart::kCeilingOnly;

    // Rows along the span, in 16.16, from the first column inside the band.
    WallSpan w;
    w.from = from;
    w.to = to;
    w.topRow = int64_t(topA) << 16;
    w.bottomRow = int64_t(bottomA) << 16;
    w.topStep = ((int64_t(topB) - topA) << 16) / span;
    w.bottomStep = lower != upper ? ((int64_t(bottomB) - bottomA) << 16) / span : w.topStep;
    if (from > c) {
        const int64_t skip = int64_t(from) - c;
        w.topRow += w.topStep * skip;
        w.bottomRow += w.bottomStep * skip;
        u += uStep * skip;
    }
    w.u = u;
    w.uStep = uStep;
    w.sector = sector;
    w.texture = texture;
    if (texture != nullptr && IsPowerOfTwo(texture->columnCount))
        w.textureColumnMask = texture->columnCount - 1;
    w.wallHeight = wallHeight;
    w.rowOffset = rowOffset;
    w.shadeIndex = shadeIndex;
    w.darkening = seg.darkening;
    w.bottomAligned = bottomAligned;
    if (mWideColumns && texture != nullptr && IsPowerOfTwo(texture->columnLength) &&
        texture->columnLength > 1 && texture->columnLength <= (1 << QuorWallColumns::kWideBits))
        w.wideBits = std::countr_zero(static_cast<uint32_t>(texture->columnLength));
    w.pickFloor = mDrawers.recordFloor == &QuorRenderer::RecordFloorPick;
    w.tag = seg.tag;
    const WallPixels pixels = !drawsWall           ? WallPixels::kNone
                              : masked             ? WallPixels::kMasked
                              : sky                ? WallPixels::kSky
                              : texture != nullptr ? WallPixels::kTextured
                                                   : WallPixels::kClipOnly;
    if (recordsCeiling && recordsFloor)
        DrawWallColumnsOf<true, true>(walk, w, pixels);
    else if (recordsCeiling)
        DrawWallColumnsOf<true, false>(walk, w, pixels);
    else
        DrawWallColumnsOf<false, true>(walk, w, pixels);
    if (part == WallPart::kMiddle && !masked) {
        // A solid middle: its columns close.
        for (int32_t column = w.from; column < w.to; ++column) {
            mClipTop[static_cast<size_t>(column)] = kClosedTop;
            mClipBottom[static_cast<size_t>(column)] = kClosedBottom;
        }
    }
}

void QuorRenderer::MarkSolid(Walk& walk, int32_t from, int32_t to) {
    ForColumnWords(from, to, [&walk](size_t word, uint64_t bits) {
        walk.solid[word] |= bits;
        return false;
    });
}

template <bool kCeiling, bool kFloor>
void QuorRenderer::DrawWallColumnsOf(Walk& walk, const WallSpan& span, WallPixels pixels) {
    auto draw = [&]<WallPixels kPixels>() {
        if (PickSpan(span))
            DrawWallColumns<kCeiling, kFloor, kPixels, true>(walk, span);
        else
            DrawWallColumns<kCeiling, kFloor, kPixels, false>(walk, span);
    };
    switch (pixels) {
    case WallPixels::kNone:
        draw.template operator()<WallPixels::kNone>();
        break;
    case WallPixels::kClipOnly:
        draw.template operator()<WallPixels::kClipOnly>();
        break;
    case WallPixels::kTextured:
        draw.template operator()<WallPixels::kTextured>();
        break;
    case WallPixels::kSky:
        draw.template operator()<WallPixels::kSky>();
        break;
    case WallPixels::kMasked:
        draw.template operator()<WallPixels::kMasked>();
        break;
    }
}

template <bool kCeiling, bool kFloor, QuorRenderer::WallPixels kPixels, bool kPick>
void QuorRenderer::DrawWallColumns(Walk& walk, const WallSpan& span) {
    // A copy the byte stores of the loop cannot reach, so that its fields stay in registers.
    const WallSpan w = span;
    FlatTracker ceilingTracker, floorTracker;
    int64_t topRow = w.topRow, bottomRow = w.bottomRow, u = w.u;
    const LevelTexture* const texture = w.texture;
    // Columns go in groups only where a group of them can be drawn wide: the rows of the
    // span (its drawn rows lie inside them) reach far enough. Others are drawn one by one.
    bool grouped = false;
    // The last textured column's height (bottom - top, 0: none yet), step and shade table.
    [[maybe_unused]] int64_t height = 0, step = 0;
    [[maybe_unused]] const uint8_t* table = nullptr;
    // And v at the column's first drawn row but for the skipped rows' steps, in the wrapping
    // 32 bits of the power-of-two drawers.
    [[maybe_unused]] uint32_t vStart = 0;
    // What every textured column reads of the texture and the frame, held here since the
    // pixel stores may alias the texture's fields.
    [[maybe_unused]] const uint8_t* texels = nullptr;
    [[maybe_unused]] size_t columnLength = 0;
    [[maybe_unused]] uint8_t* buffer = mBuffer;
    // v at row 0 of the column past the skipped rows: the row offset, and a row's step more
    // for the bottom-aligned drawer.
    [[maybe_unused]] const uint32_t rowOffsetV = uint32_t(w.rowOffset) << 16;
    [[maybe_unused]] const int32_t alignedRows = w.bottomAligned ? 1 : 0;
    if constexpr (kPixels == WallPixels::kTextured) {
        texels = texture->data + 8;
        columnLength = size_t(texture->columnLength);
        if (w.wideBits > 0 && w.to > w.from) {
            const int64_t last = int64_t(w.to) - 1 - w.from;
            const int64_t tops[2] = {topRow >> 16, (topRow + w.topStep * last) >> 16};
            const int64_t bottoms[2] = {bottomRow >> 16, (bottomRow + w.bottomStep * last) >> 16};
            grouped = QuorWallColumns::MayDrawWide(std::min(tops[0], tops[1]),
                                                   std::max(bottoms[0], bottoms[1]), w.wideBits);
        }
    }
    // A flat edge alone: its two rows are one, and it reads no u.
    constexpr bool kEdge = kPixels == WallPixels::kNone;
    // Textured columns one by one from a texture of 2^wideBits texels a column with a
    // power-of-two column count (most walls) take the loop without those tests.
    // kBits: their texels a column as a constant (0: wideBits at run time).
    auto columns = [&]<bool kSingle, int kBits = 0>() __attribute__((always_inline)) {
        // The texels of a column as a number of bits (kSingle), and the step and v at the
        // column's row 0 shifted as the drawer holds them.
        [[maybe_unused]] const int bits = kBits != 0 ? kBits : w.wideBits;
        [[maybe_unused]] uint32_t stepUp = 0, vStartUp = 0;
        for (int32_t column = w.from; column < w.to; ++column) {
            if constexpr (kEdge && !kPick && kCeiling != kFloor) {
                // Most columns of a flat's edge keep the extent of the column before: they
                // only move the window (what RecordCeiling and RecordFloorExtent do then).
                const FlatTracker& tracker = kCeiling ? ceilingTracker : floorTracker;
                for (; column < w.to; ++column, topRow += w.topStep) {
                    const int32_t row = static_cast<int32_t>(topRow >> 16);
                    int32_t& windowTop = mClipTop[static_cast<size_t>(column)];
                    int32_t& windowBottom = mClipBottom[static_cast<size_t>(column)];
                    if constexpr (kCeiling) {
                        const int32_t bottom = std::min(row, windowBottom);
                        if (windowTop != tracker.top || bottom != tracker.bottom)
                            break;
                        CeilingShown(windowTop, windowBottom, bottom);
                    } else {
                        const int32_t top = std::max(row, windowTop);
                        if (top != tracker.top || windowBottom != tracker.bottom)
                            break;
                        FloorShown(windowTop, windowBottom, top);
                    }
                }
                if (column >= w.to)
                    break;
            }
            const int32_t top = static_cast<int32_t>(topRow >> 16);
            const int32_t bottom = kEdge ? top : static_cast<int32_t>(bottomRow >> 16);
            topRow += w.topStep;
            [[maybe_unused]] const int64_t columnU = u;
            if constexpr (!kEdge) {
                bottomRow += w.bottomStep;
                u += w.uStep;
            }
            // A flat that shows always moves the window's edge, one that does not leaves the
            // window as it is; the pick's floor drawer does not say which, so a pick loop
            // compares the window before the flats with the window after them.
            [[maybe_unused]] int32_t windowTop = 0, windowBottom = 0;
            if constexpr (kPick) {
                windowTop = mClipTop[static_cast<size_t>(column)];
                windowBottom = mClipBottom[static_cast<size_t>(column)];
            }
            [[maybe_unused]] bool flatShows = false;
            if constexpr (kCeiling)
                flatShows = RecordCeiling(ceilingTracker, column, top, w.sector);
            if constexpr (kFloor) {
                int32_t floorTop = 0, floorBottom = 0;
                if (kPick && w.pickFloor)
                    RecordFloorPick(floorTracker, column, bottom, w.sector);
                else if (RecordFloorExtent(floorTracker, column, bottom, w.sector, floorTop,
                                           floorBottom))
                    flatShows = true;
            }
            // A column whose flats and wall rows all leave the window as it is ended the flats
            // (they did not show); the run of columns after it the wall leaves as they are costs
            // a test each, and closed columns less.
            [[maybe_unused]] auto passUntouched = [&] {
                if constexpr (kPick) {
                    if (mClipTop[static_cast<size_t>(column)] != windowTop ||
                        mClipBottom[static_cast<size_t>(column)] != windowBottom)
                        return;
                } else if (flatShows) {
                    return;
                }
                const int32_t next = column + 1;
                if (next >= w.to)
                    return;
                const int32_t run = QuorWallColumns::UntouchedColumnsOf<kCeiling, kFloor, !kEdge>(
                    &mClipTop[static_cast<size_t>(next)], &mClipBottom[static_cast<size_t>(next)],
                    {topRow, w.topStep, kEdge ? topRow : bottomRow, w.bottomStep}, w.to - next);
                column += run;
                topRow += w.topStep * run;
                if constexpr (!kEdge) {
                    bottomRow += w.bottomStep * run;
                    u += w.uStep * run;
                }
            };
            if constexpr (kPixels == WallPixels::kNone) {
                passUntouched();
                continue;
            }
            int32_t clippedTop = top, clippedBottom = bottom, skipped = 0;
            if constexpr (kPixels == WallPixels::kMasked) {
                if (!ClipWindow(column, clippedTop, clippedBottom, skipped, false))
                    continue;
                const int32_t textureColumn = static_cast<int32_t>(columnU >> 16);
                if (textureColumn < 0 || textureColumn >= texture->columnCount)
                    continue;
                MaskedEntry entry{};
                entry.textureColumn = textureColumn;
                entry.column = column;
                entry.top = clippedTop;
                entry.bottom = clippedBottom;
                entry.skipped = skipped;
                entry.step = (w.wallHeight << 15) / (int64_t(bottom) - top);
                entry.pixels = texture->data + 8;
                entry.columnLength = texture->columnLength;
                entry.rowOffset = w.rowOffset;
                entry.shade = ColumnShade(w.darkening, w.shadeIndex,
                                          (w.wallHeight << 16) / (int64_t(bottom) - top));
                QueueMasked(walk, entry);
                if (kPick && PickColumn(column) && PickRow(clippedTop, clippedBottom) &&
                    MaskedTexel(entry, mPick.mouseY) != 0)
                    Hit(QuorPickResult::kWall, w.tag);
                continue;
            } else {
                if (!ClipWindow(column, clippedTop, clippedBottom, skipped, true)) {
                    passUntouched();
                    continue;
                }
                if (kPick && PickColumn(column) && PickRow(clippedTop, clippedBottom))
                    Hit(QuorPickResult::kWall, w.tag);
                if constexpr (kPixels == WallPixels::kSky) {
                    DrawSkyColumn(column, clippedTop, clippedBottom);
                } else if constexpr (kPixels == WallPixels::kTextured) {
                    // Neighbouring columns of a wall are mostly of one height: their step and
                    // shade are those of the last column.
                    if (bottom - top != height) {
                        height = bottom - top;
                        step = (w.wallHeight << 16) / height;
                        table = mShades->Table(ColumnShade(w.darkening, w.shadeIndex, step));
                        vStart = static_cast<uint32_t>(alignedRows * step) + rowOffsetV;
                        if constexpr (kSingle) {
                            stepUp = static_cast<uint32_t>(step) << (16 - bits);
                            vStartUp = vStart << (16 - bits);
                        }
                    }
                    if constexpr (kSingle) {
                        // The column length is 2^wideBits; v and its step as the drawer holds
                        // them.
                        const auto textureColumn =
                            static_cast<uint32_t>((columnU >> 16) & w.textureColumnMask);
                        QuorWallColumns::DrawShiftedColumn(
                            buffer + size_t(clippedTop) * QuorFrame::kStride + size_t(column),
                            clippedBottom - clippedTop + 1,
                            texels + (size_t(textureColumn) << bits), table,
                            static_cast<uint32_t>(skipped) * stepUp + vStartUp, stepUp, bits);
                        continue;
                    }
                    const uint32_t v32 =
                        static_cast<uint32_t>(skipped) * static_cast<uint32_t>(step) + vStart;
                    const int32_t textureColumn =
                        w.textureColumnMask >= 0
                            ? static_cast<int32_t>((columnU >> 16) & w.textureColumnMask)
                            : Wrap(columnU >> 16, texture->columnCount);
                    if (w.wideBits > 0 && !grouped) {
                        QuorWallColumns::DrawColumn(
                            buffer + size_t(clippedTop) * QuorFrame::kStride + size_t(column),
                            clippedBottom - clippedTop + 1,
                            texels + size_t(textureColumn) * columnLength, table, v32,
                            static_cast<uint32_t>(step), w.wideBits);
                    } else if (w.wideBits > 0) {
                        // Written in place: the group's slot is read back by the wide drawer.
                        QuorWallColumn& group = NextWallColumn(walk, column, w.wideBits);
                        group.column = column;
                        group.top = clippedTop;
                        group.bottom = clippedBottom;
                        group.texels = texels + size_t(textureColumn) * columnLength;
                        group.table = table;
                        group.v = v32;
                        group.step = static_cast<uint32_t>(step);
                    } else {
                        DrawColumn(column, clippedTop, clippedBottom, *texture, textureColumn,
                                   (skipped + alignedRows) * step, step, w.rowOffset, table);
                    }
                }
            }
        }
    };
    if constexpr (kPixels == WallPixels::kTextured) {
        if (w.wideBits == QuorWallColumns::kWideBits && !grouped && w.textureColumnMask >= 0)
            columns.template operator()<true, QuorWallColumns::kWideBits>();
        else if (w.wideBits > 0 && !grouped && w.textureColumnMask >= 0)
            columns.template operator()<true>();
        else
            columns.template operator()<false>();
    } else {
        columns.template operator()<false>();
    }
    if constexpr (kPixels == WallPixels::kTextured)
        FlushWallColumns(walk, w.wideBits);
    // A flat that still shows showed in the last column.
    if constexpr (kCeiling)
        EndFlat(ceilingTracker, w.to - 1, static_cast<uint16_t>(w.sector | kCeilingBit));
    if constexpr (kFloor)
        EndFlat(floorTracker, w.to - 1, static_cast<uint16_t>(w.sector));
}

void QuorRenderer::FlushWallColumns(Walk& walk, int k) {
    if (walk.wallColumnCount == 0)
        return;
    QuorWallColumns::DrawWide(mBuffer, walk.wallColumns.data(), walk.wallColumnCount, k);
    walk.wallColumnCount = 0;
}

void QuorRenderer::DrawColumn(int column, int32_t top, int32_t bottom, const LevelTexture& texture,
                              int32_t textureColumn, int64_t v, int64_t step, int32_t rowOffset,
                              const uint8_t* table) {
    const int32_t length = texture.columnLength;
    const uint8_t* texels = texture.data + 8 + size_t(textureColumn) * size_t(length);
    uint8_t* out = mBuffer + size_t(top) * QuorFrame::kStride + size_t(column);
    const int32_t rows = bottom - top + 1;
    if (IsPowerOfTwo(length) && length > 1) {
        // Wrapping 32-bit arithmetic: only the low bits below (length << 16) count.
        const uint32_t vv = static_cast<uint32_t>(v) + (uint32_t(rowOffset) << 16);
        const int k = std::min(std::countr_zero(static_cast<uint32_t>(length)), kColumnIndexBits);
        QuorWallColumns::DrawColumn(out, rows, texels, table, vv, static_cast<uint32_t>(step), k);
        return;
    }
    for (int32_t r = 0; r < rows; ++r) {
        *out = table[texels[Wrap((v >> 16) + rowOffset, length)]];
        out += QuorFrame::kStride;
        v += step;
    }
}
