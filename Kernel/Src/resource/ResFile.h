// File access of the resource side on top of the file layer: opening a data file by
// its DOS name for reading, positional reads, lengths and folder listings.
//
// Every read is positional: shared volume descriptors are read by the main thread, the
// background loader and the audio side, so no reader may depend on a file position.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Opens a file for reading (binary); -1 when it does not open.
int ResFileOpen(const std::string& name);
// Reads up to count bytes at offset; the bytes read (short at the end), -1 on error.
int64_t ResFileReadAt(int fd, void* buffer, uint64_t count, int64_t offset);
// The file's length, -1 on error.
int64_t ResFileLength(int fd);
// Closes the descriptor: 0, or -1 for a descriptor that is not open.
int ResFileClose(int fd);
// The names (without folder) of the files that match a pattern such as "folder\*.ext"
// or "folder\????????.???" (letter case ignored), sorted.
std::vector<std::string> ResFileList(const std::string& pattern);
