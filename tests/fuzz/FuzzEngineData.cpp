// The 3D engine's data readers on arbitrary bytes: the texture name table file, a texture
// resource and the shade table resource (FuzzInputs.h). A table that is taken finds every
// row's name by bisection; a texture that is taken has every pixel of every column read;
// shade tables that fit are copied.
#include "FuzzInputs.h"

#include "QuorShadeTables.h"
#include "QuorTexture.h"
#include "QuorTextureNames.h"

#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> parts = FuzzSplit(data, size, 3);
    auto bytes = [](const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); };

    QuorTextureNames names;
    std::string error;
    if (names.Parse(bytes(parts[0]), parts[0].size(), QuorTextureNames::kFileName, error)) {
        for (size_t i = 0; i < names.Count(); ++i) {
            int resource = -1;
            if (!names.LookupName(names.RowAt(i).name.data(), resource) ||
                resource != names.RowAt(i).resource)
                __builtin_trap();
        }
    }

    QuorTexture texture;
    if (QuorTexture::Read(bytes(parts[1]), parts[1].size(), texture, error)) {
        unsigned sum = texture.IsMasked() ? 1 : 0;
        for (int32_t c = 0; c < texture.columnCount; ++c) {
            const uint8_t* column = texture.Column(c);
            for (int32_t r = 0; r < texture.columnLength; ++r)
                sum += column[r];
        }
        if (sum == 0xFFFFFFFF)
            __builtin_trap(); // keeps the reads
    }

    if (QuorShadeTables::Check(parts[2].size(), error)) {
        auto tables = std::make_unique<QuorShadeTables>();
        tables->Take(bytes(parts[2]));
    }
    return 0;
}
