// A room library with all five exports; each records its call.
#include "RoomRecord.h"

#define ROOM_EXPORT extern "C" __attribute__((visibility("default")))

ROOM_EXPORT void roomDLLInit(void* kernel) {
    LudexRoomRecord()->kernel = kernel;
}

ROOM_EXPORT void roomInit() {
    ++LudexRoomRecord()->inits;
}

ROOM_EXPORT void roomDoIt() {
    ++LudexRoomRecord()->doIts;
}

ROOM_EXPORT int roomHandleEvent(void*) {
    ++LudexRoomRecord()->events;
    return LudexRoomRecord()->eventResult;
}

ROOM_EXPORT void roomDispose() {
    ++LudexRoomRecord()->disposes;
}
