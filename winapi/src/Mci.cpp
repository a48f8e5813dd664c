// The digital-video device of the command interface. Each open device holds its movie
// (AviReader), its mode and its play range; its position follows the host clock while it
// plays. The devices are serviced whenever a command comes, the message queue is looked
// at, or the virtual clock moves, so a notification is posted as soon as the end is due.
// A device's picture goes to its window through the presenter whenever the frame shown
// changes (on the thread that looks at the message queue or sends commands, never from a
// clock advance); its sound plays from a DirectSound buffer of its own, mixed into the
// same wave output as every other sound.
#include "winapi/Mci.h"

#include "HostInternal.h"
#include "winapi/AviReader.h"
#include "winapi/DirectSound.h"
#include "winapi/HostClock.h"
#include "winapi/HostIo.h"
#include "winapi/HostPath.h"
#include "winapi/MessageQueue.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

namespace {

// Open reads the whole file into memory, so a larger file is refused with MCIERR_INVALID_FILE
// before anything is allocated for it.
constexpr int64_t kMaxFileBytes = 256LL * 1024 * 1024;

enum class Mode { kStopped, kPlaying, kPaused };

// The movie's sound: a static DirectSound buffer holding the whole stream.
class MovieSound {
public:
    MovieSound() = default;
    // The object owns mDevice, so a copy would release the same device twice.
    MovieSound(const MovieSound&) = delete;
    MovieSound& operator=(const MovieSound&) = delete;
    ~MovieSound() { Release(); }

    // Makes the buffer; without a sound device or a sound stream the movie stays silent.
    void Load(const AviReader& movie) {
        if (!movie.HasSound())
            return;
        const std::vector<uint8_t> bytes = movie.SoundBytes();
        WAVEFORMATEX f{};
        f.wFormatTag = WAVE_FORMAT_PCM;
        f.nChannels = static_cast<WORD>(movie.SoundChannels());
        f.nSamplesPerSec = static_cast<DWORD>(movie.SoundRate());
        f.wBitsPerSample = static_cast<WORD>(movie.SoundBits());
        f.nBlockAlign = static_cast<WORD>(f.nChannels * f.wBitsPerSample / 8);
        f.nAvgBytesPerSec = f.nSamplesPerSec * f.nBlockAlign;
        // A trailing partial block is cut off: with 16-bit stereo the block is 4 bytes, so 10
        // bytes of sound become 8.
        const size_t size = bytes.size() / f.nBlockAlign * f.nBlockAlign;
        // Leaving here keeps mBuffer null, which Start and Stop take to mean a silent movie.
        if (size < DSBSIZE_MIN || size > DSBSIZE_MAX ||
            DirectSoundCreate(nullptr, &mDevice, nullptr) != DS_OK)
            return;
        const DSBUFFERDESC desc{sizeof(DSBUFFERDESC), DSBCAPS_STATIC | DSBCAPS_LOCSOFTWARE,
                                static_cast<DWORD>(size), 0, &f};
        void* part = nullptr;
        DWORD partBytes = 0;
        // The steps depend on each other in this order. A failure after the device exists goes
        // through Release, so that Start does not find a buffer that was never filled.
        if (mDevice->SetCooperativeLevel(nullptr, DSSCL_NORMAL) != DS_OK ||
            mDevice->CreateSoundBuffer(&desc, &mBuffer, nullptr) != DS_OK ||
            mBuffer->Lock(0, 0, &part, &partBytes, nullptr, nullptr, DSBLOCK_ENTIREBUFFER) !=
                DS_OK) {
            Release();
            return;
        }
        std::memcpy(part, bytes.data(), std::min<size_t>(partBytes, size));
        mBuffer->Unlock(part, partBytes, nullptr, 0);
        mByteRate = f.nAvgBytesPerSec;
        mBlock = f.nBlockAlign;
        mSize = size;
    }
    // Plays from the sound that goes with the start of frame n.
    void Start(int32_t frame, uint32_t frameMicroseconds) {
        if (mBuffer == nullptr)
            return;
        // Turns the frame's start time into a byte offset, rounded down to a whole block so that
        // playing does not begin inside a sample. With 33333 microseconds a frame, 44100 bytes a
        // second and 2-byte blocks, frame 1 gives 1469 and then 1468. The product is 64-bit
        // because it is formed before the division.
        const uint64_t at = static_cast<uint64_t>(frame) * frameMicroseconds * mByteRate / 1000000 /
                            mBlock * mBlock;
        // Stopping comes before the range test, so a start beyond the end of the sound also
        // silences what was playing before.
        mBuffer->Stop();
        if (at >= mSize)
            return;
        mBuffer->SetCurrentPosition(static_cast<DWORD>(at));
        // Without the looping flag the buffer plays once and falls silent at its own end, even if
        // the picture runs on.
        mBuffer->Play(0, 0, 0);
    }
    void Stop() {
        if (mBuffer != nullptr)
            mBuffer->Stop();
    }

private:
    void Release() {
        // Releasing the device object releases its buffer.
        if (mDevice != nullptr)
            mDevice->Release();
        // Clearing both pointers lets the destructor run after a failed Load without releasing the
        // device again.
        mDevice = nullptr;
        mBuffer = nullptr;
    }

    IDirectSound* mDevice = nullptr;
    IDirectSoundBuffer* mBuffer = nullptr;
    uint64_t mByteRate = 0;
    uint64_t mBlock = 1;
    size_t mSize = 0;
};

// One open movie. Frames count from 0 and both ends of the play range are inclusive. While the
// mode is kPlaying, Service works out position from startMs and startFrame; in the other modes
// position stays where the last command or service left it.
struct Device {
    UINT id = 0;
    std::string alias;
    AviReader movie;
    Mode mode = Mode::kStopped;
    int32_t position = 0; // the frame shown
    int32_t from = 0;
    int32_t to = 0; // the last frame the play shows
    // The clock reading at which startFrame was due. Play and resume set the two together, because
    // the current frame is worked out from the pair.
    DWORD startMs = 0;
    int32_t startFrame = 0;
    // The window that gets MM_MCINOTIFY when the play reaches its end, or null. Stop, seek and cue
    // clear it without posting, and a new play replaces it.
    HWND notify = nullptr;
    RECT destination{};      // in the window's pixels; the source size at 0, 0 until put
    HWND window = nullptr;   // null: the device's own window over the game window
    bool shown = false;      // placed, given a window or played: the picture is on view
    // No frame has the number -1, so the first Present of a device on view counts as a change.
    int32_t presented = -1;  // the frame the window shows
    bool presentDue = false; // the window or the destination changed
    MovieSound sound;
};

struct Mci {
    // Recursive because mciSendStringA holds it while it calls ServiceAll, which takes it again on
    // the same thread.
    std::recursive_mutex lock;
    std::map<std::string, std::unique_ptr<Device>> devices; // by lower-case alias
    UINT nextId = 1;
    std::vector<std::string> log;
    // Negative until the first successful open registers ClockMoved. HostMciReset leaves it alone,
    // so the hook is not registered a second time.
    int clockHook = -1;
    HostMciPresenter presenter = nullptr;
};

Mci& TheMci() {
    static Mci& mci = *new Mci(); // lives until the process ends
    return mci;
}

std::string Lower(std::string s) {
    for (char& c : s)
        c = HostLowerAscii(c);
    return s;
}

// The words of a command; a quoted word keeps its blanks. False for an open quote.
bool Split(const std::string& text, std::vector<std::string>& words) {
    // For example, open "my film.avi" alias a gives the four words open, my film.avi, alias and a.
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\t') {
            ++i;
            continue;
        }
        if (text[i] == '"') {
            const size_t close = text.find('"', i + 1);
            if (close == std::string::npos)
                return false;
            words.push_back(text.substr(i + 1, close - i - 1));
            // The closing quote ends the word even with no blank after it, so "a"b gives two
            // words. An empty pair of quotes gives an empty word.
            i = close + 1;
            continue;
        }
        // Only a blank or a tab ends an unquoted word; a quote in the middle of it is an ordinary
        // character.
        const size_t end = text.find_first_of(" \t", i);
        words.push_back(text.substr(i, end == std::string::npos ? std::string::npos : end - i));
        i = end == std::string::npos ? text.size() : end;
    }
    return true;
}

// Accepts a decimal number that fills the whole word. On failure out keeps its value, which lets
// callers preset a default.
bool Number(const std::string& word, int64_t& out) {
    if (word.empty())
        return false;
    char* end = nullptr;
    // strtoll reports overflow only through errno and does not clear it on success, so an old
    // value would otherwise look like a failure.
    errno = 0;
    const long long v = std::strtoll(word.c_str(), &end, 10);
    // A character left over, as in 12x, makes the word no number.
    if (*end != 0 || errno != 0)
        return false;
    out = v;
    return true;
}

// Cuts the answer to fit and always ends it with a zero: "stopped" with a length of 4 becomes
// "sto". A null or zero-length buffer receives nothing, and the command still succeeds.
MCIERROR Reply(const std::string& text, LPSTR out, UINT length) {
    if (out != nullptr && length > 0) {
        const size_t n = std::min<size_t>(text.size(), length - 1);
        std::memcpy(out, text.data(), n);
        out[n] = 0;
    }
    return 0;
}

// The frame a playing device shows now; a play that reached its end stops there.
void Service(Device& d) {
    if (d.mode != Mode::kPlaying)
        return;
    // Unsigned subtraction stays right when the millisecond clock wraps: a start at 0xFFFFFFF0
    // read at 0x10 gives 32.
    const DWORD elapsed = timeGetTime() - d.startMs;
    // Counting from the start of the play rather than from the last service keeps rounding from
    // adding up. At 66667 microseconds a frame, 200 ms give 200000 / 66667 = 2, so a play begun at
    // frame 10 shows frame 12. Late services pass over frames instead of slowing the movie.
    const int64_t frames = int64_t{elapsed} * 1000 / d.movie.FrameMicroseconds();
    const int64_t at = d.startFrame + frames;
    // The last frame keeps its full time: frames 0 to 4 at 100 ms each end at 500 ms, not at 400.
    if (at >= d.to + 1) {
        d.position = d.to;
        d.mode = Mode::kStopped;
        d.sound.Stop();
        d.movie.ShowFrame(d.position);
        if (d.notify != nullptr) {
            PostMessageA(d.notify, MM_MCINOTIFY, MCI_NOTIFY_SUCCESSFUL, static_cast<LPARAM>(d.id));
            // Cleared after posting, so one play posts at most one notification.
            d.notify = nullptr;
        }
        return;
    }
    d.position = static_cast<int32_t>(at);
    d.movie.ShowFrame(d.position);
}

// Puts the frame shown into the device's window when it changed.
void Present(Device& d) {
    // Runs with the device lock held, and so does the presenter it calls. presentDue forces a
    // delivery even when the frame is the same, since a new window or destination needs the
    // picture again.
    HostMciPresenter presenter = TheMci().presenter;
    if (presenter == nullptr || !d.shown ||
        (!d.presentDue && d.presented == d.movie.CurrentFrame()))
        return;
    d.presentDue = false;
    d.presented = d.movie.CurrentFrame();
    presenter(d.window, d.destination, d.movie.Picture().data(), d.movie.Width(), d.movie.Height());
}

// Brings each device up to the present time, which may stop it and post its notification. The
// caller says whether pictures may also be delivered on this thread.
void ServiceAll(bool present) {
    Mci& m = TheMci();
    std::lock_guard<std::recursive_mutex> hold(m.lock);
    for (auto& [alias, device] : m.devices) {
        Service(*device);
        if (present)
            Present(*device);
    }
}

// The amount of the advance is not needed, because Service reads the clock itself.
void ClockMoved(void*, DWORD) {
    ServiceAll(false);
}

// The parsed command: its verb, the device and the words after the alias.
struct Command {
    std::string verb;
    // The words wait and notify are taken out and kept as the flags below.
    std::vector<std::string> words; // lower-case, after the device name
    bool wait = false;
    bool notify = false;
};

// Works on the raw words, not on a Command, because the file name must keep its case. The device
// joins the map only after its movie has opened, so a failed open leaves the set of devices as it
// was.
MCIERROR Open(const std::vector<std::string>& raw, HWND callback) {
    // open <file> [type avivideo] alias <alias> [wait|notify]
    if (raw.size() < 2)
        return MCIERR_MISSING_PARAMETER;
    const std::string file = raw[1];
    std::string alias;
    for (size_t i = 2; i < raw.size(); ++i) {
        const std::string w = Lower(raw[i]);
        // These words are accepted and have no effect on an open.
        if (w == "wait" || w == "notify" || w == "shareable") {
            continue;
        } else if ((w == "alias" || w == "type") && i + 1 < raw.size()) {
            if (w == "alias")
                alias = Lower(raw[i + 1]);
            else if (Lower(raw[i + 1]) != "avivideo")
                return MCIERR_INVALID_DEVICE_NAME;
            ++i;
        } else {
            return MCIERR_UNRECOGNIZED_KEYWORD;
        }
    }
    // Without an alias, the lower-case file name is the name later commands must use.
    if (alias.empty())
        alias = Lower(file);
    Mci& m = TheMci();
    // Tested before the file is touched, so a duplicate costs no reading and the open device keeps
    // its state.
    if (m.devices.count(alias) != 0)
        return MCIERR_DUPLICATE_ALIAS;
    std::string path;
    if (!HostResolvePath(file, path))
        return MCIERR_FILE_NOT_FOUND;
    const int fd = HostOpen(path.c_str(), kHostOpenRead, 0);
    if (fd < 0)
        return MCIERR_FILE_NOT_FOUND;
    const int64_t size = HostFileSize(fd);
    std::vector<uint8_t> bytes;
    // An empty file, one over the limit and a short read all leave bytes empty. They share the
    // MCIERR_INVALID_FILE answer below, given once the file has been closed.
    if (size > 0 && size <= kMaxFileBytes) {
        bytes.resize(static_cast<size_t>(size));
        if (HostReadAllAt(fd, bytes.data(), bytes.size(), 0) != size)
            bytes.clear();
    }
    HostClose(fd);
    auto device = std::make_unique<Device>();
    std::string error;
    if (bytes.empty() || !device->movie.Open(std::move(bytes), error))
        return MCIERR_INVALID_FILE;
    // Taken only after the movie opened, so failed opens use up no identifiers.
    device->id = m.nextId++;
    device->alias = alias;
    device->movie.ShowFrame(0);
    device->to = device->movie.FrameCount() - 1;
    device->destination = RECT{0, 0, device->movie.Width(), device->movie.Height()};
    device->sound.Load(device->movie);
    // Registered once for all devices; the hook stays when they are closed and then finds an empty
    // map.
    if (m.clockHook < 0)
        m.clockHook = HostClockAddAdvanceHook(ClockMoved, nullptr);
    (void)callback;
    m.devices[alias] = std::move(device);
    return 0;
}

// A whole number word at words[i].
bool NumberAt(const std::vector<std::string>& words, size_t i, int64_t& out) {
    // The length test comes first, so a command that ends after "from" gets MCIERR_BAD_INTEGER
    // instead of a read past the words.
    return i < words.size() && Number(words[i], out);
}

// Parses all the words and checks the range before it changes the device, so a refused command
// leaves a running play undisturbed.
MCIERROR Play(Device& d, const Command& c, HWND callback) {
    int64_t from = 0, to = d.movie.FrameCount() - 1;
    bool hasFrom = false;
    for (size_t i = 0; i < c.words.size(); ++i) {
        if (c.words[i] == "from") {
            if (!NumberAt(c.words, ++i, from))
                return MCIERR_BAD_INTEGER;
            hasFrom = true;
        } else if (c.words[i] == "to") {
            if (!NumberAt(c.words, ++i, to))
                return MCIERR_BAD_INTEGER;
        } else {
            return MCIERR_UNRECOGNIZED_KEYWORD;
        }
    }
    // A device stopped on the last frame starts over; otherwise the play goes on from the current
    // position. In a 100-frame movie, stopped at 99 plays from 0, stopped at 40 plays from 40, and
    // paused at 99 plays frame 99 alone.
    if (!hasFrom)
        from = d.mode == Mode::kStopped && d.position >= d.movie.FrameCount() - 1 ? 0 : d.position;
    // "to" may equal "from", which shows that single frame for one frame's time.
    if (from < 0 || from >= d.movie.FrameCount() || to < from || to >= d.movie.FrameCount())
        return MCIERR_OUTOFRANGE;
    d.from = static_cast<int32_t>(from);
    d.to = static_cast<int32_t>(to);
    d.position = d.from;
    d.startFrame = d.from;
    // Reset together with startFrame; an old start time would make the next Service jump ahead.
    d.startMs = timeGetTime();
    d.mode = Mode::kPlaying;
    d.movie.ShowFrame(d.position);
    d.sound.Start(d.position, d.movie.FrameMicroseconds());
    // A notification still pending from an earlier play is replaced without a message.
    d.notify = c.notify ? callback : nullptr;
    d.shown = true;
    d.presentDue = true;
    Present(d);
    if (c.wait) {
        // The whole play passes before the answer.
        while (d.mode == Mode::kPlaying) {
            // mciSendStringA still holds the device lock here, so commands from other threads wait
            // until the play ends. A requested notification is already in the queue when the call
            // returns.
            Sleep(10);
            Service(d);
            Present(d);
        }
    }
    return 0;
}

// The position and mode are current because mciSendStringA services the devices just before it
// runs the command.
MCIERROR Status(Device& d, const Command& c, LPSTR out, UINT length) {
    const std::vector<std::string>& w = c.words;
    if (w.size() == 1 && w[0] == "length")
        return Reply(std::to_string(d.movie.FrameCount()), out, length);
    if (w.size() == 1 && w[0] == "position")
        return Reply(std::to_string(d.position), out, length);
    // A fixed answer: frames passed over between two services are not counted.
    if (w.size() == 2 && w[0] == "frames" && w[1] == "skipped")
        return Reply("0", out, length);
    if (w.size() == 1 && w[0] == "mode")
        return Reply(d.mode == Mode::kPlaying  ? "playing"
                     : d.mode == Mode::kPaused ? "paused"
                                               : "stopped",
                     out, length);
    return MCIERR_UNRECOGNIZED_KEYWORD;
}

// Verbs that take words of their own are handled first. The common test further down then refuses
// extra words for the simple verbs, so an unknown verb gets MCIERR_UNRECOGNIZED_KEYWORD with words
// and MCIERR_UNRECOGNIZED_COMMAND without.
MCIERROR OnDevice(Device& d, const Command& c, LPSTR out, UINT length, HWND callback) {
    const std::vector<std::string>& w = c.words;
    int64_t n = 0;
    if (c.verb == "play")
        return Play(d, c, callback);
    if (c.verb == "status")
        return Status(d, c, out, length);
    if (c.verb == "where") {
        if (w.size() == 2 && w[0] == "source" && w[1] == "max")
            return Reply("0 0 " + std::to_string(d.movie.Width()) + " " +
                             std::to_string(d.movie.Height()),
                         out, length);
        return MCIERR_UNRECOGNIZED_KEYWORD;
    }
    if (c.verb == "put") {
        int64_t v[4] = {};
        if (w.size() != 6 || w[0] != "destination" || w[1] != "at")
            return MCIERR_UNRECOGNIZED_KEYWORD;
        // All four numbers are read before the destination changes, so a bad one leaves the old
        // rectangle in place.
        for (int i = 0; i < 4; ++i)
            if (!NumberAt(w, 2 + static_cast<size_t>(i), v[i]))
                return MCIERR_BAD_INTEGER;
        // The command gives a corner and a size, the RECT holds two corners: 10 20 320 240 becomes
        // 10, 20, 330, 260.
        d.destination = RECT{static_cast<LONG>(v[0]), static_cast<LONG>(v[1]),
                             static_cast<LONG>(v[0] + v[2]), static_cast<LONG>(v[1] + v[3])};
        d.shown = true;
        d.presentDue = true;
        Present(d);
        return 0;
    }
    if (c.verb == "window") {
        if (w.size() != 2 || w[0] != "handle" || !NumberAt(w, 1, n))
            return MCIERR_UNRECOGNIZED_KEYWORD;
        // The handle arrives as a decimal number, and 0 selects the device's own window again.
        d.window = reinterpret_cast<HWND>(static_cast<uintptr_t>(n));
        d.shown = true;
        d.presentDue = true;
        Present(d);
        return 0;
    }
    if (c.verb == "setvideo") {
        // setvideo <alias> palette handle to [n]
        if (w.size() < 3 || w[0] != "palette" || w[1] != "handle" || w[2] != "to" || w.size() > 4 ||
            (w.size() == 4 && !NumberAt(w, 3, n)))
            return MCIERR_UNRECOGNIZED_KEYWORD;
        return 0;
    }
    if (!w.empty() && c.verb != "cue" && c.verb != "seek")
        return MCIERR_UNRECOGNIZED_KEYWORD;
    if (c.verb == "stop") {
        // The position stays, so a later play without "from" goes on from here unless this is the
        // last frame.
        d.mode = Mode::kStopped;
        d.notify = nullptr;
        d.sound.Stop();
        return 0;
    }
    if (c.verb == "pause") {
        // A stopped device stays stopped. The notification is kept, so a play that is resumed
        // still posts it at its end.
        if (d.mode == Mode::kPlaying)
            d.mode = Mode::kPaused;
        d.sound.Stop();
        return 0;
    }
    if (c.verb == "resume") {
        if (d.mode == Mode::kPaused) {
            d.mode = Mode::kPlaying;
            // Starts the clock afresh from the frame paused on, so the time spent paused does not
            // count: after five seconds paused at frame 30, the play goes on from 30. The end of
            // the range is unchanged.
            d.startFrame = d.position;
            d.startMs = timeGetTime();
            d.sound.Start(d.position, d.movie.FrameMicroseconds());
        }
        return 0;
    }
    if (c.verb == "cue" || c.verb == "seek") {
        // cue <alias> output to <n>; seek <alias> to <n>
        size_t at = 0;
        // cue has the extra word "output", so "to" sits at index 1 in "output to 5" and at index 0
        // in "to 5".
        if (c.verb == "cue") {
            if (w.empty() || w[0] != "output")
                return MCIERR_UNRECOGNIZED_KEYWORD;
            at = 1;
        }
        if (w.size() != at + 2 || w[at] != "to")
            return MCIERR_UNRECOGNIZED_KEYWORD;
        if (!NumberAt(w, at + 1, n))
            return MCIERR_BAD_INTEGER;
        if (n < 0 || n >= d.movie.FrameCount())
            return MCIERR_OUTOFRANGE;
        // After a cue the device can be resumed; after a seek it needs a play.
        d.mode = c.verb == "seek" ? Mode::kStopped : Mode::kPaused;
        d.notify = nullptr;
        d.sound.Stop();
        d.position = static_cast<int32_t>(n);
        d.movie.ShowFrame(d.position);
        Present(d);
        return 0;
    }
    return MCIERR_UNRECOGNIZED_COMMAND;
}

} // namespace

namespace host {
// PeekMessageA and GetMessageA call this on each look at the queue, which keeps pictures and end
// notifications coming while the program sends no commands.
void ServiceMciDevices() {
    ServiceAll(true);
}
} // namespace host

MCIERROR mciSendStringA(LPCSTR command, LPSTR returnString, UINT returnLength, HWND callback) {
    // Emptied first, so a command that fails or has no answer leaves an empty string rather than
    // old text.
    if (returnString != nullptr && returnLength > 0)
        returnString[0] = 0;
    if (command == nullptr)
        return MCIERR_MISSING_PARAMETER;
    Mci& m = TheMci();
    std::lock_guard<std::recursive_mutex> hold(m.lock);
    // Logged before parsing, so refused commands appear too. The log grows until HostMciClearLog
    // or HostMciReset empties it.
    m.log.push_back(command);
    // Must come before the command runs: a play whose end has passed posts its notification now,
    // before a stop or close could drop it, and status then sees the current frame.
    ServiceAll(true);
    std::vector<std::string> raw;
    if (!Split(command, raw))
        return MCIERR_NO_CLOSING_QUOTE;
    if (raw.empty())
        return MCIERR_UNRECOGNIZED_COMMAND;
    Command c;
    c.verb = Lower(raw[0]);
    if (c.verb == "open")
        return Open(raw, callback);
    if (raw.size() < 2)
        return MCIERR_MISSING_PARAMETER;
    const std::string alias = Lower(raw[1]);
    // wait and notify may stand anywhere after the alias. Only Play acts on them.
    for (size_t i = 2; i < raw.size(); ++i) {
        const std::string w = Lower(raw[i]);
        if (w == "wait")
            c.wait = true;
        else if (w == "notify")
            c.notify = true;
        else
            c.words.push_back(w);
    }
    auto it = m.devices.find(alias);
    if (it == m.devices.end())
        return MCIERR_INVALID_DEVICE_NAME;
    if (c.verb == "close") {
        if (!c.words.empty())
            return MCIERR_UNRECOGNIZED_KEYWORD;
        // Destroys the Device, and with it the sound buffer. A pending notification goes without a
        // message.
        m.devices.erase(it);
        return 0;
    }
    return OnDevice(*it->second, c, returnString, returnLength, callback);
}

BOOL mciGetErrorStringA(MCIERROR error, LPSTR text, UINT length) {
    const char* s = nullptr;
    switch (error) {
    case MCIERR_INVALID_DEVICE_ID:
        s = "The device identifier names no open device.";
        break;
    case MCIERR_UNRECOGNIZED_KEYWORD:
        s = "The command holds a word the device does not know.";
        break;
    case MCIERR_UNRECOGNIZED_COMMAND:
        s = "The device does not know the command.";
        break;
    case MCIERR_INVALID_DEVICE_NAME:
        s = "No device is open under that name.";
        break;
    case MCIERR_MISSING_PARAMETER:
        s = "The command needs a parameter that was not given.";
        break;
    case MCIERR_FILE_NOT_FOUND:
        s = "The file was not found.";
        break;
    case MCIERR_BAD_INTEGER:
        s = "A number in the command is not a whole number.";
        break;
    case MCIERR_OUTOFRANGE:
        s = "A value in the command lies outside the movie.";
        break;
    case MCIERR_DUPLICATE_ALIAS:
        s = "A device is already open under that alias.";
        break;
    case MCIERR_NO_CLOSING_QUOTE:
        s = "A quoted name in the command has no closing quote.";
        break;
    case MCIERR_INVALID_FILE:
        s = "The file cannot be played: it is damaged, or its video is neither uncompressed "
            "nor 8-bit run-length, or its sound is not PCM.";
        break;
    default:
        break;
    }
    // An unknown code still gets a text, and FALSE tells the caller that it was unknown. A long
    // text is cut to fit and ended with a zero.
    if (text != nullptr && length > 0) {
        const std::string t = s != nullptr ? s : "Unknown error.";
        const size_t n = std::min<size_t>(t.size(), length - 1);
        std::memcpy(text, t.data(), n);
        text[n] = 0;
    }
    return s != nullptr ? TRUE : FALSE;
}

std::vector<std::string> HostMciLog() {
    Mci& m = TheMci();
    std::lock_guard<std::recursive_mutex> hold(m.lock);
    return m.log;
}

void HostMciClearLog() {
    Mci& m = TheMci();
    std::lock_guard<std::recursive_mutex> hold(m.lock);
    m.log.clear();
}

// Does not service the device, so the picture is that of the last service or command. An unknown
// alias gives an empty picture and leaves width and height as they were.
std::vector<uint32_t> HostMciPicture(const std::string& alias, int* width, int* height) {
    Mci& m = TheMci();
    std::lock_guard<std::recursive_mutex> hold(m.lock);
    auto it = m.devices.find(Lower(alias));
    if (it == m.devices.end())
        return {};
    if (width != nullptr)
        *width = it->second->movie.Width();
    if (height != nullptr)
        *height = it->second->movie.Height();
    return it->second->movie.Picture();
}

void HostMciSetPresenter(HostMciPresenter presenter) {
    Mci& m = TheMci();
    std::lock_guard<std::recursive_mutex> hold(m.lock);
    m.presenter = presenter;
}

// Closes the devices without posting their notifications. The presenter and the clock hook stay.
void HostMciReset() {
    Mci& m = TheMci();
    std::lock_guard<std::recursive_mutex> hold(m.lock);
    m.devices.clear();
    m.log.clear();
    m.nextId = 1;
}
