// The synthesizer device of MIDI streams: FluidSynth with a General MIDI sound font. One
// synthesizer serves the process; it is made when the first stream opens on it (loading the
// sound font takes a moment) and kept, so that closing and reopening the stream (the
// window losing and regaining focus) costs nothing. Its sound is mixed into the backend's
// audio output by the output's own thread; FluidSynth takes its own lock, so the events
// can come from the stream's thread meanwhile.
#include "HostInternal.h"
#include "MidiDevice.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#if BELMOR_HAVE_FLUIDSYNTH
#include <fluidsynth.h>

#include <filesystem>
#endif

namespace host {

namespace {

std::mutex gFolderLock;
std::string gFolder = "/usr/share/sounds/sf2";
std::atomic<int> gErrors{0};

} // namespace

void SetSoundFontFolder(const std::string& folder) {
    std::lock_guard<std::mutex> guard(gFolderLock);
    gFolder = folder;
}

int SynthesizerErrors() {
    return gErrors.load();
}

#if !BELMOR_HAVE_FLUIDSYNTH

std::unique_ptr<MidiDevice> OpenSynthesizerDevice(bool, std::string& reason) {
    reason = "the program was built without FluidSynth";
    return nullptr;
}

std::vector<int16_t> RenderSynthesizer(size_t) {
    return {};
}

#else

namespace {

constexpr int kSynthRate = 44100;
constexpr int kRenderFrames = 256;
constexpr int kPercussionChannel = 15; // the percussion channel of base-level synthesizers
constexpr int kDrumBank = 128;
constexpr float kGain = 0.6f;

fluid_settings_t* gSettings = nullptr;

void Check(int result) {
    if (result == FLUID_FAILED)
        gErrors.fetch_add(1);
}

class Synthesizer {
public:
    static Synthesizer* Make(std::string& reason) {
        const std::string font = FindSoundFont();
        if (font.empty()) {
            std::lock_guard<std::mutex> guard(gFolderLock);
            reason = "no General MIDI sound font in " + gFolder;
            return nullptr;
        }
        // Its informational chatter stays off the terminal; errors still show.
        fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
        fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
        fluid_settings_t* settings = new_fluid_settings();
        if (settings == nullptr) {
            reason = "FluidSynth could not start";
            return nullptr;
        }
        fluid_settings_setnum(settings, "synth.sample-rate", kSynthRate);
        fluid_settings_setnum(settings, "synth.gain", kGain);
        fluid_synth_t* synth = new_fluid_synth(settings);
        if (synth == nullptr) {
            delete_fluid_settings(settings);
            reason = "FluidSynth could not start";
            return nullptr;
        }
        if (fluid_synth_sfload(synth, font.c_str(), 1) == FLUID_FAILED) {
            delete_fluid_synth(synth);
            delete_fluid_settings(settings);
            reason = "the sound font " + font + " could not be loaded";
            return nullptr;
        }
        Check(fluid_synth_set_channel_type(synth, kPercussionChannel, CHANNEL_TYPE_DRUM));
        Check(fluid_synth_bank_select(synth, kPercussionChannel, kDrumBank));
        Check(fluid_synth_program_change(synth, kPercussionChannel, 0));
        gSettings = settings; // kept with the synthesizer for the process
        return new Synthesizer(synth);
    }

    void Send(DWORD message) {
        const int status = message & 0xF0;
        const int channel = message & 0x0F;
        const int d1 = (message >> 8) & 0x7F;
        const int d2 = (message >> 16) & 0x7F;
        switch (status) {
        case 0x80:
            fluid_synth_noteoff(mSynth, channel, d1); // fails harmlessly for a silent key
            break;
        case 0x90:
            Check(fluid_synth_noteon(mSynth, channel, d1, d2));
            break;
        case 0xA0:
            Check(fluid_synth_key_pressure(mSynth, channel, d1, d2));
            break;
        case 0xB0:
            Check(fluid_synth_cc(mSynth, channel, d1, d2));
            break;
        case 0xC0:
            Check(fluid_synth_program_change(mSynth, channel, d1));
            break;
        case 0xD0:
            Check(fluid_synth_channel_pressure(mSynth, channel, d1));
            break;
        case 0xE0:
            Check(fluid_synth_pitch_bend(mSynth, channel, d1 | d2 << 7));
            break;
        default:
            break; // system messages have no meaning for the synthesizer
        }
    }
    void SetVolume(DWORD volume) {
        const float left = static_cast<float>(volume & 0xFFFF) / 0xFFFF;
        const float right = static_cast<float>(volume >> 16) / 0xFFFF;
        fluid_synth_set_gain(mSynth, kGain * (left + right) / 2);
    }
    void Silence() { fluid_synth_all_notes_off(mSynth, -1); }

    // Frames of stereo 16-bit output at the synthesizer's rate.
    void Render(int16_t* out, int frames) {
        Check(fluid_synth_write_s16(mSynth, frames, out, 0, 2, out, 1, 2));
    }

    // Mixes the synthesizer into an output buffer of the device's format (the output's
    // thread, which holds the backend's audio lock); nearest-sample rate conversion.
    void Mix(uint8_t* stream, size_t bytes, int rate, int bits, int channels) {
        if (rate <= 0 || (bits != 8 && bits != 16) || (channels != 1 && channels != 2))
            return;
        const size_t frameBytes = static_cast<size_t>(bits / 8 * channels);
        const size_t frames = bytes / frameBytes;
        const double step = static_cast<double>(kSynthRate) / rate;
        for (size_t i = 0; i < frames; ++i) {
            while (mPosition >= kRenderFrames) {
                Render(mBlock, kRenderFrames);
                mPosition -= kRenderFrames;
            }
            const auto at = static_cast<size_t>(mPosition);
            const int left = mBlock[2 * at];
            const int right = mBlock[2 * at + 1];
            mPosition += step;
            uint8_t* f = stream + i * frameBytes;
            if (channels == 1) {
                AddSample(f, bits, (left + right) / 2);
            } else {
                AddSample(f, bits, left);
                AddSample(f + bits / 8, bits, right);
            }
        }
    }

private:
    explicit Synthesizer(fluid_synth_t* synth) : mSynth(synth) {}

    static std::string FindSoundFont() {
        namespace fs = std::filesystem;
        std::string folder;
        {
            std::lock_guard<std::mutex> guard(gFolderLock);
            folder = gFolder;
        }
        std::error_code ec;
        for (const char* name : {"default-GM.sf2", "FluidR3_GM.sf2"}) {
            const fs::path p = fs::path(folder) / name;
            if (fs::is_regular_file(p, ec)) // a link is followed
                return p.string();
        }
        std::vector<std::string> found;
        for (const auto& e : fs::directory_iterator(folder, ec))
            if (e.path().extension() == ".sf2" && fs::is_regular_file(e.path(), ec))
                found.push_back(e.path().string());
        std::sort(found.begin(), found.end());
        return found.empty() ? std::string() : found.front();
    }

    static void AddSample(uint8_t* f, int bits, int value) {
        if (bits == 16) {
            const int mixed = std::clamp(
                static_cast<int>(static_cast<int16_t>(f[0] | f[1] << 8)) + value, -32768, 32767);
            f[0] = static_cast<uint8_t>(mixed & 0xFF);
            f[1] = static_cast<uint8_t>((mixed >> 8) & 0xFF);
        } else {
            f[0] = static_cast<uint8_t>(std::clamp(f[0] + (value >> 8), 0, 255));
        }
    }

    fluid_synth_t* mSynth;
    int16_t mBlock[2 * kRenderFrames] = {};
    double mPosition = kRenderFrames; // the next frame of mBlock to use
};

std::mutex gSynthLock;
Synthesizer* gSynth = nullptr;
bool gMixing = false;

void MixHook(void*, uint8_t* stream, size_t bytes, int rate, int bits, int channels) {
    gSynth->Mix(stream, bytes, rate, bits, channels);
}

class SynthesizerDevice : public MidiDevice {
public:
    explicit SynthesizerDevice(Synthesizer& synth) : mSynth(synth) {}
    void Send(DWORD message) override { mSynth.Send(message); }
    void SetVolume(DWORD volume) override { mSynth.SetVolume(volume); }
    void Silence() override { mSynth.Silence(); }

private:
    Synthesizer& mSynth;
};

} // namespace

std::unique_ptr<MidiDevice> OpenSynthesizerDevice(bool mixIntoOutput, std::string& reason) {
    std::lock_guard<std::mutex> guard(gSynthLock);
    if (gSynth == nullptr)
        gSynth = Synthesizer::Make(reason);
    if (gSynth == nullptr)
        return nullptr;
    if (mixIntoOutput && !gMixing) {
        gMixing = true;
        TheBackend().SetAudioMixer(MixHook, nullptr);
    }
    return std::make_unique<SynthesizerDevice>(*gSynth);
}

std::vector<int16_t> RenderSynthesizer(size_t frames) {
    std::lock_guard<std::mutex> guard(gSynthLock);
    if (gSynth == nullptr || gMixing)
        return {};
    std::vector<int16_t> out(2 * frames);
    gSynth->Render(out.data(), static_cast<int>(frames));
    return out;
}

#endif

} // namespace host
