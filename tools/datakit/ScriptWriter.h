// A small assembler of script resources (resource type 2): objects and classes with their
// properties and methods, locals, a dispatch table, code and texts, laid out as the
// loader reads them, with the fix-ups that turn the references between pieces into
// memory handles when the script loads.
//
//     ScriptWriter w;
//     const int name = w.AddText("Actor");
//     const int actor = w.AddObject(ScriptObjectImage::Class(1, 0)
//                                       .Property(40, 7)
//                                       .TextProperty(kNameSelector, name));
//     w.Export(actor);
//     std::string resource = w.Bytes();
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A piece of a script that a word refers to.
struct ScriptRef {
    enum class Kind { kText, kObject, kDispatch, kLocals, kCode };
    Kind kind;
    int index = 0; // of the text or object
};

// One object or class as it lies in a script resource.
class ScriptObjectImage {
public:
    // A class of the class table; superClass -1 for none.
    static ScriptObjectImage Class(int16_t number, int16_t superClass = -1);
    // An instance of a class (-1: of none).
    static ScriptObjectImage Instance(int16_t ofClass = -1);

    ScriptObjectImage& Property(uint16_t selector, uint16_t value);
    // A property whose value the loader turns into the handle of the piece.
    ScriptObjectImage& RefProperty(uint16_t selector, ScriptRef ref);
    ScriptObjectImage& TextProperty(uint16_t selector, int text) {
        return RefProperty(selector, {ScriptRef::Kind::kText, text});
    }
    // A method implemented here: the offset of its code.
    ScriptObjectImage& Method(uint16_t selector, uint16_t codeOffset);
    // Stores into the properties set the changed bit of the object.
    ScriptObjectImage& Tracked(bool on = true);
    ScriptObjectImage& InfoBits(uint16_t bits);
    // Extra zero blocks behind the ones in use (a larger object).
    ScriptObjectImage& ExtraBlocks(int count);

    std::string Bytes() const;
    // The offset of a selector's value word in Bytes().
    uint32_t ValueOffset(uint16_t selector) const;
    const std::map<uint16_t, ScriptRef>& Refs() const { return mRefs; }

private:
    // The block of each selector group, in the order of first use (block 0 stays empty).
    int BlockOf(uint16_t selector) const;

    int16_t mClass = -1;
    int16_t mSuper = -1;
    uint16_t mInfo = 0;
    bool mTracked = false;
    int mExtraBlocks = 0;
    std::vector<int> mGroups; // selector groups by block - 1
    std::map<uint16_t, uint16_t> mProperties;
    std::map<uint16_t, uint16_t> mMethods;
    std::map<uint16_t, ScriptRef> mRefs;
};

class ScriptWriter {
public:
    ScriptWriter& Locals(std::vector<uint16_t> values);
    // A local whose value the loader turns into a handle.
    ScriptWriter& LocalRef(int local, ScriptRef ref);
    int AddObject(ScriptObjectImage object);
    int AddText(std::string text);
    ScriptWriter& Code(std::string bytes);
    // A code word that refers to a piece (kept for the reload of the code).
    ScriptWriter& CodeRef(uint32_t codeOffset, ScriptRef ref);
    // Dispatch entries: an exported object, or a procedure's code offset.
    ScriptWriter& Export(int object);
    ScriptWriter& ExportValue(uint16_t value);
    // A fix-up of raw resource offsets (for damaged scripts).
    ScriptWriter& RawFixup(uint32_t location, uint32_t target);

    std::string Bytes() const;

    // Where the pieces lie in Bytes().
    struct Layout {
        uint32_t dispatch = 0, locals = 0, code = 0, codeEnd = 0, fixups = 0;
        std::vector<uint32_t> objects, texts;
    };
    Layout Offsets() const;

private:
    uint32_t Target(const Layout& at, ScriptRef ref) const;

    std::vector<uint16_t> mLocals;
    std::map<int, ScriptRef> mLocalRefs;
    std::vector<ScriptObjectImage> mObjects;
    std::vector<std::string> mTexts;
    std::string mCode;
    std::map<uint32_t, ScriptRef> mCodeRefs;
    struct DispatchEntry {
        bool object;
        int value;
    };
    std::vector<DispatchEntry> mExports;
    std::vector<std::pair<uint32_t, uint32_t>> mRawFixups;
};
