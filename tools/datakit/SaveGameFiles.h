// The kernel save engine's files, for tests and demo data: the content of a slot file
// (header, sections, checksum), its packing into one LZS stream, and catalogues.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Version word, version text with its zero, disc, the sections as given (each section's
// checkpoint word included), and the checksum over all of it.
std::string SlotFileContent(std::string_view versionText, int32_t disc, std::string_view sections,
                            int32_t version = 21);
// Sets the checksum (the last 4 bytes) to the sum of the signed bytes before it.
void SealSlotFileContent(std::string& content);
// A slot file is one LZS stream of its content.
std::string PackSlotFile(std::string_view content);
// False when the file is not exactly one whole stream.
bool UnpackSlotFile(std::string_view file, std::string& content);

// The entries (slot, description cut to 35 characters) in order, then the end marker.
using CatalogEntries = std::vector<std::pair<uint16_t, std::string>>;
std::string CatalogFile(const CatalogEntries& entries);
