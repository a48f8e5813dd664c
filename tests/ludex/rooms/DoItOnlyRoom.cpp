// A room library whose only export is "roomDoIt".
#include "RoomRecord.h"

extern "C" __attribute__((visibility("default"))) void roomDoIt() {
    ++LudexRoomRecord()->doIts;
}
