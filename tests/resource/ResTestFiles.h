// Fixture of the resource file tests: a sandbox installation with a configuration file
// that names its folders, and reading a located resource back.
#pragma once

#include "Config.h"
#include "LzsStream.h"
#include "ResFile.h"
#include "ResType.h"
#include "ResourceFiles.h"
#include "Sandbox.h"
#include "Singletons.h"
#include "TestArena.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

class ResFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResVolumes::Get().CloseAll();
        savedConfig = gConfig;
    }
    void TearDown() override {
        ResVolumes& v = ResVolumes::Get();
        ResFileClose(v.EffectsVolume());
        v.SetEffectsVolume(-1, nullptr);
        v.CloseAll();
        gConfig = savedConfig;
    }

    // Gives a configuration key its values: the configuration file is written again and
    // read into a new configuration.
    void SetKey(const std::string& name, std::vector<std::string> values) {
        keys[name] = std::move(values);
        std::string text;
        for (const auto& [key, list] : keys) {
            text += key + " =";
            for (const std::string& v : list)
                text += " " + v;
            text += "\n";
        }
        box.WriteInstallFile("RESOURCE.WIN", text);
        config.reset(new ("ResTest", __LINE__) Config());
        config->ReadFile("RESOURCE.WIN");
        gConfig = config.get();
    }

    // A folder of the installation as the configuration names it.
    static std::string Dir(const std::string& sub) { return sub; }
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
        LocatedEntry entry; // what Locate filled
    };
    // Locates a resource and reads it back the way the loaders do.
    static Found Load(int type, uint16_t number, std::string name = std::string()) {
        Found f;
        ResType* rt = ResTypeOf(type);
        LocatedEntry& e = f.entry;
        f.fd = rt->Locate(number, &name, e);
        if (f.fd < 0)
            return f;
        f.source = e.source;
        f.path = name;
        std::string raw(e.packedSize, '\0');
        EXPECT_EQ(rt->Read(e, raw.data(), raw.size()), static_cast<int64_t>(raw.size()));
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
    TestArena arena{512 * 1024};
    std::map<std::string, std::vector<std::string>> keys;
    std::unique_ptr<Config> config;
    Config* savedConfig = nullptr;
};
