/*
 * Wraps the resource and memory managers so that a caller gets a locked block as handle, pointer
 * and size in one value. Get takes a lock, which the caller gives back once, through Unlock or
 * Free. Failure shows only as handle 0, and both of those calls pass over such a block.
 */
#include "QuorResource.h"

#include "MemoryMgr.h"
#include "ResourceMgr.h"
#include "Singletons.h"

namespace QuorResource {

Block Get(uint16_t number) {
    Block block;
    if (gResourceMgr == nullptr || gMemoryMgr == nullptr ||
        gResourceMgr->Exists(kType, number) == 0)
        return block;
    const uint16_t handle = gResourceMgr->Get(kType, number, 1);
    if (!gMemoryMgr->IsValid(handle))
        return block;
    block.handle = handle;
    block.data = static_cast<const uint8_t*>(gMemoryMgr->Pointer(handle));
    block.size = gMemoryMgr->Descriptor(handle).Requested();
    return block;
}

void Unlock(const Block& block) {
    if (block.handle != 0 && gMemoryMgr != nullptr && gMemoryMgr->IsValid(block.handle))
        gMemoryMgr->Unlock(block.handle);
}

void Free(Block& block) {
    if (block.handle != 0 && gMemoryMgr != nullptr && gMemoryMgr->IsValid(block.handle)) {
        // Two users of one resource (two names of one texture) each hold a lock: only the
        // last one frees the block.
        gMemoryMgr->Unlock(block.handle);
        if (gMemoryMgr->Descriptor(block.handle).lockCount == 0) {
            gMemoryMgr->ChangeFlags(block.handle, kMemPurgeable, kMemResident);
            gMemoryMgr->Free(block.handle);
        }
    }
    // Cleared even when the memory manager is gone, so a second Free of the same variable can't
    // take off another user's lock.
    block = Block{};
}

} // namespace QuorResource
