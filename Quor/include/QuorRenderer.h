// The 3D renderer: draws the current level from the camera into the frame buffer. It walks
// the BSP front to back and draws walls column by column inside a per-column open window
// that shrinks as walls are drawn; while doing so it records the floors and ceilings as
// vertical extents per column and queues masked columns (masked middles and sprites).
// After the walk the flats are drawn as horizontal spans, then the masked queue back to
// front. Five drawing operations can be exchanged for pick versions for one frame: they
// draw the same and also report the wall, floor or thing under the armed mouse point.
#pragma once

#include "QuorFlatPixels.h"
#include "QuorMath.h"
#include "QuorReciprocal.h"
#include "QuorShadeTables.h"
#include "QuorWallColumns.h"
#include "QuorWorkers.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

struct CurrentLevel;
class WadLumps;
struct LevelTexture;
struct LevelThing;
struct QuorFrame;
class QuorShadeTables;

// The camera as the renderer reads it: eye z is stored negated (-(floor + eye height)),
// look shifts the horizon by height * look / 480 rows, heading is 0..255.
struct QuorRenderCamera {
    int32_t x = 0, y = 0;
    int32_t eyeZ = 0;
    int32_t look = 0;
    int32_t heading = 0;
};

// What a pick frame found: kind 1 wall (id the linedef's tag), 2 floor (the sector's tag),
// 3 thing (its object id); 0 and -1 when nothing was hit.
struct QuorPickResult {
    enum Kind : int32_t { kNone = 0, kWall = 1, kFloor = 2, kThing = 3 };
    int32_t armed = 0;
    int32_t pending = 0;
    int32_t mouseX = 0, mouseY = 0;
    int32_t kind = kNone;
    int32_t id = -1;
};

class QuorRenderer {
public:
    static constexpr int kColumns = 640;
    static constexpr int kRows = 480;
    static constexpr int kSectorMarks = 2500;
    static constexpr int kLinedefMarks = 32768; // linedef indices are 16-bit
    static constexpr int kFlatExtents = 64;     // per column
    static constexpr int kMaskedEntries = 30000;
    static constexpr int kShadeTables = 32;
    static constexpr int kSkyTextures = 8;
    static constexpr int kSkyColumns = 256, kSkyRows = 480;
    static constexpr int kWallDarkening = 5;
    static constexpr int kMaxSubsectorThings = 256;
    static constexpr int kNoRow = 0xFFFF;
    static constexpr uint16_t kCeilingBit = 0x8000; // a flat extent's sector is a ceiling

    // Both stay the caller's.
    QuorRenderer(QuorFrame* frame, const QuorShadeTables* shades);
    ~QuorRenderer();
    QuorRenderer(const QuorRenderer&) = delete;
    QuorRenderer& operator=(const QuorRenderer&) = delete;

    // The threads that draw a frame (1: all on the calling thread); the frame is the same
    // for every count. The default is half the machine's hardware threads, at most
    // kDefaultThreads. The workers start with the first frame drawn.
    static constexpr int kMaxThreads = 8;
    static constexpr int kDefaultThreads = 4;
    void SetThreads(int threads);
    int Threads() const { return mThreads; }
    static int DefaultThreads();

    // Projection state: viewport left, top, right and height; recomputes the horizon and
    // the row light table.
    void SetViewport(int left, int top, int right, int height);
    void SetCamera(const QuorRenderCamera& camera);
    const QuorRenderCamera& Camera() const { return mCamera; }
    // Drawing limits: columns first..last (last exclusive), rows first..last (inclusive).
    void SetLimits(int firstColumn, int lastColumn, int firstRow, int lastRow);
    // Panorama texture k (0..7) of the sky: 256 columns of 480 rows after its header. A
    // texture whose header does not say so is left out (its part of the sky stays undrawn).
    void SetSkyTexture(int k, const uint8_t* data);

    // Draws the published level (TheCurrentLevel()) into the frame buffer.
    void Render();

    // Pick: arms the test at a screen point and installs the pick drawers until
    // UseNormalDrawers. The first hit in drawing order disarms it.
    void ArmPick(int32_t x, int32_t y);
    void UseNormalDrawers();
    QuorPickResult& Pick() { return mPick; }

    // Projection, for the view and for tests.
    QuorMath::Point ToView(int32_t x, int32_t y) const;
    // column = x * H / y + centre, row = horizon + height * H / y (depth 0 counts as 1);
    // height relative to the eye (larger lies lower).
    QuorMath::Point Project(QuorMath::Point view, int32_t height) const;
    // The height of a world height relative to the eye.
    int32_t EyeRelative(int32_t height) const { return -height - mCamera.eyeZ; }
    int Horizon() const { return mHorizon; }
    int HalfWidth() const { return mHalfWidth; }
    int CentreColumn() const { return mCentre; }
    // T[240 + row - horizon], the lookup held inside the table.
    int RowLight(int row) const {
        const int64_t i = int64_t(QuorShadeTables::kRowLightMiddle) + row - mHorizon;
        return mRowLight[static_cast<size_t>(std::clamp<int64_t>(i, 0, kRows - 1))];
    }
    const int16_t* RowLightTable() const { return mRowLight.data(); }
    // 32 - ((light + 1) >> 3): the shade index of a light level.
    static int ShadeIndex(int32_t light);

    // The clipping of a view-space segment to the 90-degree view; false when invisible.
    static bool ClipToView(int64_t& x1, int64_t& y1, int64_t& x2, int64_t& y2);

    // The masked entries of the last frame (what sprites and masked middles queued).
    int MaskedCount() const;
    // The flat extents the last frame's column holds (at most kFlatExtents: more are dropped).
    int FlatExtentsIn(int column) const {
        return mFlatCount[static_cast<size_t>(std::clamp(column, 0, kColumns - 1))];
    }

    // Whether walls are drawn a group of columns at a time (where the processor can); the
    // frame is the same either way.
    void UseWideColumns(bool wide) { mWideColumns = wide && QuorWallColumns::WideSupported(); }
    bool WideColumns() const { return mWideColumns; }

private:
    // One span of wall being drawn over columns C..D (D exclusive).
    enum class WallPart { kMiddle, kUpper, kLower, kFloorOnly, kCeilingOnly };
    struct Seg {
        int32_t linedef = 0;
        int32_t tag = 0;
        int16_t flags = 0;
        int32_t nearSector = -1, farSector = -1;
        int32_t sidedef = 0; // the sidedef of the camera's side
        int32_t darkening = 0;
        QuorMath::Point view1, view2;     // clipped, view space
        int32_t column1 = 0, column2 = 0; // where view1 and view2 project
        int32_t c = 0, d = 0;             // column1 and column2 in order
        // Measured by the first wall that reads them (measured set): the seg offset and
        // the clipped-away length (the unclipped start in view space), in world units, and
        // the clipped segment's length.
        QuorMath::Point start;
        int32_t offset = 0;
        int32_t length = 0;
        bool measured = false;
    };
    // The extent a wall recorded in its previous column (top kNoRow: none). A wall's loop
    // records a flat of one sector in every column it passes until the flat no longer
    // shows, so the extent is always that of the column before.
    struct FlatTracker {
        int32_t top = kNoRow, bottom = kNoRow;
    };
    // A masked column: texels of its texture column from the skipped rows on, v stepping
    // in 17.15; colour 0 leaves the frame unchanged.
    struct MaskedEntry {
        int32_t textureColumn, column, top, bottom, skipped;
        int64_t step;
        const uint8_t* pixels; // the texture's pixels (after its header)
        int32_t columnLength;
        int32_t rowOffset; // inside 0..column length - 1
        int32_t shade;
    };
    struct FlatEntry {
        int16_t top, bottom;
        uint16_t sector; // bit 0x8000: ceiling
        int16_t open;
    };
    // The open span of a row (start -1: none) and its pending close: (column + 1) << 16 |
    // sector, kNoClose for none.
    static constexpr uint32_t kNoClose = 0xFFFFFFFF;
    static constexpr uint32_t CloseKey(int column, uint16_t sector) {
        return (static_cast<uint32_t>(column + 1) << 16) | sector;
    }
    struct RowSpan {
        int32_t start = -1;
        uint32_t close = kNoClose;
    };
    // One walk of the BSP that draws the walls, flat extents and masked columns of a band
    // of columns. With several threads every walk walks the tree itself for its band: it
    // passes over the subtrees that show only outside it, and decides which walls draw
    // from the columns of its band (banded; see unsure for what it cannot know).
    struct Walk {
        int firstColumn = 0, lastColumn = 0; // the band
        bool banded = false;                 // decides over the band, narrower than the limits
        std::array<uint64_t, (kColumns + 63) / 64> solid{}; // bit c: column c is closed
        std::array<uint8_t, kSectorMarks> sectorDrawn{};
        // 1: the line's masked middle was reached; kMaybeDrawn: a walk over every column
        // may have reached it at a seg this band walk passed over.
        std::array<uint8_t, kLinedefMarks> linedefDrawn{};
        bool firstSeg = true;
        // Every column of the band is closed: nothing the walk reaches after can show in
        // it, so the walk ends.
        bool allSolid = false;
        bool anySolid = false; // some column has been closed
        // The band walk met a seg whose drawing in its band depends on marks made outside
        // it: it ends, and the band is walked again deciding over the whole width.
        bool unsure = false;
        std::array<uint16_t, kLinedefMarks + 1> bspStack{};
        size_t depth = 0; // of bspStack, the children still to walk
        std::array<uint16_t, kLinedefMarks + 1> thingStack{}; // the walk of a hidden subtree
        std::array<MaskedEntry, kMaskedEntries> masked{};
        int maskedCount = 0;
        std::array<int32_t, kMaxSubsectorThings> thingOrder{};
        std::array<int64_t, kMaxSubsectorThings> thingDistance{};
        // Textured wall columns of the wall being drawn, waiting to be drawn as a group.
        std::array<QuorWallColumn, QuorWallColumns::kGroup> wallColumns{};
        int wallColumnCount = 0;
        // Lending columns to a thread that came free (see Lend): the walk's place in
        // mWalks; the last frame it took part in (mWalkFrame); lend: 0 open, kLendClosed once
        // the walk ends, k + 1 while the thread walking walk k asks for columns; lendable: the
        // open columns it offers (0: none); handed: the answer a helper walk waits for.
        int slot = 0;
        uint32_t usedFrame = 0;
        // On a line of their own: other threads read and write them while the walk draws.
        alignas(64) std::atomic<int32_t> lend{0};
        std::atomic<int32_t> lendable{0};
        std::atomic<uint8_t> handed{0};
    };
    static constexpr int32_t kLendClosed = -1;
    enum Handed : uint8_t { kWaiting, kGiven, kRefused };

    using WallDrawer = bool (QuorRenderer::*)(Walk&, Seg&, WallPart);
    using FloorRecorder = void (QuorRenderer::*)(FlatTracker&, int column, int row, int sector);
    using SpriteDrawer = void (QuorRenderer::*)(Walk&, const LevelThing&);
    struct Drawers {
        SpriteDrawer drawSprite;
        WallDrawer drawMiddle, drawUpper, drawLower;
        FloorRecorder recordFloor;
    };

    void SyncViewport();
    void BeginFrame();
    void BeginWalk(Walk& walk, int firstColumn, int lastColumn, bool banded) const;
    // The frame's walls on the worker threads, one band of columns each; false when a
    // walk dropped a flat extent or a masked column that one walk might have kept.
    bool WalkBands();
    // The borders of the walks' bands of columns for the coming frame (see mBandColumns).
    void SetBandColumns();
    // What one walk of a threaded frame does: its share of the frame's set-up, then the
    // walk of its band of columns.
    void WalkBand(int band);
    void WalkBsp(Walk& walk);
    // The walk on from the children left on its stack; between subsectors it lends the
    // upper part of its open columns to a thread that asks.
    void ContinueWalk(Walk& walk);
    // The end of a walk of a threaded frame: it lends no more, walks its band again over the
    // whole width when it was unsure, and sorts its flat extents.
    void FinishWalk(Walk& walk);
    // A thread that found no band left asks the walk that offers the most open columns for
    // a part of them, and walks that part, until none is lent.
    void HelpWalks();
    // Hands the asking walk the columns from a border inside the walk's band on, and the
    // walk's state there (the children left, the marks, the closed columns, the masked
    // columns queued in them), or refuses when too few columns are open. Gives whether it
    // lent.
    bool Lend(Walk& walk);
    // The column where a walk's open columns split in two, on a step of kBandColumnStep;
    // -1 when too few are open.
    static int LendBorder(const Walk& walk);
    static int32_t OpenColumns(const Walk& walk, int32_t from, int32_t to);
    // The camera's child of a node; the other one goes on the stack.
    uint16_t NearChild(uint16_t node, std::array<uint16_t, kLinedefMarks + 1>& stack,
                       size_t& depth) const;
    // The world box of each subsector's segs and of each node's subtree (known false: none
    // made), and whether the subtree holds a two-sided line with a middle texture, whose
    // "drawn" mark the line's later segs read. Made again, with the seg sectors, when the
    // level changes.
    struct SubtreeBox {
        int16_t minX = 0, minY = 0, maxX = 0, maxY = 0;
        bool known = false, middles = true;
    };
    struct BoxLevel {
        const WadLumps* lumps = nullptr;
        const uint8_t *nodes = nullptr, *segs = nullptr, *vertexes = nullptr, *sidedefs = nullptr,
                      *subsectors = nullptr, *linedefs = nullptr;
        int32_t nodeCount = 0, segCount = 0, subsectorCount = 0, sidedefCount = 0;
        int32_t textureCount = 0;
        uint64_t serial = 0;
        bool operator==(const BoxLevel&) const = default;
    };
    BoxLevel mBoxLevel;
    std::vector<SubtreeBox> mSubsectorBoxes, mNodeBoxes;
    void MakeSubtreeBoxes();
    const SubtreeBox& BoxOf(uint16_t child) const;
    // Whether nothing of a child's walls can show: they all lie out of view, or project
    // only onto closed columns and leave no mark that a later seg reads.
    bool Hidden(const Walk& walk, uint16_t child) const;
    // The things of a hidden subtree, in the walk's order (their sprites may reach out of
    // its box).
    void QueueSubtreeThings(Walk& walk, uint16_t child);
    void DrawSubsector(Walk& walk, int32_t subsector);
    void DrawSeg(Walk& walk, int32_t seg);
    // A seg that a band walk passes over (beside no sector it marked drawn): a walk over
    // every column may have marked one, so the band walk is unsure when the seg could show
    // in its band, and otherwise takes its masked middle for maybe reached.
    [[gnu::noinline]] void PassSeg(Walk& walk, int32_t seg);
    // For what a band walk cannot decide, over columns column1..column2: when any of them
    // inside its band is open, the walk is unsure and ends. Gives whether it is.
    static bool UnsureIfShown(Walk& walk, int32_t column1, int32_t column2);
    static constexpr uint8_t kMaybeDrawn = 2;
    // The sectors on the two sides of every seg (left -1: one-sided), gathered with the
    // boxes so that the walk's test of a seg reads one entry.
    struct SegSectors {
        int16_t right = -1, left = -1;
    };
    void GatherSegSectors();
    std::vector<SegSectors> mSegSectors;
    // What the walk reads of a seg and its linedef, gathered with the sectors: the seg's
    // ends, linedef, offset and direction, the linedef's flags, tag and sidedefs.
    struct SegLine {
        int16_t ax = 0, ay = 0, bx = 0, by = 0;
        int16_t linedef = 0, offset = 0, direction = 0;
        int16_t flags = 0, tag = 0, right = 0, left = -1;
    };
    // Every non-negative linedef a seg names has its per-frame mark.
    static_assert(kLinedefMarks > INT16_MAX);
    std::vector<SegLine> mSegLines;
    // The walls of a seg beside a drawn sector (left sector -1: one-sided), out of the line
    // of the walk's common path.
    [[gnu::noinline]] void DrawSegWalls(Walk& walk, int32_t seg, int32_t rightSector,
                                        int32_t leftSector);
    // A seg's ends in view space, clipped to the view, and what the walls take from them.
    struct SegView {
        bool visible = false;
        bool behind = false; // the camera is on the linedef's left
        int32_t darkening = 0;
        QuorMath::Point start; // unclipped
        QuorMath::Point view1, view2;
        int32_t offset = 0; // the seg's own
    };
    void ViewSeg(int32_t seg, SegView& out) const;
    static bool SectorDrawn(const Walk& walk, int32_t sector) {
        return sector >= 0 && sector < kSectorMarks &&
               walk.sectorDrawn[static_cast<size_t>(sector)] != 0;
    }
    static void MarkDrawn(Walk& walk, int32_t sector);

    // What a wall span draws in each column after recording its flats: nothing (a flat
    // edge only), nothing but the window update (no usable texture), texture columns, the
    // sky, or masked entries.
    enum class WallPixels { kNone, kClipOnly, kTextured, kSky, kMasked };
    // The per-span invariants of a wall's column loop; rows and u in 16.16.
    struct WallSpan {
        int32_t from = 0, to = 0; // columns, inside the drawing limits
        int64_t topRow = 0, bottomRow = 0, topStep = 0, bottomStep = 0;
        int64_t u = 0, uStep = 0;
        int32_t sector = 0;
        const LevelTexture* texture = nullptr;
        int32_t textureColumnMask = -1; // column count - 1 when it is a power of two
        int64_t wallHeight = 0;
        int32_t rowOffset = 0;
        int32_t shadeIndex = 0, darkening = 0;
        bool bottomAligned = false;
        int wideBits = 0;       // columns of 2^wideBits texels go in groups (0: one by one)
        bool pickFloor = false; // the pick version of RecordFloor is installed
        int32_t tag = 0;
    };

    // The sprite of a thing, over the columns of the walk's band.
    struct BandSprite {
        int32_t left = 0, right = 0, top = 0, bottom = 0;
        int64_t position = 0, texelStep = 0, rowStep = 0;
        int32_t count = 0, length = 0, shade = 0, objectId = 0;
        const uint8_t* pixels = nullptr;
    };
    void DrawBandSprite(Walk& walk, const BandSprite& sprite);
    // The sprite of a thing; false when it shows nowhere in the walk's band, or only in
    // columns closed in it.
    bool SpriteOf(const Walk& walk, const LevelThing& thing, BandSprite& sprite) const;
    // Whether a band walk's sprite of the world width surely reaches no open column of its
    // band (before the sprite is projected).
    bool OutOfBand(const Walk& walk, const LevelThing& thing, int32_t width) const;

    // The wall span shared by every wall part (normal and pick).
    bool DrawWall(Walk& walk, Seg& seg, WallPart part);
    bool DrawWallNormal(Walk& walk, Seg& seg, WallPart part) { return DrawWall(walk, seg, part); }
    bool DrawWallPick(Walk& walk, Seg& seg, WallPart part);
    // Whether the seg's walls draw (any of their columns the walk decides over is open), and
    // their columns: openFrom..openTo - 1 inside the limits, from..to - 1 inside the band.
    bool WallColumns(const Walk& walk, const Seg& seg, int32_t& openFrom, int32_t& openTo,
                     int32_t& from, int32_t& to) const;
    // DrawWall of a floor's or a ceiling's edge alone.
    template <bool kCeiling> bool DrawEdge(Walk& walk, const Seg& seg);
    // The set-up and the columns of a floor's or a ceiling's edge alone (the near sector's,
    // where its height meets the far one's) in columns from..to - 1 of the walk's band.
    template <bool kCeiling>
    void DrawFlatEdge(Walk& walk, const Seg& seg, int32_t from, int32_t to);
    // DrawWall of a middle, upper or lower wall, each part its own code.
    template <WallPart kPart> bool DrawWallOf(Walk& walk, Seg& seg);
    // The set-up and the columns of a wall drawn in columns from..to - 1 of the walk's band.
    template <WallPart kPart>
    void DrawWallSpan(Walk& walk, Seg& seg, const LevelTexture* texture, int32_t lower,
                      int32_t upper, int32_t from, int32_t to);
    // Columns from..to - 1 (inside 0..kColumns) are closed for the rest of the walk.
    static void MarkSolid(Walk& walk, int32_t from, int32_t to);
    // Whether any of columns from..to - 1 (inside 0..kColumns) is still open.
    static bool AnyOpen(const Walk& walk, int32_t from, int32_t to);
    // The bits of columns from..to - 1 inside their 64-bit words, word by word, until
    // visit(word, bits) returns true; whether it did.
    template <typename Visit> static bool ForColumnWords(int32_t from, int32_t to, Visit visit);
    // kPick: a pick drawer may test the columns (a normal frame's loop has no test).
    template <bool kCeiling, bool kFloor, WallPixels kPixels, bool kPick>
    void DrawWallColumns(Walk& walk, const WallSpan& span);
    template <bool kCeiling, bool kFloor>
    void DrawWallColumnsOf(Walk& walk, const WallSpan& span, WallPixels pixels);
    // Whether a wall span's columns may meet a pick test.
    bool PickSpan(const WallSpan& span) const { return mTesting || span.pickFloor; }
    bool ClipColumn(int column, int32_t& top, int32_t& bottom, int32_t& skipped, bool change);
    // ClipColumn for a column known to lie inside the drawing limits.
    bool ClipWindow(int column, int32_t& top, int32_t& bottom, int32_t& skipped, bool change);
    void DrawColumn(int column, int32_t top, int32_t bottom, const LevelTexture& texture,
                    int32_t textureColumn, int64_t v, int64_t step, int32_t rowOffset,
                    const uint8_t* table);
    // The column and the row of Project alone.
    int32_t ProjectColumn(QuorMath::Point view) const;
    int32_t ProjectRow(QuorMath::Point view, int32_t height) const;
    // Textured columns of 2^k texels through the walk's group.
    // The slot of the group for frame column `column`, after drawing the group when the
    // column does not fit in it.
    QuorWallColumn& NextWallColumn(Walk& walk, int column, int k);
    void FlushWallColumns(Walk& walk, int k);
    void DrawSkyColumn(int column, int32_t top, int32_t bottom);
    int ColumnShade(int32_t darkening, int shadeIndex, int64_t step) const;

    // Flats.
    // Whether the ceiling shows in the column (it then moves the window's edge).
    bool RecordCeiling(FlatTracker& tracker, int column, int row, int sector);
    // The window after a ceiling of rows windowTop..bottom, or a floor of rows
    // top..windowBottom, showed in it (held at least two rows).
    static void CeilingShown(int32_t& windowTop, int32_t& windowBottom, int32_t bottom);
    static void FloorShown(int32_t& windowTop, int32_t& windowBottom, int32_t top);
    void RecordFloorNormal(FlatTracker& tracker, int column, int row, int sector);
    void RecordFloorPick(FlatTracker& tracker, int column, int row, int sector);
    bool RecordFloorExtent(FlatTracker& tracker, int column, int row, int sector, int32_t& top,
                           int32_t& bottom);
    void RecordFlat(FlatTracker& tracker, int column, int32_t top, int32_t bottom, uint16_t sector,
                    bool visible);
    // Closes the tracker's extent at column (the last one that recorded it).
    void EndFlat(FlatTracker& tracker, int column, uint16_t sector);
    void AddFlatEntry(int column, int32_t top, int32_t bottom, uint16_t sector, bool open);
    void DrawFlats();
    void DrawFlatRows(int firstRow, int lastRow);
    void DrawFlatBand(int band);
    // The rows of a band of the flats (the outer bands reach past the drawing limits to
    // rows 0 and kRows); false when the band has none.
    bool FlatBandRange(int band, int& firstRow, int& lastRow) const;
    // A band of the flats of a threaded frame, with the masked columns of its rows after
    // them when mMaskedWithFlats is set.
    void DrawFlatsAndMaskedBand(int band);
    void StartWorkers(); // the rows of the flats inside firstRow..lastRow
    void DrawPendingClose(int row);
    void DrawClosedSpan(int row, RowSpan& span);
    void DrawFlatSpan(int row, int x1, int x2, uint16_t sector);
    // A flat texture passed through the shade tables, kept from frame to frame so that a
    // span reads one byte a pixel: a shade's copy is made when a span first needs it (by
    // the thread drawing that span; another thread meanwhile draws through the table), and
    // all are dropped when the texels or the shade tables no longer match what they were
    // made from (compared before each frame's spans).
    struct ShadedFlat {
        static constexpr uint32_t kMostTexels = 128 * 128;
        enum Made : uint8_t { kNotMade, kMaking, kMade };
        const uint8_t* texels = nullptr; // nullptr: not taken
        uint32_t count = 0;              // texels (size * size)
        // The last frame of flats that drew it: once it is this frame's, the texture and
        // the copies stay as they are until the frame's spans are drawn.
        std::atomic<uint64_t> frame{0};
        std::vector<uint8_t> source; // the texels the copies are of
        std::vector<uint8_t> shaded; // a copy of count texels per shade table
        std::array<std::atomic<uint8_t>, kShadeTables> made{};
    };
    static constexpr int kShadedFlats = 8;
    std::array<ShadedFlat, kShadedFlats> mShadedFlats;
    std::vector<uint8_t> mShadedTables; // the shade tables the copies were made with
    // The walks of a threaded frame look copies up side by side: a texture's first lookup
    // of a frame, which checks it (and the tables), takes the lock.
    std::mutex mShadedLock;
    uint64_t mShadedTablesFrame = 0; // the last frame of flats whose tables were checked
    // The shaded copies of a texture for this frame's spans (nullptr: none free).
    ShadedFlat* ShadedFlatOf(const uint8_t* texels, uint32_t count);
    // The rest of ShadedFlatOf, under the lock, for a texture not yet checked this frame.
    ShadedFlat* CheckShadedFlat(const uint8_t* texels, uint32_t count);
    void CheckShadedTables();
    // Points the span at its shaded texels; false when they are not there.
    static bool UseShaded(ShadedFlat& flat, int shade, QuorFlatPixels::Span& pixels);
    // What a span of a sector's floor or ceiling takes from the sector, its texture and the
    // camera: nothing drawn, the sky, or a textured flat.
    // One cache line: a span reads one line of its surface.
    struct alignas(64) FlatSurface {
        enum Kind : uint8_t { kNone, kSky, kFlat };
        uint64_t frame = 0; // the frame of the flats it was made for
        const uint8_t* texels = nullptr;
        int64_t depth = 0; // the row distance's dividend: H * scale * plane height * 16
        QuorFlatPixels::Drawer draw = nullptr;
        ShadedFlat* shaded = nullptr; // with the drawer of its texels
        QuorFlatPixels::Drawer drawShaded = nullptr;
        // u before the span's start, scale * (size * X5 + Y5) * 16, in its low 32 bits (u
        // keeps only its low 20).
        uint32_t uBase = 0;
        int32_t size = 0;       // the texture is size x size texels
        uint32_t mask = 0;      // size * size - 1
        int16_t shadeIndex = 0; // of a 16-bit light
        Kind kind = kNone;
    };
    static_assert(sizeof(FlatSurface) == 64);
    // The surface without its drawer (draw is left nullptr), after MakeFlatSurfaces.
    void MakeFlatSurface(uint16_t sector, FlatSurface& out) const;
    void DrawSurfaceSpan(int row, int x1, int x2, const FlatSurface& surface);
    // A span of a sector whose surface was not made before the spans.
    [[gnu::noinline]] void DrawUnmadeSpan(int row, int x1, int x2, uint16_t sector);
    // The surfaces of this frame's flats, before the spans are drawn.
    void MakeFlatSurfaces();
    // The frame's flats start: what every surface of the frame takes from the camera.
    void BeginFlatSurfaces();
    // The surfaces of the sectors the walk marked drawn; with claim, of those no other walk
    // of the frame has made (each walk of a threaded frame makes them after its walk).
    void MakeSectorSurfaces(const Walk& walk, bool claim);
    // Most sectors share a few textures: the last floor's and ceiling's shaded copies are
    // taken again, and the drawer of the last size.
    struct SurfaceCache {
        std::array<const uint8_t*, 2> lastTexels{};
        std::array<ShadedFlat*, 2> lastShaded{};
        std::array<QuorFlatPixels::Drawer, 2> lastDraw{};
        int32_t drawSize = 0;
        QuorFlatPixels::Drawer draw = nullptr;
    };
    void MakeSectorSurface(size_t sector, SurfaceCache& cache);
    std::vector<FlatSurface> mFlatSurfaces; // sector * 2 + 1 for its ceiling
    uint64_t mFlatFrame = 0;
    // Per block of kClaimSectors sectors: the low bits of the frame of flats (high half)
    // and the sectors of the block whose surfaces a walk of that frame has taken to make.
    static constexpr size_t kClaimSectors = 32;
    std::unique_ptr<std::atomic<uint64_t>[]> mSurfaceClaims;
    size_t mSurfaceClaimCount = 0;
    bool mSurfacesMade = false;       // the walks made this frame's surfaces
    int64_t mFlatX5 = 0, mFlatY5 = 0; // the camera's x / 5 and y / 5 for this frame's flats
    void DrawSkySpan(int row, int x1, int x2);

    // Things and the masked queue.
    void QueueThings(Walk& walk, int32_t subsector);
    void DrawSpriteNormal(Walk& walk, const LevelThing& thing);
    void DrawSpritePick(Walk& walk, const LevelThing& thing);
    bool PickColumn(int column) const {
        return mTesting && mPick.armed != 0 && column == mPick.mouseX;
    }
    bool PickRow(int32_t top, int32_t bottom) const {
        return mPick.mouseY > top && mPick.mouseY < bottom;
    }
    static void QueueMasked(Walk& walk, const MaskedEntry& entry);
    void DrawMasked(const Walk& walk);
    // The rows of the walk's masked columns inside firstRow..lastRow.
    void DrawMaskedRows(const Walk& walk, int firstRow, int lastRow);
    uint8_t MaskedTexel(const MaskedEntry& entry, int32_t row) const;
    void Hit(int32_t kind, int32_t id);

    QuorFrame* mFrame;
    const QuorShadeTables* mShades;
    const CurrentLevel* mLevel = nullptr;
    uint8_t* mBuffer = nullptr;
    QuorRenderCamera mCamera;
    int32_t mCos = QuorMath::kScale, mSin = 0;

    // Projection.
    int mViewLeft = 0, mViewTop = 0, mViewRight = kColumns - 1, mViewHeight = kRows;
    int mResolution = 1, mProjectedLook = 0;
    int mHalfWidth = 0, mCentre = 0, mHorizon = 0, mBottom = 0;
    std::array<int16_t, kRows> mRowLight{};
    // What mRowLight was made from (-1: not made yet).
    int mRowLightHeight = -1, mRowLightHorizon = -1, mRowLightResolution = -1;

    // Drawing limits.
    int mFirstColumn = 0, mLastColumn = kColumns, mFirstRow = 0, mLastRow = kRows;

    // Per-frame state.
    alignas(64) std::array<int32_t, kColumns> mClipTop{};
    alignas(64) std::array<int32_t, kColumns> mClipBottom{};

    // Flats.
    std::array<std::array<FlatEntry, kFlatExtents>, kColumns> mFlatEntries{};
    alignas(64) std::array<uint8_t, kColumns> mFlatCount{};
    std::array<RowSpan, kRows + 1> mRowSpans{};
    // The threaded flats: after its walk, each walk copies the extents of its columns into
    // the list of every band of rows they reach, in column order, so that a band reads a
    // few short lists instead of every column's extents. A band whose list filled up, or a
    // frame whose limits or thread count the lists were not made for, reads the columns.
    struct BandExtent {
        FlatEntry entry;
        int32_t column;
    };
    // The most bands of rows whose extents are sorted into lists (a band past them reads
    // the columns).
    static constexpr int kMostFlatBands = 2 * kMaxThreads;
    static constexpr int kBandExtents = 1024;
    struct BandExtents {
        int count = 0;
        bool full = false;
        std::array<BandExtent, kBandExtents> entries;
    };
    std::vector<BandExtents> mBandExtents;     // band * walks + walk
    std::array<uint8_t, kRows + 1> mRowBand{}; // the band of each row
    int mRowBandFirst = -1, mRowBandLast = -1, mRowBandCount = 0;
    int mRowBandWalks = 0;
    // The walks sorted their extents into the lists of the bands for the frame being drawn.
    bool mRowBandsReady = false;
    // The first row of each band of the flats and, last, the row past the drawing limits.
    std::vector<int> mFlatBandFirst;
    // Even bands of rows for the limits and the flats' band count.
    void PlanFlatBands();
    // The order the threads take the bands of the flats in: the dearest first (by the
    // times they took in the frames before), so that the bands left for the threads that
    // come free last are cheap.
    std::array<uint8_t, kMostFlatBands> mFlatBandOrder{};
    // Each band's time in nanoseconds, a running mean over the frames.
    std::array<int64_t, kMostFlatBands> mFlatBandNanos{};
    void OrderFlatBands();
    bool RowBandsFit() const;
    // The bands, the band of each row, and the walks' lists for them.
    void MakeRowBands();
    void SortFlatExtents(const Walk& walk, int walkIndex);
    void DrawBandExtents(int band, int firstRow, int lastRow);
    void DrawFlatEntry(int column, const FlatEntry& entry, int firstRow, int lastRow);
    // The pending closes of the rows inside the drawing limits and firstRow..lastRow.
    void DrawPendingCloses(int firstRow, int lastRow);
    // The divisors of a flat span's mapping: the half width less one (mFlatAcrossUnit its
    // value when that is 1 or -1, else 0), and per row five times its distance from the
    // horizon, made for the horizon it holds.
    QuorReciprocal mFlatAcross;
    int64_t mFlatAcrossUnit = 0;
    struct FlatRowDepth {
        QuorReciprocal divisor;
        int horizon = std::numeric_limits<int>::min();
    };
    std::array<FlatRowDepth, kRows> mFlatRowDepth{};
    size_t mFlatSurfaceSlots = 0; // mFlatSurfaces.size() for the frame's spans
    // The biases of the frame's turn for the spans: 1023 for a negative factor.
    uint64_t mFlatCosineBias = 0, mFlatSineBias = 0;

    // Sky.
    std::array<const uint8_t*, kSkyTextures> mSky{};
    // The panorama row by row (kSkyRows rows of the eight textures' columns side by side),
    // copied when a texture is set, so that a sky span reads its row in one run.
    static constexpr int kSkyPanoramaColumns = kSkyTextures * kSkyColumns;
    std::vector<uint8_t> mSkyRows;

    // The walks of the last frame (the first one alone on one thread): the first
    // mWalkJob.bands start the bands, the others take over columns of a walk under way.
    std::vector<std::unique_ptr<Walk>> mWalks;
    // Counts the threaded frames: each walk that draws in one marks it, and opens itself to
    // lending, on its own thread, so that the frame's start touches no other thread's walk.
    uint32_t mWalkFrame = 0;
    int mWalkCount = 1;
    // The walks of the frame in the order of their bands of columns (mWalkCount of them).
    static constexpr int kMostWalks = 16;
    std::array<Walk*, kMostWalks> mWalkOrder{};
    std::atomic<int> mNextWalk{0}; // the next walk a helping thread takes
    // Neither part of a lent band keeps fewer open columns.
    static constexpr int kLendColumns = 16;

    // The worker threads and their jobs: the walks by bands of columns, then the flats by
    // bands of rows, each band drawing the masked columns of its rows after its
    // flats (the masked queues are drawn over the flats, row by row the same as column by
    // column). The jobs outlive the workers.
    int mThreads = 1;
    QuorWorkers::Job mWalkJob, mFlatJob;
    bool mMaskedWithFlats = false;
    // Walk k draws columns mBandColumns[k]..mBandColumns[k + 1] - 1.
    // The borders lie on multiples of it, so that no cache line of the clip arrays holds
    // the columns of two bands.
    static constexpr int kBandColumnStep = 16;
    std::array<int, kMaxThreads + 1> mBandColumns{};
    std::unique_ptr<QuorWorkers> mWorkers;

    // Drawing operations and the pick.
    Drawers mDrawers;
    QuorPickResult mPick;
    bool mTesting = false; // inside a pick drawer
    bool mWideColumns = QuorWallColumns::WideSupported();
};

// The column operations of the wall loop, inline so that a wall's columns run without calls.

[[gnu::always_inline]] inline bool
QuorRenderer::ClipColumn(int column, int32_t& top, int32_t& bottom, int32_t& skipped, bool change) {
    if (column < mFirstColumn || column >= mLastColumn)
        return false;
    return ClipWindow(column, top, bottom, skipped, change);
}

[[gnu::always_inline]] inline bool
QuorRenderer::ClipWindow(int column, int32_t& top, int32_t& bottom, int32_t& skipped, bool change) {
    int32_t& windowTop = mClipTop[static_cast<size_t>(column)];
    int32_t& windowBottom = mClipBottom[static_cast<size_t>(column)];
    skipped = 0;
    if (top < windowTop) {
        skipped = windowTop - top;
        top = windowTop;
    }
    if (bottom > windowBottom)
        bottom = windowBottom;
    if (top >= bottom)
        return false;
    if (change) {
        const bool atTop = top == windowTop, atBottom = bottom == windowBottom;
        if (atTop)
            windowTop = bottom + 1;
        if (atBottom)
            windowBottom = top - 1;
    }
    return true;
}

[[gnu::always_inline]] inline QuorWallColumn& QuorRenderer::NextWallColumn(Walk& walk, int column,
                                                                           int k) {
    const int count = walk.wallColumnCount;
    if (count == QuorWallColumns::kGroup ||
        (count > 0 && column >= QuorWallColumns::GroupBase(walk.wallColumns[0].column) +
                                    QuorWallColumns::kGroup))
        FlushWallColumns(walk, k);
    return walk.wallColumns[static_cast<size_t>(walk.wallColumnCount++)];
}

[[gnu::always_inline]] inline void
QuorRenderer::AddFlatEntry(int column, int32_t top, int32_t bottom, uint16_t sector, bool open) {
    uint8_t& count = mFlatCount[static_cast<size_t>(column)];
    if (count >= kFlatExtents)
        return; // a full column drops the extent
    mFlatEntries[static_cast<size_t>(column)][count++] =
        FlatEntry{static_cast<int16_t>(top), static_cast<int16_t>(bottom), sector,
                  static_cast<int16_t>(open ? 1 : 0)};
}

template <typename Visit>
[[gnu::always_inline]] inline bool QuorRenderer::ForColumnWords(int32_t from, int32_t to,
                                                                Visit visit) {
    if (from >= to)
        return false;
    // The first and the last word by their masks (most ranges lie in one or two words), the
    // words between whole.
    const size_t first = static_cast<size_t>(from >> 6), last = static_cast<size_t>((to - 1) >> 6);
    const uint64_t firstBits = ~uint64_t{0} << (from & 63);
    const uint64_t lastBits = ~uint64_t{0} >> (63 - ((to - 1) & 63));
    if (first == last)
        return visit(first, firstBits & lastBits);
    if (visit(first, firstBits) || visit(last, lastBits))
        return true;
    for (size_t word = first + 1; word < last; ++word)
        if (visit(word, ~uint64_t{0}))
            return true;
    return false;
}

[[gnu::always_inline]] inline bool QuorRenderer::AnyOpen(const Walk& walk, int32_t from,
                                                         int32_t to) {
    return ForColumnWords(
        from, to, [&walk](size_t word, uint64_t bits) { return (~walk.solid[word] & bits) != 0; });
}

[[gnu::always_inline]] inline void QuorRenderer::EndFlat(FlatTracker& tracker, int column,
                                                         uint16_t sector) {
    // A tracker without an extent is already the empty one.
    if (tracker.top != kNoRow) {
        AddFlatEntry(column, tracker.top, tracker.bottom, sector, false);
        tracker = FlatTracker{};
    }
}

[[gnu::always_inline]] inline void QuorRenderer::RecordFlat(FlatTracker& tracker, int column,
                                                            int32_t top, int32_t bottom,
                                                            uint16_t sector, bool visible) {
    const int previous = column - 1;
    if (!visible) {
        EndFlat(tracker, previous, sector);
        return;
    }
    // Most columns of a wall keep the extent of the one before (no extent has kNoRow rows).
    if (top == tracker.top && bottom == tracker.bottom)
        return;
    if (tracker.top == kNoRow) {
        AddFlatEntry(column, top, bottom, sector, true);
    } else if (top > tracker.bottom || bottom < tracker.top) {
        AddFlatEntry(previous, tracker.top, tracker.bottom, sector, false);
        AddFlatEntry(column, top, bottom, sector, true);
    } else {
        // Rows that leave the extent close at the previous column, rows that join it
        // open at this one.
        if (top > tracker.top)
            AddFlatEntry(previous, tracker.top, top - 1, sector, false);
        else if (top < tracker.top)
            AddFlatEntry(column, top, tracker.top - 1, sector, true);
        if (bottom > tracker.bottom)
            AddFlatEntry(column, tracker.bottom + 1, bottom, sector, true);
        else if (bottom < tracker.bottom)
            AddFlatEntry(previous, bottom + 1, tracker.bottom, sector, false);
    }
    tracker = FlatTracker{top, bottom};
}

[[gnu::always_inline]] inline void
QuorRenderer::CeilingShown(int32_t& windowTop, int32_t& windowBottom, int32_t bottom) {
    if (bottom == windowBottom)
        windowBottom = windowTop - 1;
    windowTop = bottom + 1;
}

[[gnu::always_inline]] inline void QuorRenderer::FloorShown(int32_t& windowTop,
                                                            int32_t& windowBottom, int32_t top) {
    if (top == windowTop)
        windowTop = windowBottom + 1;
    windowBottom = top - 1;
}

[[gnu::always_inline]] inline bool QuorRenderer::RecordCeiling(FlatTracker& tracker, int column,
                                                               int row, int sector) {
    // Rows 0..row and row..480: a wall's edge row belongs to its flat, so a wall that
    // touches the window's edge always closes the window there. ClipWindow of rows 0..row:
    // a window's top is never above row 0, so the ceiling starts at it, and moves it when
    // it shows.
    int32_t& windowTop = mClipTop[static_cast<size_t>(column)];
    int32_t& windowBottom = mClipBottom[static_cast<size_t>(column)];
    const int32_t top = windowTop, bottom = std::min(row, windowBottom);
    const bool visible = top < bottom;
    if (visible)
        CeilingShown(windowTop, windowBottom, bottom);
    RecordFlat(tracker, column, top, bottom, static_cast<uint16_t>(sector | kCeilingBit), visible);
    return visible;
}

[[gnu::always_inline]] inline bool QuorRenderer::RecordFloorExtent(FlatTracker& tracker, int column,
                                                                   int row, int sector,
                                                                   int32_t& top, int32_t& bottom) {
    // ClipWindow of rows row..480: a window's bottom is never below row 480, so the floor
    // ends at it, and moves it when it shows.
    int32_t& windowTop = mClipTop[static_cast<size_t>(column)];
    int32_t& windowBottom = mClipBottom[static_cast<size_t>(column)];
    top = std::max(row, windowTop);
    bottom = windowBottom;
    const bool visible = top < bottom;
    if (visible)
        FloorShown(windowTop, windowBottom, top);
    RecordFlat(tracker, column, top, bottom, static_cast<uint16_t>(sector), visible);
    return visible;
}

[[gnu::always_inline]] inline void QuorRenderer::RecordFloorNormal(FlatTracker& tracker, int column,
                                                                   int row, int sector) {
    int32_t top = 0, bottom = 0;
    RecordFloorExtent(tracker, column, row, sector, top, bottom);
}
