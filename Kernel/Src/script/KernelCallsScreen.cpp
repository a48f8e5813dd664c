// Screen-object kernel functions: the kernel's screen items, planes, magnifier and polygon
// items made and updated from script objects, cel rectangles, Bitmaps and text Bitmaps.
//
// Script values are outside input: results go only into live objects, and blocks that
// receive words are grown to hold them first.
#include "Array.h"
#include "BitmapOps.h"
#include "CelObj.h"
#include "KernelArgs.h"
#include "KernelCallsMotion.h"
#include "KernelErrorMgr.h"
#include "KernelInterface.h"
#include "Magnifier.h"
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "MulGraphMgr.h"
#include "Plane.h"
#include "Polygon.h"
#include "ScreenItem.h"
#include "ScriptObject.h"
#include "ScriptObjectModel.h"
#include "Singletons.h"
#include "TextMgr.h"

#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr const char* kModule = "Kcall";
constexpr int kMagnifyLine = 2060;
constexpr int kUpdatePlaneLine = 2260;
constexpr int kUpdatePolygonLine = 1465;
constexpr int32_t kScriptItemLimit = 20000; // item ids below it are script objects
// Fills a rectangle before the kernel writes it in KSetNowSeen; a side left alone reaches its
// property as the low word, 0xCDEF.
constexpr int32_t kUnsetWord = static_cast<int32_t>(0x89ABCDEF);
constexpr int32_t kPolygonPriority = 1000;
constexpr int32_t kPolygonDefaultArgs = 8;
constexpr uint32_t kRemapTableBytes = 256;
constexpr uint32_t kSpanFirstWord = 2; // BaseLineSpan: words 2..5 of the block
constexpr uint32_t kRectWords = 4;
constexpr int32_t kNone = -1;

// Kernel selector indices of text and edit objects.
enum TextSelector : int {
    kSelText = 36,
    kSelFore = 38,
    kSelBack = 39,
    kSelAlignment = 40,
    kSelFont = 43,
    kSelBorder = 112,
    kSelSkip = 104,
    kSelMagnified = 119, // a screen item shown through the magnifier
};

// The one registered magnifier.
std::unique_ptr<Magnifier>& TheMagnifier() {
    static std::unique_ptr<Magnifier> magnifier;
    return magnifier;
}

int32_t Prop(uint16_t object, int selector) {
    return static_cast<int16_t>(GetObjectProperty(object, selector, true));
}

// Keeps the low 16 bits only. 40000 is stored as it is, but Prop reads it back as 40000 - 65536 =
// -25536.
void SetProp(uint16_t object, int selector, int32_t value) {
    ScriptObject::Of(object).SetProperty(selector, static_cast<uint16_t>(value), true);
}

void SetInfoBit(uint16_t object, bool on) {
    ScriptObject o = ScriptObject::Of(object);
    // Only the kInfoScreenItem bit changes; the other info bits are written back as read.
    o.SetWord(ObjectLayout::kInfo,
              static_cast<uint16_t>(on ? o.Info() | kInfoScreenItem : o.Info() & ~kInfoScreenItem));
}

int32_t ArgOr(const uint16_t* args, int k, int32_t fallback) {
    return k <= KernelArgCount(args) ? SignedArg(args, k) : fallback;
}

// The x, y words of a polygon object's points, at most the pairs its Array holds.
std::vector<int32_t> PolygonWords(uint16_t polygon) {
    // The points property holds an object whose data property is the Array, so two lookups are
    // needed. Prop sign-extends, and the cast brings back the object number.
    const uint16_t holder = static_cast<uint16_t>(Prop(polygon, kSelPoints));
    const uint16_t array =
        ScriptObject::IsObject(holder) ? GetObjectProperty(holder, kSelData, true) : 0;
    const MemHandle h(array);
    // No array, an invalid handle, another memory type or elements that aren't words give an empty
    // list, which callers take as no polygon. The type is tested before the block is read as an
    // Array.
    if (array == 0 || !h.IsValid() || h.Type() != MemType::Array || Array(array).elementSize() != 2)
        return {};
    // The smaller count wins: size 5 with an Array of 7 words gives min(5, 7 / 2) = 3 pairs, or 6
    // words. The odd word is dropped, and a size of 0 or less gives an empty list.
    const int32_t pairs = std::min(Prop(polygon, kSelSize), Array(array).size() / 2);
    std::vector<int32_t> words;
    for (int32_t i = 0; i < 2 * pairs; ++i)
        words.push_back(static_cast<int16_t>(Array(array).at(i)));
    return words;
}

// A copy of a 256-byte table given as a block (an Array's data or any block); false when
// the block holds fewer bytes.
bool RemapTable(uint16_t handle, std::array<uint8_t, kRemapTableBytes>& table) {
    uint32_t bytes = 0;
    const uint8_t* data = ArrayData(GetDataHandle(handle), &bytes);
    // A longer block is accepted and its first 256 bytes are used; on false the caller's table is
    // unchanged.
    if (data == nullptr || bytes < kRemapTableBytes)
        return false;
    std::memcpy(table.data(), data, kRemapTableBytes);
    return true;
}

enum BitmapFunction {
    kBitmapCreate,
    kBitmapDispose,
    kBitmapDrawLine,
    kBitmapDrawView,
    kBitmapDrawText,
    kBitmapFillRect,
    kBitmapDrawBitmap,
    kBitmapInvertRect,
    kBitmapSetOrigin,
    kBitmapCreateFromView,
    kBitmapRemap,
    kBitmapDuplicate,
    kBitmapGet,
    kBitmapScale,
    kBitmapReadBMP,
};
enum CelLinkFunction { kFirstLink, kNextLink, kLinkX, kLinkY, kLinkCels };
enum TextBitmapFunction { kTextBitmap, kTextBitmapOnView };

} // namespace

void DeleteKernelMagnifier() {
    TheMagnifier().reset();
}

void KAddScreenItem(uint16_t* args) {
    const uint16_t object = KernelArg(args, 1);
    ScriptObject::CheckObject(object);
    // The bit is set before the service is looked for, so the object is marked as a screen item
    // even when no graphics are there to show it.
    SetInfoBit(object, true);
    KernelInterface* k = Service();
    if (k == nullptr || gGraphMgr == nullptr)
        return;
    Plane* plane = nullptr;
    // An object that already has an item gets it refreshed; a second item for the same object is
    // not made.
    if (ScreenItem* item = ItemOfObject(object, &plane)) {
        item->UpdateFromObject(TheScriptObjectModel(), object);
        k->UpdateScreenItem(item);
        return;
    }
    k->AddScreenItem(new (kModule, __LINE__) ScreenItem(TheScriptObjectModel(), object));
}

void KDeleteScreenItem(uint16_t* args) {
    const uint16_t object = KernelArg(args, 1);
    ScriptObject::CheckObject(object);
    SetInfoBit(object, false);
    Plane* plane = nullptr;
    ScreenItem* item = ItemOfObject(object, &plane);
    if (KernelInterface* k = Service(); k != nullptr && item != nullptr)
        k->DeleteScreenItem(item);
}

void KUpdateScreenItem(uint16_t* args) {
    const uint16_t object = KernelArg(args, 1);
    ScriptObject::CheckObject(object);
    // The magnifier is refreshed before the object's own item is looked up, so it is updated even
    // when the object has no item.
    if (Prop(object, kSelMagnified) != 0) {
        if (!TheMagnifier())
            KernelErrorMgr::FatalAt(kModule, kMagnifyLine, "Magnify not registered");
        TheMagnifier()->Update();
    }
    Plane* plane = nullptr;
    ScreenItem* item = ItemOfObject(object, &plane);
    KernelInterface* k = Service();
    if (item == nullptr || k == nullptr)
        return;
    item->UpdateFromObject(TheScriptObjectModel(), object);
    k->UpdateScreenItem(item);
}

void KAddPlane(uint16_t* args) {
    const uint16_t object = KernelArg(args, 1);
    Plane* plane = PlaneOfObject(object);
    KernelInterface* k = Service();
    if (k == nullptr || gGraphMgr == nullptr)
        return;
    if (plane != nullptr) {
        // The plane's own mScale is passed along, and the kernel is told only after the plane has
        // its new values.
        plane->UpdateFromObject(TheScriptObjectModel(), object, plane->mScale);
        k->UpdatePlane(plane);
        return;
    }
    plane = new (kModule, __LINE__) Plane(TheScriptObjectModel(), object);
    // The picture cels are added before the plane itself is given to the kernel. A repeated add
    // for the same object takes the update path above and doesn't come here again.
    k->AddPictureCels(plane);
    k->AddPlane(plane);
}

void KUpdatePlane(uint16_t* args) {
    const uint16_t object = KernelArg(args, 1);
    Plane* plane = PlaneOfObject(object);
    // An update needs a plane that already exists: the pointer is used just below, so the fatal
    // error must not return.
    if (plane == nullptr)
        KernelErrorMgr::FatalNumAt(kModule, kUpdatePlaneLine, kFatalNoSuchLineOrPolygon, object);
    plane->UpdateFromObject(TheScriptObjectModel(), object, plane->mScale);
    if (KernelInterface* k = Service())
        k->UpdatePlane(plane);
}

void KMovePlaneItems(uint16_t* args) {
    const uint16_t object = KernelArg(args, 1);
    Plane* plane = PlaneOfObject(object);
    KernelInterface* k = Service();
    if (plane == nullptr || k == nullptr)
        return;
    const int32_t dx = SignedArg(args, 2), dy = SignedArg(args, 3);
    // The kernel moves its items first, and the script objects are then given the same shift, so
    // that a later KUpdateScreenItem, which reads the object, doesn't put the item back.
    k->MovePlaneItems(plane, dx, dy, ArgOr(args, 4, 0));
    // Objects are gathered first: writing a property allocates nothing, but the plane's
    // list is the graphics manager's.
    std::vector<uint16_t> objects;
    for (int i = 0; i < plane->mItems.Count(); ++i)
        if (ScreenItem* item = plane->mItems[i];
            item != nullptr && item->mId > 0 && item->mId < kScriptItemLimit)
            objects.push_back(static_cast<uint16_t>(item->mId));
    for (uint16_t o : objects) {
        if (!ScriptObject::IsObject(o))
            continue;
        // A shift of -8 takes x from 100 to 92; an axis with no shift is not written.
        if (dx != 0)
            SetProp(o, kSelX, Prop(o, kSelX) + dx);
        if (dy != 0)
            SetProp(o, kSelY, Prop(o, kSelY) + dy);
    }
}

void KSetNowSeen(uint16_t* args) {
    const uint16_t object = KernelArg(args, 1);
    ScriptObject::CheckObject(object);
    Qel_Rect rect{kUnsetWord, kUnsetWord, kUnsetWord, kUnsetWord};
    Plane* plane = nullptr;
    ScreenItem* item = ItemOfObject(object, &plane);
    if (KernelInterface* k = Service())
        SetAcc(k->GetNowSeenRect(plane, item, &rect));
    const int32_t sides[kRectWords] = {rect.left, rect.top, rect.right, rect.bottom};
    // Selectors 20 to 23 follow the order of the sides, so the index gives the selector: i = 2
    // writes right into 22.
    for (uint32_t i = 0; i < kRectWords; ++i)
        SetProp(object, kSelSeenLeft + static_cast<int>(i), sides[i]);
}

namespace {
// Shared body of both conversions; the member pointer picks the direction. Without a plane or a
// service, x and y stay as they are.
void ConvertPoint(uint16_t* args, int32_t (KernelInterface::*convert)(Plane*, Qel_Point*)) {
    const uint16_t object = KernelArg(args, 1);
    ScriptObject::CheckObject(object);
    Plane* plane = PlaneOfObject(KernelArg(args, 2));
    KernelInterface* k = Service();
    if (plane == nullptr || k == nullptr)
        return;
    // The point (0, 0) is converted and the result is used as an offset for both axes. If it comes
    // back as (-10, -20), an object at (50, 60) ends at (40, 40). This holds for conversions that
    // only shift.
    Qel_Point point{0, 0};
    (k->*convert)(plane, &point);
    SetProp(object, kSelX, Prop(object, kSelX) + point.x);
    SetProp(object, kSelY, Prop(object, kSelY) + point.y);
}
} // namespace

void KGlobalToLocal(uint16_t* args) {
    ConvertPoint(args, &KernelInterface::GlobalToLocal);
}

void KLocalToGlobal(uint16_t* args) {
    ConvertPoint(args, &KernelInterface::LocalToGlobal);
}

void KAddMagnify(uint16_t* args) {
    const uint16_t object = KernelArg(args, 1);
    ScriptObject::CheckObject(object);
    // The old magnifier is destroyed before the new one is built, so two are never registered or
    // alive here at once.
    DeleteKernelMagnifier();
    TheMagnifier().reset(new (kModule, __LINE__)
                             Magnifier(TheScriptObjectModel(), object, nullptr));
}

void KDeleteMagnify(uint16_t* args) {
    const uint16_t object = KernelArg(args, 1);
    ScriptObject::CheckObject(object);
    // Taking the pointer out leaves none registered, while the magnifier itself lives until this
    // function returns: its item may still be needed for the deletion below.
    std::unique_ptr<Magnifier> magnifier = std::move(TheMagnifier());
    if (!magnifier)
        return;
    SetInfoBit(object, false);
    // The magnifier's item stands in its lens's plane under the magnifier's identity.
    ScreenItem* item = magnifier->GetScreenItem();
    const uint16_t lens = GetObjectProperty(object, kSelLens, true);
    if (ScriptObject::IsObject(lens) && gGraphMgr != nullptr) {
        ScreenItem* found = nullptr;
        // What counts is the item the graphics manager finds in the lens's plane; when it finds
        // none there is nothing to delete, and the pointer from the magnifier isn't used.
        if (gGraphMgr->FindScreenItem(Prop(lens, kSelPlane), object, &found))
            item = found;
        else
            item = nullptr;
    }
    if (KernelInterface* k = Service(); k != nullptr && item != nullptr)
        k->DeleteScreenItem(item);
}

void KAddPolygon(uint16_t* args) {
    Plane* plane = PlaneOfObject(KernelArg(args, 1));
    const uint16_t polygon = KernelArg(args, 2);
    ScriptObject::CheckObject(polygon);
    KernelInterface* k = Service();
    const std::vector<int32_t> words = PolygonWords(polygon);
    if (plane == nullptr || k == nullptr || words.empty())
        return SetAcc(0);
    // Arguments 5 to 8 count only as a group. With seven arguments, 5 to 7 are ignored and 0, 1,
    // 1, 1 are passed.
    const bool given = KernelArgCount(args) >= kPolygonDefaultArgs;
    SetAcc(k->AddPolygon(plane, words.data(), static_cast<int32_t>(words.size() / 2),
                         ArgOr(args, 3, kPolygonPriority), ArgOr(args, 4, 0),
                         given ? SignedArg(args, 5) : 0, given ? SignedArg(args, 6) : 1,
                         given ? SignedArg(args, 7) : 1, given ? SignedArg(args, 8) : 1));
}

void KUpdatePolygon(uint16_t* args) {
    Plane* plane = PlaneOfObject(KernelArg(args, 1));
    const int32_t id = KernelArg(args, 2);
    const uint16_t polygon = KernelArg(args, 3);
    ScriptObject::CheckObject(polygon);
    ScreenItem* item = nullptr;
    // The polygon must already exist in this plane; item is read for the defaults below, so
    // execution can't go on without it.
    if (plane == nullptr || gGraphMgr == nullptr ||
        !gGraphMgr->FindScreenItem(plane->mId, id, &item))
        KernelErrorMgr::FatalNumAt(kModule, kUpdatePolygonLine, kFatalNoSuchLineOrPolygon, id);
    const std::vector<int32_t> words = PolygonWords(polygon);
    // An omitted priority or line colour keeps the item's present one, while arguments 6 to 9 fall
    // back to 0, 1, 1, 1 and not to current settings. An empty point list changes nothing.
    if (KernelInterface* k = Service(); k != nullptr && !words.empty())
        k->UpdatePolygon(plane, id, words.data(), static_cast<int32_t>(words.size() / 2),
                         ArgOr(args, 4, item->mPriority), ArgOr(args, 5, item->mLineColour),
                         ArgOr(args, 6, 0), ArgOr(args, 7, 1), ArgOr(args, 8, 1),
                         ArgOr(args, 9, 1));
}

void KCelRect(uint16_t* args) {
    const uint16_t object = KernelArg(args, 1);
    ScriptObject::CheckObject(object);
    KernelInterface* k = Service();
    if (k == nullptr)
        return;
    Qel_Rect rect;
    const int32_t view = SignedArg(args, 2), loop = SignedArg(args, 3), cel = SignedArg(args, 4);
    const int32_t x = SignedArg(args, 5), y = SignedArg(args, 6), z = SignedArg(args, 7);
    // Argument 8 brings in the scaled form; with exactly eight, the ninth is taken as 128.
    if (KernelArgCount(args) < 8)
        k->CelRect(view, loop, cel, x, y, z, &rect);
    else
        k->CelRectScaled(view, loop, cel, x, y, z, SignedArg(args, 8), ArgOr(args, 9, 128), &rect);
    SetProp(object, kSelCelRectLeft, rect.left);
    SetProp(object, kSelCelRectRight, rect.right);
    SetProp(object, kSelCelRectTop, rect.top);
    SetProp(object, kSelCelRectBottom, rect.bottom);
}

void KBaseLineSpan(uint16_t* args) {
    KernelInterface* k = Service();
    const uint16_t block = KernelArg(args, 1);
    if (k == nullptr)
        return;
    // The rows asked for are the block's words 4 and 5 (0 when it is shorter).
    uint32_t bytes = 0;
    const uint8_t* data = ArrayData(block, &bytes);
    Qel_Rect rect{0, 0, 0, 0};
    // Reads one word of the rectangle, low byte first. The data of an Array starts behind its
    // header, so the header's bytes are taken off the offset; in another block word(1) lies at 2 *
    // (2 + 1) = 6. A word past the end reads as 0.
    const auto word = [&](uint32_t i) {
        const uint32_t at = 2 * (kSpanFirstWord + i) -
                            (MemHandle(block).IsValid() && MemHandle(block).Type() == MemType::Array
                                 ? Array::kHeaderBytes
                                 : 0);
        return data != nullptr && at + 2 <= bytes
                   ? static_cast<int16_t>(data[at] | (data[at + 1] << 8))
                   : int16_t{0};
    };
    rect.top = word(1);
    rect.bottom = word(3);
    k->BaseLineSpan(&rect, SignedArg(args, 2), SignedArg(args, 3), SignedArg(args, 4),
                    SignedArg(args, 5), SignedArg(args, 6));
    const int32_t values[kRectWords] = {rect.left, rect.top, rect.right, rect.bottom};
    WriteBlockWords(block, kSpanFirstWord, values, kRectWords);
}

void KCelLink(uint16_t* args) {
    const int function = KernelArg(args, 1);
    // Linking is handled first because its arguments 2 and 3 are objects; for the other functions
    // they are numbers that choose a cel.
    if (function == kLinkCels) {
        const uint16_t a = KernelArg(args, 2), b = KernelArg(args, 3);
        ScriptObject::CheckObject(a);
        ScriptObject::CheckObject(b);
        return SetAcc(LinkCels(TheScriptObjectModel(), a, b, ArgOr(args, 4, 0)));
    }
    if (function < kFirstLink || function > kLinkY)
        return;
    CelObjView cel(SignedArg(args, 2), SignedArg(args, 3), SignedArg(args, 4));
    const int32_t type = SignedArg(args, 5);
    switch (function) {
    case kFirstLink:
        return SetAcc(cel.GetFirstLink());
    case kNextLink:
        return SetAcc(cel.GetNextLink(type));
    case kLinkX:
        // The second argument of GetLinkPoint picks the coordinate: 1 for x, 0 for y.
        return SetAcc(cel.GetLinkPoint(type, 1));
    default:
        return SetAcc(cel.GetLinkPoint(type, 0));
    }
}

void KBitmap(uint16_t* args) {
    KernelInterface* k = Service();
    if (k == nullptr)
        return;
    // For kBitmapCreate and kBitmapCreateFromView argument 2 is a plain number; the handle made
    // from it here is not used by them.
    MemHandle bitmap(KernelArg(args, 2));
    const auto a = [&](int n, int32_t fallback = 0) { return ArgOr(args, n, fallback); };
    switch (KernelArg(args, 1)) {
    case kBitmapCreate:
        return SetAcc(
            k->BitmapCreate(a(2), a(3), a(4), a(5), a(6, kNone), a(7, kNone), a(8)).Number());
    case kBitmapDispose:
        return SetAcc(k->BitmapDispose(bitmap));
    case kBitmapDrawLine:
        // The drawing calls return nothing, so the accumulator is not set for them.
        return k->BitmapDrawLine(&bitmap, a(3), a(4), a(5), a(6), a(7), a(8, kNone), a(9, kNone));
    case kBitmapDrawView:
        return k->BitmapDrawView(&bitmap, a(3), a(4), a(5), a(6), a(7), a(8, kNone), a(9, kNone));
    case kBitmapDrawText: {
        const std::string text(ScriptText(KernelArg(args, 3)));
        return k->BitmapDrawText(&bitmap, text.c_str(), a(4), a(5), a(6), a(7), a(8), a(9), a(10),
                                 a(11), a(12), a(13, kNone), a(14));
    }
    case kBitmapFillRect: {
        Qel_Rect rect{a(3), a(4), a(5), a(6)};
        return k->BitmapFillRect(&bitmap, &rect, a(7));
    }
    case kBitmapDrawBitmap: {
        MemHandle source(KernelArg(args, 3));
        return k->BitmapDrawBitmap(&bitmap, &source, a(4), a(5), a(6));
    }
    case kBitmapInvertRect: {
        Qel_Rect rect{a(3), a(4), a(5), a(6)};
        return SetAcc(k->BitmapInvertRect(&bitmap, &rect, a(7), a(8)));
    }
    case kBitmapSetOrigin:
        return k->BitmapSetOrigin(&bitmap, a(3), a(4));
    case kBitmapCreateFromView: {
        std::array<uint8_t, kRemapTableBytes> table{};
        // The table is optional: without argument 8, or with a block under 256 bytes, the bitmap
        // is made with no table.
        const bool remap = KernelArgCount(args) >= 8 && RemapTable(KernelArg(args, 8), table);
        return SetAcc(k->BitmapCreateFromView(a(2), a(3), a(4), a(5, kNone), a(6, kNone), a(7),
                                              remap ? table.data() : nullptr)
                          .Number());
    }
    case kBitmapRemap: {
        std::array<uint8_t, kRemapTableBytes> table{};
        // Here the table is required, and a short one gives 0 with the bitmap unchanged.
        if (!RemapTable(KernelArg(args, 3), table))
            return SetAcc(0);
        return k->BitmapRemap(&bitmap, table.data());
    }
    case kBitmapDuplicate:
        return SetAcc(k->BitmapDuplicate(&bitmap, 0, 0).Number());
    case kBitmapGet:
        // The argument count picks the query: two ask for the width, three for a byte, four or
        // more for a pixel.
        if (KernelArgCount(args) <= 2)
            return SetAcc(k->BitmapGetWidth(&bitmap));
        if (KernelArgCount(args) == 3)
            return SetAcc(k->BitmapGetByte(&bitmap, a(3)));
        return SetAcc(k->BitmapGetPixel(&bitmap, a(3), a(4)));
    case kBitmapScale: {
        // One scale serves both axes when the second is left out: with only argument 3 = 64 the
        // pair is {64, 64}. A 0 in either is fatal.
        const int32_t scales[2] = {a(3), a(4, a(3))};
        if (scales[0] == 0 || scales[1] == 0)
            KernelErrorMgr::FatalAt(kModule, __LINE__, "Instructed to scale to zero");
        return SetAcc(k->BitmapScale(&bitmap, scales).Number());
    }
    case kBitmapReadBMP:
        return SetAcc(k->BitmapReadBMP(bitmap, a(3), a(4), a(5, kNone), a(6), a(7)).Number());
    default:
        return;
    }
}

void KCreateTextBitmap(uint16_t* args) {
    if (gTextMgr == nullptr)
        return;
    const int function = KernelArg(args, 1);
    // The object is argument 4 for kTextBitmap, behind two numbers, and argument 2 otherwise; it
    // is checked even when the function turns out to be unknown.
    const uint16_t object = KernelArg(args, function == kTextBitmap ? 4 : 2);
    ScriptObject::CheckObject(object);
    const Qel_Rect rect{Prop(object, kSelLeft), Prop(object, kSelTop), Prop(object, kSelRight),
                        Prop(object, kSelBottom)};
    const MemHandle text(GetDataHandle(GetObjectProperty(object, kSelText, true)));
    const int32_t fore = Prop(object, kSelFore), back = Prop(object, kSelBack);
    const int32_t skip = Prop(object, kSelSkip), border = Prop(object, kSelBorder);
    const auto font = static_cast<uint16_t>(Prop(object, kSelFont));
    if (function == kTextBitmap)
        return SetAcc(gTextMgr
                          ->CreateTextBitmap(SignedArg(args, 2), SignedArg(args, 3), rect, text,
                                             fore, back, skip, font, Prop(object, kSelAlignment),
                                             border, 0, true)
                          .Number());
    // Mind the order: font and skip change places between this call and the one above, and the
    // alignment is not passed as an argument here.
    if (function == kTextBitmapOnView)
        SetAcc(gTextMgr
                   ->CreateTextBitmapOnView(TheScriptObjectModel(), object, rect, text, fore, back,
                                            font, skip, border, 0)
                   .Number());
}
