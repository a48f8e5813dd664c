// The world-table reader on arbitrary files: a read-only table (data file, index file;
// FuzzInputs.h) is opened with the RPG framework's record types registered; every row is
// walked in key order and found again by its key, with the same record each time.
#include "FuzzSupport.h"

#include "AbsGLWorldRecord.h"
#include "FRPRecordRegistry.h"
#include "KernelInterface.h"
#include "TableMgr.h"
#include "WorldMgr.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

KernelInterface& Kernel() {
    static KernelInterface kernel;
    return kernel;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzKernelSetUp();
    // The read-only folder the table's files are served in.
    std::filesystem::create_directories(FuzzInstall().InstallDir() / "rdata");
    TableMgrDLLInit(&Kernel());
    FRPRegisterWorldRecords();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> parts = FuzzSplit(data, size, 2);
    FuzzServe(".\\rdata\\TRO_FUZZ.wdb", parts[0]);
    FuzzServe(".\\rdata\\TRO_FUZZ.wix", parts[1]);
    ShutdownWorldMgr(0);
    std::unique_ptr<WorldMgr> table(GetWorldMgr(".\\rdata\\TRO_FUZZ.WDB", 1, 10));
    if (table == nullptr)
        return 0;
    // Each step of the walk moves one row on, a damaged row included.
    const int32_t rows = table->Count();
    for (int32_t i = 0; i < rows; ++i) {
        std::unique_ptr<AbsGLWorldRecord> r(i == 0 ? table->First() : table->Next());
        std::unique_ptr<AbsGLWorldRecord> again(table->Find(table->CurrentKey()));
        if ((r == nullptr) != (again == nullptr) ||
            (r != nullptr && (r->Size() != again->Size() || r->TypeId() != again->TypeId())))
            __builtin_trap();
    }
    if (table->Next() != nullptr)
        __builtin_trap();
    return 0;
}
