// A stand-in for the kernel's service object, for programs that link the game object
// library without the kernel: scripted ticks, clock, events and planes, a counting
// allocator, and a log of the scene calls ("FrameOut", "DeletePlane 3", ...). Operations
// it does not script answer 0 and do nothing.
//
// It must live as a plain object (a member or a local), not on the kernel's heap.
#pragma once

#include "KernelEvent.h"
#include "KernelInterface.h"
#include "QelTypes.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class FakeKernel : public KernelInterface {
public:
    FakeKernel();
    ~FakeKernel() override;

    // Allocation: blocks handed out by Alloc and not yet freed, with the unit of each.
    void* Alloc(uint32_t size, const char* file, int32_t line) override;
    void Free(void* pointer) override;
    int LiveBlocks() const { return static_cast<int>(mBlocks.size()); }
    int AllocationsFrom(const std::string& unit) const;
    // Whether the pointer is a live block of this allocator.
    bool Owns(const void* pointer) const { return mBlocks.count(pointer) != 0; }

    // Time: the tick count, advanced by tickStep at every frame-out; the clock as seconds
    // since midnight (mode 1 packs the 12-hour time), advanced by clockStep per frame-out.
    int32_t GetTicks() override;
    int32_t GetClockTime(int32_t mode) override;
    uint32_t SetRandomSeed(uint32_t seed) override;
    int32_t Random(int32_t low, int32_t high) override;

    // Events: queued events are handed out in order to a mask that holds their type; with
    // none waiting a null event at the mouse position. onFrameOut runs after each frame.
    void PostEvent(uint16_t type, uint32_t message, uint16_t modifiers, Qel_Point where = {});
    int32_t GetEvent(int32_t mask, KernelEvent* event) override;
    int32_t FrameOut(int32_t ignored) override;

    // Planes: made by NewPlane, owned by the fake, known by id.
    Plane* NewPlane(int32_t pictureCode, int32_t colour, Qel_Rect* rect, int32_t planeValue,
                    int32_t priority, Qel_Point* vanishingPoint, int32_t picture,
                    int32_t furtherValue) override;
    int32_t AddPlane(Plane* plane) override;
    int32_t DeletePlane(Plane* plane) override;
    int32_t UpdatePlane(Plane* plane) override;
    void UpdatePlaneRect(Plane* plane) override;
    int32_t AddPictureCels(Plane* plane) override;
    int32_t GetHighPlanePri() override;
    int32_t GetHighItemPri(Plane* plane) override;
    int32_t GlobalToLocal(Plane* plane, Qel_Point* point) override;
    int32_t LocalToGlobal(Plane* plane, Qel_Point* point) override;
    void MovePlaneItems(Plane* plane, int32_t dx, int32_t dy, int32_t movePictures) override;
    void SetShowStyle(int32_t planeId, int32_t style, int32_t seconds, int32_t colour,
                      int32_t animate, int32_t frameOutNow, int32_t frameOutMode,
                      const int32_t* fadeRanges, int32_t rangeCount, int32_t divisions) override;
    int32_t ShowStylePercent(Plane* plane) override;
    void AddPicAt(Plane* plane, int32_t picture, int32_t x, int32_t y, int32_t mirror,
                  int32_t replace) override;
    void SetScroll(Plane* plane, int32_t stepX, int32_t stepY, int32_t newPicture, int32_t animate,
                   int32_t delay, int32_t mirror) override;
    Plane* PlaneById(int32_t id) const;
    // The id of a plane; -1 for null or a plane the fake did not make.
    int32_t IdOf(const Plane* plane) const;

    // Calls in order, and how often a call of the given text was made.
    const std::vector<std::string>& Calls() const { return mCalls; }
    int CountOf(const std::string& call) const;
    void ClearCalls() { mCalls.clear(); }

    int32_t ticks = 0;
    int32_t tickStep = 0;
    uint32_t clockSeconds = 0;
    uint32_t clockStep = 0;
    uint32_t seed = 0;
    Qel_Point mouse{};
    int frames = 0;
    // Runs after each frame-out (a test posts events or advances the clock there).
    void (*onFrameOut)(FakeKernel& kernel, void* context) = nullptr;
    void* onFrameOutContext = nullptr;
    int32_t highItemPri = -100000;
    int32_t percent = 100;

private:
    void Note(const std::string& call) { mCalls.push_back(call); }

    std::map<const void*, std::string> mBlocks;
    std::deque<KernelEvent> mEvents;
    std::vector<std::unique_ptr<Plane, void (*)(Plane*)>> mPlanes;
    std::vector<std::string> mCalls;
    int32_t mNextPlaneId = 1;
};
