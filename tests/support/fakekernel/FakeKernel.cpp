#include "FakeKernel.h"
#include "Plane.h"

#include <cstdlib>
#include <new>

namespace {
constexpr uint32_t kSecondsPerDay = 24 * 60 * 60;
constexpr int32_t kLibraryPlaneTop = 9999;

std::string Id(int32_t id) {
    return std::to_string(id);
}

void DropPlane(Plane* plane) {
    plane->~Plane();
    std::free(plane);
}
} // namespace

FakeKernel::FakeKernel() = default;
FakeKernel::~FakeKernel() = default;

void* FakeKernel::Alloc(uint32_t size, const char* file, int32_t) {
    void* block = std::aligned_alloc(16, (size + 15u) / 16u * 16u + 16u);
    mBlocks[block] = file != nullptr ? file : "";
    return block;
}

void FakeKernel::Free(void* pointer) {
    if (pointer == nullptr)
        return;
    auto it = mBlocks.find(pointer);
    if (it == mBlocks.end()) {
        Note("Free of an unknown block");
        return;
    }
    mBlocks.erase(it);
    std::free(pointer);
}

int FakeKernel::AllocationsFrom(const std::string& unit) const {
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
    const uint32_t s = clockSeconds % kSecondsPerDay;
    const uint32_t hour = s / 3600;
    const uint32_t hour12 = hour == 0 ? 12 : hour > 12 ? hour - 12 : hour;
    return static_cast<int32_t>(hour12 << 12 | (s / 60 % 60) << 6 | s % 60);
}

uint32_t FakeKernel::SetRandomSeed(uint32_t value) {
    seed = value;
    Note("SetRandomSeed " + std::to_string(value));
    return value;
}

int32_t FakeKernel::Random(int32_t low, int32_t high) {
    seed = seed * 22707277u + 1u;
    const uint32_t r = (seed >> 8) & 0xFFFF;
    const uint32_t span = static_cast<uint32_t>(high) - static_cast<uint32_t>(low) + 1u;
    return static_cast<int32_t>(static_cast<uint32_t>(low) + ((span * r) >> 16));
}

void FakeKernel::PostEvent(uint16_t type, uint32_t message, uint16_t modifiers, Qel_Point where) {
    KernelEvent e;
    e.type = type;
    e.message = message;
    e.modifiers = modifiers;
    e.point = where;
    e.ticks = static_cast<uint32_t>(ticks);
    mEvents.push_back(e);
}

int32_t FakeKernel::GetEvent(int32_t mask, KernelEvent* event) {
    const int32_t types = mask & kEventAll;
    for (auto it = mEvents.begin(); it != mEvents.end(); ++it) {
        if ((it->type & types) == 0)
            continue;
        *event = *it;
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
    ticks += tickStep;
    clockSeconds += clockStep;
    if (onFrameOut != nullptr)
        onFrameOut(*this, onFrameOutContext);
    return 1;
}

Plane* FakeKernel::NewPlane(int32_t pictureCode, int32_t colour, Qel_Rect* rect, int32_t planeValue,
                            int32_t priority, Qel_Point* vanishingPoint, int32_t picture,
                            int32_t furtherValue) {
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
    if (Plane* p = PlaneById(IdOf(plane)))
        p->mPlaneRect = p->mGameRect;
}

int32_t FakeKernel::AddPictureCels(Plane* plane) {
    Note("AddPictureCels " + Id(IdOf(plane)));
    return 1;
}

int32_t FakeKernel::GetHighPlanePri() {
    int32_t top = 0;
    for (const auto& p : mPlanes)
        if (p->mPriority <= kLibraryPlaneTop && p->mPriority > top)
            top = p->mPriority;
    return top;
}

int32_t FakeKernel::GetHighItemPri(Plane* plane) {
    Note("GetHighItemPri " + Id(IdOf(plane)));
    return highItemPri;
}

int32_t FakeKernel::GlobalToLocal(Plane* plane, Qel_Point* point) {
    Note("GlobalToLocal " + Id(IdOf(plane)));
    if (IdOf(plane) < 0)
        return 0;
    point->x -= plane->mGameRect.left;
    point->y -= plane->mGameRect.top;
    return 1;
}

int32_t FakeKernel::LocalToGlobal(Plane* plane, Qel_Point* point) {
    Note("LocalToGlobal " + Id(IdOf(plane)));
    if (IdOf(plane) < 0)
        return 0;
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

int FakeKernel::CountOf(const std::string& call) const {
    int n = 0;
    for (const std::string& c : mCalls)
        n += c == call;
    return n;
}
