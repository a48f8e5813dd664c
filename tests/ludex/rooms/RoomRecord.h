// What the test room libraries record, kept by the test program: the room libraries call
// LudexRoomRecord, which the dynamic loader finds in the program that loads them.
#pragma once

struct RoomRecord {
    void* kernel = nullptr;
    int inits = 0;
    int doIts = 0;
    int events = 0;
    int disposes = 0;
    int eventResult = 0;
};

extern "C" RoomRecord* LudexRoomRecord();
