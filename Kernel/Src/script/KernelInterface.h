// The kernel's one service object: every kernel service that code outside the kernel
// core uses is a virtual operation of it. The game object library and the room libraries
// call the operations by their position in the table, so the table starts with
// operation 0 (no virtual function comes before it) and its order is that of
// KernelInterfaceSlots.h. The object holds no state: each operation reaches the kernel's
// process-wide managers (Singletons.h).
//
// Values from scripts and the library are outside input: an operation that refuses its
// arguments answers 0 (or null) and changes nothing.
#pragma once

#include "KernelInterfaceSlots.h"
#include "MemHandle.h"
#include "QelTypes.h"
#include "TrackedAlloc.h"

#include "winapi/WinTypes.h"

#include <cstdint>

class BlobList;
class Palette;
class Plane;
class ScreenItem;
struct CelInfo;
struct ScaleInfo;
struct KernelEvent;

// The key of the last message fetched, as MessageGetKeys gives it.
struct KernelMessageKeys {
    int32_t module = 0;
    int32_t noun = 0;
    int32_t verb = 0;
    int32_t cond = 0;
    int32_t seq = 0;
};

class KernelInterface : public Tracked {
public:
    static constexpr int kSlotCount = 322;

    KernelInterface() = default;
    KernelInterface(const KernelInterface&) = delete;
    KernelInterface& operator=(const KernelInterface&) = delete;

#define KERNEL_INTERFACE_DECLARE(result, name, parameters) virtual result name parameters;
    KERNEL_INTERFACE_SLOTS(KERNEL_INTERFACE_DECLARE)
#undef KERNEL_INTERFACE_DECLARE

    // After the last operation, so that the table's positions 0 to 321 stay the operations.
    virtual ~KernelInterface();
};

// GetKernelInterface() (TrackedAlloc.h) hands out the object while the kernel runs; it is
// null before start-up has made it and after tear-down.

// The name of the operation at a position of the table ("" outside 0 to 321).
const char* KernelInterfaceSlotName(int position);
