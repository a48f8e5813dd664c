/*
 * Loads numbered room libraries and forwards game calls to functions they export by name. LoadRoom
 * also runs roomDLLInit, while InitRoom is a separate step that joins the do-it list so that DoIt
 * runs the room. DisposeRoom and UnLoadRoom both leave that list.
 */
#include "GLRoomManager.h"
#include "GLGame.h"
#include "GLKernel.h"

#include "CompatFiles.h"
#include "PathTranslate.h"

#include "winapi/Modules.h"

#include <cstdio>
#include <string>

namespace {
constexpr const char* kRoomFolder = "rooms/";
constexpr std::size_t kNameSize = 16; // "4294967295.so" and its terminator

using RoomInitFn = void (*)(void*);
using RoomFn = void (*)();
using RoomEventFn = int (*)(GLEvent*);
} // namespace

GLRoomManager::~GLRoomManager() {
    LeaveDoItList();
}

void GLRoomManager::LeaveDoItList() {
    if (GLSetAsArray<GLObject>* list = TheDoItList())
        list->Remove(this);
}

void* GLRoomManager::GetExport(const char* name) const {
    // No library gives null, the same as a missing export, so callers need a single check.
    if (mLibrary == nullptr)
        return nullptr;
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(mLibrary), name));
}

int GLRoomManager::LoadRoom(uint32_t n) {
    std::string path;
    if (!InstallFolder(path))
        return 0;
    char name[kNameSize];
    std::snprintf(name, sizeof name, "%u.so", n);
    path += kRoomFolder;
    path += name;
    // The new library is opened before the old one is released, so a failed load returns 0 with
    // the current room still in place.
    HMODULE module = CompatLoadLibraryA(path.c_str());
    if (module == nullptr)
        return 0;
    if (mLibrary != nullptr)
        UnLoadRoom();
    mLibrary = module;
    mRoomNumber = n;
    mRoomLoaded = 1;
    InitRoomDLL();
    return 1;
}

void GLRoomManager::InitRoomDLL() {
    if (auto fn = reinterpret_cast<RoomInitFn>(GetExport("roomDLLInit")))
        fn(theKernel);
}

void GLRoomManager::InitRoom() {
    auto fn = reinterpret_cast<RoomFn>(GetExport("roomInit"));
    // A room without roomInit does not join the do-it list.
    if (fn == nullptr)
        return;
    fn();
    if (GLSetAsArray<GLObject>* list = TheDoItList())
        list->AddToEnd(this);
}

void GLRoomManager::DoIt() {
    if (auto fn = reinterpret_cast<RoomFn>(GetExport("roomDoIt")))
        fn();
}

int GLRoomManager::HandleEvent(GLEvent* event) {
    auto fn = reinterpret_cast<RoomEventFn>(GetExport("roomHandleEvent"));
    return fn != nullptr ? fn(event) : 0;
}

void GLRoomManager::DisposeRoom() {
    auto fn = reinterpret_cast<RoomFn>(GetExport("roomDispose"));
    if (fn == nullptr)
        return;
    fn();
    LeaveDoItList();
}

int GLRoomManager::UnLoadRoom() {
    // Leaves the list before the library holding the room's code is freed. mRoomNumber keeps its
    // old value, so mRoomLoaded tells whether a room is present.
    LeaveDoItList();
    if (mLibrary != nullptr)
        FreeLibrary(static_cast<HMODULE>(mLibrary));
    mLibrary = nullptr;
    mRoomLoaded = 0;
    return 1;
}
