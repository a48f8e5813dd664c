// A generated installation for tests of the resource manager and its users: a sandbox
// whose configuration file names its folders, a small memory arena, an event manager
// that records what is posted, and the resource manager made on demand (gResourceMgr).
//     ResourceInstall install;
//     ResVolumeWriter set0;  set0.Add(0, 10, bytes);
//     install.WriteVolumeSet(0, set0);
//     ResourceMgr& mgr = install.Start();
#pragma once

#include "EventMgr.h"
#include "ResourceFiles.h"
#include "ResourceMgr.h"
#include "Sandbox.h"
#include "TestArena.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Config;

// Records every event posted (the ring itself stores a repeat once).
class RecordingEventMgr : public EventMgr {
public:
    void Post(const KernelEvent& event) override {
        posted.push_back(event);
        EventMgr::Post(event);
    }
    std::vector<KernelEvent> posted;
};

class ResourceInstall {
public:
    // The configuration starts with resMap "." and patchDir "PATCH".
    explicit ResourceInstall(uint32_t arenaBytes = 256 * 1024);
    ~ResourceInstall();
    ResourceInstall(const ResourceInstall&) = delete;
    ResourceInstall& operator=(const ResourceInstall&) = delete;

    // Gives a key its values (none removes it) and reads the configuration again.
    void SetKey(const std::string& name, std::vector<std::string> values);
    // The command line's options, as the program would get them ("-v", "-c958").
    void SetOptions(std::vector<std::string> options);

    std::filesystem::path Path(const std::string& relative) const {
        return mBox.InstallDir() / relative;
    }
    void Write(const std::string& relative, const std::string& bytes);
    void WriteVolumeSet(int set, const ResVolumeWriter& volume, const std::string& folder = "");
    void WritePatch(int type, uint16_t number, const std::string& data);

    // Makes the manager (a running one is ended first).
    ResourceMgr& Start();
    void Stop();
    ResourceMgr& Mgr() { return *mMgr; }
    MemoryMgr& Memory() { return mArena.Mgr(); }
    RecordingEventMgr& Events() { return *mEvents; }
    const RecordingEventMgr& Events() const { return *mEvents; }
    Sandbox& Box() { return mBox; }

    // The bytes of a loaded resource.
    std::string Bytes(uint16_t handle) const;

private:
    void WriteConfig();

    Sandbox mBox;
    TestArena mArena;
    std::map<std::string, std::vector<std::string>> mKeys;
    std::vector<std::string> mOptions;
    std::unique_ptr<Config> mConfig;
    Config* mSavedConfig = nullptr;
    EventMgr* mSavedEvents = nullptr;
    std::unique_ptr<RecordingEventMgr> mEvents;
    ResourceMgr* mMgr = nullptr;
};
