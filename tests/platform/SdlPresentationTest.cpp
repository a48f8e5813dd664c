// The presentation through the SDL backend on SDL's dummy video driver (no display is
// needed). The backend is chosen once per process, so the test runs this program again
// as a child with the SDL backend and checks there.
#include "ChildProcess.h"

#include "DisplayEmulation.h"
#include "FramePresentation.h"

#include "winapi/HostWindows.h"
#include "winapi/MessageQueue.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Header and colours must stay adjacent, since the address is passed on as a BITMAPINFO*.
struct Dib {
    BITMAPINFOHEADER header;
    RGBQUAD colours[256];
};

LRESULT Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    return DefWindowProcA(w, m, wp, lp);
}

// Sets an environment variable for the life of the object (unset when value is null).
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : mName(name) {
        // The old value is copied before the change, because setenv may invalidate the pointer
        // that getenv returned.
        if (const char* old = std::getenv(name)) {
            mOld = old;
            mHadOld = true;
        }
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedVariable() {
        if (mHadOld)
            setenv(mName.c_str(), mOld.c_str(), 1);
        else
            unsetenv(mName.c_str());
    }
    // A copy would restore the variable a second time, at the end of its own life.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string mName, mOld;
    // Tells a variable that was unset from one that was set to an empty string; the destructor
    // treats them differently.
    bool mHadOld = false;
};

// Packs to opaque 0xFFRRGGBB: blue 1, green 5, red 254 becomes 0xFFFE0501.
uint32_t Colour(const RGBQUAD& q) {
    return 0xFF000000u | (uint32_t(q.rgbRed) << 16) | (uint32_t(q.rgbGreen) << 8) | q.rgbBlue;
}

// Pixels of the last presentation that differ from want(x, y).
template <class Want> int WrongPixels(const PixdxCapture& c, Want want) {
    // Rows are stepped by the capture's pitch in pixels, which may exceed its width. The frame
    // pointer must not be null, so callers assert that first.
    int wrong = 0;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            wrong += c.frame[static_cast<size_t>(y) * c.pitch + x] != want(x, y);
    return wrong;
}

} // namespace

// Runs in two roles. Without the switch variable it starts this program again, filtered to this
// test, and judges only the exit code; with it, the same body goes on to the real checks. The
// switch also keeps the child from starting a child of its own.
TEST(SdlPresentation, CopiesGoIntoTheTextureAndStayThereAcrossPresentations) {
    if (std::getenv(kSdlChildSwitch) == nullptr) {
        const std::string self = ThisProgram();
        ASSERT_FALSE(self.empty());
        // These four objects live until the return below, so the child starts with the changed
        // environment and the parent gets its own back afterwards.
        ScopedVariable child(kSdlChildSwitch, "1");
        ScopedVariable backend("BELMOR_BACKEND", nullptr);
        ScopedVariable driver("SDL_VIDEODRIVER", "dummy");
        ScopedVariable leaks("ASAN_OPTIONS", "detect_leaks=0"); // SDL keeps what it made
        const ChildResult result =
            RunChildProcess(self, {"--gtest_filter=SdlPresentation.*", "--gtest_brief=1"});
        EXPECT_EQ(result.code, 0) << result.err;
        return;
    }
    // A skipped test still exits with 0, so the parent passes where SDL can't start.
    if (!HostBackendIsSdl())
        GTEST_SKIP() << "SDL cannot start here";

    WNDCLASSA c{};
    c.lpfnWndProc = Proc;
    c.lpszClassName = "ZilWinSdl";
    CompatRegisterClassA(&c);
    HWND window = CompatCreateWindowExA(0, "ZilWinSdl", "", 0, 0, 0, 640, 480, nullptr, nullptr,
                                        nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    Presentation* p = PresentationOf(window);
    ASSERT_NE(p, nullptr);
    HDC dc = GetDC(window);
    Dib info{};
    info.header = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 640, 480, 1, 8, BI_RGB, 0, 0, 0, 0, 0};
    for (int i = 0; i < 256; ++i)
        info.colours[i] =
            RGBQUAD{static_cast<BYTE>(i), static_cast<BYTE>(i * 5), static_cast<BYTE>(255 - i), 0};
    std::vector<uint8_t> bits(640 * 480);
    // Without the row number the pattern would repeat every second row, as 2 * 640 * 7 is a
    // multiple of 256. With it, row r starts at index r * 129 mod 256, which differs for any 256
    // rows in a run.
    for (size_t i = 0; i < bits.size(); ++i)
        bits[i] = static_cast<uint8_t>(i * 7 + i / 640);
    // Holds info by reference and so follows its current palette: it describes the first picture
    // only until the colours are replaced, after which the saved copy is needed.
    auto frame = [&](int x, int y) { return Colour(info.colours[bits[(479 - y) * 640 + x]]); };

    CompatSetDIBitsToDevice(dc, 0, 0, 640, 480, 0, 0, 0, 480, bits.data(),
                            reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    PixdxCapture first{};
    Pixdx3DGetCapture(p->device, &first);
    // Exactly one: creating the window has presented nothing by itself.
    EXPECT_EQ(first.presentCount, 1u);
    ASSERT_NE(first.frame, nullptr);
    ASSERT_GE(first.pitch, 640);
    EXPECT_EQ(WrongPixels(first, frame), 0);

    // A small copy with another palette: the rest of the picture stays as it was shown.
    const Dib before = info;
    for (int i = 0; i < 256; ++i)
        info.colours[i] = RGBQUAD{static_cast<BYTE>(255 - i), 0, static_cast<BYTE>(i), 0};
    // Source row 0 is the bottom of the bitmap, so screen row 50 shows memory row 7 and screen row
    // 57 shows memory row 0.
    CompatSetDIBitsToDevice(dc, 100, 50, 8, 8, 0, 0, 0, 480, bits.data(),
                            reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    PixdxCapture second{};
    Pixdx3DGetCapture(p->device, &second);
    EXPECT_EQ(second.presentCount, 2u);
    ASSERT_NE(second.frame, nullptr);
    // Outside the 8x8 square the pixels must still have the old palette's colours, which shows
    // that earlier copies are kept as converted pixels and not looked up again.
    EXPECT_EQ(WrongPixels(second,
                          [&](int x, int y) {
                              if (x >= 100 && x < 108 && y >= 50 && y < 58)
                                  return Colour(info.colours[bits[(7 - (y - 50)) * 640 + x - 100]]);
                              return Colour(before.colours[bits[(479 - y) * 640 + x]]);
                          }),
              0);
    ReleaseDC(window, dc);
    DestroyWindow(window);
    // The presentation goes with its window, so p must not be used after this point.
    EXPECT_EQ(PresentationOf(window), nullptr);
}
