// A memory block's descriptor, its flags and memory types, and the manager's sizes, shared
// by the manager and its indexes.
#pragma once

#include <cstdint>

// Blocks start on and span multiples of this many bytes.
constexpr uint32_t kMemUnit = 16;
// The descriptor table holds at most this many descriptors.
constexpr uint32_t kMemMaxDescriptors = 32767;
// Descriptor numbers below this one are given only on request.
constexpr uint32_t kMemFirstSearched = 50;
// Free blocks of the movable zone below this many units are kept by exact size.
constexpr uint32_t kMemBinnedUnits = 64;

// Memory types: the low byte of a block's flags. Codes 0 to 27 are the resource types.
namespace MemType {
enum : uint8_t {
    View_Res = 0,
    Pic_Res,
    Script_Res,
    Animation_Res,
    Sound_Res,
    Etc_Res,
    Vocab_Res,
    Font_Res,
    Cursor_Res,
    Patch_Res,
    Bitmap_Res,
    Palette_Res,
    WAVE_Res,
    Audio_Res,
    Sync_Res,
    Msg_Res,
    Map_Res,
    UNUSED_Res,
    Chunk_Res,
    Audio36_Res,
    Sync36_Res,
    Msg_Translation_Res,
    Robot_Res,
    VMD_Res,
    Duck_Res,
    Clut_Res,
    TGA_Res,
    ZZZ_Res,
    Driver = 48,
    Resource_List,
    Patch_Table,
    Text,
    Object,
    Array,
    Movie_Buffer,
    Sample,
    List,
    List_Node,
    Kernel_List_Node,
    Dictionary,
    Class_Table,
    Dispatch_Table,
    Script_Entry,
    Variables,
    Script,
    View_Header,
    Msg_Stack,
    Movie,
    Code,
    Polygon_Floats,
    Polygon_List,
    Point_List,
    Sound,
    Sync,
    PMachine_Stack,
    Edit_Struct,
    Bitmap,
    Special_Code,
    Descriptor_Table,
    Decompression_Buffer,
    Audio_Buffer,
    SaveGame_Dump_Buffer,
    Code_Fixup_Table,
    Window,
    Window_Entry,
    Font_Mgr,
    Edit,
    No_Resource = 112,
    Free = 113,
};
} // namespace MemType

// Attribute bits of the flags word (the values are also stored in kernel save files).
constexpr uint32_t kMemTypeMask = 0xFF;
constexpr uint32_t kMemInterruptUse = 0x100; // read by the audio output; moved under the audio lock
constexpr uint32_t kMemMovable = 0x200;      // unlocked, in the movable zone
constexpr uint32_t kMemPurgeable = 0x400;    // a movable block that may be thrown away
constexpr uint32_t kMemFree = 0x800;         // the descriptor describes free space
constexpr uint32_t kMemTable = 0x4000;       // the descriptor table's own block
constexpr uint32_t kMemFill = 0x10000;       // filled with its fill byte when allocated and grown
constexpr uint32_t kMemVacant = 0x20000;     // the descriptor describes nothing
constexpr uint32_t kMemPersistent = 0x80000; // never saved; survives a restore
constexpr uint32_t kMemResident = 0x100000;  // a resource the resource manager holds
constexpr uint32_t kMemSaveLocked = 0x200000; // a locked block that is saved all the same
constexpr uint32_t kMemNeverSave = 0x400000;  // a locked block left out of a save quietly
constexpr uint32_t kMemUnsaved = 0x800000;    // left out of a save
// Bits 24-27: the pad count, 0 to 15, the block's bytes behind the requested size.
constexpr uint32_t kMemPadMask = 0x0F000000;
constexpr uint32_t kMemPadShift = 24;
// A released descriptor: vacant, free, purgeable, type Free.
constexpr uint32_t kMemReleased = 0x20C71;
// The flags of a free block (movable or not as the zone it lies in).
constexpr uint32_t kFreeFlags = kMemFree | kMemPurgeable | MemType::Free;

class MemoryIndex;

// An object told when a block it owns is freed or purged.
class MemoryOwner {
public:
    virtual void OnFree(int memType, uint16_t tag) = 0;

protected:
    ~MemoryOwner() = default;
};

// One descriptor per block. Links are descriptor numbers: 0 ends a list, -1 in the address
// links means not linked. data is the block's first byte (16-aligned); the caller's data
// starts front bytes into it (0 unless the front was trimmed by an odd count).
struct MemDescriptor {
    uint32_t flags = kMemReleased;
    uint32_t size = 0; // bytes of the block from data, a multiple of 16
    uint8_t* data = nullptr;
    MemoryOwner* owner = nullptr;
    int16_t statusNext = 0; // free list (free blocks) or used list (used blocks)
    int16_t statusPrev = 0;
    int16_t addrNext = -1; // towards higher addresses
    int16_t addrPrev = -1;
    int16_t purgeLink = 0;
    uint16_t tag = 0;
    uint8_t lockCount = 0;
    uint8_t fill = 0;
    uint8_t front = 0;

    uint32_t Pad() const { return (flags & kMemPadMask) >> kMemPadShift; }
    // The size the caller asked for.
    uint32_t Requested() const { return size - front - Pad(); }
    uint8_t* Address() const { return data + front; }
};
