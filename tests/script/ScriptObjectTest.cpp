// The object model: property addressing and its bounds, the changed bit, RespondsTo on
// the super chain (circles included), clones, names and FindClass.
#include "ScriptFixture.h"

#include "ByteOrder.h"
#include "MemHandle.h"
#include "ScriptObjectAccess.h"

#include <cstring>

namespace {

constexpr uint16_t kOwn = kKitScriptSelectors;        // a property, tracked block
constexpr uint16_t kLoose = 32 * 9 + 5;               // a property, untracked block
constexpr uint16_t kMethod = kKitScriptSelectors + 1; // implemented in the class
constexpr uint16_t kAbsent = kKitScriptSelectors + 2; // 0xFFFF everywhere

class ObjectModel : public ScriptTest {
protected:
    void SetUp() override { Start({}); }

    // An object block made from an image (no script record).
    uint16_t Make(const ScriptObjectImage& image) {
        const std::string bytes = image.Bytes();
        const uint16_t h =
            Memory().Alloc(MemType::Object | kMemMovable, static_cast<uint32_t>(bytes.size()));
        std::memcpy(MemHandle(h).Pointer(), bytes.data(), bytes.size());
        ScriptObject::Of(h).SetWord(ObjectLayout::kSelf, h);
        return h;
    }
    // A class and an instance of it, linked by handle.
    void MakePair() {
        mClass = Make(ScriptObjectImage::Class(0)
                          .Tracked()
                          .Property(kOwn, 11)
                          .Method(kMethod, 40)
                          .Method(kAbsent, 0xFFFF));
        mInstance = Make(ScriptObjectImage::Instance().Property(kLoose, 3).Method(kAbsent, 0xFFFF));
        ScriptObject::Of(mInstance).SetWord(ObjectLayout::kSuper, mClass);
    }
    uint16_t mClass = 0;
    uint16_t mInstance = 0;
};

} // namespace

TEST_F(ObjectModel, PropertiesReadAndWriteTheirBlocks) {
    MakePair();
    ScriptObject c = ScriptObject::Of(mClass);
    EXPECT_EQ(11, c.GetProperty(kOwn));
    EXPECT_EQ(0, c.GetProperty(kKitScriptSelectors + 64)) << "an absent selector reads block 0";
    EXPECT_EQ(40, c.GetProperty(kMethod)) << "a method slot reads its code offset";
    EXPECT_FALSE(c.HoldsProperty(kMethod));
    EXPECT_TRUE(c.HoldsProperty(kOwn));

    // A tracked block marks the object changed even when the value stays.
    EXPECT_EQ(0, c.Info() & kInfoChanged);
    c.SetProperty(kOwn, 11);
    EXPECT_NE(0, c.Info() & kInfoChanged);
    ScriptObject i = ScriptObject::Of(mInstance);
    i.SetProperty(kLoose, 4);
    EXPECT_EQ(4, i.GetProperty(kLoose));
    EXPECT_EQ(0, i.Info() & kInfoChanged) << "an untracked block leaves the bit";

    // Through the selector table: kernel index 34 is the kit's selector for it.
    const uint16_t named = Make(ScriptObjectImage::Instance().Property(Kit(kSelName), 77));
    EXPECT_EQ(77, GetObjectProperty(named, kSelName, true));
    EXPECT_EQ(0, GetObjectProperty(named, SelectorTable::kEntries, true))
        << "an index outside the table is absent";
    EXPECT_FATAL(GetObjectProperty(Memory().Alloc(MemType::Text | kMemMovable, 4), 3, false), 255,
                 NumberedReport(kFatalNotAnObject));
}

// Refused accesses: outside input may name any selector or hold any index byte.
TEST_F(ObjectModel, AccessesOutsideTheObjectAreRefused) {
    const uint16_t h = Make(ScriptObjectImage::Instance().Property(kOwn, 5));
    ScriptObject o = ScriptObject::Of(h);
    for (int selector : {-1, ObjectLayout::kSelectorLimit, 0xFFFF}) {
        SCOPED_TRACE(selector);
        EXPECT_EQ(0, o.GetProperty(selector));
        EXPECT_EQ(nullptr, o.PropertyAddress(selector));
        EXPECT_EQ(0, o.RespondsTo(selector));
        o.SetProperty(selector, 9); // nothing happens
    }
    // An index byte that names a block past the object's size.
    uint8_t* data = static_cast<uint8_t*>(MemHandle(h).Pointer());
    data[ObjectLayout::kIndex + (kAbsent >> 5) + 1] = 200;
    const int past = (kAbsent & ~31) + 32;
    EXPECT_EQ(0, o.GetProperty(past));
    EXPECT_EQ(nullptr, o.PropertyAddress(past));
    o.SetProperty(past, 1);
    // A size word above the block counts only the block.
    StoreU16(data + ObjectLayout::kSize, 0xFFF0);
    const ScriptObject big = ScriptObject::Of(h);
    EXPECT_EQ(MemHandle(h).Size(), big.Bytes());
    EXPECT_EQ(5, big.GetProperty(kOwn));
}

TEST_F(ObjectModel, RespondsToWalksTheSuperChain) {
    MakePair();
    const ScriptObject i = ScriptObject::Of(mInstance);
    EXPECT_EQ(1, i.RespondsTo(kLoose)) << "its own property";
    EXPECT_EQ(1, i.RespondsTo(kOwn)) << "the class's property";
    EXPECT_EQ(1, i.RespondsTo(kMethod)) << "the class's method";
    EXPECT_EQ(0, i.RespondsTo(kAbsent)) << "0xFFFF in every object of the chain";
    EXPECT_EQ(0, i.RespondsTo(kKitScriptSelectors + 100));

    // A class that is its own super, and a circle of two, end with 0.
    ScriptObject::Of(mClass).SetWord(ObjectLayout::kSuper, mClass);
    EXPECT_EQ(0, i.RespondsTo(kAbsent));
    EXPECT_EQ(1, i.RespondsTo(kMethod));
    ScriptObject::Of(mClass).SetWord(ObjectLayout::kSuper, mInstance);
    EXPECT_EQ(0, i.RespondsTo(kAbsent));
    // A super that is no object ends the chain.
    ScriptObject::Of(mClass).SetWord(ObjectLayout::kSuper, 0x7FFF);
    EXPECT_EQ(0, i.RespondsTo(kAbsent));
}

TEST_F(ObjectModel, ClonesAndDisposes) {
    MakePair();
    const uint16_t clone = CloneObject(mClass);
    const ScriptObject c = ScriptObject::Of(clone);
    EXPECT_EQ(clone, c.Self());
    EXPECT_EQ(mClass, c.Super());
    EXPECT_FALSE(c.IsClass());
    EXPECT_NE(0, c.Info() & kInfoClone);
    EXPECT_EQ(11, c.GetProperty(kOwn));
    const uint16_t sibling = CloneObject(mInstance);
    EXPECT_EQ(mClass, ScriptObject::Of(sibling).Super());
    EXPECT_EQ(3, ScriptObject::Of(sibling).GetProperty(kLoose));
    EXPECT_FATAL(CloneObject(0), 255, NumberedReport(kFatalNotAnObject));
    DisposeObject(clone);
    EXPECT_FALSE(MemHandle(clone).IsValid());
    DisposeObject(0); // nothing
}

TEST_F(ObjectModel, NamesAndFindClass) {
    EXPECT_EQ(0, FindClass("Ego")) << "an empty class-table list";
    const uint16_t name = MemHandle().SetText("Ego").Number();
    const uint16_t ego = Make(ScriptObjectImage::Class(0).Property(Kit(kSelName), name));
    const uint16_t other = Make(ScriptObjectImage::Class(1).Property(Kit(kSelName), name));
    const uint16_t noName = Make(ScriptObjectImage::Class(2));
    EXPECT_EQ("Ego", GetClassName(ScriptObject::Of(ego)));
    EXPECT_EQ("", GetClassName(ScriptObject::Of(noName)));
    // A name handle that is no block, and a text without its terminator.
    ScriptObject::Of(noName).SetProperty(kSelName, 0x7FF0, true);
    EXPECT_EQ("", GetClassName(ScriptObject::Of(noName)));
    const uint16_t unended = Memory().Alloc(MemType::Text | kMemMovable, 3);
    std::memcpy(MemHandle(unended).Pointer(), "Abc", 3);
    ScriptObject::Of(noName).SetProperty(kSelName, unended, true);
    EXPECT_EQ("Abc", GetClassName(ScriptObject::Of(noName)));

    // Nodes carry class handles as keys; the walk starts at the last node.
    HandleList& list = ClassTable::List();
    uint16_t nodes[3];
    for (uint16_t& n : nodes)
        n = Memory().Alloc(MemType::Kernel_List_Node | kMemMovable, 10);
    list.AddToEnd(nodes[0], ego);
    list.AddToEnd(nodes[1], 0x7FF0); // no object: compares as the empty name
    list.AddToEnd(nodes[2], other);
    EXPECT_EQ(other, FindClass("Ego"));
    EXPECT_EQ(0x7FF0, FindClass("")) << "a key that is no object has the empty name";
    EXPECT_EQ(0, FindClass("ego")) << "case counts";
    EXPECT_EQ(0, FindClass("Eg"));
}

TEST_F(ObjectModel, DataHandlesOfStrings) {
    const uint16_t text = MemHandle().SetText("words").Number();
    const uint16_t string = Make(ScriptObjectImage::Instance().Property(Kit(kSelData), text));
    EXPECT_EQ(text, GetDataHandle(string));
    EXPECT_EQ(text, GetDataHandle(text));
    EXPECT_EQ(0, GetDataHandle(0));
}
