/*
 * Provides the message queue and the default window procedure on top of the host backend. Posted
 * messages go through QueuePost into one process-wide queue guarded by its own mutex. PeekMessageA
 * and GetMessageA first pump the backend and service the movie devices, then let Take choose among
 * queued messages, windows that need painting and the quit request. Key messages are reported to
 * the keyboard code as they are removed, before TranslateMessage turns them into characters.
 */
#include "HostInternal.h"

#include "winapi/Gdi.h"
#include "winapi/HostClock.h"
#include "winapi/Keyboard.h"
#include "winapi/MessageQueue.h"

#include <condition_variable>
#include <deque>

using namespace host;

namespace {

struct Queue {
    std::mutex lock;
    std::condition_variable posted;
    std::deque<MSG> messages;
    // A flag rather than a queued message, so the quit comes out only after the messages and
    // paints that pass the filter.
    bool quit = false;
    int quitCode = 0;
    HostIdleHook idle = nullptr;
    void* idleContext = nullptr;
};

Queue& TheQueue() {
    static Queue& queue = *new Queue(); // lives until the process ends
    return queue;
}

bool InFilter(const MSG& m, HWND window, UINT filterMin, UINT filterMax) {
    if (window != nullptr && m.hwnd != window)
        return false;
    // Two zeros mean no limit on the message number; otherwise both ends of the range are
    // included.
    if (filterMin == 0 && filterMax == 0)
        return true;
    return m.message >= filterMin && m.message <= filterMax;
}

bool IsKeyMessage(UINT message) {
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN ||
           message == WM_SYSKEYUP;
}

MSG Stamp(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG m{window, message, wParam, lParam, timeGetTime(), {0, 0}};
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    m.pt = Host().cursor;
    return m;
}

// A window that needs painting and passes the filter, as a WM_PAINT message.
bool PaintMessage(MSG* out, HWND window, UINT filterMin, UINT filterMax) {
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    for (auto& [id, w] : Host().windows) {
        // The window stays marked, so WM_PAINT comes back on each look until the window has been
        // painted.
        if (!w->needsPaint || !w->visible)
            continue;
        MSG m{w->handle, WM_PAINT, 0, 0, 0, Host().cursor};
        if (InFilter(m, window, filterMin, filterMax)) {
            *out = m;
            return true;
        }
    }
    return false;
}

// Takes the next message passing the filter: posted messages and input in order, then
// painting, then the quit request.
bool Take(MSG* out, HWND window, UINT filterMin, UINT filterMax, bool remove) {
    Queue& q = TheQueue();
    {
        std::lock_guard<std::mutex> guard(q.lock);
        for (auto it = q.messages.begin(); it != q.messages.end(); ++it) {
            if (!InFilter(*it, window, filterMin, filterMax))
                continue;
            *out = *it;
            if (remove)
                q.messages.erase(it);
            // The jump leaves the block and so releases the queue lock before the keyboard code is
            // called.
            goto found;
        }
    }
    if (PaintMessage(out, window, filterMin, filterMax))
        return true;
    {
        std::lock_guard<std::mutex> guard(q.lock);
        // The quit request ignores the window filter but obeys the range: a filter from WM_KEYDOWN
        // to WM_KEYUP leaves it pending.
        if (q.quit && InFilter(MSG{nullptr, WM_QUIT, 0, 0, 0, {}}, nullptr, filterMin, filterMax)) {
            *out = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0, timeGetTime(), {}};
            if (remove)
                q.quit = false;
            return true;
        }
    }
    return false;
found:
    // A key that is only peeked at is not reported, or it would be noted again when it is removed.
    if (remove && IsKeyMessage(out->message))
        HostKeyboardNoteMessage(out->message, out->wParam, out->lParam);
    return true;
}

bool QueueEmpty() {
    Queue& q = TheQueue();
    std::lock_guard<std::mutex> guard(q.lock);
    return q.messages.empty() && !q.quit;
}

// Returns the procedure after letting go of the host lock, so callers run window code without
// holding it.
WNDPROC ProcOf(HWND window) {
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    Window* w = FindWindow(window);
    return w ? w->proc : nullptr;
}

} // namespace

namespace host {

void QueuePost(const MSG& message) {
    Queue& q = TheQueue();
    {
        std::lock_guard<std::mutex> guard(q.lock);
        q.messages.push_back(message);
    }
    q.posted.notify_all();
    // The main thread may be waiting in Pump(true) rather than on the condition variable, so a
    // post from another thread must wake the backend too.
    if (!TheBackend().OnMainThread())
        TheBackend().Wake();
}

// Drops messages and a pending quit; the idle hook stays.
void QueueReset() {
    Queue& q = TheQueue();
    std::lock_guard<std::mutex> guard(q.lock);
    q.messages.clear();
    q.quit = false;
    q.quitCode = 0;
}

} // namespace host

BOOL PeekMessageA(MSG* message, HWND window, UINT filterMin, UINT filterMax, UINT remove) {
    if (message == nullptr)
        return FALSE;
    TheBackend().Pump(false);
    // Comes before Take, so a notification posted by a play that just ended can be returned by
    // this same call. The queue lock must be free here, because posting takes it.
    ServiceMciDevices();
    return Take(message, window, filterMin, filterMax, (remove & PM_REMOVE) != 0) ? TRUE : FALSE;
}

BOOL GetMessageA(MSG* message, HWND window, UINT filterMin, UINT filterMax) {
    if (message == nullptr)
        return -1;
    Queue& q = TheQueue();
    for (;;) {
        TheBackend().Pump(false);
        ServiceMciDevices();
        if (Take(message, window, filterMin, filterMax, true))
            return message->message == WM_QUIT ? FALSE : TRUE;
        HostIdleHook idle;
        void* context;
        {
            // The hook is copied out and called without the lock, so it can post messages itself.
            std::lock_guard<std::mutex> guard(q.lock);
            idle = q.idle;
            context = q.idleContext;
        }
        if (idle != nullptr) {
            idle(context);
            // The hook may have made work, so the queue is looked at again before any wait.
            // PaintMessage serves only as a test here; Take fills the message on the next round.
            if (!QueueEmpty() || PaintMessage(message, window, filterMin, filterMax))
                continue;
        }
        if (TheBackend().IsSdl()) {
            TheBackend().Pump(true);
            continue;
        }
        if (HostClockIsVirtual())
            return -1; // headless on the virtual clock: nothing can arrive any more
        std::unique_lock<std::mutex> guard(q.lock);
        // The condition is tested under the lock, so a message posted since Take looked is not
        // missed.
        q.posted.wait(guard, [&] { return !q.messages.empty() || q.quit; });
    }
}

BOOL TranslateMessage(const MSG* message) {
    if (message == nullptr || (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN))
        return FALSE;
    BYTE keys[256];
    GetKeyboardState(keys);
    WORD chars = 0;
    // Bits 16 to 23 hold the scan code: an lParam of 0x001E0001 gives 0x1E.
    UINT scan = static_cast<UINT>((message->lParam >> 16) & 0xFF);
    // Only a result of exactly one character is queued. The function returns TRUE for a key press
    // even when no character comes of it.
    if (ToAscii(static_cast<UINT>(message->wParam), scan, keys, &chars, 0) == 1) {
        UINT charMessage = message->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
        Queue& q = TheQueue();
        std::lock_guard<std::mutex> guard(q.lock);
        // The character comes before anything queued after the key.
        q.messages.push_front(MSG{message->hwnd, charMessage, static_cast<WPARAM>(chars & 0xFF),
                                  message->lParam, message->time, message->pt});
    }
    return TRUE;
}

LRESULT DispatchMessageA(const MSG* message) {
    if (message == nullptr || message->hwnd == nullptr)
        return 0;
    WNDPROC proc = ProcOf(message->hwnd);
    return proc ? proc(message->hwnd, message->message, message->wParam, message->lParam) : 0;
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A null window is allowed and queues a message that DispatchMessageA passes to no procedure.
    if (window != nullptr && !IsWindow(window))
        return FALSE;
    QueuePost(Stamp(window, message, wParam, lParam));
    return TRUE;
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Calls the procedure directly on this thread, so the message overtakes everything in the
    // queue.
    WNDPROC proc = ProcOf(window);
    return proc ? proc(window, message, wParam, lParam) : 0;
}

void PostQuitMessage(int exitCode) {
    Queue& q = TheQueue();
    {
        std::lock_guard<std::mutex> guard(q.lock);
        q.quit = true;
        q.quitCode = exitCode;
    }
    q.posted.notify_all();
}

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits of the command are not part of its code: 0xF063 is treated as 0xF060,
        // SC_CLOSE.
        switch (wParam & 0xFFF0) {
        case SC_CLOSE: {
            WNDCLASSA info{};
            char name[256];
            GetClassNameA(window, name, sizeof name);
            if (GetClassInfoA(nullptr, name, &info) && (info.style & CS_NOCLOSE))
                return 0;
            // Sent rather than destroying the window here, so that the window's own procedure can
            // handle or refuse the close.
            SendMessageA(window, WM_CLOSE, 0, 0);
            return 0;
        }
        case SC_MINIMIZE:
            ShowWindow(window, SW_MINIMIZE);
            return 0;
        case SC_MAXIMIZE:
            ShowWindow(window, SW_MAXIMIZE);
            return 0;
        case SC_RESTORE:
            ShowWindow(window, SW_RESTORE);
            return 0;
        default:
            return 0;
        }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // The empty paint marks the window as painted; otherwise Take would go on returning
        // WM_PAINT for it.
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_ERASEBKGND: {
        HGDIOBJ brush = nullptr;
        {
            // The lock covers only the lookup of the brush; the drawing below runs without it.
            std::lock_guard<std::recursive_mutex> guard(Host().lock);
            if (Window* w = FindWindow(window))
                brush = w->background;
        }
        // 0 tells the caller that the background was not erased.
        if (brush == nullptr)
            return 0;
        RECT r;
        GetClientRect(window, &r);
        FillRect(reinterpret_cast<HDC>(wParam), &r, brush);
        return 1;
    }
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ACTIVATE:
        // A minimized window does not take the focus when it is activated.
        if (LOWORD(wParam) != WA_INACTIVE && !IsIconic(window))
            SetFocus(window);
        return 0;
    default:
        (void)lParam;
        return 0;
    }
}

void HostSetIdleHook(HostIdleHook hook, void* context) {
    Queue& q = TheQueue();
    std::lock_guard<std::mutex> guard(q.lock);
    q.idle = hook;
    q.idleContext = context;
}
