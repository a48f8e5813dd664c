// Sound objects through DoSound: MIDI objects play their sound resource through the player
// (null device), digital ones through the audio manager with their node as owner; sharing,
// fades, master volume, MIDI off, refused resources, and the restart after a restore.
#include "AlertLog.h"
#include "FatalHook.h"
#include "KernelCall.h"
#include "KernelCallsAudio.h"
#include "MidiStreamPlayer.h"
#include "MidiWindow.h"
#include "RecordingAudioMgr.h"
#include "ResourceInstall.h"
#include "ScriptHeap.h"
#include "ShellServices.h"
#include "Singletons.h"
#include "SmfWriter.h"
#include "Sound.h"
#include "SoundObjectAccess.h"
#include "SoundObjectModel.h"
#include "TimeMgr.h"
#include "WindowsSettings.h"

#include "winapi/HostClock.h"
#include "winapi/HostWindows.h"
#include "winapi/MessageQueue.h"
#include "winapi/MidiStream.h"
#include "winapi/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The first argument of DoSound. Names without a value count on from the one before (kPlay is 8,
// kFade 11, kCues 17), so inserting or reordering one changes the calls made. Function 0, the
// master volume, has no name here and is written as a plain 0.
enum DoSoundFunction {
    kInit = 6,
    kDispose,
    kPlay,
    kStop,
    kPause,
    kFade,
    kVolume = 14,
    kLoop = 16,
    kCues
};

// Division 30 at the default tempo makes a file tick 16666 microseconds, about one 60th of a
// second. Notes start 6 ticks (0.1 s) apart on rising keys from 30, so the key of a logged note
// tells its place in the song. No note off is written.
std::string Song(int notes, int channel = 0) {
    SmfWriter w;
    w.division = 30;
    SmfTrackWriter& t = w.AddTrack();
    for (int i = 0; i < notes; ++i)
        t.NoteOn(i == 0 ? 0 : 6, channel, static_cast<uint8_t>(30 + i));
    t.End();
    return w.Bytes();
}

class SoundObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        HostResetWindows();
        HostClockSetVirtual(true);
        HostMidiLogClear();
        // Sound 5 is a good song on channel 1; 6 and 7 are there to be refused, 6 for not being
        // MIDI and 7 for a damaged header.
        install.WritePatch(kResSound, 5, Song(20, 1));
        install.WritePatch(kResSound, 6, "RIFF, not a song");
        install.WritePatch(kResSound, 7, "MThd damaged");
        install.Start();
        heap = std::make_unique<ScriptHeap>();
        mSavedTime = gTimeMgr;
        time.reset(new ("SoundTest", __LINE__) WinTimeMgr(false));
        // The global only borrows the manager, which the fixture owns. TearDown puts the old
        // pointer back before the member is destroyed.
        gTimeMgr = time.get();
        InstallSoundObjectModel();
        TheMidiPlayer().SetCallbackWindow(MakeMidiWindow());
        mSavedEnable = enableMidi;
        mSavedType = synthtype;
        // The settings are in place before InitSound. A test that wants others calls ExitSound,
        // changes them and calls InitSound again, as the MIDI off test does.
        enableMidi = 1;
        synthtype = 0;
        InitSound();
    }
    void TearDown() override {
        ExitSound();
        // The model is reached through a global and outlives the test, so its list is emptied
        // here, before the heap goes.
        TheSoundObjectModel().SoundList().Forget();
        SetSoundObjectAccess(nullptr);
        TheMidiPlayer().SetCallbackWindow(nullptr);
        enableMidi = mSavedEnable;
        synthtype = mSavedType;
        gTimeMgr = mSavedTime;
        heap.reset();
        install.Stop();
        HostResetWindows();
    }

    // A loop of -1 repeats the sound and 1 plays it once. Only these three properties are given;
    // the node and the handle come from the DoSound calls.
    uint16_t Object(int number, int loop = 1, int volume = 127) {
        return heap->NewObject({{kSoundNumber, static_cast<int16_t>(number)},
                                {kSoundLoop, static_cast<int16_t>(loop)},
                                {kSoundVolume, static_cast<int16_t>(volume)}});
    }
    static void DoSound(std::vector<int> args) {
        // The kernel call takes the argument count, not counting itself, and then the arguments as
        // 16-bit words: {kPlay, 5} becomes 2, 8, 5. A negative argument such as -1 goes in as
        // 0xFFFF.
        std::vector<uint16_t> block{static_cast<uint16_t>(args.size())};
        for (int a : args)
            block.push_back(static_cast<uint16_t>(a));
        KDoSound(block.data());
    }
    int16_t Prop(uint16_t object, int selector) { return heap->Prop(object, selector); }
    static void Run(DWORD ms) { RunMidiClock(ms); }
    static std::vector<DWORD> NotesOn() {
        std::vector<DWORD> out;
        // The status is the low byte of the message, with the channel in its low four bits, and
        // the key is the next byte. The tests take channel and key from the returned messages that
        // way.
        for (const HostMidiEvent& e : HostMidiLog())
            if ((e.message & 0xF0) == 0x90)
                out.push_back(e.message);
        return out;
    }

    ResourceInstall install;
    std::unique_ptr<ScriptHeap> heap;
    std::unique_ptr<WinTimeMgr> time;

private:
    TimeMgr* mSavedTime = nullptr;
    int mSavedEnable = 0;
    int mSavedType = 11;
};

} // namespace

TEST_F(SoundObjectsTest, MidiObjectPlaysItsSongAndEndsWithSignal) {
    const uint16_t song = Object(5);
    DoSound({kPlay, song}); // never initialised: Play initialises it
    EXPECT_NE(Prop(song, kSoundNode), 0);
    EXPECT_EQ(Prop(song, kSoundDigital), 0);
    EXPECT_EQ(Prop(song, kSoundSignal), 0);
    EXPECT_NE(Prop(song, kSoundHandle), 0);
    EXPECT_EQ(TheSoundObjectModel().SoundList().First(), Prop(song, kSoundNode));
    // The last note starts at tick 19 x 6 = 114, about 1.9 s, so 3000 ms are enough for the song
    // to end.
    Run(3000); // 20 notes 6 ticks apart
    const std::vector<DWORD> notes = NotesOn();
    ASSERT_EQ(notes.size(), 20u);
    EXPECT_EQ(notes[0] & 0x0F, 15u) << "type 0: the one channel used plays on 15";
    // The object is brought up to date with kCues before its properties are read. The song's end
    // clears the handle, while the node is checked to be gone only after the dispose.
    DoSound({kCues, song});
    EXPECT_EQ(Prop(song, kSoundSignal), -1);
    EXPECT_EQ(Prop(song, kSoundHandle), 0);
    EXPECT_EQ(CurrentMidiObject(), 0) << "the current object goes when its song stops";
    DoSound({kDispose, song});
    EXPECT_EQ(Prop(song, kSoundNode), 0);
    EXPECT_TRUE(TheSoundObjectModel().SoundList().IsEmpty());
}

TEST_F(SoundObjectsTest, StoppingAnotherObjectLeavesThePlayingSongAndSharedData) {
    // Both objects name sound 5, so they share one loaded copy, and the player has room for one
    // song at a time.
    const uint16_t a = Object(5), b = Object(5);
    DoSound({kPlay, a});
    DoSound({kPlay, b}); // b's song replaces a's
    const uint16_t data = static_cast<uint16_t>(Prop(b, kSoundHandle));
    // Losing the player to b does not take a's hold on the data; its own stop does.
    EXPECT_EQ(Prop(a, kSoundHandle), data);
    DoSound({kStop, a});
    EXPECT_EQ(Prop(a, kSoundHandle), 0);
    EXPECT_TRUE(MemHandle(data).IsValid()) << "b still holds the data";
    EXPECT_TRUE(TheMidiPlayer().MidiIsPlaying()) << "a's stop leaves b's song playing";
    EXPECT_EQ(CurrentMidiObject(), b);
    DoSound({kStop, b});
    EXPECT_FALSE(TheMidiPlayer().MidiIsPlaying());
    EXPECT_EQ(Prop(b, kSoundSignal), -1);
}

TEST_F(SoundObjectsTest, MidiFadeStepsAndMasterVolume) {
    const uint16_t song = Object(5, -1, 100);
    DoSound({kPlay, song});
    DoSound({kFade, song, 96, 6, 10, 0}); // 4 steps of -1, 15 ticks apart
    std::vector<int> volumes;
    // Four steps of 15 ticks need 60 ticks, and 70 turns of 20 ms are 84. A turn is far shorter
    // than a step, so no volume can slip by between two looks.
    for (int tick = 1; tick <= 70; ++tick) {
        Run(20); // past a tick of 16.7 ms
        DoSound({kCues, song});
        // Only changes are noted, so a skipped volume, or one past the target, would show in the
        // list.
        if (volumes.empty() || volumes.back() != Prop(song, kSoundVolume))
            volumes.push_back(Prop(song, kSoundVolume));
    }
    EXPECT_EQ(volumes, (std::vector<int>{100, 99, 98, 97, 96}));
    // Cleared first, so that the value read next must come from the call.
    KernelAccumulator() = 0;
    DoSound({0, 200});
    EXPECT_EQ(KernelAccumulator(), 127);
    DoSound({0});
    EXPECT_EQ(KernelAccumulator(), 127) << "200 was held to 127";
    DoSound({0, 50});
    // Were 255 taken as a volume, it would be held to 127 as 200 was; the answer 50 shows that
    // nothing was set.
    DoSound({0, 255});
    EXPECT_EQ(KernelAccumulator(), 50) << "255 only asks";
}

TEST_F(SoundObjectsTest, MidiOffAndRefusedResourcesStartNothing) {
    ExitSound();
    enableMidi = 0;
    InitSound();
    const uint16_t song = Object(5);
    DoSound({kPlay, song}); // refused quietly: no fatal end
    EXPECT_EQ(Prop(song, kSoundSignal), -1);
    EXPECT_TRUE(NotesOn().empty());
    // Any value but 0 will do: it shows that the call itself answers 0 while MIDI is off.
    KernelAccumulator() = 9;
    DoSound({0, 60});
    EXPECT_EQ(KernelAccumulator(), 0);
    ExitSound();
    enableMidi = 1;
    InitSound();
    AlertLog alerts;
    const uint16_t notMidi = Object(6), damaged = Object(7), missing = Object(99);
    DoSound({kPlay, notMidi});
    DoSound({kPlay, damaged});
    DoSound({kPlay, missing});
    for (uint16_t o : {notMidi, damaged, missing})
        EXPECT_EQ(Prop(o, kSoundSignal), -1);
    // Three objects fail but only two alerts come: the missing sound 99 ends with signal -1 and no
    // message.
    ASSERT_EQ(alerts.alerts.size(), 2u);
    EXPECT_NE(alerts.alerts[0].find("6.snd is not a MIDI file R"), std::string::npos)
        << alerts.alerts[0];
    EXPECT_NE(alerts.alerts[1].find("7.snd is a damaged MIDI file"), std::string::npos)
        << alerts.alerts[1];
    EXPECT_FALSE(TheMidiPlayer().MidiIsPlaying());
}

TEST_F(SoundObjectsTest, DigitalObjectsAndTheRestoreRestart) {
    RecordingAudioMgr audio;
    audio.soundType = 13;
    // SetUp writes no patch for 40 or 41; these two are expected to go to the audio manager.
    const uint16_t loop = Object(40, -1, 90), once = Object(41, 1, 80);
    DoSound({kPlay, loop});
    DoSound({kPlay, once});
    const int loopNode = Prop(loop, kSoundNode);
    EXPECT_EQ(Prop(loop, kSoundDigital), 1);
    EXPECT_EQ(Prop(loop, kSoundHandle), -1) << "read from a volume";
    // The loop of -1 reaches the manager as 1, followed by the volume and the node as owner.
    const std::string play = "Play 40 1 90 " + std::to_string(loopNode) + " 0";
    EXPECT_NE(std::find(audio.calls.begin(), audio.calls.end(), play), audio.calls.end());
    audio.calls.clear();
    // A loop of 0 is stored in the object as 1, play once, and passed to the manager as 0.
    DoSound({kLoop, once, 0});
    EXPECT_EQ(Prop(once, kSoundLoop), 1);
    EXPECT_EQ(audio.calls.back(),
              "SetLoop 41 0 " + std::to_string(static_cast<int>(Prop(once, kSoundNode))));
    // After a restore only the looping sound starts again.
    audio.calls.clear();
    RestoreSounds();
    std::vector<std::string> plays;
    for (const std::string& c : audio.calls)
        if (c.rfind("Play ", 0) == 0)
            plays.push_back(c);
    // The same text as the first Play, node included, so the object must keep its node through the
    // restore.
    EXPECT_EQ(plays, std::vector<std::string>{play});
    // Disposed here because the recording manager is a local and is gone by the time TearDown
    // runs.
    DisposeAllSounds();
    EXPECT_TRUE(TheSoundObjectModel().SoundList().IsEmpty());
}

TEST_F(SoundObjectsTest, RestoreRestartsAPlayingLoopingSong) {
    const uint16_t song = Object(5, -1);
    DoSound({kPlay, song});
    Run(100);
    // Key 30 has been played by now. With the log cleared, a song that merely went on would show a
    // later key first, so key 30 below proves a new start.
    HostMidiLogClear();
    RestoreSounds();
    Run(200);
    const std::vector<DWORD> notes = NotesOn();
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes[0] >> 8 & 0xFF, 30u) << "the song starts from its beginning";
    EXPECT_EQ(CurrentMidiObject(), song);
}

TEST_F(SoundObjectsTest, BadObjectHandleIsFatal47) {
    // 1234 was never handed out by the heap, so it names no object.
    EXPECT_FATAL(DoSound({kPlay, 1234}), 255, NumberedReport(kFatalNotAnObject));
}
