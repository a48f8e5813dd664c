// File access of the resource side, in one place: opening a data file by its DOS name
// for reading, positional reads, lengths, closing and listing a folder by a wildcard
// pattern, and the two settings readers (text value and value count of a key).
//
// Every read is positional: shared volume descriptors are read by the main thread, the
// background loader and the audio side, so no reader may depend on a file position.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Opens a file for reading (binary); -1 when it does not open.
int ResFileOpen(const std::string& name);
// Reads up to count bytes at offset; the bytes read (short at the end), -1 on error.
int64_t ResFileReadAt(int fd, void* buffer, uint64_t count, int64_t offset);
// The file's length, -1 on error.
int64_t ResFileLength(int fd);
// Closes the descriptor: 0, or -1 for a descriptor that is not open.
int ResFileClose(int fd);
// The names (without folder) of the files that match a pattern "folder\*.ext" or
// "folder\????????.???" (letter case ignored), sorted.
std::vector<std::string> ResFileList(const std::string& pattern);

// Splits a path into drive ("X:"), directory (with its trailing separator), name and
// extension (with its dot).
void ResSplitPath(std::string_view path, std::string& drive, std::string& dir, std::string& name,
                  std::string& ext);

// Settings: value index of a key as text ("" when absent) and the number of its values.
std::string ResConfigString(const char* key, int index);
int ResConfigCount(const char* key);
// Sets the values of a key for the settings readers above (tests and tools).
void ResConfigSet(const char* key, std::vector<std::string> values);
void ResConfigClear();
