// The walk over the sections of a kernel save: a section streams the object standing in
// it (the one registered last of those still registered), and a section where nothing
// stands has its checkpoint word alone.
#include "SaveSection.h"
#include "FatalHook.h"
#include "KernelObject.h"
#include "SaveGame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

struct Value : KernelObject {
    explicit Value(uint32_t v) : value(v) {}
    void SaveRestore(SaveStream* stream, int saving) override {
        stream->SaveRestoreLong(&value, saving);
    }
    uint32_t value;
};

// The little-endian words a fields pass over every section streams.
std::vector<uint32_t> Walk() {
    SaveGame engine;
    engine.StartMemory();
    engine.VisitAll(&KernelObject::SaveRestore, 1);
    const std::string& bytes = engine.MemoryBytes();
    std::vector<uint32_t> words;
    for (size_t i = 0; i + 4 <= bytes.size(); i += 4) {
        const auto* p = reinterpret_cast<const uint8_t*>(bytes.data() + i);
        words.push_back(p[0] | p[1] << 8 | p[2] << 16 | uint32_t{p[3]} << 24);
    }
    return words;
}

// Every checkpoint word in the walk's order, each followed by its section's value if any.
std::vector<uint32_t> Expected(const std::map<SaveSection, uint32_t>& values) {
    std::vector<uint32_t> words;
    for (SaveSection section : kSaveWalk) {
        words.push_back(static_cast<uint32_t>(section));
        if (auto it = values.find(section); it != values.end())
            words.push_back(it->second);
    }
    return words;
}

class SaveSectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (SaveSection section : kSaveWalk)
            ASSERT_EQ(nullptr, SaveSectionObject(section));
    }
};

TEST_F(SaveSectionTest, ASectionStreamsWhatStandsInItAndAnEmptyOneOnlyItsWord) {
    EXPECT_EQ(Expected({}), Walk());
    Value first(0xA1), second(0xB2), time(0xC3);
    SaveSectionEntry atTime(SaveSection::Time, &time);
    {
        SaveSectionEntry at(SaveSection::Palette, &first);
        EXPECT_EQ(Expected({{SaveSection::Palette, 0xA1}, {SaveSection::Time, 0xC3}}), Walk());
        {
            SaveSectionEntry over(SaveSection::Palette, &second);
            EXPECT_EQ(Expected({{SaveSection::Palette, 0xB2}, {SaveSection::Time, 0xC3}}), Walk());
        }
        EXPECT_EQ(Expected({{SaveSection::Palette, 0xA1}, {SaveSection::Time, 0xC3}}), Walk());
    }
    EXPECT_EQ(Expected({{SaveSection::Time, 0xC3}}), Walk());
}

TEST_F(SaveSectionTest, TheLastRegistrationStillStandingStands) {
    Value first(1), second(2);
    RegisterSaveSection(SaveSection::Sound, &first);
    RegisterSaveSection(SaveSection::Sound, &second);
    UnregisterSaveSection(SaveSection::Sound, &first); // the earlier one goes first
    EXPECT_EQ(&second, SaveSectionObject(SaveSection::Sound));
    UnregisterSaveSection(SaveSection::Sound, &first); // no longer there: nothing happens
    EXPECT_EQ(&second, SaveSectionObject(SaveSection::Sound));
    UnregisterSaveSection(SaveSection::Sound, &second);
    EXPECT_EQ(nullptr, SaveSectionObject(SaveSection::Sound));

    EXPECT_FATAL(RegisterSaveSection(static_cast<SaveSection>(0x2000), &first), 255,
                 "No section of the kernel save has the checkpoint 2000");
}

} // namespace
