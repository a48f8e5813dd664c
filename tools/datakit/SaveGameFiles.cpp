/*
 * Builds the content of a slot file with a checksum at its end, packs it as one LZS stream and
 * unpacks it again, and writes catalogue files; content must be sealed before it is packed,
 * because the checksum lies inside the stream.
 */
#include "SaveGameFiles.h"

#include "ByteWriter.h"
#include "LzsStream.h"
#include "SaveCodec.h"

#include <memory>

std::string SlotFileContent(std::string_view versionText, int32_t disc, std::string_view sections,
                            int32_t version) {
    ByteWriter w;
    w.I32(version);
    w.Bytes(versionText);
    w.U8(0);
    w.I32(disc);
    w.Bytes(sections);
    // Room for the checksum: SealSlotFileContent overwrites the last four bytes, whatever they
    // hold.
    w.U32(0);
    std::string content = w.Take();
    SealSlotFileContent(content);
    return content;
}

void SealSlotFileContent(std::string& content) {
    if (content.size() < 4)
        return;
    uint32_t sum = 0;
    // Bytes count as signed, so 01 FF sums to 0. The last four are left out, so sealing again
    // gives the same result.
    for (size_t i = 0; i + 4 < content.size(); ++i)
        sum += static_cast<uint32_t>(static_cast<int8_t>(content[i]));
    for (size_t i = 0; i < 4; ++i)
        content[content.size() - 4 + i] = static_cast<char>(sum >> (8 * i));
}

std::string PackSlotFile(std::string_view content) {
    return LzsPack(content);
}

bool UnpackSlotFile(std::string_view file, std::string& content) {
    auto codec = std::make_unique<SaveCodec>();
    return codec->Expand(reinterpret_cast<const uint8_t*>(file.data()), file.size(),
                         size_t{1} << 30, content);
}

std::string CatalogFile(const CatalogEntries& entries) {
    ByteWriter w;
    for (const auto& [slot, description] : entries) {
        w.U16(slot);
        w.FixedText(std::string_view(description).substr(0, 35), 36);
    }
    w.U16(0xFFFF);
    return w.Take();
}
