// Queries over the blocks: obtainable bytes, counts by type, the block of an address and
// the names of the memory types.
#include "MemoryMgr.h"
#include "MemoryMgrInternal.h"

#include "ZilFormat.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// Indexed by the type number itself, so the order must follow MemType from 0 to ZZZ_Res.
const char* const kResourceTypeNames[] = {
    "View_Res",   "Pic_Res",
    "Script_Res", "Animation_Res",
    "Sound_Res",  "Etc_Res",
    "Vocab_Res",  "Font_Res",
    "Cursor_Res", "Patch_Res",
    "Bitmap_Res", "Palette_Res",
    "WAVE_Res",   "Audio_Res",
    "Sync_Res",   "Msg_Res",
    "Map_Res",    "UNUSED_Res",
    "Chunk_Res",  "Audio36_Res",
    "Sync36_Res", "Msg_Translation_Res",
    "Robot_Res",  "VMD_Res",
    "Duck_Res",   "Clut_Res",
    "TGA_Res",    "ZZZ_Res",
};
// Indexed by type minus MemType::Driver, so Driver is entry 0 and Edit the last.
const char* const kDataTypeNames[] = {
    "Driver",
    "Resource_List",
    "Patch_Table",
    "Text",
    "Object",
    "Array",
    "Movie_Buffer",
    "Sample",
    "List",
    "List_Node",
    "Kernel_List_Node",
    "Dictionary",
    "Class_Table",
    "Dispatch_Table",
    "Script_Entry",
    "Variables",
    "Script",
    "View_Header",
    "Msg_Stack",
    "Movie",
    "Code",
    "Polygon floating points",
    "Polygon_List",
    "Point_List",
    "Sound",
    "Sync",
    "PMachine_Stack",
    "Edit_Struct",
    "Bitmap",
    "Special_Code",
    "Descriptor_Table",
    "Decompression_Buffer",
    "Audio_Buffer",
    "SaveGame_Dump_Buffer",
    "Code_Fixup_Table",
    "Window",
    "Window_Entry",
    "Font_Mgr",
    "Edit",
};
// These catch a missing or extra name, but not two names in the wrong order.
static_assert(std::size(kResourceTypeNames) == 28);
static_assert(std::size(kDataTypeNames) == MemType::Edit - MemType::Driver + 1);

} // namespace

uint32_t MemoryMgr::FreeMemory() {
    // Before the table exists there are no blocks to walk: the answer is the total size, capped at
    // 0x1000000 bytes (16 MB), and it is also stored as the area size.
    if (mTable == nullptr) {
        mAreaSize = static_cast<uint32_t>(std::min<uint64_t>(TotalSize(), 0x1000000));
        return mAreaSize;
    }
    Settle();
    uint64_t obtainable = 0;
    uint64_t locked = 0;
    int i = AddrFirst();
    // Runs up to the first live locked block; the second loop goes on from there. With free 100,
    // purgeable 50, unpurgeable movable 30, locked 20 and free 40 in address order, 150 is
    // returned and mFreeLocked becomes 40.
    for (; i != 0 && (IsFreeBlock(i) || IsMovable(i)); i = D(i).addrNext) {
        if (IsFreeBlock(i) || (D(i).flags & kMemPurgeable) != 0)
            obtainable += D(i).size;
    }
    for (; i != 0; i = D(i).addrNext) {
        if (IsFreeBlock(i))
            locked += D(i).size;
    }
    mFreeLocked = static_cast<uint32_t>(locked);
    return static_cast<uint32_t>(obtainable);
}

int MemoryMgr::CountOfType(int type) const {
    // -1 marks a type out of range, as distinct from 0 for a valid type without blocks.
    if (type > MemType::No_Resource || type < 0)
        return -1;
    int n = 0;
    for (uint32_t i = 1; i < mCount; ++i) {
        if (Live(static_cast<int>(i)) && static_cast<int>(D(i).flags & kMemTypeMask) == type)
            ++n;
    }
    return n;
}

uint16_t MemoryMgr::FindHandle(const void* address) const {
    const uint8_t* a = static_cast<const uint8_t*>(address);
    for (int i = UsedFirst(); i != 0; i = D(i).statusNext) {
        const MemDescriptor& d = D(i);
        // Trimmed front and pad bytes don't count as part of the block, so an address in them
        // finds nothing.
        if (d.Address() <= a && a < d.Address() + d.Requested())
            return static_cast<uint16_t>(i);
    }
    return 0;
}

const char* MemoryMgr::TypeName(int type) {
    if (type >= 0 && type <= MemType::ZZZ_Res)
        return kResourceTypeNames[type];
    if (type >= MemType::Driver && type <= MemType::Edit)
        return kDataTypeNames[type - MemType::Driver];
    if (type == MemType::No_Resource)
        return "No_Resource";
    if (type == MemType::Free)
        return "Free";
    // Keeps the returned text alive after the call; the next unknown type on the same thread
    // overwrites it.
    thread_local std::string unknown;
    unknown = ZilFormatArgs("Unknown MemType: %u", static_cast<unsigned>(type));
    return unknown.c_str();
}
