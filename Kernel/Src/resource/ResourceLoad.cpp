// Loading one resource on the main thread: the swap table, the search order with its
// retry prompt, reading and expanding volume entries, the decompression buffer, and the
// unpacking of chunk resources.
#include "ResourceMgr.h"

#include "ByteOrder.h"
#include "FileLayer.h"
#include "KernelErrorMgr.h"
#include "Lzs.h"
#include "ResFile.h"
#include "ResType.h"
#include "ResVolume.h"
#include "Singletons.h"

#include <cstring>

namespace {

// The buffer and the decoder context are movable, so their addresses are fetched anew for each
// expansion.
constexpr uint32_t kDecompAttributes = MemType::Decompression_Buffer | kMemPersistent | kMemMovable;

MemoryMgr& Memory() {
    return *gMemoryMgr;
}

// Rounds up to a whole number of memory units. The mask works only while kUnit is a power of two;
// with a unit of 16, 17 would become 32 and 32 would stay 32.
uint64_t RoundUnit(uint64_t n) {
    return (n + MemoryMgr::kUnit - 1) & ~uint64_t{MemoryMgr::kUnit - 1};
}

// These sources carry an entry header, so their number can be checked and their data may be
// packed. The effects volume is left out because ReadData handles it in a branch of its own.
bool IsVolumeSource(ResSource s) {
    return s == ResSource::kAlternate || s == ResSource::kResVol || s == ResSource::kResVolPre;
}

// The pointer holds only until the block moves. Take it again after any call that may allocate.
uint8_t* Address(uint16_t handle) {
    return static_cast<uint8_t*>(Memory().Pointer(handle));
}

uint32_t SizeOf(uint16_t handle) {
    return Memory().Descriptor(handle).Requested();
}

} // namespace

// A resource block's memory type is its type id.
static_assert(int{kResZZZ} == int{MemType::ZZZ_Res} &&
              int{kNoResourceType} == int{MemType::No_Resource});

// A locked resource is created without the movable flag, so its address is fixed from the start.
// Maps are always resident.
uint32_t ResourceMgr::AttributesFor(int type, int lock) const {
    uint32_t flags = static_cast<uint32_t>(type) | kResAttributes;
    if (lock)
        flags &= ~kMemMovable;
    if (type == kResMap)
        flags |= kMemResident;
    return flags;
}

// The manager is the owner and the number is the tag, which is how OnFree finds the record when
// the block goes.
uint16_t ResourceMgr::AllocResource(int type, uint16_t number, uint32_t size, int lock) {
    return Memory().Alloc(AttributesFor(type, lock), size, number, this);
}

// ---------------------------------------------------------------------------------------
// One resource

uint16_t ResourceMgr::LoadInto(ResType* type, ResRecord& record, int lock) {
    // Tries the swap files first, then the search order. The caller stores the returned handle in
    // the record, so this method does not write it, though chunk members loaded on the way write
    // records of their own.
    const int t = type->Type();
    const uint16_t n = record.number;
    // A swap file that cannot be used gives 0, and the load goes on with the search order.
    if (HasSwapTable() && FindSwapEntry(t, n)) {
        if (const uint16_t h = LoadFromSwap(type, n, lock))
            return h;
    }
    LocatedEntry entry;
    const int fd = LocateOrAsk(type, n, entry);
    const bool volume = IsVolumeSource(entry.source);
    // A chunk is a container: its members become resources of their own and its data is not kept.
    // The header number is compared only for volume entries, since a loose file has no entry
    // header to fill it.
    if (t == kResChunk) {
        if (volume && entry.HeaderNumber() != n)
            KernelErrorMgr::FatalNumAt("Resource", __LINE__, kFatalVolumeHoldsOtherNumber,
                                       type->Describe(n, entry.path));
        if (!entry.Stored())
            KernelErrorMgr::FatalAt("Resource", __LINE__,
                                    "Chunk %u.chk in %s is packed; chunks are read as stored", n,
                                    FileHostPath(entry.path.c_str()));
        LoadChunk(entry, n, entry.unpackedSize);
        CloseFile(fd);
        // This one-byte block stands for the loaded chunk. Its record makes Find report the chunk
        // as held, and freeing it lets OnFree delete the swap files of its members.
        return Memory().Alloc(static_cast<uint32_t>(kResChunk) | kResAttributes, 1, n, this);
    }
    // The extra byte is the spare room ExpandInto gives the decoder. A resource of 1000 bytes gets
    // a block of 1001, which is cut back to 1000 once the data is in.
    const uint16_t h = AllocResource(t, n, entry.unpackedSize + 1, lock);
    ReadData(type, entry, n, h);
    Memory().Realloc(h, entry.unpackedSize);
    return h;
}

// Returns only with an open descriptor. Each failed search asks the user, and the loop goes round
// again when the answer is to retry.
int ResourceMgr::LocateOrAsk(ResType* type, uint16_t number, LocatedEntry& entry) {
    for (;;) {
        std::string name;
        const int fd = type->Locate(number, &name, entry);
        if (fd >= 0)
            return fd;
        AskForMissing(type, number, "Resource");
    }
}

void ResourceMgr::AskForMissing(ResType* type, uint16_t number, const char* module) {
    // Palette 999 gets a message of its own and no offer to retry.
    if (type->Type() == kResPal && number == 999)
        KernelErrorMgr::FatalAt(
            module, __LINE__, "%s",
            "\nCan not find 999.pal resource.\nIf this is a CD-ROM game please\nmake sure "
            "that a CD-ROM is loaded.\nIf you continue to experience this dialog make\nsure "
            "your CD-ROM drivers are loaded properly.");
    // A nonzero answer means retry: the method returns and LocateOrAsk searches again. Otherwise
    // the program stops with the fatal message.
    if (!KernelErrorMgr::Alert("Error opening resource %u%s\nUse ENTER to retry\n ESC to quit",
                               number, type->Ext()))
        KernelErrorMgr::FatalNumAt(module, __LINE__, kFatalResourceNotRead, type->Describe(number));
}

void ResourceMgr::ReadData(ResType* type, const LocatedEntry& entry, uint16_t number,
                           uint16_t handle) {
    // The source decides how strict the read is. A volume entry must deliver exactly its size,
    // while effects and loose files fail only on a negative count.
    const uint32_t unpacked = entry.unpackedSize;
    int32_t got = 0;
    if (entry.source == ResSource::kSfxVol) {
        // The descriptor belongs to the audio side, so it is not closed here.
        got = FileReadToHandleAt(entry.fd, handle, 0, unpacked, entry.dataOffset);
    } else if (!IsVolumeSource(entry.source)) {
        // A file of its own: up to the block's size from the data on.
        got = FileReadToHandleAt(entry.fd, handle, 0, SizeOf(handle), entry.dataOffset);
        // A loose file was opened for this load alone. Volume descriptors are shared and stay
        // open.
        CloseFile(entry.fd);
    } else {
        // An entry whose header bears another number means that map and volume do not agree, so
        // its data must not be taken for this resource.
        if (entry.HeaderNumber() != number)
            KernelErrorMgr::FatalNumAt("Resource", __LINE__, kFatalVolumeHoldsOtherNumber,
                                       type->Describe(number, entry.path));
        if (!entry.Stored()) {
            // Getting the decompression buffer may allocate memory, which could purge this still
            // empty block. It is made resident for that time.
            Memory().ChangeFlags(handle, kMemResident, kMemPurgeable);
            Decompress(type, entry, number, handle);
            Memory().ChangeFlags(handle, kMemPurgeable, kMemResident);
            return;
        }
        got = FileReadToHandleAt(entry.fd, handle, 0, unpacked, entry.dataOffset);
        // A short read of a volume entry counts as a failure, so it reaches the same fatal message
        // below.
        if (got >= 0 && static_cast<uint32_t>(got) != unpacked)
            got = -1;
    }
    if (got < 0)
        KernelErrorMgr::FatalNumAt("Resource", __LINE__, kFatalResourceNotRead,
                                   type->Describe(number, entry.path));
}

void ResourceMgr::Decompress(ResType* type, const LocatedEntry& entry, uint16_t number,
                             uint16_t handle) {
    const uint32_t packed = entry.packedSize;
    // A size of 0 would tell GetDecompBuffer to shrink or return nothing, so an empty entry asks
    // for one byte.
    const uint16_t buffer = GetDecompBuffer(packed > 0 ? packed : 1);
    const int32_t got = FileReadToHandleAt(entry.fd, buffer, 0, packed, entry.dataOffset);
    const std::string subject = type->Describe(number, entry.path);
    if (got < 0 || static_cast<uint32_t>(got) != packed)
        KernelErrorMgr::FatalNumAt("Resource", __LINE__, kFatalResourceNotRead, subject);
    // Both addresses are taken only now, after the buffer was made or grown, because that may move
    // blocks.
    ExpandInto(Address(buffer), packed, Address(handle), entry.unpackedSize, subject);
    // Brings a buffer that was grown for a large entry back to its usual size.
    GetDecompBuffer(0);
}

void ResourceMgr::ExpandInto(const uint8_t* input, uint32_t packed, uint8_t* output,
                             uint32_t unpacked, const std::string& subject) {
    // The context must exist already; GetDecompBuffer creates it together with the buffer.
    auto* context = static_cast<::LzsContext*>(Memory().Pointer(mLzsContext));
    LzsInit(context);
    const uint8_t* in = input;
    uint8_t* out = output;
    int32_t inCount = static_cast<int32_t>(packed);
    // The decoder is offered one byte more than the header promises. For 100 bytes room starts at
    // 101 and a full expansion leaves 1, while 90 bytes leave 11 and are refused below as too
    // short.
    int32_t room = static_cast<int32_t>(unpacked) + 1;
    const int ended = LzsDecompress(&in, &out, &inCount, &room, context);
    int32_t none = 0, noRoom = 0;
    LzsDecompress(&in, &out, &none, &noRoom, context); // resets the decoder
    // The data is good only if the decoder used all input and also reported its end.
    if (inCount != 0 || !ended)
        KernelErrorMgr::FatalNumAt("Resource", __LINE__, kFatalCompressedDataDamaged, subject);
    if (room > 1)
        KernelErrorMgr::FatalNumAt("Resource", __LINE__, kFatalCompressedDataShort, subject);
}

void ResourceMgr::ExpandBlock(uint16_t source, uint32_t sourceOffset, uint16_t destination,
                              uint32_t packed, uint32_t unpacked, const std::string& subject) {
    // This call may allocate, so it has to stay ahead of the Address calls below.
    GetDecompBuffer(1); // makes sure the context exists
    // The sums are made in 64 bits so that large sizes cannot wrap and pass the test. The
    // destination needs the spare byte too: 500 unpacked bytes require a block of at least 501.
    if (uint64_t{sourceOffset} + packed > SizeOf(source) ||
        uint64_t{unpacked} + 1 > SizeOf(destination))
        KernelErrorMgr::FatalAt("Resource", __LINE__,
                                "Expansion of %u bytes into %u does not fit its blocks", packed,
                                unpacked);
    ExpandInto(Address(source) + sourceOffset, packed, Address(destination), unpacked, subject);
    GetDecompBuffer(0);
}

uint16_t ResourceMgr::GetDecompBuffer(uint32_t size) {
    MemoryMgr& memory = Memory();
    // Buffer and context are created together at the first nonzero request and kept until the
    // manager is destroyed. A request for 0 before that creates nothing.
    if (mDecompBuffer == 0) {
        if (size == 0)
            return 0;
        mDecompBuffer =
            memory.Alloc(kDecompAttributes, kDecompBufferSize, 0, nullptr, 0, kDecompBufferHandle);
        mDecompSize = kDecompBufferSize;
        mLzsContext =
            memory.Alloc(kDecompAttributes, kLzsContextSize, 0, nullptr, 0, kLzsContextHandle);
    }
    // The buffer only grows here. It keeps the larger size until a call with 0 restores the
    // standard one, so every user ends with that call.
    if (size > static_cast<uint32_t>(mDecompSize)) {
        memory.Realloc(mDecompBuffer, size);
        mDecompSize = static_cast<int32_t>(size);
    } else if (size == 0 && mDecompSize != static_cast<int32_t>(kDecompBufferSize)) {
        memory.Realloc(mDecompBuffer, kDecompBufferSize);
        mDecompSize = kDecompBufferSize;
    }
    return mDecompBuffer;
}

// ---------------------------------------------------------------------------------------
// Swap files of chunk members

uint16_t ResourceMgr::LoadFromSwap(ResType* type, uint16_t number, int lock) {
    // Brings back a chunk member that was written out for lack of memory. The file holds a 13-byte
    // header with the type at 0, the number at 1, the packed size at 3 and the unpacked size at 7,
    // then the data. A result of 0 sends the caller to the search order.
    SwapEntry e;
    const uint16_t temp =
        FindSwapEntry(type->Type(), number, &e) ? ReadSwap(e.swapNumber, "swp") : 0;
    if (temp == 0)
        return 0;
    MemoryMgr& memory = Memory();
    // Held while the resource block is made.
    memory.ChangeFlags(temp, 0, kMemPurgeable);
    const uint8_t* head = Address(temp);
    const uint32_t size = SizeOf(temp);
    // A block under 13 bytes has no whole header, so its sizes are not read.
    const uint32_t packed = size >= 13 ? LoadU32(head + 3) : 0;
    const uint32_t unpacked = size >= 13 ? LoadU32(head + 7) : 0;
    // A member with 100 packed bytes needs a block of at least 113. The sum is made in 64 bits, so
    // a huge size cannot wrap below the limit.
    if (size < 13 || uint64_t{packed} + 13 > size || unpacked > kResMaxSize) {
        // Not a member as this program writes them: the search order finds it instead.
        memory.Free(temp);
        return 0;
    }
    if (type->HasPatchHeader() && (head[0] & kResTypeMask) != type->MapType())
        KernelErrorMgr::FatalNumAt("Resource", __LINE__, kFatalResourceFileOfOtherType,
                                   type->Describe(number) + " in its swap file");
    const uint16_t h = AllocResource(type->Type(), number, unpacked + 1, lock);
    // The allocation above may have moved the swap block, so its address is taken again; head must
    // not be used from here on.
    if (packed == unpacked)
        std::memcpy(Address(h), Address(temp) + 13, unpacked);
    else
        ExpandBlock(temp, 13, h, packed, unpacked, type->Describe(number) + " in its swap file");
    memory.Free(temp);
    // Drops the spare byte that was allocated for the decoder.
    memory.Realloc(h, unpacked);
    return h;
}

bool ResourceMgr::MemberFits(uint32_t packed, uint32_t unpacked) const {
    // The packed copy and the expanded block are both in memory while it expands.
    return Memory().FreeMemory() >= RoundUnit(packed) + RoundUnit(uint64_t{unpacked} + 1);
}

// Writes a packed member with its header to a swap file and lists it, so that LoadFromSwap can
// expand it later without the chunk.
void ResourceMgr::SwapOutMember(const LocatedEntry& entry, int64_t at, const uint8_t* header,
                                uint16_t chunk, int type, uint16_t number, uint32_t packed) {
    // The first member swapped out starts the table with an empty list.
    if (!HasSwapTable())
        StoreSwapTable({});
    MemoryMgr& memory = Memory();
    const uint16_t temp = memory.Alloc(static_cast<uint32_t>(kResChunk) | kMemMovable, packed + 13);
    std::memcpy(Address(temp), header, 13);
    // The data goes behind the 13 header bytes, the layout LoadFromSwap expects.
    const int32_t got = FileReadToHandleAt(entry.fd, temp, 13, packed, at);
    if (got < 0 || static_cast<uint32_t>(got) != packed)
        KernelErrorMgr::FatalNumAt("Resource", __LINE__, kFatalResourceNotRead,
                                   ResTypeOf(kResChunk)->Describe(chunk, entry.path));
    // When no file was written the number is 0 and nothing is listed, so a later load of the
    // member uses the search order.
    if (const int n = WriteSwap(temp, "swp", packed + 13)) {
        std::vector<SwapEntry> entries = SwapTable();
        // The chunk number is kept with the entry so that DeleteChunkSwaps can find the member
        // when its chunk is freed.
        entries.push_back(SwapEntry{n, chunk, static_cast<uint8_t>(type), number});
        StoreSwapTable(entries);
    }
    memory.Free(temp);
}

// ---------------------------------------------------------------------------------------
// Chunks

void ResourceMgr::LoadChunk(const LocatedEntry& entry, uint16_t chunk, uint32_t chunkSize) {
    // Walks the members from header to header. Each one is loaded, written to a swap file or
    // passed over; a damaged layout is fatal. consumed counts bytes of the chunk, and at is the
    // matching file position.
    MemoryMgr& memory = Memory();
    const std::string chunkFile = ResTypeOf(kResChunk)->Describe(chunk, entry.path);
    auto damaged = [&](const char* what) {
        KernelErrorMgr::FatalAt("Resource", __LINE__, "Chunk %u.chk in %s is damaged: %s", chunk,
                                FileHostPath(entry.path.c_str()), what);
    };
    uint64_t consumed = 0;
    int64_t at = entry.dataOffset;
    while (consumed < chunkSize) {
        // Tested before the read: with a chunk of 100 bytes and 90 consumed, a header would end at
        // 103, past the chunk.
        if (consumed + 13 > chunkSize)
            damaged("a member header runs past its end");
        uint8_t header[13];
        if (ResFileReadAt(entry.fd, header, sizeof(header), at) != 13)
            KernelErrorMgr::FatalNumAt("Resource", __LINE__, kFatalResourceNotRead, chunkFile);
        const int type = header[0] & kResTypeMask;
        const uint16_t number = LoadU16(header + 1);
        const uint32_t packed = LoadU32(header + 3);
        const uint32_t unpacked = LoadU32(header + 7);
        // Counted in 64 bits, so even the largest packed size cannot wrap round and pass the test
        // below.
        consumed += uint64_t{packed} + 13;
        if (consumed > chunkSize)
            damaged("a member runs past its end");
        ResType* rt = ResTypeOf(type);
        // The null test comes first since the others use rt. A chunk inside a chunk is refused, as
        // is a type that has no list to hold a record.
        if (rt == nullptr || !rt->IsReal() || type == kResChunk || TypeTable[type].list == 0)
            damaged("a member has a type that cannot be loaded");
        if (unpacked > kResMaxSize)
            damaged("a member is too large");
        const int64_t data = at + 13;
        // The position moves on before any continue, so a member that is passed over does not stop
        // the walk.
        at = data + static_cast<int64_t>(packed);
        // A resource already held stays as it is, and one with a patch file is left out so that a
        // later Get finds the patch instead of this member.
        if (Find(type, number) != 0 || rt->HasPatch(number))
            continue;
        if (packed != unpacked) {
            if (!MemberFits(packed, unpacked)) {
                // Swapping out still needs a block for the packed data and its header. Without
                // that room, or with a swap file already listed, the member is passed over and is
                // looked for when somebody asks for it.
                if (memory.FreeMemory() < RoundUnit(uint64_t{packed} + 13) ||
                    FindSwapEntry(type, number))
                    continue;
                SwapOutMember(entry, data, header, chunk, type, number, packed);
                continue;
            }
            // The record is made with handle 0 before the allocations. These may purge other
            // resources and shift the list, so WriteRecord looks the number up again at the end.
            Insert(type, number);
            const uint16_t temp =
                memory.Alloc(static_cast<uint32_t>(kResChunk) | kMemMovable, packed);
            // The packed copy must survive the allocation of the resource block that follows.
            memory.ChangeFlags(temp, kMemResident, kMemPurgeable);
            const int32_t got = FileReadToHandleAt(entry.fd, temp, 0, packed, data);
            const std::string member = rt->Describe(number, entry.path);
            if (got < 0 || static_cast<uint32_t>(got) != packed)
                KernelErrorMgr::FatalNumAt("Resource", __LINE__, kFatalResourceNotRead, member);
            const uint16_t h = AllocResource(type, number, unpacked + 1, 0);
            // The offset is 0 because this copy holds only the data; a swap block has the header
            // in front and uses 13.
            ExpandBlock(temp, 0, h, packed, unpacked, member);
            memory.Realloc(h, unpacked);
            memory.Free(temp);
            WriteRecord(type, ResRecord{number, h});
        } else {
            Insert(type, number);
            // Stored data needs no decoder and so no spare byte: the block has its final size at
            // once.
            const uint16_t h = AllocResource(type, number, packed, 0);
            const int32_t got = FileReadToHandleAt(entry.fd, h, 0, packed, data);
            if (got < 0 || static_cast<uint32_t>(got) != packed)
                KernelErrorMgr::FatalNumAt("Resource", __LINE__, kFatalResourceNotRead,
                                           rt->Describe(number, entry.path));
            WriteRecord(type, ResRecord{number, h});
        }
    }
}
