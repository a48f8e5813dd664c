// The SDL2 backend: game windows become SDL windows; SDL events become the window
// messages the system would queue (mouse, keys with their scan codes, focus, minimise,
// restore, close, exposure); cursors, capture, message boxes, dialogs and the wave
// device probe go through SDL. SDL is only called on the main thread (the thread that
// chose the backend); other threads post messages and wake the main thread's wait.
#include "HostInternal.h"

#ifndef BELMOR_HAVE_SDL2
// Without SDL2 in the build there is no backend, so the caller must be ready for null.
host::Backend* host::MakeSdlBackend() {
    return nullptr;
}
#else

#include "winapi/Cursor.h"
#include "winapi/Dialog.h"
#include "winapi/KeyCodes.h"
#include "winapi/Keyboard.h"
#include "winapi/MessageBox.h"
#include "winapi/MessageQueue.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

using namespace host;

namespace {

// Native handles travel as void pointers: an SDL_Window for windows and an SDL_Cursor for cursors.
// Window and cursor calls made on another thread return without effect. mLock guards the window
// map and mAudioLock the audio state shared with SDL's audio thread; no method holds both.
class SdlBackend : public Backend {
public:
    // Takes the constructing thread as the main thread. If SDL does not start, the object stays
    // usable but not ready, and DisplayReady passes on the reason.
    SdlBackend() : mMainThread(std::this_thread::get_id()) {
        // Both hints are set before SDL_Init so that they hold from the start. SDL then leaves the
        // interrupt and terminate signals alone, and a fullscreen window is not minimised when it
        // loses focus.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            mInitError = SDL_GetError();
            return;
        }
        mReady = true;
        // A number reserved by SDL, so the wake event cannot be mistaken for another kind of
        // event.
        mWakeEvent = SDL_RegisterEvents(1);
        mArrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
        // Takes over the lock keys as they stand now, since a key pressed before the start sends
        // no event here.
        HostKeyboardSetKey(VK_NUMLOCK, false, (SDL_GetModState() & KMOD_NUM) != 0);
        HostKeyboardSetKey(VK_CAPITAL, false, (SDL_GetModState() & KMOD_CAPS) != 0);
    }

    bool IsSdl() const override { return true; }
    bool DisplayReady(std::string& reason) const override {
        reason = mInitError;
        return mReady;
    }
    bool OnMainThread() const override { return std::this_thread::get_id() == mMainThread; }

    // Falls back to 640 by 480 when video is not ready or SDL cannot tell the desktop mode.
    void ScreenSize(int& width, int& height) override {
        width = 640;
        height = 480;
        SDL_DisplayMode mode;
        if (mReady && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
            width = mode.w;
            height = mode.h;
        }
    }

    // The window starts hidden and appears through ShowNative. Each dimension falls back on its
    // own: a width of 0 with a height of 300 gives 640 by 300.
    void* CreateNative(HWND window, const std::string& title, int x, int y, int width,
                       int height) override {
        if (!mReady || !OnMainThread())
            return nullptr;
        SDL_Window* w =
            SDL_CreateWindow(title.c_str(), x, y, width > 0 ? width : 640,
                             height > 0 ? height : 480, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
        if (w == nullptr) {
            std::fprintf(stderr, "SDL cannot make a window: %s\n", SDL_GetError());
            return nullptr;
        }
        // SDL events name their window by id, so this entry is what leads Handle to the HWND.
        std::lock_guard<std::mutex> guard(mLock);
        mWindows[SDL_GetWindowID(w)] = window;
        return w;
    }

    void DestroyNative(void* native) override {
        if (!OnMainThread())
            return;
        auto* w = static_cast<SDL_Window*>(native);
        {
            // The entry goes first, while the window can still be asked for its id. Events still
            // queued for it then find no HWND and are dropped. The inner block frees the lock
            // before SDL destroys the window.
            std::lock_guard<std::mutex> guard(mLock);
            mWindows.erase(SDL_GetWindowID(w));
        }
        SDL_DestroyWindow(w);
    }

    void ShowNative(void* native, int show) override {
        if (!OnMainThread())
            return;
        auto* w = static_cast<SDL_Window*>(native);
        // The current flags keep minimise, maximise and restore from being requested when they
        // would change nothing.
        Uint32 flags = SDL_GetWindowFlags(w);
        switch (show) {
        case SW_HIDE:
            SDL_HideWindow(w);
            break;
        case SW_SHOWMINIMIZED:
            if (!(flags & SDL_WINDOW_MINIMIZED))
                SDL_MinimizeWindow(w);
            break;
        case SW_SHOWMAXIMIZED:
            SDL_ShowWindow(w);
            if (!(flags & SDL_WINDOW_MAXIMIZED))
                SDL_MaximizeWindow(w);
            break;
        default:
            SDL_ShowWindow(w);
            if (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED))
                SDL_RestoreWindow(w);
            break;
        }
    }

    void SetNativeTitle(void* native, const std::string& title) override {
        if (OnMainThread())
            SDL_SetWindowTitle(static_cast<SDL_Window*>(native), title.c_str());
    }

    // Also returns false for an empty size, although width and height have then been overwritten.
    bool NativeSize(void* native, int& width, int& height) override {
        if (native == nullptr || !OnMainThread())
            return false;
        SDL_GetWindowSize(static_cast<SDL_Window*>(native), &width, &height);
        return width > 0 && height > 0;
    }

    void Capture(void*, bool on) override {
        if (mReady && OnMainThread())
            SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE);
    }

    void ShowCursorImage(void* native, bool empty, bool visible) override {
        if (!mReady || !OnMainThread())
            return;
        // An image with nothing in it and a hidden cursor are handled alike, by switching the
        // cursor off. Otherwise a null cursor means the arrow made at the start.
        if (empty || !visible) {
            SDL_ShowCursor(SDL_DISABLE);
            return;
        }
        SDL_SetCursor(native ? static_cast<SDL_Cursor*>(native) : mArrow);
        SDL_ShowCursor(SDL_ENABLE);
    }

    void WarpCursor(void* native, int x, int y) override {
        if (native != nullptr && OnMainThread())
            SDL_WarpMouseInWindow(static_cast<SDL_Window*>(native), x, y);
    }

    // Builds a two-colour SDL cursor from the two masks and returns null if the conversion yields
    // no rows. The caller gives the cursor back through FreeNativeCursor.
    void* MakeNativeCursor(int width, int height, int hotX, int hotY, const uint8_t* andMask,
                           const uint8_t* xorMask) override {
        if (!mReady || !OnMainThread())
            return nullptr;
        HostCursorBits bits = HostSdlCursorBits(width, height, andMask, xorMask);
        if (bits.rowBytes == 0)
            return nullptr;
        // SDL needs a cursor width that is a multiple of 8, so the width comes from the row size:
        // 4 bytes make 32 pixels.
        return SDL_CreateCursor(bits.data.data(), bits.mask.data(), bits.rowBytes * 8, height, hotX,
                                hotY);
    }

    void FreeNativeCursor(void* native) override {
        if (native != nullptr && OnMainThread())
            SDL_FreeCursor(static_cast<SDL_Cursor*>(native));
    }

    // With wait set, sleeps at most 100 ms for a first event, then empties the queue without
    // blocking. An event pushed by Wake ends the sleep early.
    void Pump(bool wait) override {
        if (!mReady || !OnMainThread())
            return;
        SDL_Event e;
        if (wait && SDL_WaitEventTimeout(&e, 100))
            Handle(e);
        while (SDL_PollEvent(&e))
            Handle(e);
    }

    // Usable from any thread, because SDL_PushEvent is thread-safe. The event carries no data; its
    // arrival alone ends the wait in Pump, and Handle ignores its type.
    void Wake() override {
        if (!mReady)
            return;
        SDL_Event e{};
        e.type = mWakeEvent;
        SDL_PushEvent(&e);
    }

    // Opens the default playback device and closes it at once, just to learn whether that works.
    // SDL opens devices paused, so nothing is heard.
    bool ProbeWaveDevice(std::string& reason) override {
        if (!OnMainThread()) {
            reason = "the sound device is probed on the main thread";
            return false;
        }
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            reason = SDL_GetError();
            return false;
        }
        SDL_AudioSpec want{}, have{};
        want.freq = 11025;
        want.format = AUDIO_U8;
        want.channels = 1;
        want.samples = 512;
        SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device == 0) {
            reason = SDL_GetError();
            return false;
        }
        SDL_CloseAudioDevice(device);
        return true;
    }

    // The audio stream: the main thread appends to mAudioQueue; the SDL callback reads
    // from it alone (silence when it runs dry) and counts what it played.
    bool OpenAudioStream(int rate, int bits, int channels, std::string& reason) override {
        if (!OnMainThread()) {
            reason = "the sound device is opened on the main thread";
            return false;
        }
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            reason = SDL_GetError();
            return false;
        }
        SDL_AudioSpec want{}, have{};
        want.freq = rate;
        want.format = bits == 16 ? AUDIO_S16LSB : AUDIO_U8;
        want.channels = static_cast<Uint8>(channels);
        want.samples = 512;
        want.callback = &SdlBackend::AudioCallback;
        want.userdata = this;
        {
            // The queue state and format are in place before the device opens, because the
            // callback reads them on SDL's audio thread.
            std::lock_guard<std::mutex> guard(mAudioLock);
            mAudioQueue.clear();
            mAudioRead = 0;
            // Silence is the middle of the sample range: 0 for signed 16-bit samples and 0x80 for
            // unsigned 8-bit ones.
            mAudioSilence = bits == 16 ? 0 : 0x80;
            mAudioRate = rate;
            mAudioBits = bits;
            mAudioChannels = channels;
        }
        // The final 0 allows no change of format, so SDL converts for the hardware if needed, and
        // the rate, bits and channels stored above stay true for the mixer.
        mAudioDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (mAudioDevice == 0) {
            reason = SDL_GetError();
            return false;
        }
        // The device opens paused; this starts the callbacks.
        SDL_PauseAudioDevice(mAudioDevice, 0);
        return true;
    }
    // The device is closed before the lock is taken. SDL waits for a running callback to finish,
    // and the callback takes mAudioLock itself, so closing under the lock could deadlock.
    void CloseAudioStream() override {
        if (mAudioDevice != 0)
            SDL_CloseAudioDevice(mAudioDevice);
        mAudioDevice = 0;
        std::lock_guard<std::mutex> guard(mAudioLock);
        // Bytes that were still waiting are counted as played, so they do not stay outstanding for
        // a caller that follows AudioPlayed. With 1000 bytes in the queue and 400 read, 600 are
        // added.
        mPlayed += mAudioQueue.size() - mAudioRead;
        mAudioQueue.clear();
        mAudioRead = 0;
    }
    void QueueAudio(const uint8_t* bytes, size_t count) override {
        std::lock_guard<std::mutex> guard(mAudioLock);
        // Once everything queued has been read, the queue starts again at the front, so used bytes
        // do not pile up.
        if (mAudioRead > 0 && mAudioRead == mAudioQueue.size()) {
            mAudioQueue.clear();
            mAudioRead = 0;
        }
        mAudioQueue.insert(mAudioQueue.end(), bytes, bytes + count);
    }
    // Counts bytes, not samples, and runs on across streams: neither closing nor opening one
    // resets it.
    uint64_t AudioPlayed() override {
        std::lock_guard<std::mutex> guard(mAudioLock);
        return mPlayed;
    }
    // Drops the waiting bytes but leaves the device running, so the callback goes on with silence.
    void ClearAudio() override {
        std::lock_guard<std::mutex> guard(mAudioLock);
        mPlayed += mAudioQueue.size() - mAudioRead;
        mAudioQueue.clear();
        mAudioRead = 0;
    }
    void PauseAudio(bool pause) override {
        if (mAudioDevice != 0)
            SDL_PauseAudioDevice(mAudioDevice, pause ? 1 : 0);
    }
    // Both fields change under the lock, so the callback cannot pair a new mixer with an old
    // context. When this returns, the previous mixer is no longer running and will not be called
    // again.
    void SetAudioMixer(AudioMixer mixer, void* context) override {
        std::lock_guard<std::mutex> guard(mAudioLock);
        mMixer = mixer;
        mMixerContext = context;
    }

    // Runs on SDL's audio thread and has to fill the whole stream buffer. With length 1024 and 300
    // bytes waiting, 300 are copied, 724 are set to silence and mPlayed grows by 300.
    static void AudioCallback(void* self, Uint8* stream, int length) {
        auto* b = static_cast<SdlBackend*>(self);
        std::lock_guard<std::mutex> guard(b->mAudioLock);
        const size_t have = b->mAudioQueue.size() - b->mAudioRead;
        const size_t n = std::min(have, static_cast<size_t>(length));
        std::memcpy(stream, b->mAudioQueue.data() + b->mAudioRead, n);
        std::memset(stream + n, b->mAudioSilence, static_cast<size_t>(length) - n);
        b->mAudioRead += n;
        b->mPlayed += n;
        // The mixer is called even when the queue is empty, and finds queued sound or silence
        // already in the buffer. It runs with mAudioLock held, so it must not call QueueAudio,
        // ClearAudio or another method that takes this lock.
        if (b->mMixer != nullptr)
            b->mMixer(b->mMixerContext, stream, static_cast<size_t>(length), b->mAudioRate,
                      b->mAudioBits, b->mAudioChannels);
        // The consumed front is dropped now and then, so the queue stays small.
        if (b->mAudioRead >= 65536) {
            // Erasing shifts the remaining bytes to the front, so it is done in lumps of at least
            // 65536 bytes and not on each callback.
            b->mAudioQueue.erase(b->mAudioQueue.begin(),
                                 b->mAudioQueue.begin() + static_cast<long>(b->mAudioRead));
            b->mAudioRead = 0;
        }
    }

    // Shows the dialog as a message box, which has no check box of its own, so the tick becomes
    // part of the button choice. On false, choice is left unchanged and the caller has no answer.
    bool ChooseDialog(const HostDialogTemplate& t, HostDialogChoice& choice) override {
        if (!mReady || !OnMainThread())
            return false;
        // The buttons, and with a check box each accepting button once more with it ticked.
        std::vector<SDL_MessageBoxButtonData> buttons;
        std::vector<std::string> labels;
        std::vector<HostDialogChoice> meaning;
        for (const HostDialogButton& b : t.buttons) {
            labels.push_back(b.label);
            meaning.push_back({b.id, false});
            if (t.checkBoxId != 0 && b.id != IDCANCEL) {
                labels.push_back(b.label + " (" + t.checkBoxLabel + ")");
                meaning.push_back({b.id, true});
            }
        }
        // Done in a second pass because the buttons point into labels, and a vector that still
        // grew would leave those pointers dangling. Each button's id is its index, which leads
        // back to meaning: OK and Cancel with a check box give OK as 0, OK ticked as 1 and Cancel
        // as 2.
        for (size_t i = 0; i < labels.size(); ++i)
            buttons.push_back({0, static_cast<int>(i), labels[i].c_str()});
        SDL_MessageBoxData data{SDL_MESSAGEBOX_WARNING,
                                nullptr,
                                t.caption.c_str(),
                                t.text.c_str(),
                                static_cast<int>(buttons.size()),
                                buttons.data(),
                                nullptr};
        int hit = -1;
        // A box closed without a button leaves hit negative, which counts as no answer.
        if (SDL_ShowMessageBox(&data, &hit) != 0 || hit < 0)
            return false;
        choice = meaning[static_cast<size_t>(hit)];
        return true;
    }

    bool SetClipboardText(const std::string& text) override {
        return SDL_SetClipboardText(text.c_str()) == 0;
    }

    static int MessageBoxFn(HWND, const char* text, const char* caption, UINT type);

private:
    // Returns null for an id no longer in the map, which lets Handle drop late events.
    HWND WindowOf(Uint32 id) {
        std::lock_guard<std::mutex> guard(mLock);
        auto it = mWindows.find(id);
        return it == mWindows.end() ? nullptr : it->second;
    }

    // The quit event names no window, so the one with the lowest SDL id receives the close
    // request.
    HWND AnyWindow() {
        std::lock_guard<std::mutex> guard(mLock);
        return mWindows.empty() ? nullptr : mWindows.begin()->second;
    }

    // Returns 0 for buttons other than left, right and middle. The columns are press, release and
    // double-click; a double-click message replaces the second press and does not follow it.
    static UINT ButtonMessage(Uint8 button, bool down, bool twice, bool doubleClicks) {
        int kind = button == SDL_BUTTON_LEFT     ? 0
                   : button == SDL_BUTTON_RIGHT  ? 1
                   : button == SDL_BUTTON_MIDDLE ? 2
                                                 : -1;
        if (kind < 0)
            return 0;
        static const UINT messages[3][3] = {{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK},
                                            {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK},
                                            {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK}};
        if (!down)
            return messages[kind][1];
        return twice && doubleClicks ? messages[kind][2] : messages[kind][0];
    }

    // Classes without CS_DBLCLKS receive two plain presses instead. The class style is read under
    // the host lock, which is recursive, so a thread already holding it may come through here.
    static bool WantsDoubleClicks(HWND window) {
        std::lock_guard<std::recursive_mutex> guard(Host().lock);
        Window* w = FindWindow(window);
        return w && (w->classStyle & CS_DBLCLKS);
    }

    // Turns one SDL event into a call of the matching host input function. Events for unknown
    // windows and types without a case, the wake event among them, have no effect.
    void Handle(const SDL_Event& e) {
        switch (e.type) {
        case SDL_QUIT:
            if (HWND w = AnyWindow())
                HostCloseInput(w);
            break;
        case SDL_WINDOWEVENT: {
            HWND w = WindowOf(e.window.windowID);
            if (w == nullptr)
                break;
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                HostFocusInput(w, true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                HostFocusInput(w, false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                HostMinimizeInput(w);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                HostRestoreInput(w);
                break;
            case SDL_WINDOWEVENT_CLOSE:
                HostCloseInput(w);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // One listener serves both uses: here it gets the new size and false, and on
                // exposure it gets zeros and true.
                if (HostNativeWindowListener l = NativeListener())
                    l(w, e.window.data1, e.window.data2, false);
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                HostExposeInput(w);
                if (HostNativeWindowListener l = NativeListener())
                    l(w, 0, 0, true);
                break;
            default:
                break;
            }
            break;
        }
        case SDL_MOUSEMOTION:
            if (HWND w = WindowOf(e.motion.windowID))
                HostMouseInput(w, WM_MOUSEMOVE, e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (HWND w = WindowOf(e.button.windowID)) {
                // Only a click count of exactly 2 is a double-click, so a third quick press is an
                // ordinary press again.
                UINT m = ButtonMessage(e.button.button, e.type == SDL_MOUSEBUTTONDOWN,
                                       e.button.clicks == 2, WantsDoubleClicks(w));
                if (m != 0)
                    HostMouseInput(w, m, e.button.x, e.button.y);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (HWND w = WindowOf(e.key.windowID)) {
                bool numLock = (e.key.keysym.mod & KMOD_NUM) != 0;
                bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
                HostKey key;
                // SDL scancodes follow the USB keyboard usage numbers, so they can be passed on as
                // they are. Keys without a translation are dropped.
                if (!HostKeyFromUsage(static_cast<int>(e.key.keysym.scancode), numLock, &key))
                    break;
                bool up = e.type == SDL_KEYUP;
                // The message is worked out only to see whether this is a system key; HostKeyInput
                // gets that answer as its last argument.
                UINT message = HostKeyMessage(key, up, alt);
                HostKeyInput(w, !up, key.virtualKey, key.scanCode, key.extended,
                             message == WM_SYSKEYDOWN || message == WM_SYSKEYUP);
            }
            break;
        default:
            break;
        }
    }

    std::thread::id mMainThread;
    bool mReady = false;
    std::string mInitError; // why the video did not start
    Uint32 mWakeEvent = 0;
    SDL_Cursor* mArrow = nullptr;
    // Guards mWindows.
    std::mutex mLock;
    std::map<Uint32, HWND> mWindows;
    // Zero means no open stream, as SDL does not use 0 for an opened device.
    SDL_AudioDeviceID mAudioDevice = 0;
    std::mutex mAudioLock; // the audio queue, shared with the SDL callback thread
    std::vector<uint8_t> mAudioQueue;
    // Index of the first byte in mAudioQueue not yet given to SDL; it does not pass the queue's
    // size.
    size_t mAudioRead = 0;
    // Bytes given to SDL, plus those dropped by ClearAudio and CloseAudioStream.
    uint64_t mPlayed = 0;
    uint8_t mAudioSilence = 0;
    int mAudioRate = 0;
    int mAudioBits = 0;
    int mAudioChannels = 0;
    AudioMixer mMixer = nullptr;
    void* mMixerContext = nullptr;
};

// MessageBoxFn is static and gets no object, so it finds the backend here.
SdlBackend* gSdl = nullptr;

// Returns the id of the button chosen. If SDL cannot show a box, or the call comes from another
// thread, the text goes to stderr and the default answer for the type is returned.
int SdlBackend::MessageBoxFn(HWND, const char* text, const char* caption, UINT type) {
    if (gSdl == nullptr || !gSdl->mReady || !gSdl->OnMainThread()) {
        std::fprintf(stderr, "[%s] %s\n", caption ? caption : "", text ? text : "");
        return HostDefaultMessageBoxAnswer(type);
    }
    struct Choice {
        int id;
        const char* label;
    };
    std::vector<Choice> choices;
    // Only the bits for the button set count here; a set not listed gets a single OK button.
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        choices = {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
        break;
    case MB_ABORTRETRYIGNORE:
        choices = {{IDABORT, "Abort"}, {IDRETRY, "Retry"}, {IDIGNORE, "Ignore"}};
        break;
    case MB_YESNOCANCEL:
        choices = {{IDYES, "Yes"}, {IDNO, "No"}, {IDCANCEL, "Cancel"}};
        break;
    case MB_YESNO:
        choices = {{IDYES, "Yes"}, {IDNO, "No"}};
        break;
    case MB_RETRYCANCEL:
        choices = {{IDRETRY, "Retry"}, {IDCANCEL, "Cancel"}};
        break;
    default:
        choices = {{IDOK, "OK"}};
        break;
    }
    // Here each button carries its dialog id directly, so hit can be returned as it is. The labels
    // are string literals, so their pointers stay valid.
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (const Choice& c : choices)
        buttons.push_back({0, c.id, c.label});
    Uint32 icon = (type & 0xF0) == MB_ICONHAND          ? SDL_MESSAGEBOX_ERROR
                  : (type & 0xF0) == MB_ICONEXCLAMATION ? SDL_MESSAGEBOX_WARNING
                                                        : SDL_MESSAGEBOX_INFORMATION;
    SDL_MessageBoxData data{icon,
                            nullptr,
                            caption ? caption : "",
                            text ? text : "",
                            static_cast<int>(buttons.size()),
                            buttons.data(),
                            nullptr};
    int hit = -1;
    // Closing the box without a button is treated like a failure and gives the default answer.
    if (SDL_ShowMessageBox(&data, &hit) != 0 || hit < 0) {
        std::fprintf(stderr, "[%s] %s\n", caption ? caption : "", text ? text : "");
        return HostDefaultMessageBoxAnswer(type);
    }
    return hit;
}

} // namespace

// Call this on the thread that will pump events, as the constructor records it as the main thread.
// gSdl is set before the message box function is registered, so that function finds its object.
host::Backend* host::MakeSdlBackend() {
    gSdl = new SdlBackend(); // lives until the process ends
    HostSetMessageBoxBackend(SdlBackend::MessageBoxFn);
    return gSdl;
}
#endif
