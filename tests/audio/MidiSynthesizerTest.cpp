// MIDI through the software synthesizer (FluidSynth with the system's General MIDI sound
// font): a song of our writer, and a Standard MIDI File made by another program when one
// that writes them is installed, play without a synthesizer error and make sound.
#include "MidiStreamPlayer.h"
#include "MidiWindow.h"
#include "Sandbox.h"
#include "ShellServices.h"
#include "SmfWriter.h"
#include "WindowsSettings.h"

#include "winapi/HostClock.h"
#include "winapi/HostWindows.h"
#include "winapi/MessageQueue.h"
#include "winapi/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The first program of the list found on the PATH, or "".
std::string FindProgram(std::initializer_list<const char*> names) {
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "";
    // The names are in order of preference: each one is looked for in the whole PATH before the
    // next is tried.
    for (const char* name : names) {
        size_t from = 0;
        // The bound is <= so that an empty last entry is still tried. For "/a:/b" (5 characters)
        // from goes 0, 3, 6, and 6 ends the loop. An empty entry, or an empty PATH, leaves the
        // bare name, which is looked up in the current directory.
        while (from <= dirs.size()) {
            const size_t to = std::min(dirs.find(':', from), dirs.size());
            const std::filesystem::path p =
                std::filesystem::path(dirs.substr(from, to - from)) / name;
            // With the error code a missing or unreadable directory counts as no match instead of
            // throwing.
            std::error_code ec;
            if (std::filesystem::is_regular_file(p, ec))
                return p.string();
            from = to + 1;
        }
    }
    return "";
}

class MidiSynthesizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        HostResetWindows();
        HostClockSetVirtual(true);
        HostMidiUseSynthesizer(true);
        // enableMidi is a global that outlives the test, so TearDown puts the old value back.
        mSavedEnable = enableMidi;
        enableMidi = 1;
        TheMidiPlayer().SetCallbackWindow(MakeMidiWindow());
        TheMidiPlayer().MidiSetLoop(false);
        TheMidiPlayer().MidiInit(0);
    }
    void TearDown() override {
        TheMidiPlayer().MidiTerminate();
        TheMidiPlayer().SetCallbackWindow(nullptr);
        HostMidiUseSynthesizer(false);
        enableMidi = mSavedEnable;
        HostResetWindows();
    }
    // Plays the song for the time, rendering the synthesizer as it goes; the loudest sample.
    int PlayAndListen(const std::string& song, DWORD ms) {
        // The error count runs on between songs, so only its growth during this song is judged.
        const int errors = HostMidiSynthesizerErrors();
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void. A refused song
        // is reported and the loop below still runs.
        EXPECT_EQ(TheMidiPlayer().MidiPlaySong(reinterpret_cast<const uint8_t*>(song.data()),
                                               song.size()),
                  0)
            << TheMidiPlayer().SongProblem();
        int loudest = 0;
        // Clock and rendering advance in turn, one block for each 20 ms: 2500 ms makes 125 blocks.
        // A time that is no multiple of 20 is rounded up to the next one.
        for (DWORD t = 0; t < ms; t += 20) {
            RunMidiClock(20, 20);
            for (int16_t s : HostMidiRenderSynthesizer(882))
                loudest = std::max(loudest, std::abs(static_cast<int>(s)));
        }
        EXPECT_EQ(HostMidiSynthesizerErrors(), errors);
        return loudest;
    }
    // Ask this only after PlayAndListen, since before the first song there is no opened device to
    // give a reason.
    bool Silent() {
        // The device opens on the first song; a silent one says why.
        return !HostMidiSilentReason().empty();
    }

    int mSavedEnable = 0;
};

} // namespace

TEST_F(MidiSynthesizerTest, OurSongPlaysThroughTheSynthesizer) {
    SmfWriter w;
    w.division = 96;
    SmfTrackWriter& t = w.AddTrack();
    t.Tempo(0, 500000).Event(0, 0xC0, 0);
    // Each note lasts 96 ticks, a quarter note at division 96, so 0.5 s at tempo 500000. The four
    // notes take 2 s, and the 2500 ms listened to leave half a second for the song to end before
    // MidiIsPlaying is checked.
    for (uint8_t k : {60, 64, 67, 72})
        t.NoteOn(0, 0, k, 110).NoteOff(96, 0, k);
    t.End();
    const int loudest = PlayAndListen(w.Bytes(), 2500);
    if (Silent())
        GTEST_SKIP() << "no synthesizer: " << HostMidiSilentReason();
    EXPECT_GT(loudest, 500) << "the notes are heard";
    EXPECT_FALSE(TheMidiPlayer().MidiIsPlaying());
}

TEST_F(MidiSynthesizerTest, SongMadeByAnotherProgramPlays) {
    // abc2midi (package abcmidi) or csvmidi (package midicsv) write Standard MIDI Files.
    const std::string abc2midi = FindProgram({"abc2midi"});
    const std::string csvmidi = FindProgram({"csvmidi"});
    if (abc2midi.empty() && csvmidi.empty())
        GTEST_SKIP() << "no program that writes Standard MIDI Files is installed (abc2midi of "
                        "abcmidi, csvmidi of midicsv)";
    Sandbox box;
    const std::filesystem::path dir = box.InstallDir();
    const std::filesystem::path mid = dir / "foreign.mid";
    std::string command;
    // With both programs installed abc2midi is the one used.
    if (!abc2midi.empty()) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the command runs. The tune is 16 eighths of 0.25 s, 4 s in all, inside the
        // 6000 ms played below.
        std::ofstream(dir / "tune.abc") << "X:1\nT:Scale\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\n"
                                           "CDEF GABc|c2B2 A2G2|\n";
        command = abc2midi + " '" + (dir / "tune.abc").string() + "' -o '" + mid.string() +
                  "' > /dev/null 2>&1";
    } else {
        // Track 1 holds only the tempo and track 2 the notes: 960 ticks at division 480 are two
        // quarter notes, 1 s.
        std::ofstream(dir / "tune.csv")
            << "0, 0, Header, 1, 2, 480\n1, 0, Start_track\n1, 0, Tempo, 500000\n1, 0, End_track\n"
               "2, 0, Start_track\n2, 0, Program_c, 0, 0\n2, 0, Note_on_c, 0, 60, 100\n"
               "2, 480, Note_off_c, 0, 60, 0\n2, 480, Note_on_c, 0, 64, 100\n"
               "2, 960, Note_off_c, 0, 64, 0\n2, 960, End_track\n0, 0, End_of_file\n";
        command = csvmidi + " '" + (dir / "tune.csv").string() + "' '" + mid.string() +
                  "' > /dev/null 2>&1";
    }
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(mid, std::ios::binary);
    // The parentheses around the first iterator keep the line from being read as a function
    // declaration.
    const std::string song((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 14 bytes are the header chunk alone (8 of chunk head, 6 of data), so a file with a track
    // must be longer.
    ASSERT_GT(song.size(), 14u);
    const int loudest = PlayAndListen(song, 6000);
    if (Silent())
        GTEST_SKIP() << "no synthesizer: " << HostMidiSilentReason();
    EXPECT_GT(loudest, 500);
}
