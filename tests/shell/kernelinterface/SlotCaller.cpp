/*
 * Fetches a function pointer from the object's table by index and calls it as a free function,
 * with the object passed explicitly as the first argument in place of the implicit this.
 */
#include "SlotCaller.h"

namespace {

// The object's table of operations: its first word.
void* const* Table(KernelInterface* object) {
    return *reinterpret_cast<void* const* const*>(object);
}

// The cast checks nothing: F must match the operation's real signature, and position counts whole
// entries from zero, not bytes.
template <class F> F At(KernelInterface* object, int position) {
    return reinterpret_cast<F>(Table(object)[position]);
}

constexpr int kRandom = 159;
constexpr int kIsHiRes = 106;

} // namespace

void CallSlotByPosition(KernelInterface* object, int position) {
    At<void (*)(KernelInterface*)>(object, position)(object);
}

int32_t CallRandomByPosition(KernelInterface* object, int32_t low, int32_t high) {
    return At<int32_t (*)(KernelInterface*, int32_t, int32_t)>(object, kRandom)(object, low, high);
}

int32_t CallIsHiResByPosition(KernelInterface* object) {
    return At<int32_t (*)(KernelInterface*)>(object, kIsHiRes)(object);
}
