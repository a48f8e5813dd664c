/*
 * Moves kernel events into and out of script objects through an installed access interface. Set
 * and Get both check the handle before they touch a property, so without an installed access the
 * first transfer ends in the fatal error.
 */
#include "KernelEvent.h"

#include "KernelErrorMgr.h"

namespace {

ScriptEventAccess* gAccess = nullptr;

// Every access checks the handle first: the object may not survive a property write.
void CheckObject(uint16_t handle) {
    if (gAccess == nullptr || !gAccess->IsObject(handle))
        KernelErrorMgr::FatalNumAt("Event", __LINE__, kFatalNotAnObject, handle);
}

void Set(uint16_t handle, int selector, uint32_t value) {
    CheckObject(handle);
    // A property holds 16 bits, so the upper half of a message or coordinate is lost: 0x12345 is
    // stored as 0x2345.
    gAccess->SetProperty(handle, selector, static_cast<int16_t>(value & 0xFFFF));
}

int16_t Get(uint16_t handle, int selector) {
    CheckObject(handle);
    return gAccess->GetProperty(handle, selector);
}

} // namespace

void SetScriptEventAccess(ScriptEventAccess* access) {
    gAccess = access;
}

void PutEvent(uint16_t handle, const KernelEvent& event) {
    Set(handle, kSelectorEventType, event.type);
    Set(handle, kSelectorEventModifiers, event.modifiers);
    Set(handle, kSelectorEventMessage, event.message);
    Set(handle, kSelectorEventX, static_cast<uint32_t>(event.point.x));
    Set(handle, kSelectorEventY, static_cast<uint32_t>(event.point.y));
}

KernelEvent EventFromObject(uint16_t handle) {
    KernelEvent event;
    event.type = static_cast<uint16_t>(Get(handle, kSelectorEventType));
    // Sign-extends the message: a stored 0x8000 comes back as 0xFFFF8000, while type and modifiers
    // keep their 16 bits unchanged.
    event.message = static_cast<uint32_t>(static_cast<int32_t>(Get(handle, kSelectorEventMessage)));
    event.modifiers = static_cast<uint16_t>(Get(handle, kSelectorEventModifiers));
    event.point.x = Get(handle, kSelectorEventX);
    event.point.y = Get(handle, kSelectorEventY);
    return event;
}
