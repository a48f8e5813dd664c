// Files held in memory and served by name: a seam for tests and fuzz targets that feed a
// reader without writing a file. A served name resolves (HostPath.h) and opens for
// reading (HostOpen, the profile calls) as a file would, and its descriptor reads the
// bytes served; an open for writing, a folder listing and a deletion see only the disk.
// Names are resolved at serving time (the folders must exist, the last component may
// not) and compared without regard to case.
#pragma once

#include <string>
#include <string_view>

void HostServeMemoryFile(std::string_view name, std::string_view bytes);
void HostWithdrawMemoryFiles();

// For the host layer: whether a resolved host path is served, its bytes and the path as
// it was served.
bool HostFindMemoryFile(std::string_view path, std::string* bytes = nullptr,
                        std::string* served = nullptr);
// A descriptor reading the bytes of a served host path, -1 when it is not served.
int HostOpenMemoryFile(std::string_view path);
