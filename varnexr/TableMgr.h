// The world-table library's entry points: set-up with the kernel's service object,
// opening a table, shutting down, deleting a table's files.
//
// A table named by a path ".\folder\NAME.ext" (any extension: ".WDB", ".***") lives in two
// files beside each other, NAME.wdb (the rows) and NAME.wix (the key index), found
// without regard to letter case. All file work goes through the service object's file
// calls, so table names follow the kernel's per-user path rules.
//
// Every handle on the same two files shares one table: what one handle writes, the others
// see at once; one handle's Compact, Close or the removal of the files leaves the other
// handles correct (after a removal they see an empty table, and a writable one makes new
// files on its next write).
#pragma once

#include <cstdint>

class KernelInterface;
class WorldMgr;

void TableMgrDLLInit(KernelInterface* kernel);
// The service object given to TableMgrDLLInit (null before it).
KernelInterface* WorldKernel();

// Opens the table (made empty when it is writable and absent). Null when it can't be
// opened: the files are missing (read-only), damaged or of another format, or the service
// object is missing; WorldMgrLastError then says why, naming the file.
WorldMgr* GetWorldMgr(const char* path, int readOnly, int32_t cacheSize);
// Drops the library's table list (handles still open stay usable).
void ShutdownWorldMgr(int32_t code);
// Deletes both files of the table; handles open on them then see an empty table.
void RemoveWorldMgrFiles(const char* path);

// The reason of the last refusal ("" when there was none), naming the file.
const char* WorldMgrLastError();

// The data and index file names of a table path: the folder and base name kept, the
// extension replaced by "wdb" and "wix". False when the path is empty or too long.
bool WorldTableFileNames(const char* path, char* dataName, char* indexName, int size);
