// The audio maps' walks and the patch file names of message-keyed samples.
#include "AudioMap.h"
#include "AudioFiles.h"
#include "ByteWriter.h"
#include "ResTypeId.h"

#include <gtest/gtest.h>

namespace {

// Checks how a sample's offset is found in the two kinds of audio map and how a key becomes a
// patch file name. Offsets are stored as steps, so a lookup has to add up those of the entries
// before the one it wants. The maps are built in memory, some cut short, to show that a walk stays
// inside its bytes.
std::string SfxMap(std::vector<std::pair<int, uint32_t>> entries) {
    ByteWriter w;
    for (auto [n, step] : entries) {
        w.I16(n);
        w.U32(step);
    }
    return w.Take();
}

int64_t Sfx(const std::string& map, int n) {
    return FindSfxMapOffset(reinterpret_cast<const uint8_t*>(map.data()), map.size(), n);
}

TEST(AudioMap, EffectsMapSumsIncrementsAndStaysInsideItsBytes) {
    const std::string map = SfxMap({{5, 100}, {7, 200}, {-1, 0}});
    EXPECT_EQ(Sfx(map, 5), 100);
    EXPECT_EQ(Sfx(map, 7), 300);
    EXPECT_EQ(Sfx(map, 6), -1);
    // Without its end marker the walk ends with the bytes; a cut entry is not read.
    const std::string cut = SfxMap({{5, 100}, {7, 200}}).substr(0, 10);
    EXPECT_EQ(Sfx(cut, 5), 100);
    EXPECT_EQ(Sfx(cut, 7), -1);
    EXPECT_EQ(Sfx("", 5), -1);
}

TEST(AudioMap, ModuleMapEntriesWithTheirBlocks) {
    SpeechVolumeWriter aud(16);
    aud.Add(1, 2, 3, 4, "audio-a");
    const uint32_t b = aud.Add(5, 6, 7, 8, "audio-b", std::string(40, 's'), std::string(10, 't'));
    std::string map = aud.Map();
    const auto* m = reinterpret_cast<const uint8_t*>(map.data());
    Audio36Entry e;
    ASSERT_TRUE(FindModuleMapEntry(m, map.size(), {0, 1, 2, 3, 4}, e));
    EXPECT_EQ(e.offset, 16);
    EXPECT_EQ(e.AudioOffset(), 16);
    ASSERT_TRUE(FindModuleMapEntry(m, map.size(), {0, 5, 6, 7, 8}, e));
    EXPECT_EQ(e.syncSize, 40u);
    EXPECT_EQ(e.AudioOffset(), b);
    // The audio lies behind the entry's two blocks, 40 and 10 bytes long.
    EXPECT_EQ(e.AudioOffset(), e.offset + 50);
    EXPECT_FALSE(FindModuleMapEntry(m, map.size(), {0, 5, 6, 7, 9}, e));
    // Cut anywhere: found only when the whole entry lies inside the bytes (4 + 7 + 11).
    for (size_t n = 0; n <= map.size(); ++n)
        EXPECT_EQ(FindModuleMapEntry(m, n, {0, 5, 6, 7, 8}, e), n >= 22) << n;
}

TEST(AudioMap, SecondBlockWithoutLipSyncIsNineBytesAndNotAdded) {
    ByteWriter w;
    w.U32(100);
    // 0x41 is the number 1 with bit 6 set. The entry is 4 key bytes, a 3-byte step and a 2-byte
    // size; a wrong length would misplace the next key.
    w.Bytes("\1\1\1\x41", 4); // bit 6 only
    w.U16(10);
    w.U8(0);
    w.U16(77); // the second block's size
    w.Bytes("\2\2\2\2", 4);
    w.U16(5);
    w.U8(0);
    w.Bytes("\0\0\0\xFF", 4);
    const std::string map = w.Take();
    Audio36Entry e;
    ASSERT_TRUE(FindModuleMapEntry(reinterpret_cast<const uint8_t*>(map.data()), map.size(),
                                   {0, 2, 2, 2, 2}, e));
    EXPECT_EQ(e.offset, 115);
    ASSERT_TRUE(FindModuleMapEntry(reinterpret_cast<const uint8_t*>(map.data()), map.size(),
                                   {0, 1, 1, 1, 1}, e));
    // 100 + 10, without the 77; the entry after it adds its 5 to reach 115.
    EXPECT_EQ(e.AudioOffset(), 110);
}

TEST(AudioMap, PatchNames) {
    char name[16];
    MakeAudio36FileName(kResAudio, name, {1, 1, 2, 3, 4});
    EXPECT_STREQ(name, "A0010102.034");
    // 46656 is 36 cubed, one more than three digits can hold, so it wraps to 000.
    MakeAudio36FileName(kResSync, name, {46656, 0, 0, 0, 0});
    EXPECT_STREQ(name, "T0000000.000");
    // 255 is 7 * 36 + 3, hence 73, and 36 becomes 10.
    MakeAudio36FileName(kResAudio, name, {46655, 255, 35, 36, 35});
    EXPECT_STREQ(name, "AZZZ730Z.10Z");
}

} // namespace
