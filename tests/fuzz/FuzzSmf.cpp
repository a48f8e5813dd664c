// The Standard MIDI File reader on arbitrary bytes, for every synthesizer type: a song is
// refused with a reason or read to its end inside its bytes, its deltas adding up to no
// more than the reader's end time, and the walk ends.
#include "SmfParser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (int type : {0, 7, 11, 12, 20}) {
        SmfParser p;
        p.SmfInit(type);
        if (!p.SmfLoad(data, size)) {
            if (p.Problem().empty())
                __builtin_trap();
            continue;
        }
        uint32_t delta = 0, event = 0;
        uint64_t time = 0;
        size_t events = 0;
        while (p.SmfNextEvent(&delta, &event)) {
            time += delta;
            if (time > SmfParser::kEndTime || ++events > size)
                __builtin_trap();
        }
    }
    return 0;
}
