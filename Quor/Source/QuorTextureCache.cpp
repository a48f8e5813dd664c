/*
 * Keeps textures by name in hash buckets of linked entries, counts their users and loads each one
 * when it is first locked. Register must come before Lock, which finds the resource number in the
 * name table, checks the texture and keeps the block in the entry. The block then stays locked
 * until Flush or the last Release gives it back, and pointers handed out before that must not be
 * used afterwards. LoadByName goes round the entries and leaves the lock to its caller.
 */
#include "QuorTextureCache.h"

#include "QuorErrorReporter.h"
#include "QuorResource.h"
#include "QuorTextureNames.h"

#include <cstring>
#include <new>
#include <string>

struct QuorTextureCache::Entry {
    // Starts at 1 for the Register call that creates the entry.
    int16_t useCount = 1;
    std::unique_ptr<Entry> next;
    int32_t hash = 0;
    char name[kNameSize] = {};
    QuorResource::Block block; // handle 0 (the engine's -1) while not loaded
};

namespace {

// The name as the cache keeps it: at most 15 characters.
std::string Kept(const char* name) {
    if (name == nullptr)
        return std::string();
    // Looks at no more than the first 15 bytes, so a longer name is cut there. Names that differ
    // only later share one entry.
    const void* nul = std::memchr(name, 0, QuorTextureCache::kNameSize - 1);
    const size_t length =
        nul != nullptr ? static_cast<const char*>(nul) - name : QuorTextureCache::kNameSize - 1;
    return std::string(name, length);
}

} // namespace

QuorTextureCache::QuorTextureCache(const QuorTextureNames* names, QuorErrorReporter* reporter)
    : mNames(names), mReporter(reporter) {}

QuorTextureCache::~QuorTextureCache() {
    for (std::unique_ptr<Entry>& head : mBuckets) {
        // Unlinked one by one, so a long bucket is not freed by recursion.
        while (head != nullptr) {
            Unload(*head);
            // The move takes next out of the old head before that head is deleted, so the rest of
            // the chain survives.
            head = std::move(head->next);
        }
    }
}

// Sums the bytes of the kept name, so the order of letters doesn't count: "ab" and "ba" both sum
// to 195 and share a bucket. Find therefore still compares the whole kept name.
int QuorTextureCache::Hash(const char* name) {
    uint32_t sum = 0;
    for (const unsigned char c : Kept(name))
        sum += c;
    return static_cast<int>(sum % kBuckets);
}

QuorTextureCache::Entry* QuorTextureCache::Find(const char* name) const {
    const std::string kept = Kept(name);
    for (Entry* e = mBuckets[Hash(name)].get(); e != nullptr; e = e->next.get())
        if (kept == e->name)
            return e;
    return nullptr;
}

void QuorTextureCache::Register(const char* name) {
    if (name == nullptr)
        return;
    if (Entry* e = Find(name)) {
        ++e->useCount;
        return;
    }
    std::unique_ptr<Entry> entry(new (std::nothrow) Entry);
    if (entry == nullptr) {
        Refuse(name, "no memory for its cache entry");
        return;
    }
    const std::string kept = Kept(name);
    // At most 15 characters are copied into the zero-filled array, so the terminator is already
    // there.
    std::memcpy(entry->name, kept.data(), kept.size());
    entry->hash = Hash(name);
    std::unique_ptr<Entry>* tail = &mBuckets[entry->hash];
    while (*tail != nullptr)
        tail = &(*tail)->next;
    *tail = std::move(entry);
}

void QuorTextureCache::Release(const char* name) {
    if (name == nullptr)
        return;
    const std::string kept = Kept(name);
    // Walks the links rather than the entries, so the first entry of a bucket is removed in the
    // same way as a later one.
    for (std::unique_ptr<Entry>* link = &mBuckets[Hash(name)]; *link != nullptr;
         link = &(*link)->next) {
        Entry& e = **link;
        if (kept != e.name)
            continue;
        if (--e.useCount <= 0) {
            // A Block has no destructor to give its lock back, so this must happen before the
            // entry is deleted.
            Unload(e);
            *link = std::move(e.next);
        }
        return;
    }
}

const uint8_t* QuorTextureCache::Lock(const char* name) {
    Entry* e = Find(name);
    if (e == nullptr) {
        Refuse(name, "it was never registered");
        return nullptr;
    }
    // Locks are not counted here: later calls return the same pointer and the entry still holds a
    // single resource lock.
    if (e->block.handle != 0)
        return e->block.data;
    int number = -1;
    if (mNames == nullptr || !mNames->LookupName(e->name, number)) {
        Refuse(name, "it is not in the texture name table");
        return nullptr;
    }
    QuorResource::Block block = QuorResource::Get(static_cast<uint16_t>(number));
    if (block.handle == 0) {
        Refuse(name, "its resource " + std::to_string(number) + " is missing");
        return nullptr;
    }
    QuorTexture texture;
    std::string why;
    if (!QuorTexture::Read(block.data, block.size, texture, why)) {
        // The entry takes the block only after the check, so a damaged one is given back here and
        // the next Lock tries the load again.
        QuorResource::Free(block);
        Refuse(name, "its resource " + std::to_string(number) + " is damaged: " + why);
        return nullptr;
    }
    e->block = block;
    mLoaded = 1;
    return e->block.data;
}

bool QuorTextureCache::LockTexture(const char* name, QuorTexture& texture) {
    const uint8_t* data = Lock(name);
    if (data == nullptr)
        return false;
    std::string why;
    // Find can't return null here, because Lock has just returned data from that entry.
    return QuorTexture::Read(data, Find(name)->block.size, texture, why);
}

// Entries and use counts stay, so a texture needs no new Register and its next Lock loads it
// again.
void QuorTextureCache::Flush() {
    for (std::unique_ptr<Entry>& head : mBuckets)
        for (Entry* e = head.get(); e != nullptr; e = e->next.get())
            Unload(*e);
    mLoaded = 0;
}

int QuorTextureCache::LoadByName(const char* name, int keepLocked) {
    int number = -1;
    if (mNames == nullptr || !mNames->LookupName(Kept(name).c_str(), number))
        return -1;
    QuorResource::Block block = QuorResource::Get(static_cast<uint16_t>(number));
    if (block.handle == 0)
        return -1;
    const int handle = block.handle;
    // With exactly 1 the caller owns the lock and must give it back by the handle; with another
    // value the handle may refer to a block that can be purged.
    if (keepLocked != 1)
        QuorResource::Unlock(block);
    return handle;
}

int QuorTextureCache::UseCount(const char* name) const {
    const Entry* e = Find(name);
    return e != nullptr ? e->useCount : 0;
}

bool QuorTextureCache::IsEntryLoaded(const char* name) const {
    const Entry* e = Find(name);
    return e != nullptr && e->block.handle != 0;
}

void QuorTextureCache::Unload(Entry& entry) {
    QuorResource::Free(entry.block);
}

// Without a reporter the failure is silent, and callers see only the null pointer or the missing
// entry.
void QuorTextureCache::Refuse(const char* name, const std::string& why) {
    if (mReporter == nullptr)
        return;
    const std::string detail = "texture " + Kept(name) + ": " + why;
    mReporter->ReportError(QuorErrorCode::kLoadFailed, detail.c_str(), QuorErrorMode::kFatal);
}
