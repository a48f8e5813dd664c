/*
 * Keeps a stack of object pointers per save section, so that a newer registration hides the older
 * ones until it is withdrawn; an entry object pairs the two calls through its lifetime.
 */
#include "SaveSection.h"

#include "KernelErrorMgr.h"
#include "NeverDestroyed.h"

#include <array>
#include <iterator>
#include <vector>

namespace {

// Per section of the walk, its registrations in order; the last one stands there.
using Registrations = std::vector<KernelObject*>;

// The table is built on the first call, so registrations made during static initialization find it
// ready.
Registrations* Slot(SaveSection section) {
    // Managers leave their sections during the tear-down at exit.
    static NeverDestroyed<std::array<Registrations, kSaveSectionCount>> all;
    std::array<Registrations, kSaveSectionCount>& sections = all.Get();
    for (size_t i = 0; i < kSaveSectionCount; ++i)
        if (kSaveWalk[i] == section)
            return &sections[i];
    return nullptr;
}

} // namespace

void RegisterSaveSection(SaveSection section, KernelObject* object) {
    Registrations* slot = Slot(section);
    if (slot == nullptr)
        KernelErrorMgr::Fatal("No section of the kernel save has the checkpoint %X",
                              static_cast<uint32_t>(section));
    // Null is never stored, so withdrawing null later finds nothing.
    if (object != nullptr)
        slot->push_back(object);
}

void UnregisterSaveSection(SaveSection section, KernelObject* object) {
    Registrations* slot = Slot(section);
    if (slot == nullptr)
        return;
    // Searches from the newest: withdrawing A from A, B, A leaves A, B, and B then stands there.
    for (auto it = slot->rbegin(); it != slot->rend(); ++it) {
        if (*it == object) {
            // A reverse iterator's base() lies one element further on, hence the step before
            // erasing.
            slot->erase(std::next(it).base());
            return;
        }
    }
}

KernelObject* SaveSectionObject(SaveSection section) {
    Registrations* slot = Slot(section);
    return slot != nullptr && !slot->empty() ? slot->back() : nullptr;
}

SaveSectionEntry::SaveSectionEntry(SaveSection section, KernelObject* object)
    : mSection(section), mObject(object) {
    RegisterSaveSection(section, object);
}

SaveSectionEntry::~SaveSectionEntry() {
    UnregisterSaveSection(mSection, mObject);
}
