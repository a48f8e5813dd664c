/*
 * Keeps cursors in a process-wide table under handles of its own and tells the backend what to
 * show when the current cursor or its visibility changes. Loading yields shared objects made on
 * first use, while CreateCursor copies the caller's masks and asks the backend for a native image.
 * Table, current cursor and show count share one lock, which Show, Add and Shared expect to be
 * held. The pointer's position lives apart in the host state, under that state's lock.
 */
#include "HostInternal.h"

#include "winapi/Cursor.h"
#include "winapi/SystemInfo.h"

#include <cstring>
#include <strings.h>

using namespace host;

namespace {

struct CursorObject {
    bool shared = false; // system and program cursors are never destroyed
    bool empty = false;
    // Stays null for shared cursors; Show then asks for the arrow unless empty is set.
    void* native = nullptr;
    HostCursorImage image; // made by CreateCursor
};

struct Cursors {
    std::mutex lock;
    std::map<uintptr_t, CursorObject> table;
    // Handles count up by 4 from here and are not reused, so a destroyed cursor's handle does not
    // come to mean another.
    uintptr_t next = 0x20000;
    HCURSOR arrow = nullptr;
    HCURSOR empty = nullptr;
    HICON icon = nullptr;
    HCURSOR current = nullptr;
    // The cursor is visible while this is 0 or more.
    int showCount = 0;
};

Cursors& TheCursors() {
    static Cursors& cursors = *new Cursors(); // lives until the process ends
    return cursors;
}

HCURSOR Add(Cursors& c, const CursorObject& object) {
    HCURSOR handle = reinterpret_cast<HCURSOR>(c.next);
    c.next += 4;
    c.table[reinterpret_cast<uintptr_t>(handle)] = object;
    return handle;
}

HCURSOR Shared(Cursors& c, HCURSOR& slot, bool empty) {
    if (slot == nullptr)
        slot = Add(c, CursorObject{true, empty, nullptr, {}});
    return slot;
}

// Tells the backend what to show: the cursor's image, the arrow (no image) or nothing.
void Show(Cursors& c) {
    auto it = c.table.find(reinterpret_cast<uintptr_t>(c.current));
    bool empty = c.current == nullptr || (it != c.table.end() && it->second.empty);
    void* native = it == c.table.end() ? nullptr : it->second.native;
    TheBackend().ShowCursorImage(native, empty, c.showCount >= 0);
}

} // namespace

HCURSOR LoadCursorA(HINSTANCE, LPCSTR name) {
    Cursors& c = TheCursors();
    std::lock_guard<std::mutex> guard(c.lock);
    // A name is either a small integer or a string pointer, and the integer form has to be ruled
    // out before strcasecmp reads through it.
    if (IS_INTRESOURCE(name)) {
        uintptr_t id = reinterpret_cast<uintptr_t>(name);
        if (id >= 32512 && id <= 32650)
            return Shared(c, c.arrow, false); // every system cursor shows as the arrow
    } else if (strcasecmp(name, "nullcur") == 0) {
        return Shared(c, c.empty, true);
    }
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
}

HICON LoadIconA(HINSTANCE, LPCSTR name) {
    Cursors& c = TheCursors();
    std::lock_guard<std::mutex> guard(c.lock);
    if (IS_INTRESOURCE(name) || strcasecmp(name, "myicon") == 0)
        return Shared(c, c.icon, false);
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
}

HCURSOR CreateCursor(HINSTANCE, int hotX, int hotY, int width, int height, const void* andMask,
                     const void* xorMask) {
    if (width <= 0 || height <= 0 || width > 256 || height > 256 || andMask == nullptr ||
        xorMask == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    void* native = TheBackend().MakeNativeCursor(width, height, hotX, hotY,
                                                 static_cast<const uint8_t*>(andMask),
                                                 static_cast<const uint8_t*>(xorMask));
    CursorObject object{false, false, native, {}};
    // Mask rows are padded to 16 bits: a width of 17 takes (17 + 15) / 16 * 2 = 4 bytes a row.
    const size_t maskBytes = static_cast<size_t>((width + 15) / 16 * 2) * height;
    const auto* andBytes = static_cast<const uint8_t*>(andMask);
    const auto* xorBytes = static_cast<const uint8_t*>(xorMask);
    object.image = HostCursorImage{hotX,
                                   hotY,
                                   width,
                                   height,
                                   std::vector<uint8_t>(andBytes, andBytes + maskBytes),
                                   std::vector<uint8_t>(xorBytes, xorBytes + maskBytes)};
    Cursors& c = TheCursors();
    std::lock_guard<std::mutex> guard(c.lock);
    return Add(c, object);
}

BOOL DestroyCursor(HCURSOR cursor) {
    Cursors& c = TheCursors();
    std::lock_guard<std::mutex> guard(c.lock);
    auto it = c.table.find(reinterpret_cast<uintptr_t>(cursor));
    if (it == c.table.end())
        return FALSE;
    if (it->second.shared)
        return TRUE;
    // The cursor is taken off the screen before its native image is freed, so the backend is not
    // left showing a freed one.
    if (c.current == cursor) {
        c.current = nullptr;
        Show(c);
    }
    TheBackend().FreeNativeCursor(it->second.native);
    c.table.erase(it);
    return TRUE;
}

HCURSOR SetCursor(HCURSOR cursor) {
    Cursors& c = TheCursors();
    std::lock_guard<std::mutex> guard(c.lock);
    // An unknown handle changes nothing and returns the current cursor; null is accepted and shows
    // no cursor.
    if (cursor != nullptr && !c.table.count(reinterpret_cast<uintptr_t>(cursor)))
        return c.current;
    HCURSOR old = c.current;
    c.current = cursor;
    if (old != cursor)
        Show(c);
    return old;
}

HCURSOR GetCursor() {
    Cursors& c = TheCursors();
    std::lock_guard<std::mutex> guard(c.lock);
    return c.current;
}

int ShowCursor(BOOL show) {
    Cursors& c = TheCursors();
    std::lock_guard<std::mutex> guard(c.lock);
    // The backend is told just when the count crosses between 0 and -1: going from -1 to -2 makes
    // no call.
    bool before = c.showCount >= 0;
    c.showCount += show ? 1 : -1;
    if ((c.showCount >= 0) != before)
        Show(c);
    return c.showCount;
}

BOOL GetCursorPos(POINT* point) {
    if (point == nullptr)
        return FALSE;
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    *point = Host().cursor;
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    // The window is looked up under the host lock, the capture window before the active one, and
    // the lock is released before the backend is called. With neither window, native stays null.
    void* native = nullptr;
    {
        std::lock_guard<std::recursive_mutex> guard(Host().lock);
        Host().cursor = POINT{x, y};
        if (Window* w = FindWindow(Host().capture ? Host().capture : Host().active))
            native = w->native;
    }
    TheBackend().WarpCursor(native, x, y);
    return TRUE;
}

bool HostCursorImageOf(HCURSOR cursor, HostCursorImage* image) {
    Cursors& c = TheCursors();
    std::lock_guard<std::mutex> guard(c.lock);
    auto it = c.table.find(reinterpret_cast<uintptr_t>(cursor));
    // Width 0 marks a shared cursor, which has no masks to give.
    if (it == c.table.end() || it->second.image.width == 0 || image == nullptr)
        return false;
    *image = it->second.image;
    return true;
}

int HostCursorShowCount() {
    Cursors& c = TheCursors();
    std::lock_guard<std::mutex> guard(c.lock);
    return c.showCount;
}

HostCursorBits HostSdlCursorBits(int width, int height, const uint8_t* andMask,
                                 const uint8_t* xorMask) {
    // The system's masks have rows padded to 16 bits; SDL's rows are whole bytes of a
    // width that is a multiple of 8.
    HostCursorBits bits;
    if (width <= 0 || height <= 0 || andMask == nullptr || xorMask == nullptr)
        return bits;
    // For a width of 17, source rows take 4 bytes and SDL rows 3.
    const int sourceRow = (width + 15) / 16 * 2;
    bits.rowBytes = (width + 7) / 8;
    bits.data.assign(static_cast<size_t>(bits.rowBytes) * height, 0);
    bits.mask.assign(bits.data.size(), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel is the highest bit: x = 10 is bit 5 of byte 1.
            const int bit = 7 - (x & 7);
            const bool a = (andMask[y * sourceRow + x / 8] >> bit) & 1;
            const bool o = (xorMask[y * sourceRow + x / 8] >> bit) & 1;
            const size_t at = static_cast<size_t>(y) * bits.rowBytes + x / 8;
            // AND 0 makes the pixel opaque: black for XOR 0 (data 1), white for XOR 1 (data 0).
            // AND 1 leaves the mask 0: XOR 0 gives data 0, transparent, and XOR 1 gives data 1,
            // inverted where SDL can do it.
            if (!a)
                bits.mask[at] |= static_cast<uint8_t>(1 << bit);
            if (a == o)
                bits.data[at] |= static_cast<uint8_t>(1 << bit);
        }
    }
    return bits;
}
