// The kernel functions that tie script objects to the kernel's graphics and motion:
// screen items, planes, the magnifier, polygon items, cel rectangles, bitmaps and text
// bitmaps (KernelCallsScreen.cpp), and the movement of actors: base rectangles, loops
// from headings, collisions, straight-line steps, jumps and polygon paths
// (KernelCallsMotion.cpp). Each follows the convention of KernelCall.h.
#pragma once

#include <cstdint>

// Kernel selector indices of actors, movers and their rectangles.
enum MotionSelector : int {
    kSelSeenLeft = 20, // on-screen rectangle: 20..23 left, top, right, bottom
    kSelSignal = 28,
    kSelBaseLeft = 30, // base rectangle: 30..33 left, top, right, bottom
    kSelBaseTop = 31,
    kSelBaseRight = 32,
    kSelBaseBottom = 33,
    kSelClient = 50, // the mover's client
    kSelMoveStepX = 51,
    kSelMoveStepY = 52,
    kSelIncrement = 54,  // error increment while the error is negative
    kSelIncrement2 = 55, // increment otherwise
    kSelError = 56,
    kSelXMajor = 57,
    kSelDirection = 58, // the extra minor-axis step, +1 or -1
    kSelStepX = 59,
    kSelStepY = 60,
    kSelCantBeHereMessage = 62, // sent to a client after a step
    kSelMoveDoneMessage = 91,   // sent to a mover whose client arrived
    kSelCelRectLeft = 125,      // CelRect: 125 left, 126 top, 127 right, 128 bottom
    kSelCelRectTop = 126,
    kSelCelRectRight = 127,
    kSelCelRectBottom = 128,
    kSelOldX = 132,
    kSelOldY = 133,
};

// Signal bits.
enum MotionSignal : uint16_t {
    kSignalBlocked = 0x0400,   // the last straight-line step was refused
    kSignalIgnoreHit = 0x4008, // not taken into collision checks
};

// clang-format off
// Screen items, planes, the magnifier and polygon items.
void KAddScreenItem(uint16_t* args);
void KDeleteScreenItem(uint16_t* args);
void KUpdateScreenItem(uint16_t* args);
void KAddPlane(uint16_t* args);
void KUpdatePlane(uint16_t* args);
void KMovePlaneItems(uint16_t* args);
void KSetNowSeen(uint16_t* args);
void KGlobalToLocal(uint16_t* args);
void KLocalToGlobal(uint16_t* args);
void KAddMagnify(uint16_t* args);
void KDeleteMagnify(uint16_t* args);
void KAddPolygon(uint16_t* args);
void KUpdatePolygon(uint16_t* args);

// Cels and bitmaps.
void KCelRect(uint16_t* args);
void KBaseLineSpan(uint16_t* args);
void KCelLink(uint16_t* args);
void KBitmap(uint16_t* args);
void KCreateTextBitmap(uint16_t* args);

// Motion.
void KBaseSetter(uint16_t* args);
void KDirLoop(uint16_t* args);
void KCantBeHere(uint16_t* args);
void KInitBresen(uint16_t* args);
void KDoBresen(uint16_t* args);
void KSetJump(uint16_t* args);
void KAvoidPath(uint16_t* args);
void KInPolygon(uint16_t* args);
void KMergePoly(uint16_t* args);
// clang-format on

// The registered magnifier is deleted (start-up and tests begin without one).
void DeleteKernelMagnifier();
