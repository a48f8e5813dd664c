// Internal state of the host layer's windows, shared by its sources and its backends.
// Windows belong to the main thread; the lock guards the tables against the few calls
// made from other threads (PostMessageA, queries). Window procedures are always called
// with the lock released.
#pragma once

#include "winapi/Dialog.h"
#include "winapi/HostWindows.h"
#include "winapi/Window.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace host {

struct WindowClass {
    WNDCLASSA info{};
    std::string name;
    ATOM atom = 0;
};

struct Window {
    HWND handle = nullptr;
    std::string className;
    std::string title;
    WNDPROC proc = nullptr;
    UINT classStyle = 0;
    HCURSOR classCursor = nullptr;
    HGDIOBJ background = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND parent = nullptr;
    RECT rect{};             // window rectangle on the screen
    bool gameWindow = false; // class "ZilWin...": fixed 640 x 480 client area
    bool visible = false;
    int show = SW_SHOWNORMAL; // SW_SHOWNORMAL, SW_SHOWMINIMIZED or SW_SHOWMAXIMIZED
    bool needsPaint = false;
    bool destroying = false; // WM_DESTROY has been sent
    HDC ownDC = nullptr;
    void* native = nullptr;
    // 32-bit picture of the client area for windows drawn through GDI (0x00RRGGBB).
    std::vector<uint32_t> picture;
    int pictureWidth = 0;
    int pictureHeight = 0;
};

struct State {
    std::recursive_mutex lock;
    std::map<std::string, WindowClass> classes; // by upper-case name
    ATOM nextAtom = 0xC000;
    std::map<uintptr_t, std::unique_ptr<Window>> windows;
    uintptr_t nextWindow = 0x10000;
    HWND active = nullptr;
    HWND focus = nullptr;
    HWND capture = nullptr;
    bool appActive = false;
    int screenWidth = 640;
    int screenHeight = 480;
    POINT cursor{0, 0};
    UINT buttons = 0; // MK_LBUTTON, MK_RBUTTON, MK_MBUTTON held
};

State& Host();
// Lock held by the caller.
Window* FindWindow(HWND window);
bool IsGameClass(const std::string& className);
void ClientSize(const Window& window, int& width, int& height);
// Makes sure the window's picture matches its client size.
void SizePicture(Window& window);

// Queue access for the input calls.
void QueuePost(const MSG& message);
void QueueReset();

// What a backend provides. The headless backend keeps everything in memory.
class Backend {
public:
    virtual ~Backend() = default;
    virtual bool IsSdl() const { return false; }
    virtual void ScreenSize(int& width, int& height);
    // Native counterpart of a game window (hidden until shown), or nullptr.
    virtual void* CreateNative(HWND, const std::string&, int, int, int, int) { return nullptr; }
    virtual void DestroyNative(void*) {}
    virtual void ShowNative(void*, int) {}
    virtual void SetNativeTitle(void*, const std::string&) {}
    virtual bool NativeSize(void*, int&, int&) { return false; }
    virtual void Capture(void*, bool) {}
    // The cursor image to show (nullptr: the arrow), `empty` for a cursor that shows nothing.
    virtual void ShowCursorImage(void*, bool, bool) {}
    virtual void WarpCursor(void*, int, int) {}
    // Turns pending native events into input calls; with `wait`, first waits for one
    // (or for a wake from another thread).
    virtual void Pump(bool) {}
    virtual void Wake() {}
    // Opens and closes an output device; false with a reason when there is none.
    virtual bool ProbeWaveDevice(std::string& reason);
    // False with a reason when the backend has no display to make windows on.
    virtual bool DisplayReady(std::string&) const { return true; }
    // The audio stream of a native output device: bytes queued on the main thread, played
    // by the device. Without one (false, the headless backend) wave output uses the null
    // device on the clock.
    virtual bool OpenAudioStream(int, int, int, std::string&) { return false; }
    virtual void CloseAudioStream() {}
    virtual void QueueAudio(const uint8_t*, size_t) {}
    // Bytes the device has played from the queue since the stream opened.
    virtual uint64_t AudioPlayed() { return 0; }
    // Drops what is queued; the played count then equals everything queued.
    virtual void ClearAudio() {}
    virtual void PauseAudio(bool) {}
    // A mixer called by the output's thread after each block of the audio stream is filled
    // (with the stream's format), to add sound of its own; null removes it. Once the call
    // returns, a mixer removed is no longer running.
    using AudioMixer = void (*)(void* context, uint8_t* stream, size_t bytes, int rate, int bits,
                                int channels);
    virtual void SetAudioMixer(AudioMixer, void*) {}
    // Native cursor of a monochrome image (SDL), or nullptr.
    virtual void* MakeNativeCursor(int, int, int, int, const uint8_t*, const uint8_t*) {
        return nullptr;
    }
    virtual void FreeNativeCursor(void*) {}
    virtual bool OnMainThread() const { return true; }
    // Lets the user choose in a dialog; false when the backend shows none.
    virtual bool ChooseDialog(const HostDialogTemplate&, HostDialogChoice&) { return false; }
    // Puts the text on the system clipboard; false when there is none to take it (the
    // process keeps the text then, see Clipboard.cpp).
    virtual bool SetClipboardText(const std::string&) { return false; }
};

Backend& TheBackend();
// Set by the SDL backend's source when SDL is built in (nullptr otherwise).
Backend* MakeSdlBackend();

HostNativeWindowListener NativeListener();

// Moves the playing movie devices on to the clock (Mci.cpp); the message queue calls it
// whenever it is looked at, so a movie's end is posted in time.
void ServiceMciDevices();

} // namespace host
