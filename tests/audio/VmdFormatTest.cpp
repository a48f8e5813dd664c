// The VMD format: the LZSS unpacker and the picture methods on hand-made data, the writer's
// movies read back, damaged headers refused at open, bad parts passed over without
// shifting the rest, the opening sound's slots and the read-ahead cache.
#include "VmdFormat.h"
#include "ByteWriter.h"
#include "FatalHook.h"
#include "MovieFixture.h"
#include "VmdCache.h"
#include "VmdSource.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> Bytes(std::initializer_list<int> list) {
    std::vector<uint8_t> v;
    for (int b : list)
        v.push_back(static_cast<uint8_t>(b));
    return v;
}

TEST(VmdLzss, TheMarkerStreamExtendsLengthCode15ByOneByte) {
    // Marker form: window position 273. Two literals 'A' 'B', then a match of code 15 with
    // the extra byte 2: 20 bytes copied from the window position of the 'A'.
    const std::vector<uint8_t> in =
        Bytes({22, 0, 0, 0, 0x34, 0x12, 0x78, 0x56, 0x03, 'A', 'B', 0x11, 0x1F, 2});
    uint8_t out[64];
    ASSERT_EQ(VmdUnpackLzss(in.data(), in.size(), out, sizeof(out)), 22);
    for (int i = 0; i < 22; ++i)
        EXPECT_EQ(out[i], i % 2 == 0 ? 'A' : 'B') << i;
    // Without the marker the same code is a match of 18 from the blank window.
    const std::vector<uint8_t> plain = Bytes({18, 0, 0, 0, 0x00, 0x00, 0x0F});
    ASSERT_EQ(VmdUnpackLzss(plain.data(), plain.size(), out, sizeof(out)), 18);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 18), std::string(18, ' '));
}

TEST(VmdLzss, AMatchReachingBeforeTheOutputMixesTheWindowFillAndTheOutput) {
    // Window position 4078: a literal 'A', then a match of 4 from 2 back (offset 4077),
    // whose first byte lies before the output (the blank window) and the rest inside it.
    const std::vector<uint8_t> in = Bytes({5, 0, 0, 0, 0x01, 'A', 0xED, 0xF1});
    uint8_t out[8];
    ASSERT_EQ(VmdUnpackLzss(in.data(), in.size(), out, sizeof(out)), 5);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 5), "A A A");
}

TEST(VmdLzss, DamagedStreamsNeverReadOrWritePastTheirBuffers) {
    uint8_t out[16];
    // A size beyond the buffer, a stream that ends inside a match or after a flag byte.
    const std::vector<std::vector<uint8_t>> bad = {
        Bytes({17, 0, 0, 0, 0xFF, 'a'}), Bytes({8, 0, 0, 0, 0x00, 0x12}),
        Bytes({8, 0, 0, 0, 0xFF, 'a', 'b'}), Bytes({1, 0, 0})};
    for (const auto& in : bad)
        EXPECT_EQ(VmdUnpackLzss(in.data(), in.size(), out, sizeof(out)), -1);
}

TEST(VmdLzss, ThePackerRoundTripsWithAndWithoutTheMarker) {
    std::vector<uint8_t> data;
    for (int i = 0; i < 20000; ++i)
        data.push_back(static_cast<uint8_t>(i % 251 < 120 ? 7 : (i * 31) % 97));
    for (bool marker : {false, true}) {
        const std::string packed = VmdLzssPack(data, marker);
        EXPECT_LT(packed.size(), data.size() / 2);
        std::vector<uint8_t> out(data.size());
        ASSERT_EQ(VmdUnpackLzss(reinterpret_cast<const uint8_t*>(packed.data()), packed.size(),
                                out.data(), out.size()),
                  static_cast<int64_t>(data.size()));
        EXPECT_TRUE(out == data) << marker;
    }
}

TEST(VmdPicture, RunsSkipsAndPairPackedRuns) {
    std::vector<uint8_t> pixels(256 * 2, 9);
    const VmdCanvas canvas{pixels.data(), 256, 2};
    // Two skips of 128 cover a 256-pixel row exactly.
    const std::vector<uint8_t> twoSkips = Bytes({0x7F, 0x7F});
    EXPECT_TRUE(VmdDrawPicture(1, twoSkips.data(), twoSkips.size(), canvas, 0, 0, 256, 1));
    EXPECT_EQ(pixels[0], 9);
    // A third skip on a row of 300 runs past it.
    const std::vector<uint8_t> threeSkips = Bytes({0x7F, 0x7F, 0x7F});
    EXPECT_FALSE(VmdDrawPicture(1, threeSkips.data(), threeSkips.size(), canvas, 0, 0, 300, 1));
    // A pair-packed run of 5: one literal, then a repeated pair twice.
    const std::vector<uint8_t> pairs = Bytes({0x84, 255, 1, 2, 3, 4});
    EXPECT_TRUE(VmdDrawPicture(3, pairs.data(), pairs.size(), canvas, 10, 1, 5, 1));
    EXPECT_EQ(std::vector<uint8_t>(pixels.begin() + 256 + 10, pixels.begin() + 256 + 15),
              Bytes({1, 3, 4, 3, 4}));
    // Literal pairs, and a count beyond the run.
    const std::vector<uint8_t> literal = Bytes({0x83, 255, 0x82, 5, 6, 7, 8});
    EXPECT_TRUE(VmdDrawPicture(3, literal.data(), literal.size(), canvas, 0, 0, 4, 1));
    EXPECT_EQ(std::vector<uint8_t>(pixels.begin(), pixels.begin() + 4), Bytes({5, 6, 7, 8}));
    const std::vector<uint8_t> over = Bytes({0x83, 255, 0x03, 5, 6});
    EXPECT_FALSE(VmdDrawPicture(3, over.data(), over.size(), canvas, 0, 0, 4, 1));
    // Data that ends early, and raw data shorter than the rectangle.
    const std::vector<uint8_t> cut = Bytes({0x85, 1, 2});
    EXPECT_FALSE(VmdDrawPicture(1, cut.data(), cut.size(), canvas, 0, 0, 6, 1));
    EXPECT_FALSE(VmdDrawPicture(2, cut.data(), cut.size(), canvas, 0, 0, 2, 2));
}

TEST(VmdPicture, RectanglesAreClippedOnEverySide) {
    std::vector<uint8_t> pixels(4 * 4, 0);
    const VmdCanvas canvas{pixels.data(), 4, 4};
    std::vector<uint8_t> raw(6 * 6);
    for (size_t i = 0; i < raw.size(); ++i)
        raw[i] = static_cast<uint8_t>(i + 1);
    // A 6 x 6 picture one pixel up and left of the canvas.
    EXPECT_TRUE(VmdDrawPicture(2, raw.data(), raw.size(), canvas, -1, -1, 6, 6));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(pixels[static_cast<size_t>(y * 4 + x)],
                      raw[static_cast<size_t>((y + 1) * 6 + x + 1)]);
}

// A header with one field changed.
std::string Patched(std::string bytes, size_t at, int32_t value, int size = 2) {
    for (int i = 0; i < size; ++i)
        bytes[at + static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

TEST_F(MovieTest, DamagedHeadersAreRefusedAtOpen) {
    VmdWriter sound = PatternMovie(3);
    sound.SetSound(11025, 8, 1, 1102, 4);
    const std::string good = sound.Bytes();
    struct Case {
        const char* what;
        std::string bytes;
        int32_t frameRate;
    };
    const Case cases[] = {
        {"header length", Patched(good, 0, 813), 10},
        {"no frames", Patched(good, kVmdFrameCount, 0), 10},
        {"negative frames", Patched(good, kVmdFrameCount, -5), 10},
        {"frame table past the end", Patched(good, kVmdFrameCount, 30000), 10},
        {"no parts", Patched(good, kVmdPartsPerFrame, 0), 10},
        {"many parts", Patched(good, kVmdPartsPerFrame, 60000), 10},
        {"slice size 0", Patched(good, kVmdSliceSize, 0), 10},
        {"slice size -32768", Patched(good, kVmdSliceSize, -32768), 10},
        {"no slots", Patched(good, kVmdSlicesCount, 0), 10},
        {"41 slots", Patched(good, kVmdSlicesCount, 41), 10},
        {"rate 0", Patched(good, kVmdSoundFreq, 0), 10},
        {"negative rate", Patched(good, kVmdSoundFreq, -100), 10},
        {"empty frame", Patched(good, kVmdWidth, 0), 10},
        {"huge buffers", Patched(good, kVmdVideoBufferSize, 0x7FFFFFFF, 4), 10},
        {"parts larger than the file", Patched(good, kVmdFrameDataSize, 0x100000, 4), 10},
        {"cut short", good.substr(0, 500), 10},
        {"silent at frame rate 0", PatternMovie(3).Bytes(), 0},
        {"silent at frame rate 10001", PatternMovie(3).Bytes(), 10001},
    };
    for (const Case& c : cases) {
        WriteMovieBytes(720, c.bytes);
        player.mSettings.frameRate = c.frameRate;
        alerts.alerts.clear();
        EXPECT_EQ(ki->VMDOpen("720", 0, 0), 0xFFFF) << c.what;
        EXPECT_EQ(ki->VMDGetStatus(), kVmdClosed) << c.what;
        ASSERT_EQ(alerts.alerts.size(), 1u) << c.what;
        EXPECT_NE(alerts.alerts[0].find("720.VMD can not be played"), std::string::npos)
            << alerts.alerts[0];
    }
    // The frame rate of silent movies refuses the same values.
    player.mSettings.frameRate = 10;
    ki->VMDSetFrameRate(10001);
    ki->VMDSetFrameRate(0);
    EXPECT_EQ(player.mSettings.frameRate, 10);
    WriteMovieBytes(720, good);
    EXPECT_EQ(ki->VMDOpen("720", 0, 0), 0);
}

TEST_F(MovieTest, APaletteChangeTakesItsEntriesAndLeavesThePictureAfterIt) {
    VmdWriter w = PatternMovie(3);
    VmdRgb changed{};
    for (int i = 16; i <= 31; ++i)
        changed[static_cast<size_t>(3 * i)] = static_cast<uint8_t>(i);
    w.SetFramePalette(1, changed);
    VmdPictureSpec spec;
    spec.right = kWidth - 1;
    spec.bottom = kHeight - 1;
    spec.paletteChange = std::make_pair(uint8_t{16}, uint8_t{31}); // 2 + 48 bytes
    w.AddPicture(1, spec);
    WriteMovie(728, w);
    ASSERT_EQ(ki->VMDOpen("728", 0, 0), 0);
    EXPECT_EQ(ki->VMDPlay(kStop, 2, -1), 1);
    EXPECT_TRUE(Bitmap() == FramePixels(1));
    const uint8_t* palette = player.Movie()->Palette();
    EXPECT_EQ(palette[3 * 16], 16);
    EXPECT_EQ(palette[3 * 31], 31);
    EXPECT_EQ(palette[3 * 32], 32 / 4); // the writer's default grey ramp
    EXPECT_EQ(player.BadReads(), 0);
}

TEST_F(MovieTest, AMissingMovieIsFatalWithItsName) {
    EXPECT_FATAL(ki->VMDOpen("PATH\\9123.vmd", 0, 0), 255, "9123.VMD not found!");
}

TEST_F(MovieTest, ABadPartIsPassedOverAndTheRestStaysInStep) {
    struct Case {
        const char* what;
        std::string data;
        uint16_t flags;
        std::array<int16_t, 4> rect;
    };
    // Raw data one byte short, a palette change with last below first, one that runs past
    // its part, a packed picture larger than the unpack buffer, and an unknown type.
    ByteWriter bigLzss;
    bigLzss.U8(0x82);
    bigLzss.U32(0x7FFFFFF0);
    const Case cases[] = {
        {"short raw",
         std::string(1, '\x02') + std::string(kWidth * kHeight - 1, 'x'),
         0,
         {0, 0, kWidth - 1, kHeight - 1}},
        {"palette backwards",
         std::string("\x20\x10", 2) + std::string(60, 'x'),
         0x0200,
         {0, 0, 3, 3}},
        {"palette past the part",
         std::string("\x00\xFF", 2) + std::string(30, 'x'),
         0x0200,
         {0, 0, 3, 3}},
        {"packed too large", bigLzss.Take() + std::string(20, 'x'), 0, {0, 0, 3, 3}},
        {"runs past a row", std::string("\x01\x85\x01\x02", 4), 0, {0, 0, 3, 0}},
    };
    for (const Case& c : cases) {
        VmdWriter w = PatternMovie(6);
        // Frame 2 gets a bad picture part in front of its good one.
        w.AddRawPart(2, 2, c.data, 0, c.rect, c.flags);
        WriteMovie(721, w);
        ASSERT_EQ(ki->VMDOpen("721", 0, 0), 0);
        EXPECT_EQ(ki->VMDPlay(kStop, 2, -1), 1) << c.what;
        EXPECT_EQ(ki->VMDPlay(kStop, 4, -1), 1) << c.what;
        EXPECT_EQ(player.BadReads(), 1) << c.what;
        // Frame 3 was decoded from its own data.
        EXPECT_TRUE(Bitmap() == FramePixels(3)) << c.what;
        ki->VMDClose();
    }
}

TEST_F(MovieTest, PartsThatAreNotReadAreStillPassedOverByTheirSize) {
    VmdWriter w = PatternMovie(4);
    // A "nothing" part with data, a part of an unknown type and sound in a silent movie.
    for (int f = 0; f < 4; ++f) {
        w.AddRawPart(f, 5, "nothing here");
        w.AddRawPart(f, 9, "unknown");
        w.AddRawPart(f, 1, "sound", 1);
    }
    WriteMovie(727, w);
    ASSERT_EQ(ki->VMDOpen("727", 0, 0), 0);
    for (int f = 0; f < 4; ++f) {
        EXPECT_EQ(ki->VMDPlay(kStep, 1, -1), kStep);
        EXPECT_TRUE(Bitmap() == FramePixels(f)) << f;
    }
    EXPECT_EQ(player.BadReads(), 0);
}

TEST_F(MovieTest, ThirtyBadFramesInARowEndTheMovieWithItsError) {
    VmdWriter w(kWidth, kHeight, 40);
    for (int f = 0; f < 40; ++f)
        w.AddRawPart(f, 2, std::string("\x02\x01", 2), 0, {0, 0, 9, 9});
    WriteMovie(722, w);
    ASSERT_EQ(ki->VMDOpen("722", 0, 0), 0);
    EXPECT_EQ(ki->VMDPlay(0, -1, -1), 1);
    EXPECT_EQ(ki->VMDGetStatus(), kVmdFinished);
    EXPECT_EQ(player.BadReads(), 30);
    ASSERT_FALSE(alerts.alerts.empty());
    EXPECT_NE(alerts.alerts.back().find("Bad reads from VMD source\n722.VMD"), std::string::npos);
}

TEST_F(MovieTest, AHeaderOriginBelowZeroMovesEveryPictureToTheCorner) {
    VmdWriter w = PatternMovie(3);
    w.SetOrigin(-10, -4);
    WriteMovie(723, w);
    ASSERT_EQ(ki->VMDOpen("723", 0, 0), 0);
    EXPECT_EQ(player.Movie()->Header().x, 0);
    EXPECT_EQ(player.Movie()->Header().y, 0);
    EXPECT_EQ(ki->VMDPlay(kStop, 2, -1), 1);
    EXPECT_EQ(ki->VMDGetFrameNumber(), 2);
    const std::vector<uint8_t> got = Bitmap(), want = FramePixels(1);
    for (size_t i = 0; i < got.size(); ++i)
        ASSERT_EQ(got[i], want[i]) << i % kWidth << "," << i / kWidth;
}

TEST_F(MovieTest, OpeningSoundFillsEachSlotOnceAndFramesPastTheEndAreSilent) {
    // 8-bit mono, slices of 4 samples, 5 slots, the lead slice and sound flag 1: the
    // masked slots are 1 to 3, slot 2 silent.
    VmdWriter w = PatternMovie(3);
    w.SetSound(11025, 8, 1, 4, 5, 0x0008 | 0x0001);
    const std::vector<int16_t> lead = {1, 2, 3, 4};
    w.AddOpeningSound(0, 0b010, {{10, 11, 12, 13}, {30, 31, 32, 33}}, &lead);
    WriteMovie(724, w);
    ASSERT_EQ(ki->VMDOpen("724", 0, 0), 0);
    VmdMovie& movie = const_cast<VmdMovie&>(*player.Movie());
    movie.DecodeFrame(0);
    const auto* ring = static_cast<const uint8_t*>(movie.Ring().Pointer());
    EXPECT_EQ(std::vector<uint8_t>(ring, ring + 20),
              Bytes({1,   2,   3,  4,  10, 11, 12,  13,  128, 128,
                     128, 128, 30, 31, 32, 33, 128, 128, 128, 128}));
    // The lead bit decoded frame 1 right after frame 0.
    EXPECT_EQ(movie.CurrentFrame(), 2);
    // A frame beyond the end: base result, a silent slice, and the current frame after it.
    EXPECT_EQ(movie.DecodeFrame(3 + 3), 0x10000u);
    EXPECT_EQ(movie.CurrentFrame(), 7);
}

TEST_F(MovieTest, SixteenBitSlicesExpandFromTheirStartingSamples) {
    VmdWriter w = PatternMovie(2);
    w.SetSound(22222, 16, 2, 6, 2);
    std::vector<int16_t> slice;
    for (int i = 0; i < 6; ++i) {
        slice.push_back(static_cast<int16_t>(1000 + 40 * i));
        slice.push_back(static_cast<int16_t>(-2000 - 64 * i));
    }
    w.AddSlice(0, slice);
    WriteMovie(725, w);
    ASSERT_EQ(ki->VMDOpen("725", 0, 0), 0);
    VmdMovie& movie = const_cast<VmdMovie&>(*player.Movie());
    EXPECT_EQ(movie.Rate(), 22050);
    EXPECT_EQ(movie.Bits(), 16);
    movie.DecodeFrame(0);
    const auto* ring = static_cast<const int16_t*>(movie.Ring().Pointer());
    EXPECT_EQ(ring[0], 1000);
    EXPECT_EQ(ring[1], -2000);
    for (int i = 1; i < 6; ++i) {
        EXPECT_NEAR(ring[2 * i], slice[static_cast<size_t>(2 * i)], 40) << i;
        EXPECT_NEAR(ring[2 * i + 1], slice[static_cast<size_t>(2 * i + 1)], 40) << i;
    }
}

TEST_F(MovieTest, TheCacheIsAtLeast256KAndAtMostHalfTheFreeMemory) {
    const uint32_t free = gMemoryMgr->FreeMemory();
    VmdCache cache;
    cache.Open(static_cast<int32_t>(free / 1024)); // more than half: held to half
    EXPECT_EQ(cache.Size(), free / 2);
    cache.Open(0);
    EXPECT_EQ(cache.Size(), 0u);
    cache.Open(255);
    EXPECT_EQ(cache.Size(), 0u);
    cache.Open(256);
    EXPECT_EQ(cache.Size(), 262144u);
}

TEST_F(MovieTest, ReadsThroughTheCacheAreTheMovieInOrderAndCountOnlyWhatWasRead) {
    std::string bytes(400 * 1024, 0);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 % 253);
    WriteMovieBytes(726, bytes);
    VmdSource source;
    ASSERT_TRUE(source.Open(726));
    VmdCache cache;
    cache.Open(256);
    ASSERT_EQ(cache.Size(), 262144u);
    std::vector<uint8_t> got(300 * 1024);
    // 300 KB pass one whole ring and then 44 KB.
    ASSERT_EQ(cache.Read(source, got.data(), 1000), 1000u);
    ASSERT_EQ(cache.Read(source, got.data() + 1000, static_cast<uint32_t>(got.size() - 1000)),
              got.size() - 1000);
    EXPECT_EQ(std::memcmp(got.data(), bytes.data(), got.size()), 0);
    EXPECT_EQ(cache.TotalBytes(), 262144u); // the whole ring once; the rest came directly
    // A fill at the end counts only the bytes there, and hands out only those.
    cache.Skip(source, 90 * 1024);
    cache.Fill(source, cache.Size());
    EXPECT_EQ(cache.FillLevel(), 10u * 1024);
    EXPECT_EQ(cache.TotalBytes(), 262144u + 10 * 1024);
    std::vector<uint8_t> tail(20 * 1024);
    EXPECT_EQ(cache.Read(source, tail.data(), static_cast<uint32_t>(tail.size())), 10u * 1024);
    EXPECT_EQ(std::memcmp(tail.data(), bytes.data() + 390 * 1024, 10 * 1024), 0);
    EXPECT_EQ(cache.FillLevel(), 0u);
    EXPECT_EQ(cache.LowWater(), 0u);
}

TEST(VmdStatsReport, AMovieShorterThanASecondReportsNoMaximum) {
    VmdStats stats;
    stats.Start(5);
    for (int f = 0; f < 5; ++f)
        stats.Count(f, 10000);
    VmdStats::Report r;
    r.number = 12;
    r.framesPerSecond = 10;
    r.frameCount = 5;
    EXPECT_EQ(stats.ReportText(r), "\n12.VMD\nMaximum transfer rate:0k/sec for frames 0 to 0\n"
                                   "Frames:5 Skipped:0\nBad read frames skipped:0\n"
                                   "Cache size:0 Min bytes in cache:0\n");
    // A longer one: the first window of the largest sum, the opening sound taken off frame 0.
    stats.Start(4);
    const uint32_t counts[] = {5000, 2048, 2048, 1024};
    for (int f = 0; f < 4; ++f)
        stats.Count(f, counts[f]);
    stats.Count(3, 1024); // the same frame adds up
    r.framesPerSecond = 2;
    r.frameCount = 4;
    r.openingSound = 2952;
    EXPECT_EQ(
        stats.ReportText(r).substr(0, 55),
        std::string("\n12.VMD\nMaximum transfer rate:4k/sec for frames 0 to 1\n").substr(0, 55));
}

TEST(BlobListTest, RectanglesAreHeldToTheFrameAndSlotsChecked) {
    BlobList list(16, 16);
    EXPECT_EQ(list.Add(40, -5, -5, 100, 100), 0);
    ASSERT_NE(list.At(0), nullptr);
    EXPECT_EQ(list.At(0)->size, 32);
    EXPECT_EQ(list.At(0)->top, 0);
    EXPECT_EQ(list.At(0)->right, 15);
    EXPECT_EQ(list.Add(1, 0, 0, 3, 3), 1);
    EXPECT_EQ(list.At(1)->size, 2);
    for (int i = 2; i < 10; ++i)
        EXPECT_EQ(list.Add(2, 0, 0, 1, 1), i);
    EXPECT_EQ(list.Add(2, 0, 0, 1, 1), -1);
    EXPECT_FALSE(list.Delete(10));
    EXPECT_FALSE(list.Delete(-1));
    EXPECT_TRUE(list.Delete(3));
    EXPECT_EQ(list.Add(2, 0, 0, 1, 1), 3);
    // A rectangle with left = right covers no block.
    BlobList one(8, 8);
    one.Add(2, 0, 4, 7, 4);
    std::vector<uint8_t> pixels(64);
    for (size_t i = 0; i < 64; ++i)
        pixels[i] = static_cast<uint8_t>(i);
    std::vector<uint8_t> before = pixels;
    one.Apply(pixels.data(), 8, 8);
    EXPECT_TRUE(pixels == before);
}

} // namespace
