// The background resource loader: the request queue, the hand-over state machine run by
// the message pump, the loader thread and its reading rules, and the resource manager's
// entry points for it.
#include "ResLoader.h"

#include "Config.h"
#include "FileLayer.h"
#include "KernelErrorMgr.h"
#include "Lzs.h"
#include "ResFile.h"
#include "ResType.h"
#include "Singletons.h"
#include "ZilFormat.h"

#include "winapi/Threads.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

namespace {

// Option "-v": verify stored entries read from volumes.
constexpr int kVerifyOption = 3;

// Shared by the main thread and the loader thread. The queue owns its requests, and the one being
// read stays in it until LoaderPump installs it, so current is a second pointer to a queued
// request and not an owner.
struct Loader {
    ResourceMgr* manager = nullptr;
    // Guards current, busy, handedOut and threadMade.
    std::mutex lock;
    std::condition_variable wake; // the thread waits for a request (or the end)
    std::condition_variable idle; // the main thread waits for busy to clear
    LoadRequest* current = nullptr;
    uint8_t currentType = 0;
    uint16_t currentNumber = 0;
    // Set by LoaderPump at a hand-out and cleared by ThreadProc after LoaderWork; in between the
    // request belongs to the thread.
    bool busy = false;
    bool handedOut = false; // a request was handed out and the thread has not taken it
    // Also the thread's run flag: ShutdownLoader clears it to make ThreadProc return.
    bool threadMade = false;
    std::thread thread;
    // Main thread only.
    std::vector<LoadRequest*> queue; // in the order queued; the key is the priority
    // True from LoaderQueue until the pump has nothing it may hand out; FlushLoader loops on it.
    bool workPending = false;
    // A paused pump still installs the finished request but hands out no new one.
    bool paused = false;
};

Loader* gLoader = nullptr;
ResourceLoadedNotice gLoadedNotice = nullptr;
// Atomic because LoaderRead loads it on the loader thread while the main thread may set it.
std::atomic<LoaderReadFn> gReadHook{nullptr};
std::atomic<LoaderWaitHook> gWaitHook{nullptr};

int64_t LoaderRead(int fd, void* buffer, uint64_t count, int64_t offset) {
    if (LoaderReadFn hook = gReadHook.load())
        return hook(fd, buffer, count, offset);
    return ResFileReadAt(fd, buffer, count, offset);
}

void Unlink(LoadRequest* request) {
    auto& q = gLoader->queue;
    q.erase(std::remove(q.begin(), q.end(), request), q.end());
}

void Drop(LoadRequest* request) {
    Unlink(request);
    delete request;
}

// The highest key wins and, among equal keys, the request queued first: with keys 3, 7, 7 the
// second entry is taken. A key outside 1 to 9 would never be found, which is why QueueLoad clamps
// it.
LoadRequest* Pick() {
    for (int key = 9; key >= 1; --key)
        for (LoadRequest* r : gLoader->queue)
            if (r->priority == key)
                return r;
    return nullptr;
}

bool Matches(const LoadRequest* r, int type, uint16_t number) {
    return r->type == (type & kResTypeMask) && r->number == number;
}

bool IsVolumeSource(ResSource s) {
    return s == ResSource::kAlternate || s == ResSource::kResVol || s == ResSource::kResVolPre;
}

// Reads the packed bytes into a temporary buffer and expands them into r.data, which LoaderWork
// has already sized to the unpacked size plus one. Failures are left in r.error for the main
// thread to report.
void LoaderExpand(LoadRequest& r) {
    const uint32_t packed = r.entry.packedSize;
    const uint32_t unpacked = r.entry.unpackedSize;
    std::vector<uint8_t> input;
    std::unique_ptr<LzsContext> context;
    try {
        input.resize(packed);
        context = std::make_unique<LzsContext>();
    } catch (const std::bad_alloc&) {
        r.error = kLoaderNoMemory;
        return;
    }
    if (LoaderRead(r.entry.fd, input.data(), packed, r.entry.dataOffset) !=
        static_cast<int64_t>(packed)) {
        r.error = kLoaderPackedShort;
        return;
    }
    LzsInit(context.get());
    const uint8_t* in = input.data();
    uint8_t* out = r.data.data();
    int32_t inCount = static_cast<int32_t>(packed);
    // One byte more than the entry should give, so the room left tells the length: for 100
    // unpacked bytes room starts at 101, a full expansion leaves 1, and 99 bytes leave 2, which is
    // reported as kLoaderExpandShort.
    int32_t room = static_cast<int32_t>(uint64_t{unpacked} + 1);
    const int ended = LzsDecompress(&in, &out, &inCount, &room, context.get());
    int32_t none = 0, noRoom = 0;
    LzsDecompress(&in, &out, &none, &noRoom, context.get());
    // Tested before the length, so a stream that breaks off without its end marker counts as
    // damaged input even when its output is short as well.
    if (inCount != 0 || !ended)
        r.error = kLoaderExpandInput;
    else if (room > 1)
        r.error = kLoaderExpandShort;
}

// Holds the lock except while LoaderWork runs. Clearing busy under the lock is what passes the
// request back: the pump looks at busy under the same lock, so it then sees everything the thread
// wrote to the request.
void ThreadProc() {
    // Below the main thread, as the reads are ahead of need.
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
    Loader& L = *gLoader;
    std::unique_lock<std::mutex> hold(L.lock);
    for (;;) {
        // The predicate keeps a hand-out made before the wait from being lost.
        L.wake.wait(hold, [&] { return L.handedOut || !L.threadMade; });
        // Tested before the hand-out is taken, so a shutdown wins over a request that is still
        // waiting.
        if (!L.threadMade)
            return;
        L.handedOut = false;
        LoadRequest* request = L.current;
        // Reading without the lock lets LoaderPump and LoaderBusy look at busy without waiting for
        // the disk.
        hold.unlock();
        LoaderWork(*request);
        hold.lock();
        L.busy = false;
        L.idle.notify_all();
    }
}

} // namespace

void SetLoaderReadHook(LoaderReadFn hook) {
    gReadHook.store(hook);
}

void SetLoaderWaitHook(LoaderWaitHook hook) {
    gWaitHook.store(hook);
}

// ---------------------------------------------------------------------------------------
// The loader's life

void InitLoaderLock(ResourceMgr* manager) {
    // A second call keeps the existing loader with its queue and only changes the manager.
    if (gLoader == nullptr)
        gLoader = new Loader;
    gLoader->manager = manager;
}

void ShutdownLoader() {
    if (gLoader == nullptr)
        return;
    // Installs the request in flight while the manager can still take it, and pauses the hand-out
    // so that no other one starts.
    FlushLoader();
    {
        std::lock_guard<std::mutex> hold(gLoader->lock);
        // Changed under the lock, so the thread cannot test the flag, miss the change and then
        // sleep through the notification.
        gLoader->threadMade = false;
    }
    gLoader->wake.notify_all();
    if (gLoader->thread.joinable())
        gLoader->thread.join();
    // Requests that were never handed out end here without a loaded event.
    for (LoadRequest* r : gLoader->queue)
        delete r;
    delete gLoader;
    gLoader = nullptr;
}

bool LoaderWorkPending() {
    return gLoader != nullptr && gLoader->workPending;
}

size_t LoaderQueueSize() {
    return gLoader != nullptr ? gLoader->queue.size() : 0;
}

bool LoaderBusy() {
    if (gLoader == nullptr)
        return false;
    std::lock_guard<std::mutex> hold(gLoader->lock);
    return gLoader->busy;
}

bool LoaderPaused() {
    return gLoader != nullptr && gLoader->paused;
}

void LoaderWaitIdle() {
    if (gLoader == nullptr)
        return;
    std::unique_lock<std::mutex> hold(gLoader->lock);
    if (!gLoader->busy)
        return;
    // The hook runs with the lock released, because the thread needs the lock to clear busy. The
    // wait below tests busy again, so it returns at once if the thread finished meanwhile.
    if (LoaderWaitHook hook = gWaitHook.load()) {
        hold.unlock();
        hook();
        hold.lock();
    }
    gLoader->idle.wait(hold, [] { return !gLoader->busy; });
}

// ---------------------------------------------------------------------------------------
// The hand-over

void LoaderQueue(LoadRequest* request) {
    gLoader->queue.push_back(request);
    gLoader->workPending = true;
}

// First installs the request the thread has finished, then goes through the queue until one
// request has been handed out. Requests whose resource is already in are announced and dropped on
// the way without involving the thread.
void LoaderPump() {
    Loader* L = gLoader;
    if (L == nullptr)
        return;
    LoadRequest* done = nullptr;
    {
        std::lock_guard<std::mutex> hold(L->lock);
        // Work stays pending here, so a later call picks the result up.
        if (L->busy)
            return;
        done = L->current;
        L->current = nullptr;
    }
    ResourceMgr& mgr = *L->manager;
    if (done != nullptr) {
        // The request leaves the queue whatever its end; a failed one takes its record.
        Unlink(done);
        // Frees the request however this block is left, by an exception too.
        const std::unique_ptr<LoadRequest> owned(done);
        // EndRequest can set an error itself when the checksum differs, so the error is tested
        // again after it.
        const uint16_t h = done->error == kLoaderOk ? mgr.EndRequest(*done) : 0;
        if (done->error != kLoaderOk) {
            if (mgr.Find(done->type, done->number) == 0)
                mgr.Remove(done->type, done->number);
            mgr.RestoreCursor(done->cursor);
            // Does not return, so the event below is posted for successful requests only.
            ReportLoaderError(*done);
        }
        PostLoadedEvent(h, done->type, done->number);
    }
    for (;;) {
        // Requests may remain queued when paused; UnpauseLoader then sets work pending again.
        if (L->queue.empty() || L->paused) {
            L->workPending = false;
            return;
        }
        LoadRequest* r = Pick();
        if (r == nullptr) {
            L->workPending = false;
            return;
        }
        // The resource may have come in after the request was queued, for example through a
        // synchronous load.
        if (const uint16_t h = mgr.Find(r->type, r->number)) {
            PostLoadedEvent(h, r->type, r->number);
            Drop(r);
            continue;
        }
        if (mgr.FindSwapEntry(r->type, r->number)) {
            // A parked chunk member: read back here through its swap file.
            Unlink(r);
            // The request is only unlinked so far, because its fields are still needed for the
            // load and the event.
            const uint16_t h = mgr.LoadNow(r->type, r->number, r->lock);
            PostLoadedEvent(h, r->type, r->number);
            delete r;
            continue;
        }
        try {
            // Done before busy is set, so the thread cannot see the request until its record and
            // its located entry are filled in.
            mgr.BeginRequest(*r);
        } catch (...) {
            Drop(r); // a fatal end leaves no request behind
            throw;
        }
        std::lock_guard<std::mutex> hold(L->lock);
        L->current = r;
        L->currentType = r->type;
        L->currentNumber = r->number;
        L->busy = true;
        L->handedOut = true;
        // The first hand-out creates the thread. It blocks on the lock until this function
        // returns, then finds handedOut already true and passes its first wait without a
        // notification.
        if (!L->threadMade) {
            L->threadMade = true;
            L->thread = std::thread(ThreadProc);
        } else {
            L->wake.notify_one();
        }
        return;
    }
}

// Each pass waits for the thread and lets the pump install its result; as the hand-out is paused,
// the pump then clears workPending and the loop ends. Queued requests stay where they are. With no
// work pending nothing happens, and the loader is not paused either.
void FlushLoader() {
    if (gLoader == nullptr || !gLoader->workPending)
        return;
    gLoader->paused = true;
    while (gLoader->workPending) {
        LoaderWaitIdle();
        LoaderPump();
    }
}

void UnpauseLoader() {
    if (gLoader == nullptr || !gLoader->paused)
        return;
    gLoader->paused = false;
    // The flush cleared the flag although requests were left. Nothing is handed out here; the next
    // LoaderPump does that.
    if (!gLoader->queue.empty())
        gLoader->workPending = true;
}

// Also finds the request in flight, as it stays in the queue until it is installed.
LoadRequest* FindRequest(int type, uint16_t number) {
    if (gLoader == nullptr)
        return nullptr;
    for (LoadRequest* r : gLoader->queue)
        if (Matches(r, type, number))
            return r;
    return nullptr;
}

// Queued requests for the resource other than the one in flight; whether that one is it.
static int DropQueued(int type, uint16_t number, bool* inFlight) {
    // Collected first, because Drop erases from the queue and would invalidate a loop running over
    // it.
    std::vector<LoadRequest*> matching;
    for (LoadRequest* r : gLoader->queue)
        if (Matches(r, type, number))
            matching.push_back(r);
    int dropped = 0;
    *inFlight = false;
    for (LoadRequest* r : matching) {
        // The thread may still be writing to this request, so it is reported and not freed. Only
        // LoaderPump changes current, on this same main thread, so it is read here without the
        // lock.
        if (r == gLoader->current) {
            *inFlight = true;
            continue;
        }
        Drop(r);
        ++dropped;
    }
    return dropped;
}

int ClaimForGet(int type, uint16_t number, int* dropped) {
    if (!LoaderWorkPending())
        return 0;
    bool inFlight = false;
    const int n = DropQueued(type, number, &inFlight);
    // Added to the caller's count, which must therefore be initialised. With three requests for
    // the resource, one of them in flight, it grows by 2.
    if (dropped != nullptr)
        *dropped += n;
    // Waits for whatever is in flight, even another resource, and leaves the loader paused while
    // the caller loads.
    FlushLoader();
    return 1;
}

int CancelForRelease(int type, uint16_t number) {
    if (!LoaderWorkPending())
        return 0;
    bool inFlight = false;
    const int dropped = DropQueued(type, number, &inFlight);
    // Only a request for this very resource is worth waiting for; once it is installed, the
    // caller's release finds the block. Unlike ClaimForGet, this resumes the loader itself.
    if (inFlight) {
        FlushLoader();
        UnpauseLoader();
    }
    return inFlight || dropped > 0 ? 1 : 0;
}

void PostLoadedEvent(uint16_t, int type, uint16_t number) {
    if (gLoadedNotice != nullptr)
        gLoadedNotice(type, number);
}

void SetResourceLoadedNotice(ResourceLoadedNotice notice) {
    gLoadedNotice = notice;
}

void ReportLoaderError(const LoadRequest& r) {
    // With no work pending, a FlushLoader made while the program ends returns at once.
    if (gLoader != nullptr)
        gLoader->workPending = false;
    const char* ext = r.typeObject != nullptr ? r.typeObject->Ext() : "";
    const std::string subject = r.typeObject != nullptr
                                    ? r.typeObject->Describe(r.number, r.entry.path)
                                    : ZilFormatArgs("Resource %u (type %d) in %s", r.number, r.type,
                                                    FileHostPath(r.entry.path.c_str()));
    // The cases need no break, since the fatal calls do not return.
    switch (r.error) {
    case kLoaderPackedNumber:
    case kLoaderStoredNumber:
        KernelErrorMgr::FatalNumAt("Threadio", __LINE__, kFatalVolumeHoldsOtherNumber, subject);
    case kLoaderShortRead:
    case kLoaderReadFailed:
    case kLoaderPackedShort:
        KernelErrorMgr::FatalNumAt("Threadio", __LINE__, kFatalResourceNotRead, subject);
    case kLoaderUnknownSource:
        KernelErrorMgr::FatalAt("Threadio", __LINE__, "TOpen2 default source");
    case kLoaderWrongType:
        KernelErrorMgr::FatalNumAt("Threadio", __LINE__, kFatalResourceFileOfOtherType, subject);
    case kLoaderExpandInput:
        KernelErrorMgr::FatalNumAt("Threadio", __LINE__, kFatalCompressedDataDamaged, subject);
    case kLoaderExpandShort:
        KernelErrorMgr::FatalNumAt("Threadio", __LINE__, kFatalCompressedDataShort, subject);
    case kLoaderChunk:
        KernelErrorMgr::FatalAt("Threadio", __LINE__,
                                "Thread1 loading of chunks not yet supported");
    case kLoaderDamaged:
        KernelErrorMgr::FatalAt("Threadio", __LINE__, "%s\nreading %s", r.entry.damage, subject);
    case kLoaderChecksum:
        KernelErrorMgr::FatalAt("Threadio", __LINE__, "Checksum error reading %u%s %d bytes @%d",
                                r.number, ext, r.entry.unpackedSize, r.entry.dataOffset);
    case kLoaderNoMemory:
        KernelErrorMgr::FatalAt("Threadio", __LINE__, "No memory to read %u%s (%u bytes)", r.number,
                                ext, r.entry.unpackedSize);
    default:
        KernelErrorMgr::FatalAt("Threadio", __LINE__, "Thread default");
    }
}

// ---------------------------------------------------------------------------------------
// The main-thread halves of a request

int ResourceMgr::QueueLoad(int priority, int type, uint16_t number, int lock) {
    type &= kResTypeMask;
    ResType* rt = TypeFor(type, __LINE__, "Threadio");
    // Chunks are refused with 0 when the manager does not use them.
    if (type == kResChunk && !mUseChunks)
        return 0;
    // A resource that is already in needs no request: it is locked if asked for and announced
    // before this returns.
    if (const uint16_t h = Find(type, number)) {
        if (lock)
            LockBlock(h);
        PostLoadedEvent(h, type, number);
        return 1;
    }
    auto* r = new ("Threadio", __LINE__) LoadRequest;
    // Pick looks at keys 1 to 9 only, so 0 becomes 1 and 12 becomes 9.
    r->priority = std::clamp(priority, 1, 9);
    r->typeObject = rt;
    r->type = static_cast<uint8_t>(type);
    r->number = number;
    r->lock = lock;
    LoaderQueue(r);
    return 1;
}

void ResourceMgr::BeginRequest(LoadRequest& r) {
    ShowLoadingCursor(r.cursor);
    r.list = TypeTable[r.type].list;
    // The new record has no block yet. The request keeps a copy; ThreadFinish puts the handle into
    // it and EndRequest writes it back to the list.
    r.record = RecordAt(r.type, Insert(r.type, r.number));
    ThreadBegin(r);
}

uint16_t ResourceMgr::EndRequest(LoadRequest& r) {
    ThreadFinish(r);
    if (r.error != kLoaderOk)
        return 0; // the pump reports it
    if (r.record.handle != 0)
        WriteRecord(r.type, r.record);
    else if (Remove(r.type, r.number) == 0)
        KernelErrorMgr::FatalAt("Threadio", __LINE__, "Resource manager Get: can not find %d-%d\n",
                                r.number, r.type);
    RestoreCursor(r.cursor);
    return r.record.handle;
}

void ThreadBegin(LoadRequest& r) {
    ResVolumes& vols = ResVolumes::Get();
    ResType& type = *r.typeObject;
    // Only the locating is done here; the header is left to LoaderWork on the thread. After each
    // failure AskForMissing gets its turn and the search starts again.
    while (type.ThreadLocate(r.number, nullptr, r.entry) < 0)
        gLoader->manager->AskForMissing(&type, r.number, "Threadio");
    // Decides whether LoaderWork closes the descriptor when it is done.
    r.sharedFd = vols.IsShared(r.entry.fd);
    r.volume = IsVolumeSource(r.entry.source);
}

void ThreadFinish(LoadRequest& r) {
    MemoryMgr& memory = *gMemoryMgr;
    ResourceMgr& mgr = *gLoader->manager;
    const uint32_t unpacked = r.entry.unpackedSize;
    uint32_t flags = static_cast<uint32_t>(r.type) | kResAttributes;
    if (r.lock)
        flags &= ~kMemMovable;
    if (r.type == kResMap)
        flags |= kMemResident;
    // Allocated with the spare byte of the buffer and cut to the real size by the Realloc below.
    const uint16_t h = memory.Alloc(flags, unpacked + 1, r.number, &mgr);
    std::memcpy(memory.Pointer(h), r.data.data(), uint64_t{unpacked} + 1);
    // Swapping with an empty vector gives the buffer back now; clear would keep its capacity.
    std::vector<uint8_t>().swap(r.data);
    // Only stored volume entries are verified, and only with the option set. On a mismatch the
    // block is freed and EndRequest passes the error on to the pump.
    if (r.volume && r.entry.Stored() && ConfigOptionPresent(kVerifyOption) &&
        mgr.Checksum(h, unpacked) != r.entry.HeaderChecksum()) {
        memory.Free(h);
        r.error = kLoaderChecksum;
        return;
    }
    memory.Realloc(h, unpacked);
    r.record.handle = h;
}

// ---------------------------------------------------------------------------------------
// The thread's work

void LoaderWork(LoadRequest& r) {
    r.error = kLoaderOk;
    // A file of the request's own is closed whatever happens.
    struct CloseOwn {
        LoadRequest& r;
        ~CloseOwn() {
            if (!r.sharedFd && r.entry.fd >= 0) {
                ResFileClose(r.entry.fd);
                r.entry.fd = -1;
            }
        }
    } closeOwn{r};
    if (r.entry.source == ResSource::kNone) {
        r.error = kLoaderUnknownSource;
        return;
    }
    switch (r.typeObject->ReadHeader(r.entry)) {
    case ResHeaderStatus::kOk:
        break;
    case ResHeaderStatus::kWrongType:
        r.error = kLoaderWrongType;
        return;
    case ResHeaderStatus::kDamaged:
        r.error = kLoaderDamaged;
        return;
    }
    r.volume = IsVolumeSource(r.entry.source);
    if (r.type == kResChunk) {
        r.error = kLoaderChunk;
        return;
    }
    const uint64_t unpacked = r.entry.unpackedSize;
    try {
        // The size is held in 64 bits, so adding the spare byte cannot wrap. The zero fill also
        // covers what a short read below leaves unwritten.
        r.data.assign(unpacked + 1, 0);
    } catch (const std::bad_alloc&) {
        r.error = kLoaderNoMemory;
        return;
    }
    if (!r.volume) {
        // The effects volume, or a file of its own.
        if (LoaderRead(r.entry.fd, r.data.data(), unpacked, r.entry.dataOffset) < 0)
            r.error = kLoaderReadFailed;
        return;
    }
    const bool stored = r.entry.Stored();
    // The header must carry the number asked for; otherwise the map pointed at another resource's
    // entry.
    if (r.entry.HeaderNumber() != r.number) {
        r.error = stored ? kLoaderStoredNumber : kLoaderPackedNumber;
        return;
    }
    if (!stored) {
        LoaderExpand(r);
        return;
    }
    const int64_t got = LoaderRead(r.entry.fd, r.data.data(), unpacked, r.entry.dataOffset);
    // A volume entry has a known size, so a short read is an error here, while the branch for
    // other sources accepts one.
    if (got < 0)
        r.error = kLoaderReadFailed;
    else if (static_cast<uint64_t>(got) != unpacked)
        r.error = kLoaderShortRead;
}
