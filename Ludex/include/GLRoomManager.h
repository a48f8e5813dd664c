// Loads a room library by room number and drives it through its optional exports:
// "roomDLLInit" (the kernel's service object), "roomInit", "roomDoIt" (each cycle while
// the manager is on the game's per-cycle list), "roomHandleEvent" and "roomDispose".
// A room library is the module "<number>.so" in the install folder's "rooms" folder,
// loaded by that absolute path only.
#pragma once

#include "GLObject.h"

#include <cstdint>

class GL_EXPORT GLRoomManager : public GLObject {
public:
    GLRoomManager() = default;
    GLRoomManager(const GLRoomManager&) = delete;
    GLRoomManager& operator=(const GLRoomManager&) = delete;
    // Leaves the per-cycle list; the library stays loaded (objects the room made may
    // outlive the manager).
    ~GLRoomManager() override;

    // 1 when the room's library was loaded (a room loaded before is unloaded then) and
    // has received the kernel object; 0 with everything as it was.
    int LoadRoom(uint32_t n);
    void InitRoomDLL();
    // Runs "roomInit" and joins the end of the per-cycle list; nothing without it.
    void InitRoom();
    void DoIt() override;
    int HandleEvent(GLEvent* event) override;
    // Runs "roomDispose" and leaves the per-cycle list; nothing without it.
    void DisposeRoom();
    // Leaves the per-cycle list and frees the library: 1.
    int UnLoadRoom();
    int IsRoomLoaded() const { return mRoomLoaded; }
    int IsRoomLoaded(uint32_t n) const { return mRoomLoaded != 0 && mRoomNumber == n ? 1 : 0; }
    uint32_t GetRoomNumber() const { return mRoomNumber; }
    // The module handle, for further exports of a derived manager; null without a room.
    void* GetLibrary() const { return mLibrary; }

protected:
    // The export of the loaded library, or null (never looked up without a library).
    void* GetExport(const char* name) const;

private:
    void LeaveDoItList();

    uint32_t mRoomNumber = 0;
    int mRoomLoaded = 0;
    void* mLibrary = nullptr;
};
