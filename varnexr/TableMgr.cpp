/*
 * Connects callers to the table store: it keeps the kernel object, turns a table path into two
 * file names and wraps an acquired store in a WorldMgr handle. TableMgrDLLInit has to run before a
 * table is opened, since a store takes the kernel when it is constructed. Refusals pass through
 * SetWorldMgrError, which keeps the text and prints it when a kernel is set.
 */
#include "TableMgr.h"

#include "TableStore.h"
#include "WorldMgr.h"

#include "KernelInterface.h"
#include "NeverDestroyed.h"

#include <cstring>
#include <string>
#include <string_view>

namespace {

KernelInterface* gWorldKernel = nullptr;

std::string& LastError() {
    static NeverDestroyed<std::string> text;
    return text.Get();
}

constexpr size_t kNameCapacity = 260;

} // namespace

void SetWorldMgrError(const std::string& text) {
    LastError() = text;
    if (gWorldKernel != nullptr)
        gWorldKernel->DebugPrint("World table: %s", text.c_str());
}

void TableMgrDLLInit(KernelInterface* kernel) {
    gWorldKernel = kernel;
}

KernelInterface* WorldKernel() {
    return gWorldKernel;
}

const char* WorldMgrLastError() {
    return LastError().c_str();
}

bool WorldTableFileNames(const char* path, char* dataName, char* indexName, int size) {
    if (path == nullptr || dataName == nullptr || indexName == nullptr || size <= 0)
        return false;
    // The length is capped at 260, so a path that reaches the cap is refused below.
    const std::string_view text(path, strnlen(path, kNameCapacity));
    const size_t slash = text.find_last_of("\\/:");
    const size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const size_t dot = text.find_last_of('.');
    // A dot before the last separator belongs to a folder: ".\folder\NAME" has no extension and is
    // kept whole.
    const size_t baseEnd = dot != std::string_view::npos && dot >= nameStart ? dot : text.size();
    if (text.size() >= kNameCapacity || baseEnd == nameStart)
        return false;
    const std::string base(text.substr(0, baseEnd));
    // The five bytes are the new extension and its closing zero, so a 260-byte buffer takes a base
    // of up to 255 characters.
    if (base.size() + 5 > static_cast<size_t>(size))
        return false;
    std::memcpy(dataName, base.data(), base.size());
    std::memcpy(dataName + base.size(), ".wdb", 5);
    std::memcpy(indexName, base.data(), base.size());
    std::memcpy(indexName + base.size(), ".wix", 5);
    return true;
}

WorldMgr* GetWorldMgr(const char* path, int readOnly, int32_t) {
    char dataName[kNameCapacity], indexName[kNameCapacity];
    if (!WorldTableFileNames(path, dataName, indexName, static_cast<int>(kNameCapacity))) {
        SetWorldMgrError(std::string(path != nullptr ? path : "(no name)") + ": not a table name");
        return nullptr;
    }
    std::string error;
    std::shared_ptr<TableStore> store =
        TableStore::Acquire(dataName, indexName, readOnly == 0, error);
    if (store == nullptr) {
        SetWorldMgrError(error);
        return nullptr;
    }
    // A successful open clears the reason left by an earlier refusal.
    LastError().clear();
    return new ("varnexr", __LINE__) WorldMgr(std::move(store), readOnly != 0);
}

void ShutdownWorldMgr(int32_t) {
    TableStore::ForgetAll();
}

void RemoveWorldMgrFiles(const char* path) {
    char dataName[kNameCapacity], indexName[kNameCapacity];
    if (WorldTableFileNames(path, dataName, indexName, static_cast<int>(kNameCapacity)))
        TableStore::RemoveFiles(dataName, indexName);
}
