// What a level needs of the texture cache: use counts by name, the locked texture data of
// a name, and the name table's resource number of a name.
#pragma once

#include <cstdint>

class LevelTextureSource {
public:
    virtual ~LevelTextureSource() = default;
    virtual void Register(const char* name) = 0;
    virtual void Release(const char* name) = 0;
    // The texture's data (its header, then the pixels), or null when it can't be loaded.
    virtual const uint8_t* Lock(const char* name) = 0;
    virtual bool LookupName(const char* name, uint16_t* resourceNumber) = 0;
};
