/*
 * Logs what is asked of the movie players and plays nothing. The VMD and AVI players save the
 * installed player when built, take its place and put it back when destroyed. The robot takes
 * another path: the installed factory function makes it on request and leaves its address in
 * gMadeRobot, where the test picks it up through Made.
 */
#include "RecordingMoviePlayers.h"

#include "TrackedAlloc.h"

namespace {

// Holds the address only. Nothing here deletes the robot or notices its end, so the pointer is
// good only while the robot lives.
RecordingRobot* gMadeRobot = nullptr;

std::string Joined(const char* name, std::initializer_list<int32_t> args) {
    std::string out = name;
    for (int32_t a : args)
        out += " " + std::to_string(a);
    return out;
}

RobotPlayer* MakeRecordingRobot(const RobotParams& params) {
    gMadeRobot = new ("Test", 1) RecordingRobot(params);
    return gMadeRobot;
}

} // namespace

RecordingVmdPlayer::RecordingVmdPlayer() : mPrevious(GetVmdPlayer()) {
    SetVmdPlayer(this);
}
RecordingVmdPlayer::~RecordingVmdPlayer() {
    SetVmdPlayer(mPrevious);
}
int32_t RecordingVmdPlayer::Open(const char* name, int32_t cacheKB) {
    calls.push_back(std::string("Open ") + name + " " + std::to_string(cacheKB));
    return 0;
}
int32_t RecordingVmdPlayer::Play(int32_t flags) {
    calls.push_back(Joined("Play", {flags}));
    // A copy of the settings is kept beside the log, so each entry shows what that Play saw even
    // if they change later.
    playedWith.push_back(mSettings);
    return playResult;
}
int32_t RecordingVmdPlayer::Close() {
    calls.push_back("Close");
    return 0;
}
BlobList* RecordingVmdPlayer::InitBlobs() {
    calls.push_back("InitBlobs");
    return nullptr;
}
void RecordingVmdPlayer::StopBlobs() {
    calls.push_back("StopBlobs");
}
// The arguments and the log have bottom before right, whereas SetVisibleRect logs right before
// bottom. The answer is 4 for every blob.
int32_t RecordingVmdPlayer::AddBlob(int32_t size, int32_t left, int32_t top, int32_t bottom,
                                    int32_t right) {
    calls.push_back(Joined("AddBlob", {size, left, top, bottom, right}));
    return 4;
}
int32_t RecordingVmdPlayer::DeleteBlob(int32_t index) {
    calls.push_back(Joined("DeleteBlob", {index}));
    return 0;
}
void RecordingVmdPlayer::SetVisibleRect(const Qel_Rect& r) {
    calls.push_back(Joined("SetVisibleRect", {r.left, r.top, r.right, r.bottom}));
}
int32_t RecordingVmdPlayer::ClearVisibleRect() {
    calls.push_back("ClearVisibleRect");
    return 1;
}

RecordingAviPlayer::RecordingAviPlayer() : mPrevious(GetAviPlayer()) {
    SetAviPlayer(this);
}
RecordingAviPlayer::~RecordingAviPlayer() {
    SetAviPlayer(mPrevious);
}
int32_t RecordingAviPlayer::Open(int32_t slot, const char* file) {
    calls.push_back("Open " + std::to_string(slot) + " " + file);
    return result;
}
int32_t RecordingAviPlayer::Note(const char* name, std::vector<int32_t> args) {
    std::string out = name;
    for (int32_t a : args)
        out += " " + std::to_string(a);
    calls.push_back(out);
    return result;
}

void RecordingRobot::SetFrame(int32_t frame, int32_t x, int32_t y, int32_t priority) {
    calls.push_back(Joined("SetFrame", {frame, x, y, priority}));
}
// Changes the state as well as the log, so Status answers kRobotPaused until the state is set
// again.
int32_t RecordingRobot::Pause() {
    calls.push_back("Pause");
    mPlayback.state = kRobotPaused;
    return kRobotPaused;
}
int32_t RecordingRobot::SetPriority(int32_t priority) {
    calls.push_back(Joined("SetPriority", {priority}));
    return 0;
}
void RecordingRobot::StartAudioAt(int32_t ticks) {
    calls.push_back(Joined("StartAudioAt", {ticks}));
}
void RecordingRobot::SetStartTime(int32_t frame) {
    calls.push_back(Joined("SetStartTime", {frame}));
}

RecordingRobotFactory::RecordingRobotFactory() {
    // Forgets a robot left from earlier, so Made is null until this factory makes one.
    gMadeRobot = nullptr;
    SetRobotFactory(MakeRecordingRobot);
}
RecordingRobotFactory::~RecordingRobotFactory() {
    // Clears the factory instead of restoring an earlier one, so these objects do not nest.
    SetRobotFactory(nullptr);
    gMadeRobot = nullptr;
}
RecordingRobot* RecordingRobotFactory::Made() {
    return gMadeRobot;
}
