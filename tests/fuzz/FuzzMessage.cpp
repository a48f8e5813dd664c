// The message resource reader on arbitrary bytes: a resource is either refused as
// damaged or every entry, text and cleaned text stays inside it.
#include "FuzzSupport.h"
#include "Message.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzKernelSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exact copy on the heap, so a read past its end is caught.
    const std::vector<uint8_t> bytes(data, data + size);
    try {
        const MessageResource resource({bytes.data(), bytes.size()}, 1);
        for (int i = 0; i < resource.Count(); ++i) {
            const MessageEntry e = resource.Entry(i);
            const std::string_view raw = resource.Text(e);
            if (CleanMessageText(raw).size() > raw.size())
                __builtin_trap();
            resource.Find(e.reference);
        }
    } catch (const FatalExit&) {
    }
    return 0;
}
