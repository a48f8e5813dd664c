/*
 * Finds a numbered resource among loose files and volumes and works out where its bytes start and
 * how many there are. A table with one object per type number supplies the extension, the expected
 * type byte and the header rule; it is built under a lock on first use. A lookup has two steps on
 * one LocatedEntry: ThreadLocate chooses the source and its descriptor, then ReadHeader checks the
 * header and fills in offset and sizes. Locate does both and ends the program on a bad header,
 * while the background loader runs them separately. Read then delivers the data from the entry's
 * own position.
 */
#include "ResType.h"

#include "Config.h"
#include "FileLayer.h"
#include "KernelErrorMgr.h"
#include "Lzs.h"
#include "ResFile.h"
#include "ZilFormat.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace {

// How a patch file's header gives the offset of its data.
enum class HeaderRule {
    kShort,  // 2 + the signed byte at offset 1
    kView,   // 26 + the signed byte at offset 3
    kPic,    // 4 (the byte at offset 3 is read and ignored)
    kPal,    // 4 + the signed byte at offset 3
    kWhole,  // right after the type byte when it was read, else 0
    kRewind, // 0
};

// The constant facts about one type. MakeTypes and ResTypeFor draw the type objects from it, and
// BuildTypeTable copies the list figures into TypeTable.
struct TypeInfo {
    const char* extension;
    const char* className;
    // Whether the type's files and volume entries carry a type byte that ReadHeader has to check.
    bool patchHeader;
    int32_t capacity, growth;
    uint32_t listHandle;
    // The type expected in the header byte. It can differ from the type's own number: ".trn" files
    // carry the message type. kNoResourceType marks a placeholder.
    int mapType;
    HeaderRule rule;
};

// The 28 types in number order; the placeholders (3, 8, 10, 17) have no extension.
constexpr TypeInfo kTypes[kResTypeCount] = {
    {".v56", "ResView", true, 10, 10, 2, kResView, HeaderRule::kView},
    {".p56", "ResPic", true, 1, 1, 3, kResPic, HeaderRule::kPic},
    {".csc", "ResScript", true, 10, 10, 4, kResScript, HeaderRule::kShort},
    {"", "ResType", true, 1, 1, 0, kNoResourceType, HeaderRule::kShort},
    {".snd", "ResSound", true, 1, 1, 5, kResSound, HeaderRule::kShort},
    {".etc", "ResEtc", false, 1, 1, 6, kResEtc, HeaderRule::kWhole},
    {".voc", "ResVocab", true, 1, 1, 7, kResVocab, HeaderRule::kShort},
    {".fon", "ResFont", true, 1, 1, 8, kResFont, HeaderRule::kShort},
    {"", "ResType", true, 1, 1, 0, kNoResourceType, HeaderRule::kShort},
    {".pat", "ResPatch", true, 1, 1, 9, kResPatch, HeaderRule::kShort},
    {"", "ResType", true, 1, 1, 0, kNoResourceType, HeaderRule::kShort},
    {".pal", "ResPal", true, 1, 1, 10, kResPal, HeaderRule::kPal},
    {".wav", "ResWave", false, 1, 1, 11, kResWave, HeaderRule::kWhole},
    {".aud", "ResAudio", false, 1, 1, 12, kResAudio, HeaderRule::kWhole},
    {".syn", "ResSync", true, 1, 1, 13, kResSync, HeaderRule::kShort},
    {".msg", "ResMsg", true, 1, 1, 14, kResMsg, HeaderRule::kShort},
    {".map", "ResMap", true, 1, 1, 15, kResMap, HeaderRule::kShort},
    {"", "ResType", true, 1, 1, 0, kNoResourceType, HeaderRule::kShort},
    {".chk", "ResChunk", true, 1, 1, 17, kResChunk, HeaderRule::kShort},
    {"", "ResAudio36", false, 1, 1, 18, kResAudio36, HeaderRule::kWhole},
    {"", "ResSync36", true, 1, 1, 19, kResSync36, HeaderRule::kShort},
    {".trn", "ResMsgTranslation", true, 1, 1, 20, kResMsg, HeaderRule::kShort},
    {".rbt", "ResRobot", true, 1, 1, 21, kResRobot, HeaderRule::kShort},
    {".vmd", "ResVMD", false, 1, 1, 22, kResVMD, HeaderRule::kRewind},
    {".duk", "ResDuck", false, 1, 1, 23, kResDuck, HeaderRule::kRewind},
    {".clu", "ResClut", false, 1, 1, 24, kResClut, HeaderRule::kRewind},
    {".tga", "ResTGA", false, 1, 1, 25, kResTGA, HeaderRule::kRewind},
    {".zzz", "ResZZZ", false, 1, 1, 26, kResZZZ, HeaderRule::kRewind},
};

bool IsPlaceholder(int type) {
    return kTypes[type].mapType == kNoResourceType;
}

// An LZS stream of n bytes expands to less than 30 n bytes (a 4-bit length group gives
// at most 15 bytes), so a larger unpacked size cannot be right.
constexpr uint64_t kLzsMaxExpansion = 30;

// The type object of one real type: its number, map type and header rule.
template <int N> class ResTypeFor : public ResType {
public:
    ResTypeFor() : ResType(kTypes[N].extension, kTypes[N].className, kTypes[N].patchHeader) {}
    int Type() const override { return N; }
    int MapType() const override { return kTypes[N].mapType; }
    int64_t SkipHeader(LocatedEntry& entry) const override;
};

// Puts the value together byte by byte, so neither alignment nor the byte order of the machine
// matters: 34 12 00 00 gives 0x1234.
uint32_t Le32(const uint8_t* b) {
    return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
           static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
}

// Stores the text in the entry and returns the status, so a caller can fail in one statement.
// Nothing is raised here, because ReadHeader also runs on the loader thread.
ResHeaderStatus Damaged(LocatedEntry& entry, const char* kind, const char* what) {
    entry.damage =
        ZilFormatArgs("Damaged resource %s %s: %s", kind, FileHostPath(entry.path.c_str()), what);
    return ResHeaderStatus::kDamaged;
}

// The data offset a patch file's header gives by the rule, -1 when the header cannot
// be read or points before the start or past the end of the file.
int64_t HeaderDataOffset(HeaderRule rule, LocatedEntry& entry) {
    auto signedByteAt = [&](int64_t at, int64_t& value) {
        uint8_t b = 0;
        if (ResFileReadAt(entry.fd, &b, 1, at) != 1)
            return false;
        // The byte is signed: under kShort 0xFE means -2 and gives offset 0, which is accepted,
        // while 0xFD gives -1 and is refused below.
        value = static_cast<int8_t>(b);
        return true;
    };
    int64_t n = 0, offset = 0;
    switch (rule) {
    case HeaderRule::kShort:
        if (!signedByteAt(1, n))
            return -1;
        offset = 2 + n;
        break;
    case HeaderRule::kView:
        if (!signedByteAt(3, n))
            return -1;
        offset = 26 + n;
        break;
    case HeaderRule::kPic:
        // The value is not used, but the read fails for a file of fewer than four bytes, which is
        // refused that way.
        if (!signedByteAt(3, n))
            return -1;
        offset = 4;
        break;
    case HeaderRule::kPal:
        if (!signedByteAt(3, n))
            return -1;
        offset = 4 + n;
        break;
    case HeaderRule::kWhole:
        // Relies on ReadHeader having tried to read the type byte first; an empty file gives 0.
        offset = entry.typeByteRead ? 1 : 0;
        break;
    case HeaderRule::kRewind:
        offset = 0;
        break;
    }
    // An offset equal to the length is allowed: the file is then all header and the resource is
    // empty.
    if (offset < 0 || offset > entry.fileLength)
        return -1;
    return offset;
}

template <int N> int64_t ResTypeFor<N>::SkipHeader(LocatedEntry& entry) const {
    // On failure dataOffset keeps its value and entry.damage holds the reason.
    const int64_t offset = HeaderDataOffset(kTypes[N].rule, entry);
    if (offset < 0)
        Damaged(entry, "file", "its header length points outside the file");
    else
        entry.dataOffset = offset;
    return offset;
}

// The fold over the comma operator creates the objects in number order, one for each N.
// Placeholders get a plain ResType; the static_cast gives both branches of the conditional the
// same pointer type.
template <int... N> void MakeTypes(std::integer_sequence<int, N...>) {
    ((TypeTable[N].type = IsPlaceholder(N)
                              ? new ("Resource", __LINE__)
                                    ResType(kTypes[N].extension, kTypes[N].className, true)
                              : static_cast<ResType*>(new ("Resource", __LINE__) ResTypeFor<N>())),
     ...);
}

// A local static is made on first use, so the lock exists even when a static initialiser elsewhere
// asks for a type.
std::mutex& TableLock() {
    static std::mutex lock;
    return lock;
}

// Atomic so that ResTypeOf can test it without taking the lock.
std::atomic<bool> gTableBuilt{false};

} // namespace

TypeTableEntry TypeTable[kResTypeCount];

void BuildTypeTable() {
    std::lock_guard<std::mutex> hold(TableLock());
    // Two threads can both find the table unbuilt in ResTypeOf; the second one gets the lock later
    // and leaves here instead of building it again.
    if (gTableBuilt)
        return;
    MakeTypes(std::make_integer_sequence<int, kResTypeCount>());
    for (int n = 0; n < kResTypeCount; ++n) {
        TypeTable[n].list = 0;
        TypeTable[n].count = 0;
        TypeTable[n].capacity = kTypes[n].capacity;
        TypeTable[n].growth = kTypes[n].growth;
        TypeTable[n].fixedHandle = kTypes[n].listHandle;
    }
    // Set last, so a thread that reads true without the lock finds all entries complete.
    gTableBuilt = true;
}

// Pointers obtained from ResTypeOf are invalid after this. A later ResTypeOf builds a new table
// with empty lists.
void DestroyTypeTable() {
    std::lock_guard<std::mutex> hold(TableLock());
    for (TypeTableEntry& e : TypeTable) {
        delete e.type;
        e = TypeTableEntry();
    }
    gTableBuilt = false;
}

ResType* ResTypeOf(int type) {
    // Flag bits above the type number are taken off first; numbers past the table then give null.
    type &= kResTypeMask;
    if (type >= kResTypeCount)
        return nullptr;
    if (!gTableBuilt)
        BuildTypeTable();
    return TypeTable[type].type;
}

int32_t GetVersionStamp() {
    // The stamp is kept with 0x1234 taken off.
    static const uint32_t stored = 0u - 0x1234u;
    // Unsigned arithmetic wraps: the stored value is 0xFFFFEDCC, and adding 0x1234 gives 0.
    return static_cast<int32_t>(stored + 0x1234u);
}

ResType::ResType(const char* extension, const char* className, bool patchHeader)
    : mExtension(extension ? extension : ""), mClassName(className),
      mPatchHeader(patchHeader ? 1 : 0) {}

// The rule for placeholder types; the real types override it with the rule from their table row.
int64_t ResType::SkipHeader(LocatedEntry& entry) const {
    const int64_t offset = HeaderDataOffset(HeaderRule::kShort, entry);
    if (offset < 0)
        Damaged(entry, "file", "its header length points outside the file");
    else
        entry.dataOffset = offset;
    return offset;
}

int ResType::Exists(uint16_t number) {
    LocatedEntry entry;
    // Reads the header as well, so a file that is present but damaged ends the program instead of
    // giving 0.
    const int fd = Locate(number, nullptr, entry);
    if (fd < 0)
        return 0;
    Close(fd);
    return 1;
}

int ResType::Close(int fd) {
    // The descriptor may belong to a volume, so closing is left to ResVolumes and not done
    // directly.
    return ResVolumes::Get().CloseFile(fd);
}

std::string ResType::MakePath(std::string_view folder, std::string_view name) const {
    std::string f(folder);
    // Without the backslash the split would take the last folder for a file name and lose it. For
    // number 100 of type ".v56", "PATCHES" gives "PATCHES\100.v56"; a setting with a pattern such
    // as "DIR\*.scr" keeps its own extension and gives "DIR\100.scr".
    if (f.find('*') == std::string::npos && !f.empty() && f.back() != ':' && f.back() != '\\')
        f += '\\';
    std::string drive, dir, ext;
    FileSplitPath(f, &drive, &dir, nullptr, &ext);
    return drive + dir + std::string(name) + (ext.empty() ? std::string(mExtension) : ext);
}

std::string ResType::MakeNumberPath(std::string_view folder, uint32_t number) const {
    return MakePath(folder, ZilFormatArgs("%u", number));
}

std::string ResType::MakeWildPath(std::string_view folder) const {
    return MakePath(folder, "*");
}

int64_t ResType::FindInMap(uint16_t number, const VolumeMap& map) const {
    // Maps are searched by the type's own number; MapType is used for the type byte in headers.
    return map.Find(Type(), number);
}

int ResType::FindPatchDir(uint16_t number) const {
    return ResVolumes::Get().FindPatchDir(Type(), number);
}

int ResType::HasPatch(uint16_t number) const {
    // Counts a loose file in a patch folder as well as an entry of the patch volume.
    return FindPatchDir(number) >= 0 || FindInMap(number, ResVolumes::Get().PatchMap()) >= 0;
}

int ResType::FindPatchName(std::string_view name) const {
    return ResVolumes::Get().FindPatchName(name);
}

// A file that does not open leaves the entry and the name untouched, so the caller can go on to
// its next source. On success the name is replaced by the full path.
bool ResType::OpenPatchFile(const std::string& path, ResSource source, std::string* name,
                            LocatedEntry& entry) const {
    const int fd = ResFileOpen(path);
    if (fd < 0)
        return false;
    entry.fd = fd;
    entry.source = source;
    entry.path = path;
    if (name != nullptr)
        *name = path;
    return true;
}

int ResType::ThreadFindInTypeDirs(uint16_t number, std::string* name, LocatedEntry& entry) {
    // A name, when given, takes the place of the number in the path.
    const bool named = name != nullptr && !name->empty();
    const int type = Type();
    const int folders = type < kResTypeCount ? GetConfigCountById(type) : 0;
    // Folders are tried in the order of the configuration, and the first one where the file opens
    // wins.
    for (int i = 0; i < folders; ++i) {
        const std::string folder = GetConfigStringById(type, i);
        const std::string path = named ? MakePath(folder, *name) : MakeNumberPath(folder, number);
        if (OpenPatchFile(path, ResSource::kConfig, name, entry))
            return 1;
    }
    return 0;
}

// Tries the sources in a fixed order and returns the descriptor of the first that has the
// resource, or -1. Loose files are opened and belong to the request, while volume sources lend a
// shared descriptor. No header is read, so offsets and sizes are not valid until ReadHeader has
// run.
int ResType::ThreadLocate(uint16_t number, std::string* name, LocatedEntry& entry) {
    ResVolumes& vols = ResVolumes::Get();
    // The loader calls this repeatedly on the same entry while a file is missing, so nothing of an
    // earlier attempt may remain.
    entry = LocatedEntry();
    vols.LastFileName() = ZilFormatArgs("%u%s", number, mExtension);
    const int type = Type();

    // LANGUAGE: maps of the selected speech language.
    if (!vols.LanguageFolder().empty() && MapType() == kResMap && number != 0xFFFF &&
        OpenPatchFile(MakeNumberPath(vols.LanguageFolder(), number), ResSource::kLanguage, name,
                      entry))
        return entry.fd;

    // PATCH and WAVE_PATCH: a loose file, unless the patch volume sits in an earlier
    // patch folder and lists the number.
    const int k = FindPatchDir(number);
    const int64_t p = FindInMap(number, vols.PatchMap());
    // With the loose file in folder 1 and the number listed by a patch volume in folder 0, the
    // volume wins; with the volume in folder 1 or later, the loose file does. If the volume does
    // not list the number, its folder does not matter.
    if (k >= 0 && (p < 0 || vols.PatchVolumeDir() >= k)) {
        const std::string path = MakeNumberPath(GetConfigString("patchDir", k), number);
        // A file that is listed but does not open is no error: the search goes on with the later
        // sources.
        if (OpenPatchFile(path, ResSource::kPatch, name, entry))
            return entry.fd;
        // Samples may also lie there under the same stem as a plain wave file: after "100.aud"
        // fails, "100.WAV" is tried.
        if (type == kResWave || type == kResAudio) {
            std::string drive, dir, stem;
            FileSplitPath(path, &drive, &dir, &stem, nullptr);
            if (OpenPatchFile(drive + dir + stem + ".WAV", ResSource::kWavePatch, name, entry))
                return entry.fd;
        }
    }

    // PATCH36: a name-addressed file.
    if (name != nullptr && name->size() == 12) {
        const int k36 = FindPatchName(*name);
        if (k36 >= 0) {
            const std::string path = std::string(GetConfigString("patchDir", k36)) + "\\" + *name;
            if (OpenPatchFile(path, ResSource::kPatch36, name, entry))
                return entry.fd;
        }
    }

    // ALTERNATE: the patch volume.
    if (p >= 0 && vols.PatchVolume() >= 0) {
        // Lent, not opened: the descriptor must outlive this entry. The entry offset points at the
        // header, from which ReadHeader gets the data offset.
        entry.fd = vols.PatchVolume();
        entry.source = ResSource::kAlternate;
        entry.entryOffset = p;
        entry.path = vols.PatchVolumePath();
        return entry.fd;
    }

    // CONFIG: the folders of the type's own key.
    if (ThreadFindInTypeDirs(number, name, entry))
        return entry.fd;

    // RES_VOL_PRE and RES_VOL: the main volume set, the header from the prefix copy
    // when it lies inside it.
    const int64_t m = FindInMap(number, vols.MainMap());
    if (m >= 0 && vols.MainVolume() >= 0) {
        entry.entryOffset = m;
        // Only the header has to lie inside the prefix copy. ReadHeader checks where the data ends
        // and changes to the main volume if needed.
        if (m + kResEntryHeaderSize < vols.PrefixSize()) {
            entry.fd = vols.PrefixVolume();
            entry.source = ResSource::kResVolPre;
            entry.path = vols.PrefixPath();
        } else {
            entry.fd = vols.MainVolume();
            entry.source = ResSource::kResVol;
            entry.path = vols.MainVolumePath();
        }
        return entry.fd;
    }

    // SFX_VOL: wave and audio samples of the effects volume.
    if (type == kResWave || type == kResAudio) {
        const int64_t e = vols.FindEffect(number);
        if (e >= 0) {
            entry.fd = vols.EffectsVolume();
            entry.source = ResSource::kSfxVol;
            entry.entryOffset = e;
            entry.path = vols.EffectsPath();
            return entry.fd;
        }
    }
    entry = LocatedEntry();
    return -1;
}

// Completes a located entry with dataOffset, packedSize and unpackedSize, checking each against
// the file before it is used. Problems are returned as a status and not raised, which lets the
// loader thread call it and leave the report to the main thread.
ResHeaderStatus ResType::ReadHeader(LocatedEntry& entry) const {
    const ResVolumes& vols = ResVolumes::Get();
    entry.fileLength = ResFileLength(entry.fd);
    if (entry.fileLength < 0)
        return Damaged(entry, "file", "its length cannot be read");

    // A loose file has no size field, so the rest of the file is the resource: 1000 bytes with the
    // data at 26 give 974. It is not compressed, hence the equal sizes.
    auto patchSizes = [&](int64_t offset) {
        entry.dataOffset = offset;
        const int64_t size = entry.fileLength - offset;
        if (size > static_cast<int64_t>(kResMaxSize))
            return Damaged(entry, "file", "it is too large");
        entry.unpackedSize = entry.packedSize = static_cast<uint32_t>(size);
        return ResHeaderStatus::kOk;
    };
    // A volume entry header at offset in the file that holds it (length given).
    auto volumeHeader = [&](int fd, int64_t length, const char* kind) {
        // Checked before the read, since the offset comes from a map and may not suit this file.
        if (entry.entryOffset < 0 || entry.entryOffset + kResEntryHeaderSize > length)
            return Damaged(entry, kind, "an entry offset lies past the end");
        if (ResFileReadAt(fd, entry.header, kResEntryHeaderSize, entry.entryOffset) !=
            kResEntryHeaderSize)
            return Damaged(entry, kind, "an entry header cannot be read");
        // Types without a patch header, such as wave and audio, skip this comparison.
        if (HasPatchHeader() && (entry.header[0] & kResTypeMask) != MapType())
            return ResHeaderStatus::kWrongType;
        entry.packedSize = Le32(entry.header + 3);
        entry.unpackedSize = Le32(entry.header + 7);
        // Keeps a damaged header from asking for a huge buffer. A compressed entry of 100 bytes
        // may claim 3000 unpacked bytes but not 3001; the product is taken in 64 bits and cannot
        // wrap.
        if (entry.packedSize > kResMaxSize || entry.unpackedSize > kResMaxSize ||
            (!entry.Stored() && entry.unpackedSize > kLzsMaxExpansion * entry.packedSize))
            return Damaged(entry, kind, "an entry header gives an impossible size");
        entry.dataOffset = entry.entryOffset + kResEntryHeaderSize;
        return ResHeaderStatus::kOk;
    };
    auto dataInside = [&](int64_t length, const char* kind) {
        // Added in 64 bits, so a large packed size cannot wrap round to a small end.
        if (entry.dataOffset + static_cast<int64_t>(entry.packedSize) > length)
            return Damaged(entry, kind, "an entry runs past the end of the file");
        return ResHeaderStatus::kOk;
    };

    switch (entry.source) {
    case ResSource::kLanguage:
    case ResSource::kPatch:
    case ResSource::kPatch36:
    case ResSource::kConfig: {
        // Such a file has no header at all, so its first byte is already data.
        if (entry.source == ResSource::kConfig && !HasPatchHeader())
            return patchSizes(0);
        uint8_t b = 0;
        // Remembered for the kWhole rule in SkipHeader. Only types with a patch header treat an
        // empty file as damaged.
        entry.typeByteRead = ResFileReadAt(entry.fd, &b, 1, 0) == 1;
        entry.typeByte = b;
        if (HasPatchHeader()) {
            if (!entry.typeByteRead)
                return Damaged(entry, "file", "it is empty");
            if ((b & kResTypeMask) != MapType())
                return ResHeaderStatus::kWrongType;
        }
        if (SkipHeader(entry) < 0)
            return ResHeaderStatus::kDamaged;
        const int type = Type();
        // For these types kWhole has just set the offset to 1, behind the byte read above, but
        // that byte belongs to the data.
        if (entry.source == ResSource::kPatch &&
            (type == kResAudio || type == kResWave || type == kResEtc))
            entry.dataOffset = 0; // rewound: the whole file is the resource
        return patchSizes(entry.dataOffset);
    }
    case ResSource::kWavePatch:
        return patchSizes(0);
    case ResSource::kAlternate:
    case ResSource::kResVol: {
        const ResHeaderStatus s = volumeHeader(entry.fd, entry.fileLength, "volume");
        return s != ResHeaderStatus::kOk ? s : dataInside(entry.fileLength, "volume");
    }
    case ResSource::kResVolPre: {
        // Measured against the prefix copy and not the whole volume, since the header is read from
        // the copy.
        const ResHeaderStatus s = volumeHeader(entry.fd, vols.PrefixSize(), "volume");
        if (s != ResHeaderStatus::kOk)
            return s;
        if (entry.dataOffset + static_cast<int64_t>(entry.packedSize) <= vols.PrefixSize())
            return ResHeaderStatus::kOk;
        // The data runs past the prefix copy: it is read from the main volume.
        entry.fd = vols.MainVolume();
        entry.path = vols.MainVolumePath();
        // The length has to follow the descriptor, because the check below and FileLength both use
        // it.
        entry.fileLength = ResFileLength(entry.fd);
        return dataInside(entry.fileLength, "volume");
    }
    case ResSource::kSfxVol: {
        uint8_t h[kResEntryHeaderSize] = {};
        const int64_t e = entry.entryOffset;
        // An entry near the end of the file may be shorter than a full header, so a partial read
        // is accepted; the tests below require only the bytes that their size field needs.
        const int64_t got = e >= 0 ? ResFileReadAt(entry.fd, h, sizeof(h), e) : -1;
        int64_t size = 0;
        // Audio entries have the length at byte 9 and a signed header size at byte 1: length 1000
        // and header size 12 give 1000 + 12 + 2 = 1014. Others have the length at byte 4, not
        // counting the first 8 bytes, so 500 gives 508.
        if (got >= 13 && (h[0] & kResTypeMask) == kResAudio)
            size = static_cast<int64_t>(Le32(h + 9)) + static_cast<int8_t>(h[1]) + 2;
        else if (got >= 8 && (h[0] & kResTypeMask) != kResAudio)
            size = static_cast<int64_t>(Le32(h + 4)) + 8;
        else
            return Damaged(entry, "volume", "an effects entry lies past the end");
        // The signed byte can make the sum negative: length 0 with byte 0x80 gives -126.
        if (size < 0 || size > static_cast<int64_t>(kResMaxSize) || e + size > entry.fileLength)
            return Damaged(entry, "volume", "an effects entry runs past the end of the file");
        // The data starts at the entry itself, so the header is delivered with the samples.
        entry.dataOffset = e;
        entry.unpackedSize = entry.packedSize = static_cast<uint32_t>(size);
        return ResHeaderStatus::kOk;
    }
    case ResSource::kNone:
        break;
    }
    return Damaged(entry, "file", "it was not located");
}

std::string ResType::Describe(uint16_t number, const std::string& file) const {
    std::string text =
        ZilFormatArgs("Resource %u%s (type %d, number %u)", number, mExtension, Type(), number);
    if (!file.empty())
        text += " in " + FileHostPath(file.c_str());
    return text;
}

void ResType::RaiseHeaderError(ResHeaderStatus status, const LocatedEntry& entry,
                               uint16_t number) const {
    // Only kDamaged comes with a text in entry.damage, so the wrong type has its own message.
    if (status == ResHeaderStatus::kWrongType)
        KernelErrorMgr::FatalNumAt("Resource", __LINE__, kFatalResourceFileOfOtherType,
                                   Describe(number, entry.path));
    KernelErrorMgr::FatalAt("Resource", __LINE__, "%s\nreading %s", entry.damage, Describe(number));
}

void ResType::ReadHeaderOrFatal(LocatedEntry& entry, uint16_t number) {
    const ResHeaderStatus status = ReadHeader(entry);
    if (status != ResHeaderStatus::kOk) {
        // The copy keeps the path and the damage text for the message, as the entry is closed and
        // reset before the error is raised, which does not return.
        const LocatedEntry failed = entry;
        Close(entry.fd);
        entry = LocatedEntry();
        RaiseHeaderError(status, failed, number);
    }
}

// Gives -1 only when no source has the resource. The descriptor may be a volume's, so it is given
// back through Close.
int ResType::Locate(uint16_t number, std::string* name, LocatedEntry& entry) {
    if (ThreadLocate(number, name, entry) < 0)
        return -1;
    ReadHeaderOrFatal(entry, number);
    return entry.fd;
}

int ResType::FindInTypeDirs(uint16_t number, std::string* name, LocatedEntry& entry) {
    // Looks in the type's own folders only, leaving out patches and volumes.
    entry = LocatedEntry();
    if (!ThreadFindInTypeDirs(number, name, entry))
        return 0;
    ReadHeaderOrFatal(entry, number);
    return 1;
}

void ResType::CheckType(const LocatedEntry& entry, uint8_t typeByte) const {
    if (entry.fd < 0)
        KernelErrorMgr::FatalNumAt("Resource", __LINE__, kFatalNoResourceFileOpen, mClassName);
    if (HasPatchHeader() && (typeByte & kResTypeMask) != MapType())
        KernelErrorMgr::FatalNumAt(
            "Resource", __LINE__, kFatalResourceFileOfOtherType,
            ZilFormatArgs("%s in %s", mClassName, FileHostPath(entry.path.c_str())));
}

int64_t ResType::FileLength(const LocatedEntry& entry) const {
    if (entry.fd < 0)
        KernelErrorMgr::FatalNumAt("Resource", __LINE__, kFatalNoResourceFileOpen, mClassName);
    // The length of the whole file or volume as ReadHeader stored it, not the size of the
    // resource.
    return entry.fileLength;
}

int64_t ResType::Read(LocatedEntry& entry, void* buffer, uint64_t count) const {
    // The position is kept in the entry, so two entries on one volume do not disturb each other.
    // The count is not limited to the resource's size; the caller has to stay within it.
    const int64_t got = ResFileReadAt(entry.fd, buffer, count,
                                      entry.dataOffset + static_cast<int64_t>(entry.readPos));
    // Errors and the end of the file leave the position where it was.
    if (got > 0)
        entry.readPos += static_cast<uint64_t>(got);
    return got;
}
