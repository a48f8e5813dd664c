// The message resource reader on arbitrary bytes: a resource is either refused as
// damaged or every entry, text and cleaned text stays inside it.
#include "FuzzSupport.h"
#include "Message.h"
#include "MessageWriter.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzKernelSetUp();
    MessageWriter conversation;
    conversation.Text(1, 2, 0, 1, "(SMILING)  Hello \\41\\4z there.", 3)
        .Reference(1, 2, 0, 2, 5, 6, 0)
        .Text(5, 6, 0, 1, "Referred (quietly) one.\\", 7);
    FuzzWriteSeeds({conversation.Bytes(), MessageWriter().Bytes(),
                    MessageWriter(3999).Text(1, 1, 1, 1, "old").Bytes()});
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
