// A type-5 resource the engine holds locked while it uses it (textures, shade tables):
// loaded through the resource manager, given back unlocked, purgeable and freed.
#pragma once

#include <cstddef>
#include <cstdint>

namespace QuorResource {

constexpr int kType = 5; // the engine's data resources

struct Block {
    uint16_t handle = 0; // 0: not loaded
    const uint8_t* data = nullptr;
    size_t size = 0;
};

// Loads the resource locked; a block with handle 0 when it does not exist.
Block Get(uint16_t number);
// Counts a lock off; the block stays loaded (purgeable once no lock is left).
void Unlock(const Block& block);
// Unlocks the block; the last lock gone, marks it purgeable and frees it. The block
// becomes empty.
void Free(Block& block);

} // namespace QuorResource
