/*
 * Saves the kernel's state to a compressed slot file, restores it, and keeps the catalogue of
 * slots. The same walk over the sections serves saving, restoring and size estimates; mTarget,
 * mCounting and the saving argument decide what SaveRestore does with each field. In a save the
 * fields pass through the checksum, the codec and mBuffer into a temporary file, which is renamed
 * into place before the catalogue is updated. A restore expands and checks the whole file first,
 * then replays it from mBytes through the walk. The operations share one stream state and one
 * codec, so they must not overlap.
 */
#include "SaveGame.h"

#include "Config.h"
#include "DiskErrorMgr.h"
#include "FileLayer.h"
#include "KernelErrorMgr.h"
#include "PathTranslate.h"
#include "Singletons.h"

#include "winapi/HostPath.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

SaveGameHooks gSaveGameHooks;

namespace {

// Raised by a write that fails; the running operation catches it and answers 0.
struct SaveAbort {};

const char kCatalogKind[] = "Catalog base name (%s) is longer than 6 characters";
const char kSlotKind[] = "Restore/Save file base name (%s) is longer than 6 characters";
const char kChecksumFailed[] = "Invalid save game:  checksum failed";
const char kWrongSection[] = "Error restoring saved game: %X";

// The most a slot file may hold or expand to: the memory area, which holds nearly all
// of a kernel's state, and room for the other sections.
size_t ContentLimit() {
    // 16 MB, which is the whole limit while no memorySize hook is set.
    constexpr size_t kOtherSections = size_t{16} << 20;
    return (gSaveGameHooks.memorySize != nullptr ? gSaveGameHooks.memorySize() : 0) +
           kOtherSections;
}

uint32_t EstimateForFileLayer() {
    return gSaveGame != nullptr ? gSaveGame->SizeEstimate() : 0;
}

// 0 (any disc) while no one tells.
int CurrentDisc() {
    return gSaveGameHooks.currentDisc != nullptr ? gSaveGameHooks.currentDisc() : 0;
}

uint32_t ReadLE32(const uint8_t* p) {
    // Each byte is widened before its shift: as a plain int, a top byte of 0x80 or more shifted by
    // 24 would overflow.
    return p[0] | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

uint16_t ReadLE16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

void AppendLE16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

// Both names are files of the save folder; the new one replaces the old one at once
// (rename(2)), so a reader sees the whole old file or the whole new one.
bool ReplaceFile(const std::string& from, const std::string& to) {
    std::string source, target;
    if (!HostResolvePath(from, source) || !HostResolvePath(to, target, HostPathUse::Create))
        return false;
    return std::rename(source.c_str(), target.c_str()) == 0;
}

// A file written under a temporary name: closed and removed unless it was kept.
struct TemporaryFile {
    explicit TemporaryFile(std::string name) : path(std::move(name)) {
        fd = FileCreate(path.c_str(), 0666);
    }
    // Closes before removing, so the file is no longer open when it is deleted. This also runs
    // when a save is abandoned by an early return.
    ~TemporaryFile() {
        Close();
        if (!kept) {
            std::string resolved;
            if (HostResolvePath(path, resolved))
                std::remove(resolved.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    // Closes the file (its data committed); true when that went well.
    bool Close() {
        if (fd < 0)
            return true;
        int r = FileClose(fd);
        // Cleared even when the close failed, so the destructor does not close the same descriptor
        // twice.
        fd = -1;
        return r == 0;
    }
    // Closes the file and puts it in place of target.
    bool Commit(const std::string& target) {
        if (!Close() || !ReplaceFile(path, target))
            return false;
        // Set only after the rename: when the close or the rename fails, the destructor still
        // removes the temporary file.
        kept = true;
        return true;
    }
    std::string path;
    int fd = -1;
    bool kept = false;
};

// Runs a clean-up when the scope ends, however it ends.
template <class F> struct AtScopeEnd {
    explicit AtScopeEnd(F f) : run(std::move(f)) {}
    ~AtScopeEnd() { run(); }
    AtScopeEnd(const AtScopeEnd&) = delete;
    AtScopeEnd& operator=(const AtScopeEnd&) = delete;
    F run;
};

} // namespace

// ---------------------------------------------------------------------------------------
// Set-up

SaveGame::SaveGame() {
    std::string drive, directory;
    FileSplitPath(gConfigFileName, &drive, &directory, nullptr, nullptr);
    SetDirectory((drive + directory).c_str());
    FileSetSaveSizeEstimator(EstimateForFileLayer);
}

SaveGame::~SaveGame() = default;

void SaveGame::SetDirectory(const char* directory) {
    size_t n = directory != nullptr ? strnlen(directory, kNameSize - 1) : 0;
    std::memcpy(mDirectory, directory, n);
    mDirectory[n] = '\0';
}

// ---------------------------------------------------------------------------------------
// The field stream

void SaveGame::StartMemory(std::string bytes) {
    mBytes = std::move(bytes);
    mReadPos = 0;
    mChecksum = 0;
    mCount = 0;
    mFailed = false;
}

// Moves one field in either direction. The checksum is taken after a read and before a write, so
// both directions sum the same uncompressed bytes and a restore can arrive at the value that the
// save stored.
void SaveGame::SaveRestore(void* data, uint32_t length, int saving) {
    mCount += length;
    // A counting walk touches neither the data nor the checksum, so in this mode even a read
    // leaves the caller's field as it was.
    if (mCounting)
        return;
    auto* bytes = static_cast<uint8_t*>(data);
    if (!saving) {
        size_t available = mBytes.size() - mReadPos;
        size_t n = length < available ? length : available;
        std::memcpy(bytes, mBytes.data() + mReadPos, n);
        // A short read fills the rest of the field with zeros, so no caller works on uninitialised
        // bytes. Outside a restore, mFailed is the only sign of it.
        std::memset(bytes + n, 0, length - n);
        mReadPos += n;
        if (n < length) {
            mFailed = true;
            if (mRestoring) // the section wants more than the file holds
                KernelErrorMgr::Fatal(kWrongSection, mSection);
        }
    }
    // Sign extension makes a byte of 0xFF count as -1, so the bytes 01 FF sum to 0. Restore sums
    // the raw content in the same way, and the two loops must stay alike.
    for (uint32_t i = 0; i < length; ++i)
        mChecksum += static_cast<uint32_t>(static_cast<int8_t>(bytes[i]));
    if (saving) {
        if (mTarget == Target::File)
            WriteStream(bytes, length);
        else
            mBytes.append(reinterpret_cast<const char*>(bytes), length);
    }
}

// Streams the text a byte at a time up to its zero, so the stored size depends on the text and not
// on capacity. With capacity 4, saving "abcd" writes "abc" and a zero.
void SaveGame::SaveRestoreString(char* text, uint32_t capacity, int saving) {
    if (capacity == 0)
        return;
    if (saving) {
        uint32_t n = 0;
        while (n + 1 < capacity && text[n] != '\0')
            ++n;
        for (uint32_t i = 0; i < n; ++i)
            SaveRestore(&text[i], 1, 1);
        char zero = 0;
        SaveRestore(&zero, 1, 1);
        return;
    }
    uint32_t n = 0;
    for (;;) {
        // Starts as zero so that a counting read, which leaves c untouched, ends the loop.
        char c = 0;
        SaveRestore(&c, 1, 0);
        if (mFailed || c == '\0')
            break;
        // One place is kept for the zero. With capacity 4 the text "abc" fits; a fourth character
        // sets mFailed, and what follows it stays unread in the stream.
        if (n + 1 >= capacity) {
            mFailed = true; // longer than the field: cut
            if (mRestoring)
                Invalid("text longer than its field of", capacity);
            break;
        }
        text[n++] = c;
    }
    text[n] = '\0';
}

void SaveGame::Invalid(const char* what, uint32_t value) const {
    KernelErrorMgr::Fatal("Invalid save game: %s %u in section %X", what, value, mSection);
}

// Chunks of at most half the buffer, each with room for twice its size before it is
// compressed: the compressor's output never outgrows the buffer, and a block of any size
// goes through in chunks.
void SaveGame::WriteStream(const uint8_t* data, uint32_t length) {
    while (length > 0) {
        uint32_t chunk = std::min(length, mCapacity / 2);
        // Flushes when twice the chunk might not fit. With a capacity of 10224 a full chunk is
        // 5112 bytes, so a single byte already in the buffer is enough to send it out first.
        if (mPosition != 0 && uint64_t{mPosition} + 2 * uint64_t{chunk} > mCapacity)
            WriteBuffer();
        const uint8_t* in = data;
        uint32_t inCount = chunk;
        uint8_t* out = mBuffer.data() + mPosition;
        // The room ends at mCapacity and not at the end of mBuffer; the bytes beyond it are kept
        // for FinishFile.
        uint32_t room = mCapacity - mPosition;
        mCodec.Compress(&in, &inCount, &out, &room);
        mPosition = static_cast<uint32_t>(out - mBuffer.data());
        // The codec may take only part of the chunk. The loop then goes on from the first byte it
        // did not take.
        uint32_t used = chunk - inCount;
        if (used == 0) {
            // Out of room for the compressor's pending output: make more, unless the
            // buffer is empty already and the compressor still takes nothing.
            if (mPosition == 0)
                throw SaveAbort{};
            WriteBuffer();
        }
        data += used;
        length -= used;
    }
}

// Sends the filled part to the file and empties the buffer. A short write counts as a failure and
// ends the save through SaveAbort.
void SaveGame::WriteBuffer() {
    if (mPosition != 0 &&
        FileWrite(mFile, mBuffer.data(), mPosition) != static_cast<int32_t>(mPosition))
        throw SaveAbort{};
    mPosition = 0;
}

// Ends the compressed stream. Finish is given no room count; its up to 16 bytes fit even behind a
// full buffer, because mBuffer is 16 bytes longer than mCapacity.
void SaveGame::FinishFile() {
    uint8_t* out = mBuffer.data() + mPosition;
    mCodec.Finish(&out);
    mPosition = static_cast<uint32_t>(out - mBuffer.data());
    WriteBuffer();
}

// ---------------------------------------------------------------------------------------
// The walk

void SaveGame::VisitAll(KernelObject::Pass pass, int saving) {
    for (SaveSection section : kSaveWalk) {
        Checkpoint(section, pass, saving);
        // Checkpoint sets this only in the fields pass. Setting it here lets an error raised in
        // the before or after pass name its section as well.
        mSection = static_cast<uint32_t>(section);
        if (KernelObject* object = SaveSectionObject(section))
            object->Visit(pass, this, saving);
    }
}

// Marks the start of a section in the stream. When a section reads more or fewer bytes than it
// wrote, the next word no longer matches and the restore stops there, not somewhere later with
// shifted fields.
void SaveGame::Checkpoint(SaveSection section, KernelObject::Pass pass, int saving) {
    if (pass != &KernelObject::SaveRestore)
        return;
    const uint32_t word = static_cast<uint32_t>(section);
    mSection = word;
    // Streamed through a copy, since a restore overwrites it and word is still needed for the
    // comparison.
    uint32_t value = word;
    SaveRestoreLong(&value, saving);
    if (!saving && value != word)
        KernelErrorMgr::Fatal(kWrongSection, word);
}

// ---------------------------------------------------------------------------------------
// File names

std::string SaveGame::BuildName(const char* name, const char* suffix, const char* kind) const {
    std::string base = name != nullptr ? name : "";
    if (base.size() > kBaseNameMax)
        KernelErrorMgr::Fatal(kind, base);
    std::string full = mDirectory;
    FileAddSeparator(full);
    full += base;
    full += suffix;
    // The longest name that fits has 259 characters, leaving one for the zero. Callers take the
    // empty result as a failure.
    if (full.size() >= kNameSize)
        return {};
    return full;
}

namespace {
std::string SlotSuffix(uint16_t slot) {
    char suffix[16];
    // Three digits are the least, not the most: slot 7 gives SG.007 and slot 1234 gives SG.1234.
    std::snprintf(suffix, sizeof suffix, "SG.%03u", static_cast<unsigned>(slot));
    return suffix;
}

// Copies the name with its zero. A null out only asks for the length; an empty name, from
// BuildName, writes just the zero and answers 0.
int CopyName(char* out, const std::string& name) {
    if (out != nullptr) {
        std::memcpy(out, name.c_str(), name.size() + 1);
    }
    return static_cast<int>(name.size());
}
} // namespace

int SaveGame::CatalogName(char* out, const char* name) const {
    return CopyName(out, BuildName(name, "SG.CAT", kCatalogKind));
}

int SaveGame::SlotFileName(char* out, const char* name, uint16_t slot) const {
    return CopyName(out, BuildName(name, SlotSuffix(slot).c_str(), kSlotKind));
}

// Keeps only the file name and moves it to the save folder. An empty name from BuildName passes
// through as empty, and the callers test for it before they open anything.
std::string SaveGame::InSaveFolder(const std::string& name) {
    if (name.empty())
        return {};
    std::string path(PathFileName(name));
    if (path.empty() || !RedirectToSaveFolder(path))
        return {};
    return path;
}

// ---------------------------------------------------------------------------------------
// Reading a slot file

bool SaveGame::LoadFile(const std::string& path, std::string& content) {
    if (path.empty())
        return false;
    int fd = FileOpen(path.c_str(), kHostOpenRead);
    if (fd < 0)
        return false;
    size_t limit = ContentLimit();
    int32_t length = FileLength(fd);
    std::vector<uint8_t> packed;
    // The packed length is checked before the buffer is allocated, so an oversized file costs no
    // memory. An empty file passes here and is refused by Expand.
    bool whole = length >= 0 && static_cast<size_t>(length) <= limit;
    if (whole && length > 0) {
        packed.resize(static_cast<size_t>(length));
        whole = FileRead(fd, packed.data(), static_cast<uint32_t>(length)) == length;
    }
    FileClose(fd);
    return whole && mCodec.Expand(packed.data(), packed.size(), limit, content);
}

bool SaveGame::ParseHeader(const std::string& content, Header& header) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(content.data());
    if (content.size() < 4)
        return false;
    header.version = static_cast<int32_t>(ReadLE32(bytes));
    size_t zero = content.find('\0', 4);
    // The zero and the 4 bytes of the disc must both be there. For the text "abc" the zero is at
    // 7, the disc takes bytes 8 to 11, and the header ends at 12.
    if (zero == std::string::npos || zero - 4 > kVersionTextMax || content.size() < zero + 5)
        return false;
    header.text = content.substr(4, zero - 4);
    header.disc = static_cast<int32_t>(ReadLE32(bytes + zero + 1));
    header.end = zero + 5;
    return true;
}

bool SaveGame::SameVersionText(const std::string& stored, const char* versionText) {
    std::string_view given = versionText != nullptr ? versionText : "";
    // The given text is cut as Save cuts it; without that, a text longer than 99 characters would
    // not match its own file. Null compares as empty text, which is also what Save stores for it.
    return stored == given.substr(0, kVersionTextMax);
}

// Looks at version and text only. A slot that gets 1 here can still be refused by Restore for its
// disc or its checksum.
int SaveGame::Check(const char* name, uint16_t slot, const char* versionText) {
    FileFlushAll();
    DiskErrorMode mode(DiskErrorMgr::kFileCall);
    std::string content;
    Header header;
    if (!LoadFile(InSaveFolder(BuildName(name, SlotSuffix(slot).c_str(), kSlotKind)), content) ||
        !ParseHeader(content, header))
        return 0;
    mDisc = header.disc;
    return header.version == kVersion && SameVersionText(header.text, versionText) ? 1 : 0;
}

int SaveGame::Restore(const char* name, uint16_t slot, const char* versionText) {
    FileFlushAll();
    std::string content;
    Header header;
    {
        // The mode covers the reading of the file only and ends before any kernel state is
        // touched.
        DiskErrorMode mode(DiskErrorMgr::kFileCall);
        if (!LoadFile(InSaveFolder(BuildName(name, SlotSuffix(slot).c_str(), kSlotKind)),
                      content) ||
            !ParseHeader(content, header))
            return 0;
    }
    // Recorded before the tests below, so after a refusal for the wrong disc the caller can still
    // ask Disc() which one is needed.
    mDisc = header.disc;
    if (header.version != kVersion || !SameVersionText(header.text, versionText))
        return 0;
    // A stored 0 goes with any disc. Any other number must equal the current one, so it is refused
    // while no currentDisc hook is set.
    if (header.disc != 0 && header.disc != CurrentDisc())
        return 0;
    // The checksum ends the content and covers everything before it.
    if (content.size() < header.end + 4)
        return 0;
    size_t body = content.size() - 4;
    const auto* bytes = reinterpret_cast<const uint8_t*>(content.data());
    int32_t stored = static_cast<int32_t>(ReadLE32(bytes + body));
    // This sum runs over the raw bytes before the kernel changes, so a bad file can still be
    // answered with 0. Past this point an error in the data is fatal, because the state is already
    // partly replaced.
    uint32_t sum = 0;
    for (size_t i = 0; i < body; ++i)
        sum += static_cast<uint32_t>(static_cast<int8_t>(bytes[i]));
    if (static_cast<int32_t>(sum) != stored)
        return 0;

    // The file is whole and ours: from here on the kernel takes its state from it.
    content.resize(body);
    StartMemory(std::move(content));
    mRestoring = true;
    AtScopeEnd end([this] {
        mRestoring = false;
        mSection = 0;
        StartMemory();
    });
    // The header was checked above and its values are dropped here. It is streamed again so that
    // the read position and the running checksum cover it.
    int32_t version = 0;
    char text[kVersionTextMax + 1];
    int32_t disc = 0;
    SaveRestoreLong(&version, 0);
    SaveRestoreString(text, sizeof text, 0);
    SaveRestoreLong(&disc, 0);
    VisitAll(&KernelObject::BeginSaveRestore, 0);
    VisitAll(&KernelObject::SaveRestore, 0);
    // No checkpoint follows the last section, so these tests catch a walk that left bytes unread.
    if (mReadPos != mBytes.size() || Checksum() != stored)
        KernelErrorMgr::Fatal(kChecksumFailed);
    VisitAll(&KernelObject::EndSaveRestore, 0);
    // Switched off by hand before the hooks run: startPMachine does not return, so this cannot
    // wait for the end of the scope.
    mRestoring = false;

    ReloadResidentResources();
    if (gSaveGameHooks.restoreSounds != nullptr)
        gSaveGameHooks.restoreSounds();
    if (gSaveGameHooks.timeRestored != nullptr)
        gSaveGameHooks.timeRestored();
    // Must stay the last step, as nothing after it runs when the interpreter starts.
    if (gSaveGameHooks.startPMachine != nullptr)
        gSaveGameHooks.startPMachine();
    return 1;
}

// The resources come back from the last of the list to the first.
void SaveGame::ReloadResidentResources() {
    if (gSaveGameHooks.takeResidentList == nullptr)
        return;
    // Taking the list also removes it from its owner, even when no reload hook is there to use it.
    const std::vector<SavedResource> list = gSaveGameHooks.takeResidentList();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (gSaveGameHooks.reloadResource != nullptr)
            gSaveGameHooks.reloadResource(it->type, it->number, it->makeResident);
}

// ---------------------------------------------------------------------------------------
// Saving

int SaveGame::Save(const char* name, uint16_t slot, const char* description,
                   const char* versionText) {
    FileFlushAll();
    int result = 0;
    {
        DiskErrorMode mode(DiskErrorMgr::kFileCall);
        std::string path = InSaveFolder(BuildName(name, SlotSuffix(slot).c_str(), kSlotKind));
        // Slot 0xFFFF is refused because that number ends the catalogue and could not be listed.
        if (path.empty() || slot == kCatalogEnd)
            return 0;
        TemporaryFile file(path + ".tmp");
        if (file.fd < 0)
            return 0;
        mTarget = Target::File;
        mFile = file.fd;
        mBuffer.assign(kBufferSize, 0);
        mCapacity = kBufferCapacity;
        mPosition = 0;
        mCodec.Start();
        // Puts the stream back to memory on every way out and frees the buffer. It is declared
        // after file, so it runs first, and mFile is forgotten before the descriptor could be
        // closed by the destructor.
        AtScopeEnd end([this] {
            mTarget = Target::Memory;
            mFile = -1;
            mBuffer = std::vector<uint8_t>();
            mPosition = mCapacity = 0;
            mSection = 0;
        });
        try {
            VisitAll(&KernelObject::BeginSaveRestore, 1);
            // A save does not go through StartMemory, so the sum left by an earlier stream is
            // cleared here, ahead of the first header field.
            mChecksum = 0;
            int32_t version = kVersion;
            SaveRestoreLong(&version, 1);
            char text[kVersionTextMax + 1] = {};
            if (versionText != nullptr)
                std::memcpy(text, versionText, strnlen(versionText, kVersionTextMax));
            SaveRestoreString(text, sizeof text, 1);
            int32_t disc = CurrentDisc();
            SaveRestoreLong(&disc, 1);
            VisitAll(&KernelObject::SaveRestore, 1);
            int32_t sum = Checksum();
            uint8_t checksum[4];
            std::memcpy(checksum, &sum, 4);
            WriteStream(checksum, 4); // not part of its own sum
            FinishFile();
            result = 1;
        } catch (const SaveAbort&) {
            result = 0;
        }
        // The after pass undoes what the before pass did, whether or not the save went
        // through.
        try {
            // The compressed stream has ended by now when all went well, so objects must not
            // stream fields in this pass.
            VisitAll(&KernelObject::EndSaveRestore, 1);
        } catch (const SaveAbort&) {
            result = 0;
        }
        if (result == 1 && !file.Commit(path))
            result = 0;
    }
    // The catalogue is touched only once the slot file is in place, so a save that failed before
    // that leaves it as it was.
    if (result == 1)
        result = WriteCatalog(name, description, slot);
    return result;
}

// Runs the three passes of a save with counting on, so no field is copied, summed or written. The
// result is uncompressed bytes: a walk that streams 50000 gives 51004. The earlier counting state
// comes back at the end, but mCount is overwritten.
uint32_t SaveGame::SizeEstimate() {
    bool wasCounting = mCounting;
    mCount = 0;
    mCounting = true;
    AtScopeEnd end([this, wasCounting] {
        mCounting = wasCounting;
        mSection = 0;
    });
    try {
        VisitAll(&KernelObject::BeginSaveRestore, 1);
        VisitAll(&KernelObject::SaveRestore, 1);
        VisitAll(&KernelObject::EndSaveRestore, 1);
    } catch (const SaveAbort&) {
        return 0;
    }
    return mCount + kEstimateExtra;
}

// ---------------------------------------------------------------------------------------
// The catalogue

int SaveGame::ReadCatalogFile(const std::string& path, char* descriptions, uint16_t* slots,
                              bool& failed) {
    failed = false;
    std::memset(descriptions, 0, kDescriptionsSize);
    std::memset(slots, 0, kCatalogMax * sizeof *slots);
    if (path.empty()) {
        failed = true;
        return 0;
    }
    int fd = FileOpen(path.c_str(), kHostOpenRead);
    if (fd < 0) {
        failed = FileExists(path.c_str()) != 0; // there but unreadable
        return 0;
    }
    int n = 0;
    while (n < kCatalogMax) {
        uint8_t number[2];
        int32_t got = FileRead(fd, number, 2);
        if (got != 2) {
            // Running out of bytes without the end mark is accepted, and the entries read so far
            // count. Only a read error sets failed.
            failed = got < 0;
            break;
        }
        uint16_t slot = ReadLE16(number);
        if (slot == kCatalogEnd)
            break;
        char* field = descriptions + n * kDescriptionSize;
        got = FileRead(fd, field, kDescriptionSize);
        if (got != static_cast<int32_t>(kDescriptionSize)) {
            // A cut entry is no entry.
            failed = got < 0;
            std::memset(field, 0, kDescriptionSize);
            break;
        }
        // The field comes from the file, so its zero is enforced here and callers can treat it as
        // text.
        field[kDescriptionSize - 1] = '\0';
        slots[n++] = slot;
    }
    FileClose(fd);
    return n;
}

// Null pointers are replaced by local buffers, so a caller can ask for the count alone. A read
// error is not reported: the answer is the number of entries read before it.
int SaveGame::ReadCatalog(const char* name, char* descriptions, uint16_t* slots) {
    FileFlushAll();
    DiskErrorMode mode(DiskErrorMgr::kFileCall);
    char localDescriptions[kDescriptionsSize];
    uint16_t localSlots[kCatalogMax];
    bool failed = false;
    std::string path = InSaveFolder(BuildName(name, "SG.CAT", kCatalogKind));
    return ReadCatalogFile(path, descriptions != nullptr ? descriptions : localDescriptions,
                           slots != nullptr ? slots : localSlots, failed);
}

// Rebuilds the whole catalogue in memory and replaces the file in one step. With slots 5, 3, 1
// listed, writing slot 3 gives 3, 5, 1.
int SaveGame::WriteCatalog(const char* name, const char* description, uint16_t slot) {
    FileFlushAll();
    DiskErrorMode mode(DiskErrorMgr::kFileCall);
    std::string path = InSaveFolder(BuildName(name, "SG.CAT", kCatalogKind));
    if (path.empty() || slot == kCatalogEnd)
        return 0;
    char field[kDescriptionSize] = {};
    if (description != nullptr)
        std::memcpy(field, description, strnlen(description, kDescriptionSize - 1));
    char descriptions[kDescriptionsSize];
    uint16_t slots[kCatalogMax];
    bool failed = false;
    int n = ReadCatalogFile(path, descriptions, slots, failed);
    if (failed)
        return 0;
    std::string bytes;
    AppendLE16(bytes, slot);
    bytes.append(field, kDescriptionSize);
    int entries = 1;
    // The count starts at 1 for the new entry, so at most 19 old ones follow. Skipping the same
    // slot keeps it from being listed twice.
    for (int i = 0; i < n && entries < kCatalogMax; ++i) {
        if (slots[i] == slot)
            continue;
        AppendLE16(bytes, slots[i]);
        bytes.append(descriptions + i * kDescriptionSize, kDescriptionSize);
        ++entries;
    }
    AppendLE16(bytes, kCatalogEnd);
    TemporaryFile file(path + ".tmp");
    // On a failed or short write the destructor removes the temporary file, and the old catalogue
    // stays.
    if (file.fd < 0 || FileWrite(file.fd, bytes.data(), static_cast<uint32_t>(bytes.size())) !=
                           static_cast<int32_t>(bytes.size()))
        return 0;
    return file.Commit(path) ? 1 : 0;
}
