// Questions tests ask of the host directly, about what the code under test left behind.
#pragma once

#include <string>

// True while the descriptor is open.
bool DescriptorIsOpen(int fd);
// The file of the shared library that holds the address; empty when none does.
std::string LibraryFileOf(const void* address);
