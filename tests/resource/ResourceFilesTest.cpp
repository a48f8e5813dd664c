// The writers of volumes, maps, chunks and the effects volume against the readers.
#include "ResTestFiles.h"
#include "TestArena.h"

#include <cstring>
#include <map>
#include <set>

TEST(ResourceWriters, EntriesAreStoredUnlessPackingIsStrictlyShorter) {
    // The fixed seed gives the same noise on each run. Random bytes hold hardly any repeats, so
    // they serve as data that packing cannot shorten.
    const std::string text(4000, 'a'), noise = [] {
        std::mt19937 rng(7);
        std::string s(300, '\0');
        for (char& c : s)
            c = static_cast<char>(rng());
        return s;
    }();
    struct Case {
        std::string data;
        EntryPacking packing;
        bool packed;
    } cases[] = {
        {text, EntryPacking::kBest, true},
        {noise, EntryPacking::kBest, false}, // packing would grow it
        {"", EntryPacking::kBest, false},    // the empty stream is 2 bytes
        {text, EntryPacking::kStored, false},
        {noise, EntryPacking::kPacked, true}, // longer than the data, but packed
    };
    for (const Case& c : cases) {
        const std::string entry = ResEntry(15, 300, c.data, c.packing);
        ASSERT_GE(entry.size(), 13u);
        // Sizes are stored low byte first. In the 13-byte header the type is at 0, the number at
        // 1, the packed size at 3, the unpacked size at 7 and the checksum at 12; the body
        // follows.
        const auto u32 = [&](size_t at) {
            return static_cast<uint32_t>(static_cast<uint8_t>(entry[at]) |
                                         static_cast<uint8_t>(entry[at + 1]) << 8 |
                                         static_cast<uint8_t>(entry[at + 2]) << 16 |
                                         static_cast<uint8_t>(entry[at + 3]) << 24);
        };
        EXPECT_EQ(static_cast<uint8_t>(entry[0]), 15);
        EXPECT_EQ(static_cast<uint8_t>(entry[1]) | static_cast<uint8_t>(entry[2]) << 8, 300);
        EXPECT_EQ(u32(7), c.data.size());
        // Nothing else in the header marks a packed entry: a reader tells it by the two sizes
        // being different. That holds for the noise forced to pack as well, where the packed size
        // is the larger one.
        EXPECT_EQ(u32(3) != u32(7), c.packed);
        EXPECT_EQ(u32(3), entry.size() - 13);
        const std::string body = entry.substr(13);
        std::string back;
        if (c.packed) {
            EXPECT_TRUE(LzsUnpack(body, u32(7), back));
            // The checksum byte is filled in for stored data and left at 0 for a packed body.
            EXPECT_EQ(static_cast<uint8_t>(entry[12]), 0);
        } else {
            back = body;
            EXPECT_EQ(static_cast<uint8_t>(entry[12]), ResChecksum(c.data));
        }
        EXPECT_TRUE(back == c.data);
    }
}

TEST(ResourceWriters, MapsListEveryRecordForTheBinarySearch) {
    std::mt19937 rng(3);
    std::vector<MapRecord> records;
    std::map<std::pair<int, uint16_t>, uint32_t> want;
    // The types ascend and the set below sorts the numbers, so the records reach the writer
    // ordered by type and then by number, as a binary search needs.
    for (int type : {0, 1, 11, 13, 15, 16, 18, 27}) {
        std::set<uint16_t> numbers;
        const size_t count = type == 0 ? 900 : rng() % 40 + 1;
        // The loop runs on the size of the set, not on a counter, because a number drawn twice is
        // kept once.
        while (numbers.size() < count)
            numbers.insert(static_cast<uint16_t>(rng()));
        // Puts the ends of the number range into the map: type 1 holds 0, the other types hold
        // 0xFFFF.
        numbers.insert(type == 1 ? 0 : 0xFFFF);
        for (uint16_t n : numbers) {
            const uint32_t offset = rng();
            records.push_back({type, n, offset});
            want[{type, n}] = offset;
        }
    }
    TestArena arena;
    VolumeMap map(VolumeMap::kMainMapHandle);
    const std::string bytes = ResMapBytes(records);
    map.Parse(std::vector<uint8_t>(bytes.begin(), bytes.end()), "test map");
    EXPECT_EQ(map.Handle(), VolumeMap::kMainMapHandle);
    // The low byte of a descriptor's flags is the memory type; the bits above it are attributes.
    EXPECT_EQ(arena->Descriptor(map.Handle()).flags & 0xFF, MemType::Map_Res);
    for (const auto& [key, offset] : want) {
        ASSERT_EQ(map.Find(key.first, key.second), offset) << key.first << "-" << key.second;
        // Asks for the number just after each record, where a search that is off by one would hit.
        // After 0xFFFF the cast wraps to 0, and a neighbour that is itself listed is skipped.
        if (want.count({key.first, static_cast<uint16_t>(key.second + 1)}) == 0) {
            ASSERT_EQ(map.Find(key.first, static_cast<uint16_t>(key.second + 1)), -1);
        }
    }
    EXPECT_EQ(map.Find(13 | 0x80, want.begin()->first.second),
              map.Find(13, want.begin()->first.second));
    EXPECT_EQ(map.Find(12, records[0].number), -1); // only audio numbers answer for wave
    EXPECT_EQ(map.Find(2, 0), -1);                  // a type the directory lacks
    // Free must give the fixed handle back, or the arena would still report it as valid.
    map.Free();
    EXPECT_FALSE(arena->IsValid(VolumeMap::kMainMapHandle));
}

class ResourceChunks : public ResFilesTest {};

TEST_F(ResourceChunks, ChunkMembersReadBackFromTheirEntries) {
    const std::vector<ChunkMember> members = {
        {0, 10, Text(2000, "view rows ")},
        {11, 10, Random(768, 2)},
        {15, 10, Text(300, "text ")},
        {1, 11, Text(50, "p"), EntryPacking::kStored},
    };
    ResVolumeWriter vol;
    vol.Add(18, 70, ResChunkData(members));
    Write(Path("RES") / "RESMAP.000", vol.Map());
    Write(Path("RES") / "RESZIL.000", vol.Volume());
    SetKey("resMap", {Dir("RES")});
    ASSERT_TRUE(ResVolumes::Get().OpenVolume(0));
    const Found chunk = Load(18, 70);
    ASSERT_EQ(chunk.source, ResSource::kResVol);
    EXPECT_EQ(chunk.entry.HeaderNumber(), 70);

    // The members follow each other and fill the chunk exactly.
    size_t at = 0;
    for (const ChunkMember& m : members) {
        // The header has to lie inside the chunk before 13 bytes are copied from it.
        ASSERT_LE(at + 13, chunk.bytes.size());
        LocatedEntry e;
        std::memcpy(e.header, chunk.bytes.data() + at, 13);
        // Three bytes of each four-byte size are enough here, since the members are far below 16
        // MB.
        const uint32_t packed = e.header[3] | e.header[4] << 8 | e.header[5] << 16;
        const uint32_t unpacked = e.header[7] | e.header[8] << 8 | e.header[9] << 16;
        EXPECT_EQ(e.header[0], m.type);
        EXPECT_EQ(e.HeaderNumber(), m.number);
        const std::string body = chunk.bytes.substr(at + 13, packed);
        std::string back = body;
        // Equal sizes mean a stored member, whose body is already the data; unpacking it would
        // misread it.
        if (packed != unpacked) {
            EXPECT_TRUE(LzsUnpack(body, unpacked, back));
        }
        EXPECT_TRUE(back == m.data);
        // The next header starts right after this body: a member with 50 stored bytes moves the
        // position on by 63.
        at += 13 + packed;
    }
    EXPECT_EQ(at, chunk.bytes.size());
}

TEST(ResourceWriters, EffectsIndexAddsUpToTheEntryOffsets) {
    EffectsVolumeWriter sfx;
    const uint32_t a = sfx.AddWave(4, 11025, std::string(10, 'w'));
    const uint32_t b = sfx.AddAudio(2, 22050, 4, std::string(31, 's'));
    const uint32_t c = sfx.AddAudio(9, 22050, 0, std::string(5, 't'), 6);
    const std::string index = sfx.Index();
    // Three entries and a closing record numbered 0xFFFF, each with a two-byte number and a
    // four-byte distance.
    ASSERT_EQ(index.size(), 4u * 6);
    uint32_t offset = 0;
    std::vector<std::pair<uint16_t, uint32_t>> got;
    for (size_t at = 0; at + 6 <= index.size(); at += 6) {
        const auto* p = reinterpret_cast<const uint8_t*>(index.data() + at);
        const uint16_t number = static_cast<uint16_t>(p[0] | p[1] << 8);
        if (number == 0xFFFF)
            break;
        // The index holds distances from the entry before, not positions, so the running sum is
        // the entry's offset. Records stand in the order they were added (4, 2, 9), and sorting
        // them would break the sums.
        offset += p[2] | p[3] << 8 | p[4] << 16 | static_cast<uint32_t>(p[5]) << 24;
        got.push_back({number, offset});
    }
    EXPECT_EQ(got, (std::vector<std::pair<uint16_t, uint32_t>>{{4, a}, {2, b}, {9, c}}));
    // Each entry's framing: RIFF size + 8, or the audio header size + 2 + samples.
    EXPECT_EQ(sfx.EntryBytes(4).size(), 44u + 10);
    EXPECT_EQ(sfx.EntryBytes(2).size(), 13u + 31);
    // The 6 passed as the last argument of AddAudio adds 6 bytes between the header and the 5
    // samples, making 24 bytes in all.
    EXPECT_EQ(sfx.EntryBytes(9).size(), 13u + 6 + 5);
    // The entry added last ends the volume, so its offset plus its 24 bytes is the full size.
    EXPECT_EQ(sfx.Volume().size(), c + 13u + 6 + 5);
}
