// The kernel's file layer: small functions over numbered file descriptors, directory
// searches, path names, drives and free space. Every name passes through the per-user
// path translation (PathTranslate.h) when a file is opened, created, renamed, deleted,
// tested or searched; callers never see the translated name.
//
// Open modes and permissions are those of HostOpen (kHostOpenRead, kHostOpenReadWrite,
// kHostOpenCreate, ...; 0600 or 0666 for read and write permission); every open is binary.
// Descriptors are -1 on failure, and 0 is a valid descriptor.
//
// Two rules of their own: a name that begins with "CD:" (any case) gets the drive
// letter of the current disc drive in its place, and a large read while digital audio
// plays through the waveOut manager is done in chunks of kFileChunkSize bytes with the
// audio serviced before each, so the audio queue never starves.
#pragma once

#include "winapi/HostIo.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

constexpr uint32_t kFileChunkSize = 153600;
constexpr size_t kFileNameSize = 260;

// What the file layer asks of the audio manager for the chunked read. The audio manager
// registers itself while it exists.
class FileAudioService {
public:
    virtual ~FileAudioService() = default;
    // The waveOut manager is in use (DirectSound is off or could not be started).
    virtual bool WaveOutInUse() = 0;
    // The waveOut device layer is servicing its buffers at this moment.
    virtual bool DeviceServicing() = 0;
    // Samples in the mixer.
    virtual int ActiveSampleCount() = 0;
    // Services the device, then fills its buffers.
    virtual void ServiceDevice() = 0;
};
void FileSetAudioService(FileAudioService* service);

// The current drive letter of the resource manager's disc drive list (0 when the list
// has none at its current index).
using FileDiscDriveFn = char (*)();
void FileSetDiscDriveSource(FileDiscDriveFn source);
// The address of a memory handle's block (null for none); FileReadToHandle asks again
// before every chunk, since servicing audio may move blocks.
using FileHandleAddressFn = uint8_t* (*)(uint16_t handle);
void FileSetHandleAddressSource(FileHandleAddressFn source);
// The kernel save's size estimate in bytes (FileSpaceQuery modes 0 and 2).
using FileSaveEstimateFn = uint32_t (*)();
void FileSetSaveSizeEstimator(FileSaveEstimateFn estimator);
// Free bytes in place of the save folder's file system's (tests of the space queries);
// null measures the file system again.
using FileFreeSpaceFn = uint64_t (*)();
void FileSetFreeSpaceSource(FileFreeSpaceFn source);

// A found directory entry.
struct FileEntry {
    char name[kFileNameSize];
};

// Path names.
std::string& FileAddSeparator(std::string& path);   // "\" unless empty or ending in / : \ .
std::string& FileStripSeparator(std::string& path); // one trailing / or \ removed
// The name when it holds a drive or a separator, else the current directory followed by
// it; empty when the result would not fit kFileNameSize with its terminator.
std::string FileMakeFullPath(std::string_view name);
// Applies the "CD:" rule, then splits into "X:", "\dir\", "name" and ".ext" (any may be
// null).
void FileSplitPath(std::string_view path, std::string* drive, std::string* directory,
                   std::string* name, std::string* extension);
// The "CD:" rule alone.
std::string FileApplyDiscDrive(std::string_view name);

// For messages: the host path a name stands for (translated, and resolved without regard
// to letter case as far as it exists), or the name itself when it does not translate.
std::string FileHostPath(const char* name);
// Why a name does not open for reading: "it does not exist", "it is a folder", "it is not
// a regular file", "it cannot be read"; empty when it would open.
std::string FileOpenProblem(const char* name);

// Descriptor functions.
int FileCreate(const char* name, int permission);
int FileOpen(const char* name, int flags);
int32_t FileRead(int fd, void* buffer, uint32_t count); // -1 on error
int32_t FileReadToHandle(int fd, uint16_t handle, uint32_t offset, uint32_t count);
// Positional forms: read at a file offset without using or moving the file position, so
// that several threads may read one descriptor; chunked as the reads above.
int32_t FileReadAt(int fd, void* buffer, uint32_t count, int64_t offset);
int32_t FileReadToHandleAt(int fd, uint16_t handle, uint32_t blockOffset, uint32_t count,
                           int64_t offset);
int32_t FileWrite(int fd, const void* data, uint32_t count);
int FileClose(int fd); // commits the data first; -1 for a negative descriptor
// Reads one line: at most size - 1 bytes, carriage returns dropped, the line feed not
// stored, always terminated (size 0 writes nothing). Null when no byte was consumed.
char* FileReadLine(char* buffer, int size, int fd);
int32_t FileLength(int fd);
int32_t FileSeek(int fd, int32_t offset, int origin); // SEEK_SET, SEEK_CUR, SEEK_END
// Opens the name (a relative name below the install folder), else the name in the
// program's folder; found receives the name that opened. Never searches PATH.
int FileSearchOpen(const char* name, int flags, std::string* found);

// Names.
int FileRename(const char* oldName, const char* newName); // 0 on success
int FileDelete(const char* name);                         // 1 when deleted
int FileExists(const char* name);                         // 1 when it exists
// One directory search at a time: FileFindFirst closes an open one; FileFindNext closes
// it at the end.
int FileFindFirst(const char* pattern, int attributes, FileEntry* entry);
int FileFindNext(FileEntry* entry);
int FileCheckPath(const char* path); // non-zero for a valid directory path

// Drives: A: and B: are floppies that never exist; the other letters stand for the
// install folder. Free space is that of the save folder's file system, for any letter.
std::string FileCurrentDir();                        // "X:\" of the current drive
int FileGetDrive();                                  // 0 = A
int FileSetDrive(int drive);                         // 0 on success
char* FileGetPathDrive(const char* path, char* out); // writes "X:", answers out + 1
char* FileGetCurrentDrive(char* out);                // writes "X:", answers out + 1
int FileIsFloppyRemovable(int drive);                // 0 for a:, 1 for b:
int FileDriveExists(char letter);
int FileIsRemovablePath(const char* path);
uint64_t FileDiskFree(char letter); // 0 when the query fails
// 0: save size estimate in KB; 1: free KB (32767 above 0x1FFFFFF bytes); 2: 1 when a
// save fits; other modes 0.
int FileSpaceQuery(int mode, const char* path);
void FileFlushAll();
