// The VMD reader on arbitrary movie files: a movie is refused at open, or every frame
// (and a few past the end) decodes inside the frame bitmap, the sound ring and the
// movie's bytes, with mosaics applied and background copies asked for.
#include "Blob.h"
#include "FuzzSupport.h"
#include "KernelBitmap.h"
#include "Palette.h"
#include "VmdCache.h"
#include "VmdMovie.h"

#include <algorithm>
#include <cstring>

namespace {

// Callbacks the decoder makes while it works on a frame. Sound and read counts are ignored; the
// damage rectangle is the one thing checked, and the remaining answers steer the decoder into its
// copy and mosaic paths.
class FuzzHost : public VmdMovieHost {
public:
    void CountRead(int32_t, uint32_t) override {}
    void StartSound() override {}
    bool KeepsCopies() override { return true; }
    void SaveUnder(int32_t, const Qel_Rect& rect, bool) override { (void)rect.IsEmpty(); }
    // The edges are inclusive, so a 320 wide frame may report right as 319, while 320 traps.
    void FrameChanged(const Qel_Rect& rect) override {
        if (rect.left < 0 || rect.top < 0 || rect.right >= width || rect.bottom >= height)
            __builtin_trap();
    }
    // Asks for the current frame again from within a callback. The count is not reset between
    // frames, so this happens at most three times per input and any nesting stays bounded.
    void FollowFrame() override {
        if (movie != nullptr && ++follows < 4)
            movie->DecodeFrame(movie->CurrentFrame());
    }
    BlobList* Blobs() override { return blobs; }

    // Null until the bitmap is set, which keeps FollowFrame from decoding before there is anywhere
    // to draw.
    VmdMovie* movie = nullptr;
    BlobList* blobs = nullptr;
    int32_t width = 0, height = 0;
    int follows = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzKernelSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzHost host;
    VmdCache cache;
    VmdMovie movie(host, cache);
    std::string error;
    try {
        if (movie.OpenImage(data, size, 10, error) != VmdMovie::OpenResult::kOpen)
            return 0;
        const VmdHeader& h = movie.Header();
        // Both sides are taken as unsigned 16-bit values and multiplied in 64 bits, so the product
        // cannot wrap. 1024 x 1024 is still decoded; 1025 x 1024 is skipped to bound memory and
        // time.
        if (uint64_t{static_cast<uint16_t>(h.width)} * static_cast<uint16_t>(h.height) > (1u << 20))
            return 0;
        MemHandle bitmap;
        AllocBitmapWithPalette(bitmap, h.width, h.height);
        InitBitmapHeader(static_cast<uint8_t*>(bitmap.Pointer()), static_cast<uint16_t>(h.width),
                         static_cast<uint16_t>(h.height), -1, 0, 0, 640, 480, true, false);
        movie.SetBitmap(bitmap);
        BlobList blobs(h.width, h.height);
        blobs.Add(4, 0, 0, h.height, h.width);
        // Starts at -3, before the frame's origin, so that clipping of a mosaic is exercised as
        // well.
        blobs.Add(40, -3, 5, 1000, 7);
        host.movie = &movie;
        host.blobs = &blobs;
        host.width = h.width;
        host.height = h.height;
        const int32_t frames = std::min<int32_t>(movie.FrameCount(), 200);
        // The movie's own position is passed, not n; a five-frame movie gets seven calls.
        for (int32_t n = 0; n < frames + 2; ++n)
            movie.DecodeFrame(movie.CurrentFrame());
        movie.Rewind();
        movie.DecodeFrame(0);
        gMemoryMgr->Free(bitmap.Number());
    } catch (const FatalExit&) {
    }
    return 0;
}
