// Randomly damaged views and pictures (a fixed seed, so every run is the same): reading,
// drawing and querying them either works or ends with one of the readers' errors, and
// never reads or writes outside the data (the sanitizer build checks every access).
#include "CelObj.h"
#include "FakeCelSource.h"
#include "FatalHook.h"
#include "KernelExit.h"
#include "PictureWriter.h"
#include "PixelBuffer.h"
#include "ViewWriter.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Builds one sound view and one sound picture, then in each round damages a copy of one of them at
// random and pushes a grid of loop and cel numbers through reading, drawing and querying. The
// noise mixes skip pixels with groups of three equal values, so plain and run-length cels both get
// varied rows. A reader that gives up throws a FatalExit, which is caught and matched against the
// accepted messages. One random generator serves all rounds, so one more draw from it changes the
// damage in every later round.
std::vector<uint8_t> Noise(int n, int seed) {
    std::vector<uint8_t> p;
    for (int i = 0; i < n; ++i)
        p.push_back(
            static_cast<uint8_t>((i * 7 + seed) % 11 < 3 ? 255 : (i / 3 * 31 + seed) % 256));
    return p;
}

std::string SomeView() {
    ViewWriter view;
    ViewCel a, b, c;
    a.image = MakeCelImage(9, 7, Noise(63, 1), 255, false);
    a.links = {{1, 2, 3, 4}, {5, 6, 7, -8}};
    b.image = MakeCelImage(23, 6, Noise(138, 2), 255, true);
    c.image = MakeCelImage(40, 3, Noise(120, 3), 255, true);
    c.links = {{9, 9, 1, 0}};
    view.AddLoop({a, b});
    view.AddLoop({c});
    view.AddMirroredLoop(0);
    view.palette = std::string(20, 'p');
    return view.Build();
}

std::string SomePicture() {
    PictureWriter picture;
    PictureCel a, b;
    a.image = MakeCelImage(17, 5, Noise(85, 4), 255, false);
    a.image.flags = 0;
    b.image = MakeCelImage(31, 8, Noise(248, 5), 255, true);
    picture.AddCel(a);
    picture.AddCel(b);
    return picture.Build();
}

void Damage(std::string& bytes, std::mt19937& rng) {
    const int changes = 1 + static_cast<int>(rng() % 4);
    // Truncating can leave no bytes at all; the loop must then stop, because the span would be 0
    // and the remainder below would divide by it.
    for (int i = 0; i < changes && !bytes.empty(); ++i) {
        // Mostly the headers and records, where the offsets and counts are.
        const size_t span = rng() % 2 ? std::min<size_t>(bytes.size(), 200) : bytes.size();
        const size_t at = rng() % span;
        switch (rng() % 5) {
        case 0:
            bytes.resize(at);
            break;
        case 1: // a 32-bit field near or past the end
            // Stores the size less 0 to 15, low byte first, with a fresh random draw for each
            // byte. With 500 bytes and a draw of 4 the low byte is 496 & 255 = 240.
            for (int k = 0; k < 4 && at + k < bytes.size(); ++k)
                bytes[at + k] = static_cast<char>((bytes.size() - rng() % 16) >> (8 * k));
            break;
        default:
            bytes[at] = static_cast<char>(rng());
        }
    }
}

bool IsReaderError(const std::string& text) {
    // The numbers 1 and 2 must match those under which the test stores its view and picture.
    const std::string known[] = {
        "View 1 is damaged: ", "Picture 2 is damaged: ", NumberedReport(kFatalNoSuchPictureCel),
        "Compression type not supported", "Unsupported version for Links"};
    for (const std::string& piece : known)
        if (text.find(piece) != std::string::npos)
            return true;
    return false;
}

// Draws and queries a cel in every way a reader's client does.
void Exercise(CelObj& cel, PixelBuffer& target) {
    const Qel_Rect all{0, 0, 47, 47};
    cel.DrawTo(target, all, {-3, 2}, false);
    cel.DrawTo(target, all, {1, -1}, true);
    cel.DrawScaledTo(target, all, {0, 0}, {3, 1}, {2, 3}, true);
    cel.Draw(target, CelDrawItem{{1, 1}, {1, 1}, {2, 2}, 1}, all, false);
    cel.Draw(target, CelDrawItem{{1, 2}, {5, 2}, {4, 0}, 0}, all, false);
    Qel_Rect span;
    // Starts one row above the cel and ends one row below it. The row also serves as the column,
    // so a cel higher than it is wide is read past its right edge too.
    for (int y = -1; y <= cel.mHeight; ++y) {
        cel.ScanRowSpan(span, y);
        cel.ReadPixel(y, y, y % 2 == 0);
    }
    cel.HasSkipPixels();
    cel.HasRemapPixels();
    cel.SubmitPalette();
}

TEST(CelFuzz, DamagedViewsAndPicturesFailCleanly) {
    FakeCelSource source;
    FakeRemap remap;
    remap.Activate(240, 1);
    std::vector<uint8_t> store(48 * 48);
    MemBuffer target(48, 48, store.data());
    std::mt19937 rng(20240611);
    const std::string view = SomeView(), picture = SomePicture();
    int failures = 0;
    for (int round = 0; round < 1500; ++round) {
        std::string bytes = round % 2 ? picture : view;
        Damage(bytes, rng);
        // Every round reuses the same resource numbers, so a cel cached in an earlier round could
        // otherwise stand in for the newly damaged bytes.
        CelObj::DeleteCache();
        for (int loop = 0; loop < 4; ++loop) {
            for (int cel = 0; cel < 3; ++cel) {
                try {
                    if (round % 2) {
                        source.PutResource(kResPic, 2, bytes);
                        // The undamaged picture holds cels 0 and 1, so number 2 also covers the
                        // refusal of a cel that does not exist.
                        CelObjPic pic(2, cel);
                        Exercise(pic, target);
                    } else {
                        source.PutResource(kResView, 1, bytes);
                        CelObjView read(1, loop, cel);
                        Exercise(read, target);
                        read.GetFirstLink();
                        // 7 and 3 are the link types of the view's first cel, so an undamaged link
                        // table gives matches here.
                        read.GetNextLink(7);
                        read.GetLinkPoint(3, 1);
                        CelObjView::NumCels(1, loop);
                    }
                } catch (const FatalExit& end) {
                    ++failures;
                    ASSERT_TRUE(IsReaderError(end.text)) << end.text;
                }
            }
        }
    }
    EXPECT_GT(failures, 0);
}

} // namespace
