// Robot animations, VMD movies and AVI movie slots: the robot of the screen that owns it,
// the VMD player's settings and its play loop, the AVI slots one to one. The argument
// rules (defaults, clamps, the blob corner order) are applied here, before the players.
#include "Config.h"
#include "KernelErrorMgr.h"
#include "KernelInterface.h"
#include "MoviePlayers.h"
#include "MulGraphMgr.h"
#include "RobotPlayer.h"
#include "Singletons.h"
#include "StartupState.h"

#include <algorithm>
#include <cstring>

namespace {

// Passes movie calls on to the robot, VMD and AVI players, looking the player up again on each
// call and giving a neutral result when there is none. Robot calls work on the player's mPlayback
// record, where RobotGetCue uses cues up and RobotResume restores them from the master list. Many
// VMD calls just store values in mSettings for the player to use, so they have to come before the
// playing they should affect; VMDOpen, VMDPlay and VMDClose each reset some of them. AVI calls
// hand their slot number on as it is.
constexpr int32_t kUnscaledRobot = 128;
// The unit in which RobotResume gives the audio its starting point: sixtieths of a second.
constexpr int32_t kTicksPerSecond = 60;
// Taken when VMDOpen is given a cache size of -1.
constexpr int32_t kDefaultCacheKB = 512;
constexpr int kReportOption = 2; // -R: a report after each movie
// Has two uses: it marks a robot cue as used up, and in VMDPlay it means that no frame value was
// given.
constexpr int32_t kNoFrame = -1;
constexpr int32_t kMinBlob = 2;
constexpr int32_t kMaxBlob = 32;
constexpr int32_t kEveryThird = 3;
constexpr int32_t kMaxVmdFrameRate = 10000;

// VMDInit's flags.
enum : int32_t {
    kVmdDoubleSize = 0x01,
    // These bits make up 0x6C and go into playFlags unchanged. The other bits each have a
    // condition or a setting of their own in VMDInit.
    kVmdStoredFlags = 0x04 | 0x08 | 0x20 | 0x40,
    kVmdBoost = 0x10,
    kVmdPaletteFlag = 0x80, // only with a hardware palette
    // Ends up in the doubleHeight setting and is not copied to playFlags.
    kVmdDoubleHeight = 0x100,
};
// VMDPlay's flags: the events that end play.
enum : int32_t { kVmdStopAtFrame = 0x10, kVmdEveryN = 0x20 };

// Null means that there is nothing to act on, so each caller tests it before use.
RobotPlayer* Robot() {
    return gGraphMgr != nullptr ? gGraphMgr->GetRobot() : nullptr;
}
// Without a graph manager the status is kRobotNone, so the status questions below need no null
// test of their own.
int32_t RobotStatusNow() {
    return gGraphMgr != nullptr ? gGraphMgr->GetRobotStatus() : kRobotNone;
}

// The last frame of a movie or robot; 0 for one without frames.
int32_t LastFrame(int32_t frameCount) {
    // Frames count from 0, so 100 frames give 99. An empty movie would give -1, which is also
    // kNoFrame, and the floor of 0 prevents that.
    return std::max(frameCount - 1, 0);
}

// A question to the VMD player; 0 without one.
int32_t AskVmd(int32_t (VmdPlayer::*question)()) {
    // Taking a member function pointer lets the plain getters share one null test. Questions that
    // need another fallback, such as VMDGetStatus, look the player up themselves.
    VmdPlayer* vmd = GetVmdPlayer();
    return vmd != nullptr ? (vmd->*question)() : 0;
}
// An operation of one AVI slot; 0 without a player.
int32_t OnSlot(int32_t (AviPlayer::*operation)(int32_t), int32_t slot) {
    AviPlayer* avi = GetAviPlayer();
    return avi != nullptr ? (avi->*operation)(slot) : 0;
}

[[noreturn]] void DuckUnsupported() {
    KernelErrorMgr::Fatal("Duck not supported!");
}

} // namespace

// ---- Robot.

void KernelInterface::RobotInit(int32_t robot, int32_t planeId, int32_t priority, int32_t x,
                                int32_t y, int32_t scale) {
    if (gGraphMgr == nullptr)
        return;
    RobotParams params;
    params.resource = robot;
    params.planeId = planeId;
    params.priority = priority;
    params.x = x;
    params.y = y;
    // At 128 the default ScaleInfo stays in place. Any other value is used for both axes, so the
    // robot keeps its proportions.
    if (scale != kUnscaledRobot)
        params.scale = ScaleInfo{scale, scale, 100, kScaleXY};
    gGraphMgr->InitRobot(params);
}
int32_t KernelInterface::RobotShowFrame(int32_t frame, int32_t x, int32_t y, int32_t priority) {
    RobotPlayer* robot = Robot();
    return robot != nullptr ? robot->ShowFrame(frame, x, y, priority) : 0;
}
int32_t KernelInterface::RobotGetFrameRect(Qel_Rect* rect) {
    RobotPlayer* robot = Robot();
    if (rect == nullptr || robot == nullptr)
        return 0;
    return robot->GetFrameRect(*rect);
}
// A paused robot plays on from its current frame, with the cues before it used up.
int32_t KernelInterface::RobotResume() {
    const int32_t status = RobotStatusNow();
    RobotPlayer* robot = Robot();
    if (status != kRobotPaused || robot == nullptr)
        return status;
    RobotPlayback& p = robot->mPlayback;
    // The manager's status and the player's own state must both say paused. Otherwise nothing is
    // changed and the caller gets the status as it stands.
    if (p.state != kRobotPaused)
        return status;
    p.state = kRobotPlaying;
    p.resumeFrame = p.frame;
    // The audio has to start at the point that matches the current frame. Frame 45 at 10 frames a
    // second is 45 * 60 / 10 = 270 ticks. The product is formed in 64 bits and clamped before it
    // is narrowed, so a large frame number can't wrap.
    if (p.hasAudio) {
        // A rate of 0 from the file would divide by zero: the audio starts at once.
        const int64_t ticks =
            p.frameRate > 0 ? int64_t{p.frame} * kTicksPerSecond / p.frameRate : 0;
        robot->StartAudioAt(static_cast<int32_t>(std::clamp<int64_t>(ticks, 0, INT32_MAX)));
        // Holds back cues: RobotGetCue returns 0 for as long as this is set.
        p.audioStarting = true;
    }
    robot->SetStartTime(p.frame);
    // RobotGetCue overwrites the frame of each cue it hands out, so the list is rebuilt from the
    // master copy. Cues before the current frame are then marked used. On resuming at frame 50, a
    // cue at 40 is dropped and one at 50 is still to come.
    for (int i = 0; i < kRobotCues; ++i) {
        p.cues[i] = p.masterCues[i];
        if (p.cues[i].frame < p.frame)
            p.cues[i].frame = kNoFrame;
    }
    return kRobotPlaying;
}
int32_t KernelInterface::RobotPause() {
    const int32_t status = RobotStatusNow();
    RobotPlayer* robot = Robot();
    // A robot that isn't playing is left alone, and its status is returned in place of the result
    // of Pause.
    if (status != kRobotPlaying || robot == nullptr)
        return status;
    return robot->Pause();
}
int32_t KernelInterface::RobotGetFrameNo() {
    RobotPlayer* robot = Robot();
    return robot != nullptr ? robot->mPlayback.frame : 0;
}
int32_t KernelInterface::RobotSetPri(int32_t priority) {
    RobotPlayer* robot = Robot();
    return robot != nullptr ? robot->SetPriority(priority) : 0;
}
int32_t KernelInterface::RobotDoneYet() {
    return RobotStatusNow() == kRobotAtEnd ? 1 : 0;
}
int32_t KernelInterface::RobotIsPlaying() {
    // A paused or finished robot counts as playing here too; 0 means that there is no robot at
    // all.
    return RobotStatusNow() != kRobotNone ? 1 : 0;
}
int32_t KernelInterface::RobotTerminate() {
    if (gGraphMgr != nullptr)
        gGraphMgr->TerminateRobot();
    return 0;
}
// The first unused cue the clock has reached: 0 when none, -1 once the robot has ended.
int32_t KernelInterface::RobotGetCue() {
    RobotPlayer* robot = Robot();
    if (robot == nullptr)
        return 0;
    RobotPlayback& p = robot->mPlayback;
    if (p.state == kRobotNone || p.state == kRobotPaused)
        return 0;
    // Tested before the cue search, so a cue still unread when the robot ends is not reported: the
    // caller gets -1.
    if (RobotStatusNow() == kRobotAtEnd)
        return -1;
    if (p.audioStarting)
        return 0;
    // The clock can run past the end of the robot, so the limit is held to the last frame.
    const int32_t limit = std::min(robot->FrameNow(), LastFrame(p.frameCount));
    // Takes one cue per call, in array order, so two cues that are due need two calls. The loop
    // variable is a reference because the cue is marked in place. With frame 40 last shown and a
    // cue due at 50, nextFrame becomes 51.
    for (RobotCue& cue : p.cues) {
        if (cue.frame == kNoFrame || cue.frame > limit)
            continue;
        // A cue frame not shown yet is passed over: play goes on after it.
        if (p.lastShown <= cue.frame)
            p.nextFrame = cue.frame + 1;
        // Marks the cue used so that the next call passes over it.
        cue.frame = kNoFrame;
        return cue.value;
    }
    return 0;
}
int32_t KernelInterface::RobotIsPaused() {
    return RobotStatusNow() == kRobotPaused ? 1 : 0;
}

// ---- The absent movie format ends the program.

void KernelInterface::DuckUnsupported1(int32_t, int32_t) {
    DuckUnsupported();
}
void KernelInterface::DuckUnsupported2(int32_t, int32_t, int32_t, int32_t, int32_t) {
    DuckUnsupported();
}
void KernelInterface::DuckUnsupported3(int32_t) {
    DuckUnsupported();
}
void KernelInterface::DuckUnsupported4(int32_t, int32_t, int32_t, int32_t, int32_t) {
    DuckUnsupported();
}
void KernelInterface::DuckUnsupported5(int32_t) {
    DuckUnsupported();
}
void KernelInterface::DuckUnsupported6(int32_t) {
    DuckUnsupported();
}
void KernelInterface::DuckUnsupported7() {
    DuckUnsupported();
}
void KernelInterface::DuckUnsupported8(int32_t) {
    DuckUnsupported();
}

// ---- VMD movies.

int32_t KernelInterface::VMDOpen(const char* name, int32_t cacheKB, int32_t flags) {
    VmdPlayer* vmd = GetVmdPlayer();
    if (vmd == nullptr || name == nullptr)
        return 0;
    VmdSettings& s = vmd->mSettings;
    // The stop frame and the blacked-out area belong to one movie, so they are cleared before the
    // next one opens.
    s.stopFrame = 0;
    s.blackOutOn = false;
    s.report = ConfigOptionPresent(kReportOption);
    // A configured vmdSkip entry decides whether frames may be skipped, with 0 turning it off.
    // Without an entry skipping is on. A later VMDSetSkip overwrites skipFrames in either case.
    s.skipFromConfig = GetConfigString("vmdSkip", 0)[0] != '\0';
    s.skipFrames = s.skipFromConfig ? GetConfigInt("vmdSkip", 0, 1) != 0 : true;
    s.keptFlag = flags & 1;
    return vmd->Open(name, cacheKB == -1 ? kDefaultCacheKB : cacheKB);
}
int32_t KernelInterface::VMDInit(int32_t x, int32_t y, int32_t flags, int32_t boostPercent,
                                 int32_t firstColour, int32_t lastColour) {
    VmdPlayer* vmd = GetVmdPlayer();
    if (vmd == nullptr)
        return flags;
    VmdSettings& s = vmd->mSettings;
    s.position = Qel_Point{x, y};
    // Keeps just the bits that need no check; the rest are handled below. Flags of 0x111 leave
    // 0x01 here, the boost branch adds 0x10, and 0x100 sets doubleHeight, so playFlags ends as
    // 0x11.
    s.playFlags = flags & (kVmdDoubleSize | kVmdStoredFlags);
    if ((flags & kVmdPaletteFlag) != 0 && trueColorDisplay == 0)
        s.playFlags |= kVmdPaletteFlag;
    s.doubleHeight = (flags & kVmdDoubleHeight) != 0;
    // The value for no boost, set each time so that a boost from an earlier call doesn't linger.
    s.boostPercent = 100;
    if ((flags & kVmdBoost) != 0) {
        s.playFlags |= kVmdBoost;
        // The argument is a change relative to 100: 25 is stored as 125 and -30 as 70. The sum is
        // made in 64 bits because adding 100 to a value near INT32_MAX would overflow.
        s.boostPercent = static_cast<int32_t>(
            std::clamp<int64_t>(int64_t{boostPercent} + 100, INT32_MIN, INT32_MAX));
        s.boostFirst = std::clamp(firstColour, 0, 255);
        s.boostLast = std::clamp(lastColour, 0, 255);
    }
    return flags;
}
// The stop frame and the every-n-th frame come from the two frame values by the flags.
int32_t KernelInterface::VMDPlay(int32_t flags, int32_t frame1, int32_t frame2) {
    VmdPlayer* vmd = GetVmdPlayer();
    if (vmd == nullptr)
        return 0;
    VmdSettings& s = vmd->mSettings;
    const int32_t last = LastFrame(vmd->FrameCount());
    // Both are cleared first, so a call without the matching flag doesn't inherit the values of
    // the call before.
    s.stopFrame = 0;
    s.everyN = 0;
    // In a movie of 100 frames a stop frame of 250 becomes 99. With -1 the setting stays at 0.
    if ((flags & kVmdStopAtFrame) != 0 && frame1 != kNoFrame)
        s.stopFrame = std::min(frame1, last);
    // With frame2 given, it is the interval, held to the last frame. Without it, frame1 is the
    // interval if it isn't already taken as the stop frame; if it is, the interval is 3. So flags
    // 0x20 with 10 and -1 give 10, while flags 0x30 with the same values stop at 10 and report
    // every third frame.
    if ((flags & kVmdEveryN) != 0) {
        s.everyN = kEveryThird;
        if (frame2 == kNoFrame) {
            if ((flags & kVmdStopAtFrame) == 0)
                s.everyN = frame1;
        } else {
            s.everyN = std::min(frame2, last);
        }
        // 0 or below would report no frame at all: no every-n report then.
        s.everyN = std::max(s.everyN, 0);
    }
    return vmd->Play(flags);
}
int32_t KernelInterface::VMDStop() {
    return 0;
}
int32_t KernelInterface::VMDResume() {
    VmdPlayer* vmd = GetVmdPlayer();
    // Calls the player directly, so the stop frame and interval set by the last VMDPlay are not
    // cleared on the way.
    return vmd != nullptr ? vmd->Play(0) : 0;
}
int32_t KernelInterface::VMDClose() {
    VmdPlayer* vmd = GetVmdPlayer();
    if (vmd == nullptr)
        return 0;
    // The two settings go back to their defaults after the close. VMDOpen doesn't touch them, so
    // values set between two movies still hold for the next one.
    const int32_t result = vmd->Close();
    vmd->mSettings.cachePercent = 100;
    vmd->mSettings.paletteFlag = false;
    return result;
}
int32_t KernelInterface::VMDGetFrameCount() {
    return AskVmd(&VmdPlayer::FrameCount);
}
int32_t KernelInterface::VMDGetFrameNumber() {
    return AskVmd(&VmdPlayer::FrameNumber);
}
int32_t KernelInterface::VMDGetStatus() {
    VmdPlayer* vmd = GetVmdPlayer();
    // The fallback is kVmdClosed, so a missing player looks the same to the caller as a closed
    // movie.
    return vmd != nullptr ? vmd->Status() : kVmdClosed;
}
int32_t KernelInterface::VMDGetFramesSkipped() {
    return AskVmd(&VmdPlayer::FramesSkipped);
}
void KernelInterface::VMDSetPalette() {
    if (VmdPlayer* vmd = GetVmdPlayer())
        vmd->mSettings.paletteFlag = true;
}
int32_t KernelInterface::VMDRestrictPalette(int32_t first, int32_t last) {
    if (VmdPlayer* vmd = GetVmdPlayer()) {
        // The stored limits are clamped to palette indexes, but the caller gets its own first
        // value back: 300 is stored as 255 and returned as 300.
        vmd->mSettings.paletteFirst = std::clamp(first, 0, 255);
        vmd->mSettings.paletteLast = std::clamp(last, 0, 255);
    }
    return first;
}
int32_t KernelInterface::VMDShowCursor(int32_t flag) {
    if (VmdPlayer* vmd = GetVmdPlayer())
        vmd->mSettings.showCursor = flag;
    return flag;
}
BlobList* KernelInterface::VMDInitBlobs() {
    VmdPlayer* vmd = GetVmdPlayer();
    return vmd != nullptr ? vmd->InitBlobs() : nullptr;
}
void KernelInterface::VMDStopBlobs() {
    if (VmdPlayer* vmd = GetVmdPlayer())
        vmd->StopBlobs();
}
// The player takes the corners as left, top, bottom, right.
int32_t KernelInterface::VMDAddBlob(int32_t size, int32_t left, int32_t top, int32_t right,
                                    int32_t bottom) {
    VmdPlayer* vmd = GetVmdPlayer();
    if (vmd == nullptr)
        return 0;
    // The last two corners change places on purpose. A blob from 10, 20 to 110, 70 is passed on as
    // 10, 20, 70, 110, and a size of 50 becomes 32.
    return vmd->AddBlob(std::clamp(size, kMinBlob, kMaxBlob), left, top, bottom, right);
}
int32_t KernelInterface::VMDDeleteBlob(int32_t index) {
    VmdPlayer* vmd = GetVmdPlayer();
    return vmd != nullptr ? vmd->DeleteBlob(index) : 0;
}
void KernelInterface::VMDBlackOut(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (VmdPlayer* vmd = GetVmdPlayer()) {
        // Stays in force until the next VMDOpen switches blackOutOn off.
        vmd->mSettings.blackOut = Qel_Rect{left, top, right, bottom};
        vmd->mSettings.blackOutOn = true;
    }
}
int32_t KernelInterface::VMDSetSkip(int32_t flag) {
    if (VmdPlayer* vmd = GetVmdPlayer())
        vmd->mSettings.skipFrames = flag != 0;
    return flag;
}
int32_t KernelInterface::VMDGetWidth() {
    return AskVmd(&VmdPlayer::Width);
}
int32_t KernelInterface::VMDGetHeight() {
    return AskVmd(&VmdPlayer::Height);
}
MemHandle KernelInterface::VMDGetBitmap() {
    KernelErrorMgr::Alert("KernelInterface::VMDGetBitmap not supported");
    return MemHandle();
}
Plane* KernelInterface::VMDSetPlane(int32_t priority, Plane* plane) {
    if (VmdPlayer* vmd = GetVmdPlayer()) {
        // The setting holds the pointer and not a copy, so the plane has to outlive the movie
        // shown on it.
        vmd->mSettings.planePriority = priority;
        vmd->mSettings.plane = plane;
    }
    return plane;
}
int32_t KernelInterface::VMDSetCachePercent(int32_t percent) {
    if (VmdPlayer* vmd = GetVmdPlayer())
        vmd->mSettings.cachePercent = percent;
    return percent;
}
void KernelInterface::VMDSetVisibleRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (VmdPlayer* vmd = GetVmdPlayer())
        vmd->SetVisibleRect(Qel_Rect{left, top, right, bottom});
}
int32_t KernelInterface::VMDClearVisibleRect() {
    return AskVmd(&VmdPlayer::ClearVisibleRect);
}
// A rate below 1 would divide by zero in the play loop, one above the clock's 10000
// samples a second would make slices of no sample: neither is taken.
int32_t KernelInterface::VMDSetFrameRate(int32_t framesPerSecond) {
    VmdPlayer* vmd = GetVmdPlayer();
    // A refused rate leaves the earlier one in place. The argument is returned either way, so the
    // result doesn't show whether it was taken.
    if (vmd != nullptr && framesPerSecond > 0 && framesPerSecond <= kMaxVmdFrameRate)
        vmd->mSettings.frameRate = framesPerSecond;
    return framesPerSecond;
}

// ---- AVI movie slots.

int32_t KernelInterface::AVIOpen(int32_t slot, const char* file) {
    AviPlayer* avi = GetAviPlayer();
    // A null file name gives 0 without reaching the player.
    return avi != nullptr && file != nullptr ? avi->Open(slot, file) : 0;
}
int32_t KernelInterface::AVIClose(int32_t slot) {
    return OnSlot(&AviPlayer::Close, slot);
}
int32_t KernelInterface::AVIPut(int32_t slot, int32_t x, int32_t y, int32_t width, int32_t height) {
    // Operations with more than a slot number don't fit OnSlot's pointer type, so they repeat its
    // null test themselves.
    AviPlayer* avi = GetAviPlayer();
    return avi != nullptr ? avi->Put(slot, x, y, width, height) : 0;
}
int32_t KernelInterface::AVIPutDoubled(int32_t slot, int32_t x, int32_t y) {
    AviPlayer* avi = GetAviPlayer();
    return avi != nullptr ? avi->PutDoubled(slot, x, y) : 0;
}
int32_t KernelInterface::AVIPlay(int32_t slot, int32_t from, int32_t to, int32_t showStyle,
                                 int32_t flags) {
    AviPlayer* avi = GetAviPlayer();
    return avi != nullptr ? avi->Play(slot, from, to, showStyle, flags) : 0;
}
int32_t KernelInterface::AVIStop(int32_t slot) {
    return OnSlot(&AviPlayer::Stop, slot);
}
int32_t KernelInterface::AVIPause(int32_t slot) {
    return OnSlot(&AviPlayer::Pause, slot);
}
int32_t KernelInterface::AVICue(int32_t slot, int32_t frame) {
    AviPlayer* avi = GetAviPlayer();
    return avi != nullptr ? avi->Cue(slot, frame) : 0;
}
int32_t KernelInterface::AVISeek(int32_t slot, int32_t frame) {
    AviPlayer* avi = GetAviPlayer();
    return avi != nullptr ? avi->Seek(slot, frame) : 0;
}
int32_t KernelInterface::AVIResume(int32_t slot) {
    return OnSlot(&AviPlayer::Resume, slot);
}
int32_t KernelInterface::AVISetPalette(int32_t slot) {
    return OnSlot(&AviPlayer::SetPalette, slot);
}
int32_t KernelInterface::AVIGetLength(int32_t slot) {
    return OnSlot(&AviPlayer::Length, slot);
}
int32_t KernelInterface::AVIGetPosition(int32_t slot) {
    return OnSlot(&AviPlayer::Position, slot);
}
int32_t KernelInterface::AVIGetState(int32_t slot) {
    return OnSlot(&AviPlayer::State, slot);
}
int32_t KernelInterface::AVIGetFramesSkipped(int32_t slot) {
    return OnSlot(&AviPlayer::FramesSkipped, slot);
}
int32_t KernelInterface::AVIWaitForEnd(int32_t flags) {
    AviPlayer* avi = GetAviPlayer();
    return avi != nullptr ? avi->WaitForEnd(flags) : 0;
}
