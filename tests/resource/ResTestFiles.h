// Fixture of the resource file tests: a sandbox installation whose folders are named in
// the resource side's settings, and reading a located resource back.
#pragma once

#include "LzsStream.h"
#include "ResFile.h"
#include "ResType.h"
#include "ResourceFiles.h"
#include "Sandbox.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

class ResFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResVolumes::Get().CloseAll();
        ResConfigClear();
    }
    void TearDown() override {
        ResVolumes& v = ResVolumes::Get();
        ResFileClose(v.EffectsVolume());
        v.SetEffectsVolume(-1, nullptr);
        v.CloseAll();
        ResConfigClear();
    }

    // A folder of the installation as the settings name it.
    std::string Dir(const std::string& sub) const { return (box.InstallDir() / sub).string(); }
    std::filesystem::path Path(const std::string& sub) const { return box.InstallDir() / sub; }

    static void Write(const std::filesystem::path& path, const std::string& bytes) {
        std::string error;
        ASSERT_TRUE(WriteDataFile(path, bytes, &error)) << error;
    }

    struct Found {
        int fd = -1;
        ResSource source = ResSource::kNone;
        std::string bytes; // the resource as it is in memory (expanded)
        std::string path;
    };
    // Locates a resource and reads it back the way the loaders do.
    static Found Load(int type, uint16_t number, std::string name = std::string()) {
        Found f;
        ResType* rt = ResTypeOf(type);
        f.fd = rt->Locate(number, &name);
        if (f.fd < 0)
            return f;
        const LocatedEntry e = ResVolumes::Get().Located();
        f.source = e.source;
        f.path = name;
        std::string raw(e.packedSize, '\0');
        EXPECT_EQ(rt->Read(raw.data(), raw.size()), static_cast<int64_t>(raw.size()));
        if (e.Stored())
            f.bytes = raw;
        else
            EXPECT_TRUE(LzsUnpack(raw, e.unpackedSize, f.bytes));
        rt->Close(f.fd);
        return f;
    }

    static std::string Random(size_t n, uint32_t seed) {
        std::mt19937 rng(seed);
        std::string s(n, '\0');
        for (char& c : s)
            c = static_cast<char>(rng());
        return s;
    }
    static std::string Text(size_t n, const std::string& word) {
        std::string s;
        while (s.size() < n)
            s += word;
        return s.substr(0, n);
    }

    Sandbox box;
};
