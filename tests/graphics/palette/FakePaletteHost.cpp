/*
 * Serves palette bytes by number from an in-memory map, filling a missing entry from a patch file
 * once and keeping it there.
 */
#include "FakePaletteHost.h"

#include <fstream>
#include <sstream>

bool FakePaletteHost::GetPaletteResource(int number, uint8_t** data, size_t* size) {
    auto it = resources.find(number);
    if (it == resources.end() && !patchDir.empty()) {
        std::ifstream in(patchDir / (std::to_string(number) + ".pal"), std::ios::binary);
        if (in) {
            std::ostringstream bytes;
            bytes << in.rdbuf();
            std::string file = bytes.str();
            if (file.size() >= 4 && (static_cast<uint8_t>(file[0]) & 0x7F) == 11) {
                size_t offset = 4 + static_cast<uint8_t>(file[3]);
                if (offset <= file.size())
                    it = resources.emplace(number, file.substr(offset)).first;
            }
        }
    }
    // A missing, short or mistyped file leaves the iterator at the end, so the caller gets false
    // and its two outputs stay as they were.
    if (it == resources.end())
        return false;
    *data = reinterpret_cast<uint8_t*>(it->second.data());
    *size = it->second.size();
    return true;
}
