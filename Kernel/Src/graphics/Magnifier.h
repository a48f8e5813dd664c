// A magnifier: an enlarged part of a picture shown inside a lens that moves over the
// screen.
//
// The script names a magnifier object M and, in M's lens property, a lens object L. L's
// cel is the lens; its pixels of the lens colour (M's property) are windows. M's own view
// cel is the enlarged picture Z, and M's position is the top-left of the screen area that
// Z enlarges by M's power. The magnifier keeps a kernel Bitmap the size of the lens,
// replaces its window pixels by the part of Z under the lens, and shows that Bitmap as a
// screen item (identified by M) at the lens's position in the lens's plane.
//
// The kernel calls that create and delete magnifiers keep them in a list through next;
// whoever deletes a magnifier removes its screen item from the graphics manager first.
#pragma once

#include "QelTypes.h"
#include "TrackedAlloc.h"

#include <cstdint>

class CelObj;
class ScreenItem;
class ScriptObjectAccess;

// Kernel selector indices of the magnifier object's own properties.
enum MagnifierSelector : int {
    kSelLens = 50,        // the lens object
    kSelLensColour = 104, // the colour of the lens's windows
    kSelPower = 120,      // how many picture pixels one screen pixel of the area spans
};

class Magnifier : public Tracked {
public:
    // Reads M and its lens, builds the Bitmaps and adds the screen item to the graphics
    // root. Objects that are no valid script objects are fatal (kFatalNotAnObject); a power
    // below 1 is fatal.
    Magnifier(ScriptObjectAccess& objects, uint16_t magnifier, Magnifier* next);
    // Frees the three memory blocks; the screen item stays with its plane.
    ~Magnifier();
    Magnifier(const Magnifier&) = delete;
    Magnifier& operator=(const Magnifier&) = delete;

    // Re-reads the lens's cel and position and refreshes the screen item.
    void Update();
    // Recomputes the window pixels of the display Bitmap for the lens at (x, y).
    void Magnify(int32_t x, int32_t y);

    Magnifier* Next() const { return mNext; }
    ScreenItem* GetScreenItem() const { return mScreenItem; }

    uint16_t mLens = 0;
    uint16_t mMagnifier = 0;
    uint16_t mDisplay = 0;     // the shown Bitmap, the lens's size
    uint16_t mLensCopy = 0;    // the lens cel's pixels
    uint16_t mPictureCopy = 0; // the enlarged picture's pixels
    int32_t mLensWidth = 0;
    int32_t mLensHeight = 0;
    int32_t mPictureWidth = 0;
    int32_t mPictureHeight = 0;
    int32_t mLensView = 0;
    int32_t mLensLoop = 0;
    int32_t mLensCel = 0;
    int32_t mLensOriginX = 0;
    int32_t mLensOriginY = 0;
    Qel_Rect mArea; // the screen area the picture enlarges
    uint8_t mLensColour = 0;
    uint8_t mSkipColour = 0;
    int32_t mPower = 1;
    Magnifier* mNext = nullptr;
    ScreenItem* mScreenItem = nullptr;

private:
    // Takes the lens cel's size and origin, writes the display Bitmap's header and draws
    // the cel into the display and the lens copy over the skip colour.
    void TakeLensCel(CelObj& lens);

    ScriptObjectAccess* mObjects = nullptr;
};
