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
#include "ScreenItem.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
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

    // Views and bitmaps: a view has loops of cels (count per loop), all width x height in
    // script coordinates; a bitmap handle leads to a kernel bitmap header of its size.
    // Unknown views have no loops and cels of size 0; unknown handles no bitmap.
    void PutView(int32_t view, std::vector<int> celsPerLoop, int16_t width, int16_t height);
    void PutBitmap(uint16_t handle, int16_t width, int16_t height);
    int32_t NumLoops(int32_t view) override;
    int32_t NumCels(int32_t view, int32_t loop) override;
    int32_t CelWide(int32_t view, int32_t loop, int32_t cel) override;
    int32_t CelHigh(int32_t view, int32_t loop, int32_t cel) override;
    void* HandleToPointer(int32_t handle) override;

    // Screen items, made and owned as the kernel's: an item that is added to its plane is
    // freed by DeleteScreenItem, one that is not by DestroyScreenItem (DeleteScreenItem
    // leaves it alone, as the kernel does). Calls are logged with the item's id.
    ScreenItem* NewScreenItem(Plane* plane, CelInfo* cel, Qel_Point position,
                              ScaleInfo scale) override;
    void DestroyScreenItem(ScreenItem* item) override;
    int32_t AddScreenItem(ScreenItem* item) override;
    int32_t DeleteScreenItem(ScreenItem* item) override;
    int32_t UpdateScreenItem(ScreenItem* item) override;
    // The rectangle of an added item: its position to the position plus its cel's size.
    int32_t GetNowSeenRect(Plane* plane, ScreenItem* item, Qel_Rect* rect) override;
    int32_t IsOnMe(Qel_Point* point, Plane* plane, int32_t itemId, int32_t checkPixel) override;
    int LiveItems() const { return static_cast<int>(mItems.size()); }
    // The added items of a plane, in the order they were added.
    std::vector<ScreenItem*> ItemsOf(int32_t planeId) const;
    bool IsAdded(const ScreenItem* item) const;
    // How often an item was sent with UpdateScreenItem.
    int UpdatesOf(int32_t itemId) const;

    // Polygon outlines: items of their plane with the corners they were drawn with.
    struct Outline {
        int32_t planeId;
        int32_t id;
        std::vector<Qel_Point> points;
        int32_t priority;
        int32_t colour;
        int32_t closed;
    };
    int32_t AddPolygon(Plane* plane, const int32_t* points, int32_t count, int32_t priority,
                       int32_t colour, int32_t style, int32_t pattern, int32_t thickness,
                       int32_t closed) override;
    int32_t DeletePolygon(Plane* plane, int32_t itemId) override;
    int32_t UpdatePolygon(Plane* plane, int32_t itemId, const int32_t* points, int32_t count,
                          int32_t priority, int32_t colour, int32_t style, int32_t pattern,
                          int32_t thickness, int32_t closed) override;
    // Inside or on an edge.
    int32_t InPolygon(int32_t x, int32_t y, const int32_t* points, int32_t count) override;
    const std::vector<Outline>& Outlines() const { return mOutlines; }

    // The cursor: the shape last set and whether it is shown.
    int32_t CursorShow() override;
    int32_t CursorHide() override;
    void CursorSetPos(Qel_Point* point) override;
    int32_t CursorSetView(int32_t view, int32_t loop, int32_t cel) override;
    int32_t cursorView = -1;
    int32_t cursorLoop = -1;
    int32_t cursorCel = -1;
    bool cursorShown = false;
    // The id of a plane; -1 for null or a plane the fake did not make.
    int32_t IdOf(const Plane* plane) const;

    // The mixer: samples of known lengths (and speech lines of known keys) play with a
    // volume, count down their ticks at every frame-out by tickStep (looping ones start
    // again) and fade by steps; at most eight play at once. Calls are logged with their
    // arguments ("AudioPlay 101 0 127 0 0").
    void PutSample(int32_t number, int32_t lengthTicks);
    void PutSpeech(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                   int32_t lengthTicks);
    // Advances the mixer by ticks without a frame-out.
    void AdvanceAudio(int32_t ticksPassed);
    bool IsPlaying(int32_t number) const;
    int32_t VolumeOf(int32_t number) const;
    int PlayingCount() const { return static_cast<int>(mMixer.size()); }
    int32_t AudioPlay(int32_t number, int32_t loop, int32_t volume, int32_t owner,
                      int32_t paused) override;
    int32_t AudioPreload(int32_t number, int32_t loop, int32_t volume, int32_t owner) override;
    int32_t AudioStop(int32_t number, int32_t owner) override;
    int32_t AudioStopAll() override;
    int32_t AudioPause(int32_t number, int32_t owner) override;
    int32_t AudioPauseAll() override;
    int32_t AudioResume(int32_t number, int32_t owner) override;
    int32_t AudioResumeAll() override;
    int32_t AudioGetVolume(int32_t number, int32_t* out, int32_t owner) override;
    int32_t AudioSetVolume(int32_t number, int32_t volume, int32_t owner) override;
    int32_t AudioFade(int32_t number, int32_t target, int32_t ticksPerStep, int32_t step,
                      int32_t stopAtEnd, int32_t owner) override;
    int32_t AudioSetPan(int32_t number, int32_t pan, int32_t owner) override;
    int32_t AudioStopPan(int32_t number, int32_t owner) override;
    int32_t AudioSetRate(int32_t rate) override;
    int32_t AudioResetRate() override;
    int32_t AudioSetBits(int32_t bits) override;
    int32_t AudioResetBits() override;
    int32_t AudioSetChannels(int32_t channels) override;
    int32_t AudioResetChannels() override;
    int32_t AudioSetGlobalDistort(int32_t value) override;
    int32_t AudioSetDistort(int32_t number, int32_t value, int32_t owner) override;
    int32_t AudioPlay36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                        int32_t loop, int32_t volume, int32_t paused) override;
    int32_t AudioStop36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                        int32_t seq) override;
    int32_t AudioGetVolume36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                             int32_t* out) override;

    // Resources: ResCheck answers 1 for those put here; locks are counted per resource.
    void PutResource(int32_t type, int32_t number) { mResources.insert({type, number}); }
    int32_t ResCheck(int32_t type, int32_t number) override;
    int32_t Lock(int32_t type, int32_t number) override;
    int32_t Unlock(int32_t type, int32_t number) override;
    int LockCount(int32_t type, int32_t number) const;

    // Messages: the kernel's cursor is the key of the message last fetched; the next
    // message is the one with the cursor's sequence + 1.
    void PutMessage(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                    int32_t talker, const std::string& text);
    int32_t MessageGet(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                       char* buffer, int32_t size) override;
    int32_t MessageNext(char* buffer, int32_t size) override;
    int32_t MessageSize(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                        int32_t* size) override;
    int32_t MessageNextSize(int32_t* size) override;
    void MessageGetKeys(KernelMessageKeys* keys) override;

    // Robots: one open at a time (status 0 none, 1 playing, 2 at its end, 3 paused); a
    // playing robot moves one frame at each frame-out and reports its cue points once
    // their frame has been reached.
    void PutRobot(int32_t number, int32_t frameCount,
                  std::vector<std::pair<int32_t, int32_t>> cues);
    void RobotInit(int32_t robot, int32_t planeId, int32_t priority, int32_t x, int32_t y,
                   int32_t scale) override;
    int32_t RobotShowFrame(int32_t frame, int32_t x, int32_t y, int32_t priority) override;
    int32_t RobotResume() override;
    int32_t RobotPause() override;
    int32_t RobotGetFrameNo() override;
    int32_t RobotSetPri(int32_t priority) override;
    int32_t RobotDoneYet() override;
    int32_t RobotIsPlaying() override;
    int32_t RobotTerminate() override;
    int32_t RobotGetCue() override;
    int32_t RobotIsPaused() override;
    int32_t robotStatus = 0;
    int32_t robotNumber = -1;

    // Movies: the calls are logged; the status follows open, play and close.
    int32_t VMDOpen(const char* name, int32_t cacheKB, int32_t flags) override;
    int32_t VMDInit(int32_t x, int32_t y, int32_t flags, int32_t boostPercent, int32_t firstColour,
                    int32_t lastColour) override;
    int32_t VMDPlay(int32_t flags, int32_t frame1, int32_t frame2) override;
    int32_t VMDClose() override;
    int32_t VMDGetStatus() override;
    int32_t VMDShowCursor(int32_t flag) override;
    int32_t AVIOpen(int32_t slot, const char* file) override;
    int32_t AVIClose(int32_t slot) override;
    int32_t AVIPut(int32_t slot, int32_t x, int32_t y, int32_t width, int32_t height) override;
    int32_t AVIPutDoubled(int32_t slot, int32_t x, int32_t y) override;
    int32_t AVIPlay(int32_t slot, int32_t from, int32_t to, int32_t showStyle,
                    int32_t flags) override;
    int32_t AVIGetState(int32_t slot) override;
    int32_t vmdStatus = 0;
    int32_t vmdPlayResult = 1;
    int32_t aviState = 0;

    // Files: read-only files in memory, opened with mode 1.
    void PutFile(const std::string& name, std::string bytes) { mFiles[name] = std::move(bytes); }
    int32_t FileOpen(const char* name, int32_t mode) override;
    int32_t FileRead(int32_t fd, void* buffer, int32_t count) override;
    int32_t FileClose(int32_t fd) override;
    int OpenFiles() const { return static_cast<int>(mOpen.size()); }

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
    // The answer of GetHighItemPri when the plane's items and outlines are all lower.
    int32_t highItemPri = -100000;
    int32_t percent = 100;

private:
    void Note(const std::string& call) { mCalls.push_back(call); }

    std::map<const void*, std::string> mBlocks;
    std::deque<KernelEvent> mEvents;
    std::vector<std::unique_ptr<Plane, void (*)(Plane*)>> mPlanes;
    std::vector<std::string> mCalls;
    int32_t mNextPlaneId = 1;

    struct View {
        std::vector<int> celsPerLoop;
        int16_t width;
        int16_t height;
    };
    const View* ViewOf(int32_t view) const;
    // The size of what an item shows.
    Qel_Point SizeOf(const ScreenItem& item);
    std::map<int32_t, View> mViews;
    std::map<uint16_t, std::vector<int16_t>> mBitmaps;
    std::vector<std::unique_ptr<ScreenItem>> mItems;
    std::vector<ScreenItem*> mAdded;
    std::map<int32_t, int> mUpdates;
    std::vector<Outline> mOutlines;
    int32_t mNextItemId = 1;

    struct MixerSample {
        std::string id;
        int32_t ticksLeft;
        int32_t length;
        int32_t volume;
        bool loop;
        bool paused;
        int32_t fadeTarget = -1;
        int32_t fadeTicksPerStep = 0;
        int32_t fadeStep = 0;
        int32_t fadeClock = 0;
        bool stopAtEnd = false;
    };
    MixerSample* Find(const std::string& id);
    const MixerSample* Find(const std::string& id) const;
    int32_t Start(const std::string& id, int32_t length, int32_t loop, int32_t volume,
                  int32_t paused);
    void StopSample(const std::string& id);
    std::map<int32_t, int32_t> mSampleLengths;
    std::map<std::string, int32_t> mSpeechLengths;
    std::vector<MixerSample> mMixer;
    std::set<std::pair<int32_t, int32_t>> mResources;
    std::map<std::pair<int32_t, int32_t>, int> mLocks;

    struct Message {
        int32_t talker;
        std::string text;
    };
    using MessageKey = std::array<int32_t, 5>;
    const Message* MessageAt(const MessageKey& key) const;
    int32_t Fetch(const MessageKey& key, char* buffer, int32_t size);
    std::map<MessageKey, Message> mMessages;
    MessageKey mCursor{-1, -1, -1, -1, -1};
    KernelMessageKeys mLastKeys;

    struct Robot {
        int32_t frameCount;
        std::vector<std::pair<int32_t, int32_t>> cues;
    };
    std::map<int32_t, Robot> mRobots;
    void AdvanceRobot();
    std::vector<std::pair<int32_t, int32_t>> mWorkingCues;
    int32_t mRobotFrame = 0;

    std::map<std::string, std::string> mFiles;
    std::map<int32_t, std::pair<std::string, size_t>> mOpen;
    int32_t mNextFd = 10;
};
