// The texture cache: counts how many level objects use each texture name, turns a name
// into its type-5 resource through the texture name table, loads it when the renderer
// locks it and frees it when the last user lets go. Entries live in 10 buckets chosen by
// the sum of the name's bytes.
#pragma once

#include "QuorTexture.h"
#include "TrackedAlloc.h"

#include <array>
#include <cstdint>
#include <memory>

class QuorErrorReporter;
class QuorTextureNames;

class QuorTextureCache : public Tracked {
public:
    static constexpr int kBuckets = 10;
    static constexpr int kNameSize = 16; // names keep at most 15 characters

    // Both stay the caller's; the reporter may be null (errors are then only refused).
    QuorTextureCache(const QuorTextureNames* names, QuorErrorReporter* reporter);
    QuorTextureCache(const QuorTextureCache&) = delete;
    QuorTextureCache& operator=(const QuorTextureCache&) = delete;
    // Unloads and deletes every entry.
    virtual ~QuorTextureCache();

    // The level reaches its textures through Register, Release, Lock and LockTexture; a
    // test may serve them by name instead.
    // One more user of the name (a new entry starts with one, not loaded).
    virtual void Register(const char* name);
    // One user fewer; at none the entry is unloaded and deleted. An unknown name does
    // nothing.
    virtual void Release(const char* name);
    // The texture's bytes (its header first), loaded when needed. Null, with error 4
    // reported, for a name never registered, missing from the name table, whose resource
    // is missing, or whose header does not fit its resource.
    virtual const uint8_t* Lock(const char* name);
    // Lock, read as a texture (checked by Lock).
    virtual bool LockTexture(const char* name, QuorTexture& texture);
    // Unloads every entry; entries and use counts stay.
    void Flush();
    int IsLoaded() const { return mLoaded; }

    // The resource's handle, kept locked when keepLocked is 1; -1 when the name or the
    // resource is missing.
    int LoadByName(const char* name, int keepLocked);

    // The bucket of a name: the sum of its bytes, unsigned, modulo 10.
    static int Hash(const char* name);
    // Use count of a name (0 when not in the cache), and whether it is loaded.
    int UseCount(const char* name) const;
    bool IsEntryLoaded(const char* name) const;

private:
    struct Entry;

    Entry* Find(const char* name) const;
    void Unload(Entry& entry);
    void Refuse(const char* name, const std::string& why);

    std::array<std::unique_ptr<Entry>, kBuckets> mBuckets;
    int mLoaded = 0;
    const QuorTextureNames* mNames;
    QuorErrorReporter* mReporter;
};
