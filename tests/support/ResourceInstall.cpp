/*
 * Builds a game install for a test and points the globals at it: RESOURCE.WIN is written from a
 * table of keys and loaded as gConfig, and Start makes the resource manager. Changing keys,
 * options or files does not restart a running manager, so Start is called again to get a new one.
 * The destructor puts back the saved config and event manager.
 */
#include "ResourceInstall.h"

#include "Config.h"
#include "Singletons.h"

#include <gtest/gtest.h>

ResourceInstall::ResourceInstall(uint32_t arenaBytes)
    : mArena(arenaBytes), mSavedConfig(gConfig), mSavedEvents(gEventMgr),
      mEvents(new ("ResTest", __LINE__) RecordingEventMgr) {
    gEventMgr = mEvents.get();
    mKeys["resMap"] = {"."};
    mKeys["patchDir"] = {"PATCH"};
    WriteConfig();
}

ResourceInstall::~ResourceInstall() {
    // The manager goes first, while the config and event manager it ran with are still in place.
    Stop();
    gEventMgr = mSavedEvents;
    gConfig = mSavedConfig;
}

void ResourceInstall::WriteConfig() {
    std::string text;
    for (const auto& [key, values] : mKeys) {
        // A key without values is left out of the file, so SetKey with an empty list removes its
        // line.
        if (values.empty())
            continue;
        text += key + " =";
        for (const std::string& v : values)
            text += " " + v;
        text += "\n";
    }
    mBox.WriteInstallFile("RESOURCE.WIN", text);
    std::unique_ptr<Config> config(new ("ResTest", __LINE__) Config());
    std::vector<const char*> argv{"belmorr"};
    for (const std::string& o : mOptions)
        argv.push_back(o.c_str());
    std::string path = "RESOURCE.WIN";
    config->LoadConfiguration(path, "RESOURCE.WIN", static_cast<int>(argv.size()), argv.data());
    mConfig = std::move(config);
    gConfig = mConfig.get();
}

void ResourceInstall::SetKey(const std::string& name, std::vector<std::string> values) {
    mKeys[name] = std::move(values);
    WriteConfig();
}

void ResourceInstall::SetOptions(std::vector<std::string> options) {
    mOptions = std::move(options);
    WriteConfig();
}

void ResourceInstall::Write(const std::string& relative, const std::string& bytes) {
    mBox.WriteInstallFile(relative, bytes);
}

// The :: in the body picks the free function of the same name; an empty folder means the install
// folder.
void ResourceInstall::WriteVolumeSet(int set, const ResVolumeWriter& volume,
                                     const std::string& folder) {
    std::string error;
    ASSERT_TRUE(
        ::WriteVolumeSet(folder.empty() ? mBox.InstallDir() : Path(folder), set, volume, &error))
        << error;
}

void ResourceInstall::WritePatch(int type, uint16_t number, const std::string& data) {
    std::string error;
    ASSERT_TRUE(WriteLoosePatch(Path("PATCH"), type, number, data, &error)) << error;
}

ResourceMgr& ResourceInstall::Start() {
    Stop();
    mMgr = new ("ResTest", __LINE__) ResourceMgr();
    gResourceMgr = mMgr;
    return *mMgr;
}

void ResourceInstall::Stop() {
    if (mMgr == nullptr)
        return;
    // If another manager has been put in the global meanwhile, it is left alone.
    if (gResourceMgr == mMgr)
        gResourceMgr = nullptr;
    ResourceMgr* mgr = mMgr;
    mMgr = nullptr;
    delete mgr;
}

// Empty for handle 0, without a memory manager or for an invalid handle. Otherwise the length is
// the requested size, so zero bytes inside the data are kept.
std::string ResourceInstall::Bytes(uint16_t handle) const {
    if (handle == 0 || gMemoryMgr == nullptr || !gMemoryMgr->IsValid(handle))
        return std::string();
    return std::string(static_cast<const char*>(gMemoryMgr->Pointer(handle)),
                       gMemoryMgr->Descriptor(handle).Requested());
}
