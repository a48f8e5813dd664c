/*
 * Builds resource volumes, maps, patches and effects volumes in memory, then writes them to disk
 * through WriteDataFile. ResVolumeWriter appends each entry from ResEntry and records its offset,
 * and ResMapBytes later turns those records into the map. EffectsVolumeWriter works the same way
 * with bare samples and an index of offset differences. Disk functions return false on failure and
 * fill the message only when the caller passed a string for it.
 */
#include "ResourceFiles.h"

#include "AudioFiles.h"
#include "ByteWriter.h"
#include "LzsStream.h"
#include "ResTypeId.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>

namespace fs = std::filesystem;

namespace {

std::string SetName(const char* stem, int set) {
    char name[16];
    std::snprintf(name, sizeof(name), "%s.%03d", stem, set);
    return name;
}

} // namespace

// The sum wraps at 256: bytes 200 and 100 give 44. Empty data gives 0.
uint8_t ResChecksum(std::string_view data) {
    uint32_t sum = 0;
    for (char c : data)
        sum += static_cast<uint8_t>(c);
    return static_cast<uint8_t>(sum);
}

std::string ResEntryHeader(int type, uint16_t number, uint32_t packed, uint32_t unpacked,
                           uint8_t checksum) {
    ByteWriter w;
    w.U8(static_cast<uint32_t>(type));
    w.U16(number);
    w.U32(packed);
    w.U32(unpacked);
    w.U8(0);
    w.U8(checksum);
    return w.Take();
}

// For 100 bytes of data, a 120-byte stream is used by kPacked but not by kBest, and a 100-byte
// stream by neither: both then fall through to the stored form. Only the stored form carries a
// checksum.
std::string ResEntry(int type, uint16_t number, std::string_view data, EntryPacking packing) {
    const uint32_t size = static_cast<uint32_t>(data.size());
    if (packing != EntryPacking::kStored) {
        std::string packed = LzsPack(data);
        // A packed entry is told apart by its sizes, so it must differ from the data's.
        if (packing == EntryPacking::kPacked ? packed.size() != data.size()
                                             : packed.size() < data.size())
            return ResEntryHeader(type, number, static_cast<uint32_t>(packed.size()), size, 0) +
                   packed;
    }
    return ResEntryHeader(type, number, size, size, ResChecksum(data)) + std::string(data);
}

std::string ResMapBytes(std::vector<MapRecord> records) {
    // Sorting by type first lets the loop below find the distinct types by comparing neighbours,
    // and leaves each section ordered by number. Records equal in both may come out in either
    // order.
    std::sort(records.begin(), records.end(), [](const MapRecord& a, const MapRecord& b) {
        return a.type != b.type ? a.type < b.type : a.number < b.number;
    });
    std::vector<int> types;
    for (const MapRecord& r : records)
        if (types.empty() || types.back() != r.type)
            types.push_back(r.type);
    ByteWriter dir, sections;
    // One 3-byte directory entry per type plus the terminator. With two types the first section
    // starts at 9; if it holds two 6-byte records, the second starts at 21.
    const uint32_t dirSize = static_cast<uint32_t>(types.size() + 1) * 3;
    for (int type : types) {
        dir.U8(static_cast<uint32_t>(type));
        dir.U16(dirSize + static_cast<uint32_t>(sections.Size()));
        for (const MapRecord& r : records) {
            if (r.type != type)
                continue;
            sections.U16(r.number);
            sections.U32(r.offset);
        }
    }
    dir.U8(0xFF);
    // The terminator's offset is the end of the last section, so a section's length is the next
    // directory offset minus its own.
    dir.U16(dirSize + static_cast<uint32_t>(sections.Size()));
    return dir.Take() + sections.Take();
}

uint32_t ResVolumeWriter::Add(int type, uint16_t number, std::string_view data,
                              EntryPacking packing) {
    // Taken before appending, so it points at the entry's header rather than its data.
    const uint32_t offset = static_cast<uint32_t>(mVolume.size());
    // The loader reads a chunk as stored (its members carry their own packing).
    if ((type & kResTypeMask) == kResChunk)
        packing = EntryPacking::kStored;
    // The entry header keeps the type as it was passed in; only the map record below gets the
    // masked and remapped type.
    mVolume += ResEntry(type, number, data, packing);
    // Wave resources are listed as audio.
    const int listed = type & kResTypeMask;
    mRecords.push_back({listed == kResWave ? int{kResAudio} : listed, number, offset});
    return offset;
}

std::string ResChunkData(const std::vector<ChunkMember>& members) {
    std::string data;
    for (const ChunkMember& m : members)
        data += ResEntry(m.type, m.number, m.data, m.packing);
    return data;
}

bool WriteDataFile(const fs::path& path, std::string_view bytes, std::string* error) {
    std::error_code ec;
    // A bare file name has no parent folder to make. The error code is not looked at: if the
    // folder is absent, opening the file fails and the check after closing reports it.
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a write error that shows only then still reaches the
    // test below.
    out.close();
    if (!out) {
        if (error)
            *error = "cannot write " + path.string();
        return false;
    }
    return true;
}

bool WriteVolumeSet(const fs::path& folder, int set, const ResVolumeWriter& volume,
                    std::string* error) {
    // The map goes first, and the volume is not attempted if the map fails. A failure on the
    // volume leaves the new map in the folder.
    return WriteDataFile(folder / SetName("RESMAP", set), volume.Map(), error) &&
           WriteDataFile(folder / SetName("RESZIL", set), volume.Volume(), error);
}

bool WritePrefixCopy(const fs::path& folder, int set, const ResVolumeWriter& volume,
                     size_t prefixBytes, std::string* error) {
    // No map is written here. A prefixBytes beyond the volume's size copies the whole volume.
    return WriteDataFile(folder / SetName("RESZIL", set),
                         std::string_view(volume.Volume()).substr(0, prefixBytes), error);
}

bool WritePatchVolume(const fs::path& folder, const ResVolumeWriter& volume, std::string* error) {
    return WriteDataFile(folder / "RESMAP.PAT", volume.Map(), error) &&
           WriteDataFile(folder / "RESZIL.PAT", volume.Volume(), error);
}

// The type picks the header layout, and extraHeader is both stored as a count byte and added as
// that many zero bytes. Where a layout has no count byte, extraHeader is ignored. A view with 4
// extra bytes has its data at offset 30.
std::string PatchFileBytes(int type, std::string_view data, int extraHeader) {
    ByteWriter w;
    switch (type) {
    case kResView: // 26 + n, n at offset 3
        w.U8(kResView);
        w.Fill(2);
        w.U8(static_cast<uint32_t>(extraHeader));
        w.Fill(22 + static_cast<size_t>(extraHeader));
        break;
    case kResPic: // 4
        w.U8(kResPic);
        w.Fill(3);
        break;
    case kResPal: // 4 + n, n at offset 3
        w.U8(kResPal);
        w.Fill(2);
        w.U8(static_cast<uint32_t>(extraHeader));
        w.Fill(static_cast<size_t>(extraHeader));
        break;
    case kResEtc:
    case kResWave:
    case kResAudio:
    case kResAudio36:
    case kResVMD:
    case kResDuck:
    case kResClut:
    case kResTGA:
    case kResZZZ: // no patch header: the data alone
        break;
    default: // 2 + n, n at offset 1; translations carry the message type
        w.U8(static_cast<uint32_t>(type == kResMsgTranslation ? kResMsg : type));
        w.U8(static_cast<uint32_t>(extraHeader));
        w.Fill(static_cast<size_t>(extraHeader));
        break;
    }
    w.Bytes(data);
    return w.Take();
}

bool WriteLoosePatch(const fs::path& folder, int type, uint16_t number, std::string_view data,
                     std::string* error) {
    // Indexed by resource type, so the order matters: position 11 is ".pal" and position 18 is
    // ".chk". An empty string marks a type without a loose file, and the table needs an entry for
    // each type below kResTypeCount.
    static const char* const extensions[] = {
        ".v56", ".p56", ".csc", "",     ".snd", ".etc", ".voc", ".fon", "",     ".pat",
        "",     ".pal", ".wav", ".aud", ".syn", ".msg", ".map", "",     ".chk", "",
        "",     ".trn", ".rbt", ".vmd", ".duk", ".clu", ".tga", ".zzz"};
    // The range tests must come before the table is indexed.
    if (type < 0 || type >= kResTypeCount || *extensions[type] == 0) {
        if (error)
            *error = "no loose patch file for type " + std::to_string(type);
        return false;
    }
    return WriteDataFile(folder / (std::to_string(number) + extensions[type]),
                         PatchFileBytes(type, data), error);
}

bool WriteNamedPatch(const fs::path& folder, const std::string& name, int type,
                     std::string_view data, std::string* error) {
    // Name-addressed audio keeps its type byte in front of the data.
    const std::string bytes =
        type == kResAudio36 ? std::string(1, static_cast<char>(kResAudio36)) + std::string(data)
                            : PatchFileBytes(type, data);
    return WriteDataFile(folder / name, bytes, error);
}

uint32_t EffectsVolumeWriter::AddAudio(uint16_t number, uint16_t rate, uint8_t flags,
                                       std::string_view samples, int extraHeader) {
    return AddEntry(number, QelSampleBytes(rate, flags, samples, extraHeader));
}

uint32_t EffectsVolumeWriter::AddWave(uint16_t number, uint32_t rate, std::string_view samples) {
    return AddEntry(number, WaveFileBytes(rate, 8, 1, samples));
}

uint32_t EffectsVolumeWriter::AddEntry(uint16_t number, std::string_view bytes) {
    const uint32_t offset = static_cast<uint32_t>(mVolume.size());
    // Offset and size are noted before the append, so EntryBytes can cut the entry out again
    // without parsing it.
    mSamples.push_back({number, offset, static_cast<uint32_t>(bytes.size())});
    mVolume.append(bytes);
    return offset;
}

// Each entry stores the distance from the previous sample's offset: samples at 0, 100 and 250 give
// 0, 100 and 150. A reader adds them up, which is why they must be in offset order.
std::string EffectsVolumeWriter::Index() const {
    std::vector<Sample> sorted = mSamples;
    std::sort(sorted.begin(), sorted.end(),
              [](const Sample& a, const Sample& b) { return a.offset < b.offset; });
    ByteWriter w;
    uint32_t last = 0;
    for (const Sample& s : sorted) {
        w.U16(s.number);
        w.U32(s.offset - last);
        last = s.offset;
    }
    // The end mark takes the number 0xFFFF, so no sample can use that number.
    w.U16(0xFFFF);
    w.U32(0);
    return w.Take();
}

// The first sample added under a number wins; an unknown number gives an empty string.
std::string EffectsVolumeWriter::EntryBytes(uint16_t number) const {
    for (const Sample& s : mSamples)
        if (s.number == number)
            return mVolume.substr(s.offset, s.size);
    return std::string();
}
