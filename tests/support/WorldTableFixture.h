// A sandboxed installation with the world-table library set up over a service object:
// writable tables are named ".\rwdata\NAME.WDB" (files in the scratch folder), read-only
// ones ".\rdata\NAME.WDB" (files in the install folder's "rdata"). Header-only: the test
// programs that use it link the table library.
#pragma once

#include "KernelInterface.h"
#include "Sandbox.h"
#include "TableMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class WorldTableFixture : public ::testing::Test {
protected:
    WorldTableFixture() { TableMgrDLLInit(&kernel); }
    ~WorldTableFixture() override { ShutdownWorldMgr(0); }

    static std::string Writable(const std::string& name) { return ".\\rwdata\\" + name; }
    static std::string ReadOnly(const std::string& name) { return ".\\rdata\\" + name; }
    // The host files of a writable table's base name.
    std::filesystem::path ScratchFile(const std::string& fileName) const {
        return box.ScratchDir() / fileName;
    }
    std::filesystem::path ReadOnlyFolder() const { return box.InstallDir() / "rdata"; }
    static uintmax_t FileSize(const std::filesystem::path& path) {
        std::error_code ec;
        const uintmax_t size = std::filesystem::file_size(path, ec);
        return ec ? 0 : size;
    }

    Sandbox box;
    KernelInterface kernel;
};
