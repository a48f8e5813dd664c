/*
 * Answers kernel calls from state that a test sets up beforehand, and appends the scene calls as
 * text to mCalls, where CountOf finds them. Time moves only in FrameOut, which advances the mixer,
 * the robot, the ticks and the clock and then hands control to the test's callback. Planes and
 * screen items are owned here and handed out as raw pointers; mAdded separately holds the items
 * that are in a plane, and this decides who may free them and what the rectangle and priority
 * queries see. Screen items and polygons draw their ids from one counter, so an id names one or
 * the other.
 */
#include "FakeKernel.h"
#include "Plane.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {
constexpr uint32_t kSecondsPerDay = 24 * 60 * 60;
// Planes with a priority above this are left out of GetHighPlanePri.
constexpr int32_t kLibraryPlaneTop = 9999;

std::string Id(int32_t id) {
    return std::to_string(id);
}

// Counterpart of NewPlane, which builds the plane in a block from aligned_alloc: the destructor
// has to be run by hand and the block given to free, as a plain delete would not match.
void DropPlane(Plane* plane) {
    plane->~Plane();
    std::free(plane);
}
} // namespace

FakeKernel::FakeKernel() = default;
FakeKernel::~FakeKernel() = default;

void* FakeKernel::Alloc(uint32_t size, const char* file, int32_t) {
    // Rounds the size up to a multiple of 16 and adds 16 more: 10 bytes become 16 + 16 = 32, and
    // size 0 still gets a block of 16.
    void* block = std::aligned_alloc(16, (size + 15u) / 16u * 16u + 16u);
    mBlocks[block] = file != nullptr ? file : "";
    return block;
}

void FakeKernel::Free(void* pointer) {
    if (pointer == nullptr)
        return;
    auto it = mBlocks.find(pointer);
    if (it == mBlocks.end()) {
        // A block freed twice also ends here, since the first Free removed it from mBlocks. It is
        // logged and left alone, so a test can look for the entry instead of crashing.
        Note("Free of an unknown block");
        return;
    }
    mBlocks.erase(it);
    std::free(pointer);
}

int FakeKernel::AllocationsFrom(const std::string& unit) const {
    // Counts only blocks that are still live, and the unit must match the whole file text given to
    // Alloc.
    int n = 0;
    for (const auto& [block, name] : mBlocks)
        n += name == unit;
    return n;
}

int32_t FakeKernel::GetTicks() {
    return ticks;
}

int32_t FakeKernel::GetClockTime(int32_t mode) {
    if (mode != 1)
        return 0;
    // clockSeconds may run past midnight; the remainder brings it back into one day.
    const uint32_t s = clockSeconds % kSecondsPerDay;
    const uint32_t hour = s / 3600;
    const uint32_t hour12 = hour == 0 ? 12 : hour > 12 ? hour - 12 : hour;
    // Packs hour, minute and second into bits 12 and up, 6 to 11 and 0 to 5. 13:05:09 gives hour
    // 1, so 4096 + 320 + 9 = 4425; midnight and noon both give hour 12.
    return static_cast<int32_t>(hour12 << 12 | (s / 60 % 60) << 6 | s % 60);
}

uint32_t FakeKernel::SetRandomSeed(uint32_t value) {
    seed = value;
    Note("SetRandomSeed " + std::to_string(value));
    return value;
}

int32_t FakeKernel::Random(int32_t low, int32_t high) {
    // The same seed gives the same sequence, so tests can repeat a run. The unsigned arithmetic
    // wraps by design of the type.
    seed = seed * 22707277u + 1u;
    const uint32_t r = (seed >> 8) & 0xFFFF;
    const uint32_t span = static_cast<uint32_t>(high) - static_cast<uint32_t>(low) + 1u;
    // Scales the 16-bit r onto the span, both ends included. With seed 1, low 1 and high 6, r is
    // 23164, 6 * 23164 >> 16 is 2 and the answer is 3. A span up to 65536 keeps the product within
    // 32 bits.
    return static_cast<int32_t>(static_cast<uint32_t>(low) + ((span * r) >> 16));
}

void FakeKernel::PostEvent(uint16_t type, uint32_t message, uint16_t modifiers, Qel_Point where) {
    KernelEvent e;
    e.type = type;
    e.message = message;
    e.modifiers = modifiers;
    e.point = where;
    // The event carries the tick at which it was posted, not the one at which it is fetched.
    e.ticks = static_cast<uint32_t>(ticks);
    mEvents.push_back(e);
}

int32_t FakeKernel::GetEvent(int32_t mask, KernelEvent* event) {
    // Drops the option bits of the mask, such as kEventPeek, so that only event types are
    // compared. Events of other types are passed over and keep their place in the queue.
    const int32_t types = mask & kEventAll;
    for (auto it = mEvents.begin(); it != mEvents.end(); ++it) {
        if ((it->type & types) == 0)
            continue;
        *event = *it;
        // Peeking leaves the event queued, so the next call with the same mask finds it again. The
        // copy is made before the erase, which ends the life of the queued one.
        if ((mask & kEventPeek) == 0)
            mEvents.erase(it);
        return 1;
    }
    *event = KernelEvent{};
    event->point = mouse;
    event->ticks = static_cast<uint32_t>(ticks);
    return 0;
}

int32_t FakeKernel::FrameOut(int32_t) {
    ++frames;
    Note("FrameOut");
    // The mixer and the robot advance before the ticks do, and the callback runs last: it sees the
    // new time, and events it posts carry the new tick.
    AdvanceAudio(tickStep);
    AdvanceRobot();
    ticks += tickStep;
    clockSeconds += clockStep;
    if (onFrameOut != nullptr)
        onFrameOut(*this, onFrameOutContext);
    return 1;
}

// Both rect and vanishingPoint are read without a test and must not be null. The plane can be
// found by id at once, before AddPlane is called.
Plane* FakeKernel::NewPlane(int32_t pictureCode, int32_t colour, Qel_Rect* rect, int32_t planeValue,
                            int32_t priority, Qel_Point* vanishingPoint, int32_t picture,
                            int32_t furtherValue) {
    // The size is rounded up because aligned_alloc takes whole multiples of the alignment;
    // DropPlane later releases the block.
    void* block = std::aligned_alloc(16, (sizeof(Plane) + 15) / 16 * 16);
    Plane* plane = ::new (block)
        Plane(pictureCode, static_cast<uint8_t>(colour), *rect, static_cast<int16_t>(planeValue),
              priority, *vanishingPoint, picture, furtherValue);
    plane->mId = mNextPlaneId++;
    mPlanes.emplace_back(plane, DropPlane);
    Note("NewPlane " + Id(plane->mId) + " code " + std::to_string(pictureCode) + " colour " +
         std::to_string(colour) + " screen " + std::to_string(planeValue) + " pri " +
         std::to_string(priority) + " picture " + std::to_string(picture) + " mirrored " +
         std::to_string(furtherValue));
    return plane;
}

Plane* FakeKernel::PlaneById(int32_t id) const {
    for (const auto& p : mPlanes)
        if (p->mId == id)
            return p.get();
    return nullptr;
}

// Compares addresses and never reads through the argument, so the log calls can pass it a null or
// foreign pointer.
int32_t FakeKernel::IdOf(const Plane* plane) const {
    for (const auto& p : mPlanes)
        if (p.get() == plane)
            return p->mId;
    return -1;
}

int32_t FakeKernel::AddPlane(Plane* plane) {
    Note("AddPlane " + Id(IdOf(plane)));
    return 1;
}

// Only logs. The plane stays in mPlanes, so its pointer and id can still be looked up afterwards.
int32_t FakeKernel::DeletePlane(Plane* plane) {
    Note("DeletePlane " + Id(IdOf(plane)));
    return 1;
}

int32_t FakeKernel::UpdatePlane(Plane* plane) {
    Note("UpdatePlane " + Id(IdOf(plane)));
    return 1;
}

void FakeKernel::UpdatePlaneRect(Plane* plane) {
    Note("UpdatePlaneRect " + Id(IdOf(plane)));
    // Looks the plane up by id first, so a plane not made here is logged with -1 and left
    // unchanged.
    if (Plane* p = PlaneById(IdOf(plane)))
        p->mPlaneRect = p->mGameRect;
}

int32_t FakeKernel::AddPictureCels(Plane* plane) {
    Note("AddPictureCels " + Id(IdOf(plane)));
    return 1;
}

int32_t FakeKernel::GetHighPlanePri() {
    // Starting from 0 means that no planes, or only negative priorities, give 0. Priorities 5, 200
    // and 10000 give 200, as the last is above the limit.
    int32_t top = 0;
    for (const auto& p : mPlanes)
        if (p->mPriority <= kLibraryPlaneTop && p->mPriority > top)
            top = p->mPriority;
    return top;
}

int32_t FakeKernel::GlobalToLocal(Plane* plane, Qel_Point* point) {
    Note("GlobalToLocal " + Id(IdOf(plane)));
    if (IdOf(plane) < 0)
        return 0;
    // With the plane's left edge at 100, a global x of 130 becomes 30. For an unknown plane the
    // point stays as it was and the answer is 0.
    point->x -= plane->mGameRect.left;
    point->y -= plane->mGameRect.top;
    return 1;
}

int32_t FakeKernel::LocalToGlobal(Plane* plane, Qel_Point* point) {
    Note("LocalToGlobal " + Id(IdOf(plane)));
    if (IdOf(plane) < 0)
        return 0;
    // The exact reverse of GlobalToLocal: a local x of 30 in a plane whose left edge is 100
    // becomes 130.
    point->x += plane->mGameRect.left;
    point->y += plane->mGameRect.top;
    return 1;
}

void FakeKernel::MovePlaneItems(Plane* plane, int32_t dx, int32_t dy, int32_t movePictures) {
    Note("MovePlaneItems " + Id(IdOf(plane)) + " " + std::to_string(dx) + " " + std::to_string(dy) +
         " " + std::to_string(movePictures));
}

void FakeKernel::SetShowStyle(int32_t planeId, int32_t style, int32_t seconds, int32_t colour,
                              int32_t animate, int32_t frameOutNow, int32_t frameOutMode,
                              const int32_t* fadeRanges, int32_t rangeCount, int32_t divisions) {
    // Of the fade ranges only the first number is logged, so a pointer that is not null must lead
    // to at least one. The plane id is logged as given, without a lookup.
    Note("SetShowStyle " + Id(planeId) + " " + std::to_string(style) + " " +
         std::to_string(seconds) + " " + std::to_string(colour) + " " + std::to_string(animate) +
         " " + std::to_string(frameOutNow) + " " + std::to_string(frameOutMode) + " " +
         (fadeRanges != nullptr ? std::to_string(fadeRanges[0]) : "null") + " " +
         std::to_string(rangeCount) + " " + std::to_string(divisions));
}

int32_t FakeKernel::ShowStylePercent(Plane* plane) {
    Note("ShowStylePercent " + Id(IdOf(plane)));
    return percent;
}

void FakeKernel::AddPicAt(Plane* plane, int32_t picture, int32_t x, int32_t y, int32_t mirror,
                          int32_t replace) {
    Note("AddPicAt " + Id(IdOf(plane)) + " " + std::to_string(picture) + " " + std::to_string(x) +
         " " + std::to_string(y) + " " + std::to_string(mirror) + " " + std::to_string(replace));
}

void FakeKernel::SetScroll(Plane* plane, int32_t stepX, int32_t stepY, int32_t newPicture,
                           int32_t animate, int32_t delay, int32_t mirror) {
    Note("SetScroll " + Id(IdOf(plane)) + " " + std::to_string(stepX) + " " +
         std::to_string(stepY) + " " + std::to_string(newPicture) + " " + std::to_string(animate) +
         " " + std::to_string(delay) + " " + std::to_string(mirror));
}

// The whole text must match, arguments included: "DeletePlane 3" does not count "DeletePlane 30".
int FakeKernel::CountOf(const std::string& call) const {
    int n = 0;
    for (const std::string& c : mCalls)
        n += c == call;
    return n;
}

// Views and bitmaps.

namespace {
constexpr size_t kBitmapHeaderWords = 23; // the 46-byte kernel bitmap header
// Start value for the maximum in GetHighItemPri, equal to the default of highItemPri.
constexpr int32_t kNoItemPriority = -100000;
} // namespace

void FakeKernel::PutView(int32_t view, std::vector<int> celsPerLoop, int16_t width,
                         int16_t height) {
    mViews[view] = View{std::move(celsPerLoop), width, height};
}

void FakeKernel::PutBitmap(uint16_t handle, int16_t width, int16_t height) {
    std::vector<int16_t> header(kBitmapHeaderWords, 0);
    header[0] = width;
    header[1] = height;
    // Putting a handle again replaces its header, so pointers that HandleToPointer gave out for it
    // before no longer hold.
    mBitmaps[handle] = std::move(header);
}

const FakeKernel::View* FakeKernel::ViewOf(int32_t view) const {
    auto it = mViews.find(view);
    return it != mViews.end() ? &it->second : nullptr;
}

int32_t FakeKernel::NumLoops(int32_t view) {
    const View* v = ViewOf(view);
    return v != nullptr ? static_cast<int32_t>(v->celsPerLoop.size()) : 0;
}

int32_t FakeKernel::NumCels(int32_t view, int32_t loop) {
    const View* v = ViewOf(view);
    // For a view put with loops {3, 5}, loop 1 gives 5 cels and loop 2 gives 0.
    if (v == nullptr || loop < 0 || loop >= static_cast<int32_t>(v->celsPerLoop.size()))
        return 0;
    return v->celsPerLoop[static_cast<size_t>(loop)];
}

int32_t FakeKernel::CelWide(int32_t view, int32_t, int32_t) {
    const View* v = ViewOf(view);
    return v != nullptr ? v->width : 0;
}

int32_t FakeKernel::CelHigh(int32_t view, int32_t, int32_t) {
    const View* v = ViewOf(view);
    return v != nullptr ? v->height : 0;
}

void* FakeKernel::HandleToPointer(int32_t handle) {
    // The key is the low 16 bits of the handle, while the test for 0 looks at the full value, so
    // handle 0 leads to no bitmap even if one was put under it.
    auto it = mBitmaps.find(static_cast<uint16_t>(handle));
    return handle != 0 && it != mBitmaps.end() ? it->second.data() : nullptr;
}

// Screen items.

ScreenItem* FakeKernel::NewScreenItem(Plane* plane, CelInfo* cel, Qel_Point position,
                                      ScaleInfo scale) {
    if (plane == nullptr || cel == nullptr)
        return nullptr;
    std::unique_ptr<ScreenItem> item(new ("FakeKernel", __LINE__)
                                         ScreenItem(plane->mId, *cel, position, scale));
    item->mId = mNextItemId++;
    Note("NewScreenItem " + Id(item->mId) + " plane " + Id(plane->mId));
    // The vector holds owning pointers, so the item itself does not move when the list grows and
    // the returned pointer stays good until the item is freed. It is in no plane until
    // AddScreenItem.
    mItems.push_back(std::move(item));
    return mItems.back().get();
}

bool FakeKernel::IsAdded(const ScreenItem* item) const {
    return std::find(mAdded.begin(), mAdded.end(), item) != mAdded.end();
}

void FakeKernel::DestroyScreenItem(ScreenItem* item) {
    if (item == nullptr)
        return;
    // The id is logged first because the item is gone after the erase at the end.
    Note("DestroyScreenItem " + Id(item->mId));
    if (IsAdded(item)) // the kernel would keep a freed item in its plane
        Note("DestroyScreenItem of an added item " + Id(item->mId));
    // The item leaves mAdded too, even in the case logged above, so that no later query follows a
    // pointer to a freed item.
    mAdded.erase(std::remove(mAdded.begin(), mAdded.end(), item), mAdded.end());
    std::erase_if(mItems, [item](const auto& p) { return p.get() == item; });
}

int32_t FakeKernel::AddScreenItem(ScreenItem* item) {
    if (item == nullptr)
        return 0;
    Note("AddScreenItem " + Id(item->mId));
    // Adding an item again answers 1 but keeps its first place in the order that ItemsOf returns.
    if (!IsAdded(item))
        mAdded.push_back(item);
    return 1;
}

int32_t FakeKernel::DeleteScreenItem(ScreenItem* item) {
    if (item == nullptr)
        return 0;
    Note("DeleteScreenItem " + Id(item->mId));
    // The item stays alive in mItems here although the answer is 1, so the caller still has to
    // pass it to DestroyScreenItem.
    if (!IsAdded(item))
        return 1; // not in its plane: the kernel does not free it
    mAdded.erase(std::remove(mAdded.begin(), mAdded.end(), item), mAdded.end());
    // This frees the item; the caller's pointer must not be used after a delete that found it in
    // its plane.
    std::erase_if(mItems, [item](const auto& p) { return p.get() == item; });
    return 1;
}

int32_t FakeKernel::UpdateScreenItem(ScreenItem* item) {
    if (item == nullptr)
        return 0;
    Note("UpdateScreenItem " + Id(item->mId));
    // Kept by id rather than in the item, so UpdatesOf still answers after the item is freed.
    // Items that are not added count as well.
    ++mUpdates[item->mId];
    return 1;
}

int FakeKernel::UpdatesOf(int32_t itemId) const {
    auto it = mUpdates.find(itemId);
    return it != mUpdates.end() ? it->second : 0;
}

std::vector<ScreenItem*> FakeKernel::ItemsOf(int32_t planeId) const {
    std::vector<ScreenItem*> items;
    for (ScreenItem* item : mAdded)
        if (item->mPlaneId == planeId)
            items.push_back(item);
    return items;
}

Qel_Point FakeKernel::SizeOf(const ScreenItem& item) {
    // A memory cel takes its size from the first two words of its bitmap header, other cels from
    // their view. An unknown handle or view gives 0 by 0.
    if (item.mCelInfo.type == kCelMemory) {
        const auto* header = static_cast<const int16_t*>(HandleToPointer(item.mCelInfo.bitmap));
        return header != nullptr ? Qel_Point{header[0], header[1]} : Qel_Point{0, 0};
    }
    return Qel_Point{CelWide(item.mCelInfo.resource, item.mCelInfo.loop, item.mCelInfo.cel),
                     CelHigh(item.mCelInfo.resource, item.mCelInfo.loop, item.mCelInfo.cel)};
}

int32_t FakeKernel::GetNowSeenRect(Plane* plane, ScreenItem* item, Qel_Rect* rect) {
    if (plane == nullptr || item == nullptr || rect == nullptr || !IsAdded(item) ||
        item->mPlaneId != plane->mId)
        return 0;
    // The right and bottom edges belong to the rectangle, hence the - 1: an item at x 10 that is
    // 20 wide covers 10 to 29. On a refusal above, rect is not written.
    const Qel_Point size = SizeOf(*item);
    *rect =
        Qel_Rect{item->mPos.x, item->mPos.y, item->mPos.x + size.x - 1, item->mPos.y + size.y - 1};
    return 1;
}

int32_t FakeKernel::IsOnMe(Qel_Point* point, Plane* plane, int32_t itemId, int32_t) {
    if (point == nullptr || plane == nullptr)
        return 0;
    // Only items added to this plane are looked at, so a polygon's id answers 0. The pixel check
    // argument is ignored: the whole rectangle counts, see-through pixels or not.
    for (ScreenItem* item : ItemsOf(plane->mId)) {
        Qel_Rect rect;
        if (item->mId == itemId && GetNowSeenRect(plane, item, &rect) != 0)
            return rect.Contains(point->x, point->y) ? 1 : 0;
    }
    return 0;
}

int32_t FakeKernel::GetHighItemPri(Plane* plane) {
    Note("GetHighItemPri " + Id(IdOf(plane)));
    int32_t top = kNoItemPriority;
    if (plane != nullptr) {
        for (ScreenItem* item : ItemsOf(plane->mId))
            top = std::max(top, item->EffectivePriority());
        for (const Outline& o : mOutlines)
            if (o.planeId == plane->mId)
                top = std::max(top, o.priority);
    }
    // highItemPri acts as a floor: with items at 10 and 40 a floor of 25 gives 40, and a floor of
    // 50 gives 50. A null plane gives the floor itself.
    return std::max(top, highItemPri);
}

// Polygons.

int32_t FakeKernel::AddPolygon(Plane* plane, const int32_t* points, int32_t count, int32_t priority,
                               int32_t colour, int32_t, int32_t, int32_t, int32_t closed) {
    // Refused calls answer 0, which cannot be mistaken for a polygon, as ids start at 1.
    if (plane == nullptr || points == nullptr || count < 1)
        return 0;
    Outline o{plane->mId, mNextItemId++, {}, priority, colour, closed};
    // Corners come as x, y pairs, so points must hold 2 * count numbers. They are copied, and the
    // caller may reuse its array.
    for (int32_t i = 0; i < count; ++i)
        o.points.push_back(Qel_Point{points[2 * i], points[2 * i + 1]});
    Note("AddPolygon " + Id(o.id) + " plane " + Id(o.planeId) + " corners " +
         std::to_string(count) + " pri " + std::to_string(priority) + " colour " +
         std::to_string(colour));
    mOutlines.push_back(std::move(o));
    return mOutlines.back().id;
}

int32_t FakeKernel::DeletePolygon(Plane* plane, int32_t itemId) {
    Note("DeletePolygon " + Id(itemId));
    // Plane and id must both match; a polygon's id with another plane, or with null, finds nothing
    // and answers 0.
    const auto it = std::find_if(mOutlines.begin(), mOutlines.end(), [&](const Outline& o) {
        return plane != nullptr && o.planeId == plane->mId && o.id == itemId;
    });
    if (it == mOutlines.end())
        return 0;
    mOutlines.erase(it);
    return 1;
}

int32_t FakeKernel::UpdatePolygon(Plane* plane, int32_t itemId, const int32_t* points,
                                  int32_t count, int32_t priority, int32_t colour, int32_t, int32_t,
                                  int32_t, int32_t closed) {
    Note("UpdatePolygon " + Id(itemId));
    const auto it = std::find_if(mOutlines.begin(), mOutlines.end(), [&](const Outline& o) {
        return plane != nullptr && o.planeId == plane->mId && o.id == itemId;
    });
    if (it == mOutlines.end()) { // fatal in the kernel
        Note("UpdatePolygon of an unknown polygon " + Id(itemId));
        return 0;
    }
    // Tested before the corners are cleared, so a refused update leaves the old outline whole.
    if (points == nullptr || count < 1)
        return 0;
    it->points.clear();
    for (int32_t i = 0; i < count; ++i)
        it->points.push_back(Qel_Point{points[2 * i], points[2 * i + 1]});
    // A priority of -9999 and a colour of -1 keep the stored values; closed and the corners are
    // replaced on every successful update.
    it->priority = priority == -9999 ? it->priority : priority;
    it->colour = colour == -1 ? it->colour : colour;
    it->closed = closed;
    return 1;
}

// Counts how often a line from the point towards larger x crosses the outline; an odd number means
// inside. Points on an edge are settled first and answer 1.
int32_t FakeKernel::InPolygon(int32_t x, int32_t y, const int32_t* points, int32_t count) {
    if (points == nullptr || count < 1)
        return 0;
    bool inside = false;
    // j trails i and starts at the last corner, so the edge from the last corner back to the first
    // is tested without being repeated in points.
    for (int32_t i = 0, j = count - 1; i < count; j = i++) {
        // 64-bit values keep the products of coordinate differences below from overflowing 32
        // bits.
        const int64_t xi = points[2 * i], yi = points[2 * i + 1];
        const int64_t xj = points[2 * j], yj = points[2 * j + 1];
        // On the edge from j to i.
        const int64_t cross = (xj - xi) * (y - yi) - (yj - yi) * (x - xi);
        // A zero cross product only says that the point lies on the endless line through the edge;
        // the range tests limit that to the stretch between the two corners.
        if (cross == 0 && std::min(xi, xj) <= x && x <= std::max(xi, xj) && std::min(yi, yj) <= y &&
            y <= std::max(yi, yj))
            return 1;
        // The corners must lie on different sides of y, which skips level edges and so rules out a
        // division by zero; a corner shared by two edges is not counted twice. In the square from
        // 0,0 to 10,10 the point 5,5 crosses only the right edge, so inside flips once.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside ? 1 : 0;
}

// The cursor.

int32_t FakeKernel::CursorShow() {
    Note("CursorShow");
    cursorShown = true;
    return 0;
}

int32_t FakeKernel::CursorHide() {
    Note("CursorHide");
    cursorShown = false;
    return 0;
}

void FakeKernel::CursorSetPos(Qel_Point* point) {
    // Logged only: mouse keeps its value, so the null events of GetEvent still report the old
    // position.
    if (point != nullptr)
        Note("CursorSetPos " + std::to_string(point->x) + " " + std::to_string(point->y));
}

int32_t FakeKernel::CursorSetView(int32_t view, int32_t loop, int32_t cel) {
    Note("CursorSetView " + std::to_string(view) + " " + std::to_string(loop) + " " +
         std::to_string(cel));
    cursorView = view;
    cursorLoop = loop;
    cursorCel = cel;
    return 0;
}
