// Levels in a resource installation for the 3D engine's tests: level resources written
// with the WAD writer, a texture source that counts registrations and serves small
// textures, and an error sink that records what is reported.
#pragma once

#include "DemoLevels.h"
#include "LevelTextureSource.h"
#include "QuorErrors.h"
#include "ResTypeId.h"
#include "ResourceInstall.h"
#include "WadLevel.h"
#include "WadWriter.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

class FakeLevelTextures : public LevelTextureSource {
public:
    static constexpr int16_t kColumnLength = 64;
    static constexpr uint16_t kColumnCount = 32;
    static constexpr int16_t kScale = 3;

    FakeLevelTextures() {
        mSolid.assign(8 + kColumnLength * kColumnCount, 7);
        for (int i = 0; i < 8; ++i)
            mSolid[static_cast<size_t>(i)] = 0;
        mSolid[0] = kColumnLength;
        mSolid[2] = kColumnCount;
        mSolid[4] = kScale;
        mMasked = mSolid;
        mMasked[8] = 0;
    }

    void Register(const char* name) override { ++uses[name]; }
    void Release(const char* name) override {
        if (uses.count(name) != 0 && --uses[name] == 0)
            uses.erase(name);
    }
    const uint8_t* Lock(const char* name) override {
        locked.push_back(name);
        if (missing.count(name) != 0)
            return nullptr;
        return masked.count(name) != 0 ? mMasked.data() : mSolid.data();
    }
    bool LookupName(const char* name, uint16_t* number) override {
        auto it = numbers.find(name);
        if (it == numbers.end())
            return false;
        *number = it->second;
        return true;
    }
    int Uses(const std::string& name) const {
        auto it = uses.find(name);
        return it == uses.end() ? 0 : it->second;
    }

    std::map<std::string, int> uses;
    std::vector<std::string> locked;
    std::set<std::string> masked, missing;
    std::map<std::string, uint16_t> numbers;

private:
    std::vector<uint8_t> mSolid, mMasked;
};

class RecordingErrorSink : public QuorErrorSink {
public:
    struct Report {
        QuorErrorCode code;
        std::string detail;
    };
    void ReportError(QuorErrorCode code, const char* detail) override {
        reports.push_back({code, detail != nullptr ? detail : ""});
    }
    std::vector<Report> reports;
};

// Level resources (type 5, 7000 + level) in volume set 0 of an installation.
class LevelInstall {
public:
    explicit LevelInstall(uint32_t arenaBytes = 1024 * 1024) : install(arenaBytes) {}
    void Add(uint16_t level, const std::string& bytes) { levels[level] = bytes; }
    void Start() {
        ResVolumeWriter set0;
        for (const auto& [level, bytes] : levels)
            set0.Add(kResEtc, static_cast<uint16_t>(WadLevel::kLevelResourceBase + level), bytes,
                     EntryPacking::kStored);
        install.WriteVolumeSet(0, set0);
        install.Start();
    }

    ResourceInstall install;
    std::map<uint16_t, std::string> levels;
};

// A level filled by its passes (one call each until done), as the cache would.
inline void FillLevel(WadLevel& level, int32_t extraSlots = 0) {
    ASSERT_EQ(level.LoadLumps(), WadLevel::LoadResult::kLoaded);
    level.SetLight(level.Light());
    while (!level.ResolveSideTextures()) {
    }
    while (!level.ResolveSectorTextures()) {
    }
    while (!level.SpawnThings(extraSlots)) {
    }
}
