// The database configuration: a mode (given as 3, read by nothing) and the folders of the
// read-only and the read/write tables.
#pragma once

#include <cstdint>
#include <string>

class FRPDbConfig {
public:
    int32_t mode = 0;

    // Null clears a folder.
    void SetRoDir(const char* folder) { roDir = folder != nullptr ? folder : ""; }
    void SetRwDir(const char* folder) { rwDir = folder != nullptr ? folder : ""; }
    const std::string& RoDir() const { return roDir; }
    const std::string& RwDir() const { return rwDir; }

private:
    std::string roDir;
    std::string rwDir;
};
