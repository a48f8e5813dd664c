/*
 * Answers the name of a kernel operation from its position, using a table expanded from the slot
 * list so that names keep the list's order.
 */
#include "KernelInterface.h"

namespace {

#define KERNEL_INTERFACE_NAME(result, name, parameters) #name,
constexpr const char* kSlotNames[] = {KERNEL_INTERFACE_SLOTS(KERNEL_INTERFACE_NAME)};
#undef KERNEL_INTERFACE_NAME

// Stops the build when the list and kSlotCount disagree.
static_assert(sizeof kSlotNames / sizeof kSlotNames[0] == KernelInterface::kSlotCount,
              "the table has 322 operations");

} // namespace

KernelInterface::~KernelInterface() = default;

const char* KernelInterfaceSlotName(int position) {
    // A position outside the table gives an empty string, not null.
    if (position < 0 || position >= KernelInterface::kSlotCount)
        return "";
    return kSlotNames[position];
}

// The reserved operations at the end of the table take no action.
void KernelInterface::Reserved319(int32_t) {}
void KernelInterface::Reserved320() {}
void KernelInterface::Reserved321() {}
