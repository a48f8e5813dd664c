// The sections of a kernel save and the objects that stand in them.
//
// Each section is named by its checkpoint word; a save writes the sections in the order
// of kSaveWalk, each its word first and then what its object streams (a section without
// an object has its word alone). The words and their order are the saved-game format.
// Every manager stands its own object in its section while it lives (SaveSectionEntry);
// the save engine only walks the sections and asks for their objects.
#pragma once

#include <cstddef>
#include <cstdint>

class KernelObject;

enum class SaveSection : uint32_t {
    Memory = 0x1000,
    Event = 0x1001,
    Palette = 0x2002,
    Graphics = 0x1002,
    GlobalVars = 0x1003,
    Error = 0x1004,
    Quiet = 0x1005,
    Random = 0x1006,
    Message = 0x1007,
    ClassTable = 0x1008,
    Sound = 0x1009,
    Script = 0x100A,
    Time = 0x100B,
};

inline constexpr SaveSection kSaveWalk[] = {
    SaveSection::Memory,     SaveSection::Event,      SaveSection::Palette, SaveSection::Graphics,
    SaveSection::GlobalVars, SaveSection::Error,      SaveSection::Quiet,   SaveSection::Random,
    SaveSection::Message,    SaveSection::ClassTable, SaveSection::Sound,   SaveSection::Script,
    SaveSection::Time,
};
inline constexpr size_t kSaveSectionCount = sizeof kSaveWalk / sizeof kSaveWalk[0];

// Stands the object in the section (null: nothing); the one registered last of those
// still registered stands there. A word that is no section of the walk is fatal.
void RegisterSaveSection(SaveSection section, KernelObject* object);
// Takes the object's last registration in the section back (nothing when there is none).
void UnregisterSaveSection(SaveSection section, KernelObject* object);
// The object standing in the section, or null.
KernelObject* SaveSectionObject(SaveSection section);

// Stands its object in the section for as long as it lives: a manager holds one as a
// member.
class SaveSectionEntry {
public:
    SaveSectionEntry(SaveSection section, KernelObject* object);
    ~SaveSectionEntry();
    SaveSectionEntry(const SaveSectionEntry&) = delete;
    SaveSectionEntry& operator=(const SaveSectionEntry&) = delete;

private:
    SaveSection mSection;
    KernelObject* mObject;
};
