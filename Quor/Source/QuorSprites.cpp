// Things as upright sprites facing the camera, and the masked queue that draws sprite
// columns and masked wall columns back to front, colour 0 showing through.
#include "CurrentLevel.h"
#include "QuorFlatPixels.h"
#include "QuorFrame.h"
#include "QuorRenderer.h"
#include "QuorShadeTables.h"
#include "WadLevel.h"
#include "WadLumps.h"

#include <algorithm>

namespace {

constexpr int32_t kUnitScale = 5;
constexpr int kTextureHeader = 8;

} // namespace

void QuorRenderer::QueueThings(Walk& walk, int32_t subsector) {
    if (mLevel->subsectorThings == nullptr || mLevel->things == nullptr)
        return;
    // The subsector's things, nearest first (a stable sort by approximate distance; most
    // subsectors hold one thing, which needs none).
    int count = 0;
    for (int32_t slot = mLevel->subsectorThings[subsector];
         slot >= 0 && slot < mLevel->thingSlots && count < kMaxSubsectorThings;
         slot = mLevel->things[slot].next)
        walk.thingOrder[static_cast<size_t>(count++)] = slot;
    for (int k = 0; k < count && count > 1; ++k) {
        const int32_t slot = walk.thingOrder[static_cast<size_t>(k)];
        const LevelThing& thing = mLevel->things[slot];
        const int64_t distance = QuorMath::ApproxDistance(mCamera.x, mCamera.y, thing.x, thing.y);
        int at = k;
        while (at > 0 && walk.thingDistance[static_cast<size_t>(at - 1)] > distance) {
            walk.thingOrder[static_cast<size_t>(at)] = walk.thingOrder[static_cast<size_t>(at - 1)];
            walk.thingDistance[static_cast<size_t>(at)] =
                walk.thingDistance[static_cast<size_t>(at - 1)];
            --at;
        }
        walk.thingOrder[static_cast<size_t>(at)] = slot;
        walk.thingDistance[static_cast<size_t>(at)] = distance;
    }
    for (int i = 0; i < count; ++i) {
        const LevelThing& thing = mLevel->things[walk.thingOrder[static_cast<size_t>(i)]];
        if (thing.inUse != 0 && thing.texture != nullptr)
            (this->*mDrawers.drawSprite)(walk, thing);
    }
}

void QuorRenderer::DrawSpritePick(Walk& walk, const LevelThing& thing) {
    mTesting = true;
    DrawSpriteNormal(walk, thing);
    mTesting = false;
}

void QuorRenderer::DrawSpriteNormal(Walk& walk, const LevelThing& thing) {
    BandSprite sprite;
    if (SpriteOf(walk, thing, sprite))
        DrawBandSprite(walk, sprite);
}

bool QuorRenderer::SpriteOf(const Walk& walk, const LevelThing& thing, BandSprite& sprite) const {
    const uint8_t* data = thing.texture;
    const int32_t length = WadI16(data), count = WadU16(data + 2);
    const int64_t scale = WadI16(data + 4) > 0 ? WadI16(data + 4) : kUnitScale;
    if (length <= 0 || count <= 0)
        return false;
    // A quad of the sprite's world width across the line of sight.
    const int32_t width = static_cast<int32_t>(int64_t(count) * kUnitScale / scale);
    if (walk.banded && OutOfBand(walk, thing, width))
        return false;
    // (0, width) turned by the heading: ToView of the point width ahead of the camera on
    // y, with the heading's cosine and sine already at hand.
    const QuorMath::Point q = ToView(mCamera.x, mCamera.y + width);
    const QuorMath::Point start = ToView(thing.x - (q.y >> 1), thing.y - (q.x >> 1));
    const QuorMath::Point end = ToView(thing.x + (q.y >> 1), thing.y + (q.x >> 1));
    int64_t x1 = start.x, y1 = start.y, x2 = end.x, y2 = end.y;
    if (!ClipToView(x1, y1, x2, y2))
        return false;
    const QuorMath::Point p1{static_cast<int32_t>(x1), static_cast<int32_t>(y1)};
    const QuorMath::Point p2{static_cast<int32_t>(x2), static_cast<int32_t>(y2)};
    const int32_t column1 = ProjectColumn(p1), column2 = ProjectColumn(p2);
    const int32_t left = std::min(column1, column2), right = std::max(column1, column2);
    if (right <= left)
        return false;
    // A sprite outside the band or behind solid columns only is left at once (the window
    // of a solid column refuses every sprite column in it).
    const int32_t from = std::max(left, walk.firstColumn), to = std::min(right, walk.lastColumn);
    if (!AnyOpen(walk, from, to))
        return false;
    const int32_t height = static_cast<int32_t>(int64_t(length) * kUnitScale / scale);
    const int32_t top = ProjectRow(p1, thing.z - height - mCamera.eyeZ);
    const int32_t bottom = ProjectRow(p2, thing.z - mCamera.eyeZ);
    if (bottom <= top)
        return false;
    const int64_t len = QuorMath::Distance(p1.x, p1.y, p2.x, p2.y);
    const int64_t skip = QuorMath::Distance(p1.x, p1.y, start.x, start.y);
    const int64_t baseStep = (len << 15) / (right - left);
    if (baseStep <= 0)
        return false;
    const int64_t texelStep = scale * baseStep / kUnitScale;
    int64_t position = scale * (skip << 15) / kUnitScale;

    int shade = 0;
    const int32_t sector = mLevel->lumps->SectorAt(thing.x, thing.y);
    const int shadeIndex =
        sector >= 0 ? ShadeIndex(WadI16(mLevel->lumps->Sector(sector) + WadRecord::kSectorLight))
                    : 0;
    if (shadeIndex != 0) {
        const int sum = shadeIndex + RowLight(top + (bottom - top) / 2);
        shade = sum < 0 ? kShadeTables - 1 : std::min(sum, kShadeTables - 1);
    }
    sprite.left = left;
    sprite.right = right;
    sprite.top = top;
    sprite.bottom = bottom;
    sprite.position = position;
    sprite.texelStep = texelStep;
    sprite.rowStep = (int64_t(length) << 15) / (int64_t(bottom) - top);
    sprite.count = count;
    sprite.length = length;
    sprite.shade = shade;
    sprite.objectId = thing.objectId;
    sprite.pixels = data + kTextureHeader;
    return true;
}

bool QuorRenderer::OutOfBand(const Walk& walk, const LevelThing& thing, int32_t width) const {
    // The quad's ends, and the points the clip moves them to, lie within reach of the
    // thing's view point (the turn, the halving and the clip each round by a unit or two),
    // so the quad's columns lie between those of a square around it. The clip refuses ends
    // that both lie behind the camera or on the same outer side of the view; near the
    // camera the projection itself decides.
    const QuorMath::Point v = ToView(thing.x, thing.y);
    const int64_t reach = width / 2 + 8;
    const int64_t near = int64_t(v.y) - reach, far = int64_t(v.y) + reach;
    const int64_t left = int64_t(v.x) - reach, right = int64_t(v.x) + reach;
    if (far < 0 || right + far < 0 || far - left < 0)
        return true;
    if (near < 16)
        return false;
    const int64_t h = mHalfWidth;
    // x / y over the square is least at its left side, near when that is negative, far
    // otherwise, and most at its right side likewise; each quotient is within one of the
    // truncated one a column takes.
    const int64_t from = left * h / (left < 0 ? near : far) + mCentre - 2;
    const int64_t to = right * h / (right > 0 ? near : far) + mCentre + 3;
    return !AnyOpen(walk, static_cast<int32_t>(std::max<int64_t>(from, walk.firstColumn)),
                    static_cast<int32_t>(std::min<int64_t>(to, walk.lastColumn)));
}

void QuorRenderer::DrawBandSprite(Walk& walk, const BandSprite& sprite) {
    int64_t position = sprite.position;
    for (int32_t column = sprite.left; column < sprite.right;
         ++column, position += sprite.texelStep) {
        const int64_t textureColumn = position >> 15;
        if (textureColumn >= sprite.count)
            break;
        if (column < walk.firstColumn || column >= walk.lastColumn)
            continue; // another walk's band
        int32_t clippedTop = sprite.top, clippedBottom = sprite.bottom, skipped = 0;
        if (!ClipColumn(column, clippedTop, clippedBottom, skipped, false))
            continue;
        MaskedEntry entry{};
        entry.textureColumn = static_cast<int32_t>(textureColumn);
        entry.column = column;
        entry.top = clippedTop;
        entry.bottom = clippedBottom;
        entry.skipped = skipped;
        entry.step = sprite.rowStep;
        entry.pixels = sprite.pixels;
        entry.columnLength = sprite.length;
        entry.rowOffset = 0;
        entry.shade = sprite.shade;
        QueueMasked(walk, entry);
        if (PickColumn(column) && PickRow(clippedTop, clippedBottom) &&
            MaskedTexel(entry, mPick.mouseY) != 0)
            Hit(QuorPickResult::kThing, sprite.objectId);
    }
}

void QuorRenderer::QueueMasked(Walk& walk, const MaskedEntry& entry) {
    if (walk.maskedCount >= kMaskedEntries)
        return; // a full queue drops the column
    walk.masked[static_cast<size_t>(walk.maskedCount++)] = entry;
}

uint8_t QuorRenderer::MaskedTexel(const MaskedEntry& entry, int32_t row) const {
    const int64_t v = (int64_t(entry.skipped) + row - entry.top) * entry.step;
    const int64_t texel = v >> 15;
    // Rows past the end of the column show nothing.
    if (texel < 0 || texel >= entry.columnLength)
        return 0;
    const int64_t wrapped = (texel + entry.rowOffset) % entry.columnLength;
    return entry.pixels[size_t(entry.textureColumn) * size_t(entry.columnLength) + size_t(wrapped)];
}

void QuorRenderer::DrawMasked(const Walk& walk) {
    DrawMaskedRows(walk, 0, kRows);
}

void QuorRenderer::DrawMaskedRows(const Walk& walk, int firstRow, int lastRow) {
    for (int i = walk.maskedCount - 1; i >= 0; --i) {
        const MaskedEntry& entry = walk.masked[static_cast<size_t>(i)];
        const int32_t top = std::max(entry.top, firstRow);
        const int32_t bottom = std::min(entry.bottom, lastRow);
        if (top > bottom)
            continue;
        QuorFlatPixels::MaskedColumn column;
        column.out = mBuffer + size_t(top) * QuorFrame::kStride + size_t(entry.column);
        column.count = bottom - top + 1;
        column.stride = QuorFrame::kStride;
        column.column = entry.pixels + size_t(entry.textureColumn) * size_t(entry.columnLength);
        column.table = mShades->Table(entry.shade);
        // v at the first row drawn: it advances by the step from the entry's top row.
        column.v = (int64_t(entry.skipped) + (top - entry.top)) * entry.step;
        column.step = entry.step;
        column.length = entry.columnLength;
        column.rowOffset = entry.rowOffset;
        QuorFlatPixels::DrawMasked(column);
    }
}
