// The MIDI player over the null device: songs fill the two buffers in turn as the done
// messages come, the tail plays before a looping song starts again, done messages of an
// earlier song refill nothing, MIDI off refuses quietly, and a device error ends the program.
#include "FatalHook.h"
#include "MidiStreamPlayer.h"
#include "MidiWindow.h"
#include "ShellServices.h"
#include "SmfWriter.h"
#include "WindowsSettings.h"

#include "winapi/HostClock.h"
#include "winapi/HostWindows.h"
#include "winapi/MessageBox.h"
#include "winapi/MessageQueue.h"
#include "winapi/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Plays generated songs through the shared MIDI player on a virtual clock and reads the host's log
// of the events that came out. Done messages reach the player through the callback window, so the
// window is made and set before the player is initialised, and songs advance only while Run moves
// the clock. Song numbers its notes by key, which lets a test spot a lost, repeated or misplaced
// note in the log. The player outlives each test, so TearDown ends it and puts the global enable
// flag back.
class MidiPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        HostResetWindows();
        HostClockSetVirtual(true);
        HostMidiLogClear();
        window = MakeMidiWindow();
        savedEnable = enableMidi;
        enableMidi = 1;
        player.SetCallbackWindow(window);
        player.MidiSetLoop(false);
        player.MidiInit(0);
    }
    void TearDown() override {
        player.MidiTerminate();
        player.SetCallbackWindow(nullptr);
        enableMidi = savedEnable;
        HostResetWindows();
    }
    static void Run(DWORD ms) { RunMidiClock(ms); }
    // A song of n notes (on channel 0, keys counting up), one every 2 stream ticks.
    static std::string Song(int n) {
        SmfWriter w;
        // 30 ticks a quarter at the standard default tempo of 120 quarters a minute make 60 ticks
        // a second, so a note every 2 ticks means 30 notes a second.
        w.division = 30;
        SmfTrackWriter& t = w.AddTrack();
        for (int i = 0; i < n; ++i)
            t.Event(i == 0 ? 0 : 2, 0x90, static_cast<uint8_t>(i % 128), 1);
        t.End();
        return w.Bytes();
    }
    // Hands over a pointer to the string's own bytes, so a caller keeps the song in a variable for
    // as long as it plays.
    int Play(const std::string& song) {
        return player.MidiPlaySong(reinterpret_cast<const uint8_t*>(song.data()), song.size());
    }
    static std::vector<HostMidiEvent> Notes() {
        std::vector<HostMidiEvent> out;
        // Masks out the channel, so note-ons of all 16 channels are kept.
        for (const HostMidiEvent& e : HostMidiLog())
            if ((e.message & 0xF0) == 0x90)
                out.push_back(e);
        return out;
    }

    // The one the window procedure's hook reaches.
    MidiStreamPlayer& player = TheMidiPlayer();
    HWND window = nullptr;
    int savedEnable = 0;
};

} // namespace

TEST_F(MidiPlayerTest, SongOf250EventsFillsTheBuffersInTurn) {
    const std::string song = Song(250);
    ASSERT_EQ(Play(song), 0);
    EXPECT_TRUE(player.MidiIsPlaying());
    Run(20000); // 250 notes 2 ticks apart: about 8.3 s
    const std::vector<HostMidiEvent> notes = Notes();
    ASSERT_EQ(notes.size(), 250u);
    for (size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i].tick, 2 * i) << i;
        // The song is written on channel 0 but comes out on channel 15. The key sits in the second
        // byte and the velocity of 1 in the third; note 130 has key 2.
        EXPECT_EQ(notes[i].message, (0x90u | 15) | (i % 128) << 8 | 1u << 16) << i;
    }
    EXPECT_FALSE(player.MidiIsPlaying()) << "the song ended";
}

TEST_F(MidiPlayerTest, LoopingSongPlaysItsTailAndStartsAgain) {
    const std::string song = Song(150); // buffer 0 full, buffer 1 half: the tail
    player.MidiSetLoop(true);
    ASSERT_EQ(Play(song), 0);
    // One pass takes about 5 s, so 7 s reach well into the second.
    Run(7000);
    const std::vector<HostMidiEvent> notes = Notes();
    ASSERT_GE(notes.size(), 160u);
    for (size_t i = 0; i < 150; ++i)
        EXPECT_EQ(notes[i].message >> 8 & 0xFF, i % 128) << "first pass, note " << i;
    EXPECT_EQ(notes[150].message >> 8 & 0xFF, 0u) << "the song starts again after its tail";
    EXPECT_GE(notes[150].tick, notes[149].tick);
    EXPECT_EQ(notes[151].tick - notes[150].tick, 2u);
    EXPECT_TRUE(player.MidiIsPlaying());
}

TEST_F(MidiPlayerTest, NewSongStopsTheOldStreamAndItsDoneMessagesRefillNothing) {
    const std::string first = Song(300), second = Song(250);
    ASSERT_EQ(Play(first), 0);
    Run(100);
    ASSERT_EQ(Play(second), 0); // the first song's buffers come back done now
    // The second song needs about 8.3 s, so it has ended by then.
    Run(10000);
    const std::vector<HostMidiEvent> notes = Notes();
    // The first song's few notes, then every note of the second exactly once in order.
    size_t startOfSecond = 0;
    // Ticks start at 0 again with the new stream, so the last note at tick 0 opens the second
    // song. Index 0 is left out because it is the first song's own start.
    for (size_t i = 1; i < notes.size(); ++i)
        if (notes[i].tick == 0)
            startOfSecond = i;
    ASSERT_GT(startOfSecond, 0u);
    // A refill caused by the first song's done messages would change this count or the key order
    // below.
    ASSERT_EQ(notes.size() - startOfSecond, 250u);
    for (size_t i = 0; i < 250; ++i)
        EXPECT_EQ(notes[startOfSecond + i].message >> 8 & 0xFF, i % 128) << i;
}

TEST_F(MidiPlayerTest, MidiOffRefusesQuietlyAndBadSongsAreNotStarted) {
    // A separate player is needed because the fixture's was initialised with MIDI on.
    MidiStreamPlayer off;
    enableMidi = 0;
    off.MidiInit(0);
    const std::string song = Song(3);
    EXPECT_EQ(off.MidiPlaySong(reinterpret_cast<const uint8_t*>(song.data()), song.size()), 1);
    EXPECT_FALSE(off.IsOpen());
    // Turned on again so that the next refusal comes from the song's bytes and not from the flag.
    enableMidi = 1;
    EXPECT_EQ(Play("RIFF and no MIDI at all"), 1);
    EXPECT_NE(player.SongProblem().find("not a header"), std::string::npos);
    EXPECT_FALSE(player.MidiIsPlaying());
}

TEST_F(MidiPlayerTest, VolumeByDeviceOrByController) {
    const std::string one = Song(1);
    ASSERT_EQ(Play(one), 0);
    player.ChangeVol(100);
    std::vector<DWORD> controllers;
    for (const HostMidiEvent& e : HostMidiLog())
        if ((e.message & 0xF0) == 0xB0)
            controllers.push_back(e.message);
    ASSERT_EQ(controllers.size(), 16u);
    for (DWORD c = 0; c < 16; ++c)
        EXPECT_EQ(controllers[c], (0xB0 + c) | 7u << 8 | 100u << 16);
    // Initialised with 11 instead of 0, the player sets the volume on the device rather than
    // sending controller 7 to all 16 channels.
    MidiStreamPlayer base;
    base.SetCallbackWindow(window);
    base.MidiInit(11);
    const std::string song = Song(1);
    ASSERT_EQ(base.MidiPlaySong(reinterpret_cast<const uint8_t*>(song.data()), song.size()), 0);
    base.ChangeVol(64);
    // The factor puts volume * 512 into both 16-bit halves, left and right: 64 gives 0x80008000.
    EXPECT_EQ(HostMidiVolume(), 64u * 0x2000200);
    // Stops the stream while the song's bytes still exist.
    base.MidiStopSong();
}

TEST_F(MidiPlayerTest, DeviceErrorShowsTheCallAndEndsWithNonZeroCode) {
    // The answer is queued first because the error brings up a message box during Play.
    HostScriptMessageBoxAnswers({IDOK});
    HostMidiFailNext("midiStreamOut", MIDIERR_NODEVICE);
    const std::string song = Song(5);
    EXPECT_FATAL(Play(song), MidiStreamPlayer::kExitCode,
                 "midiStreamOut: There is no MIDI output device on this system.");
    EXPECT_FALSE(player.IsOpen()) << "the stream was closed";
}

TEST_F(MidiPlayerTest, SuspendAndResumeGoOnWithTheSong) {
    const std::string song = Song(400); // stays in place while it plays
    ASSERT_EQ(Play(song), 0);
    Run(1000);
    player.MidiSuspend();
    EXPECT_FALSE(player.IsOpen());
    Run(1000);
    // Counted after a second of suspension, so the notes added later can only come from the
    // resumed song.
    const size_t before = Notes().size();
    player.MidiResume();
    // 400 notes last about 13.3 s, so this is enough to reach the end.
    Run(20000);
    EXPECT_GT(Notes().size(), before + 100) << "the song went on after the window came back";
    EXPECT_FALSE(player.MidiIsPlaying());
}
