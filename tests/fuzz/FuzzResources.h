// The resource targets' installation: a resource manager over volume set 0 in the
// install folder, the patch folder "PATCH" and the prefix folder "PREFIX", every file
// served from memory; and the reading of every resource a map lists.
#pragma once

#include "FuzzSupport.h"
#include "ResLoader.h"
#include "ResourceInstall.h"
#include "ResourceMgr.h"

#include <cstdlib>
#include <filesystem>

constexpr uint32_t kFuzzResourceArena = 512 * 1024;

inline ResourceInstall& FuzzResourceInstall() {
    static ResourceInstall* install = [] {
        static ResourceInstall made(kFuzzResourceArena);
        // The manager ends before the installation does, with what a fatal report may say.
        std::atexit([] {
            try {
                made.Stop();
            } catch (const FatalExit&) {
            }
        });
        std::filesystem::create_directories(made.Path("PATCH"));
        std::filesystem::create_directories(made.Path("PREFIX"));
        made.SetKey("resMap", {".", "PREFIX"});
        return &made;
    }();
    return *install;
}

// Starts a resource manager on the files served; null when it ends in a fatal report.
inline ResourceMgr* FuzzStartResources() {
    try {
        return &FuzzResourceInstall().Start();
    } catch (const FatalExit&) {
        return nullptr;
    }
}

// Ends the manager and empties the memory area, so what a fatal report left half done
// does not reach the next input.
inline void FuzzStopResources() {
    try {
        FuzzResourceInstall().Stop();
    } catch (const FatalExit&) {
    }
    gMemoryMgr->Init(kFuzzResourceArena);
}

// Runs the loader's hand-over until its queue is done.
inline void FuzzRunLoader() {
    while (LoaderWorkPending()) {
        LoaderPump();
        LoaderWaitIdle();
    }
}

// Loads (type, number): synchronously, or through the loader; a fatal report ends it.
inline void FuzzLoad(ResourceMgr& mgr, int type, uint16_t number, bool queued) {
    try {
        if (queued) {
            mgr.QueueLoad(5, type, number, 0);
            FuzzRunLoader();
        } else {
            mgr.Get(type, number, 0);
        }
    } catch (const FatalExit&) {
    }
}

// Loads up to 20 resources of every section of a map's bytes (a map as the map writer
// makes it: a type directory {type, offset u16} ended by 0xFF, sections of 6-byte
// records {number u16, offset}).
inline void FuzzLoadListed(ResourceMgr& mgr, const std::string& map, bool queued) {
    const auto* b = reinterpret_cast<const uint8_t*>(map.data());
    for (size_t at = 0; at + 5 < map.size() && b[at] != 0xFF; at += 3) {
        const size_t start = b[at + 1] | b[at + 2] << 8, end = b[at + 4] | b[at + 5] << 8;
        for (size_t r = start; r < end && r + 1 < map.size() && r < start + 120; r += 6)
            FuzzLoad(mgr, b[at] & 0x7F, static_cast<uint16_t>(b[r] | b[r + 1] << 8), queued);
    }
}
