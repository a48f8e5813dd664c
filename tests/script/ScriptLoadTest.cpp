// Loading scripts: a chain of classes found through GetClass, the pieces and their
// fix-ups, disposal and its live counts, the reload of code, and damaged resources.
#include "ScriptFixture.h"

#include "ByteOrder.h"
#include "ByteWriter.h"
#include "MemHandle.h"
#include "ScriptRecord.h"
#include "ScriptResource.h"

namespace {

// Builds script resources with ScriptWriter, loads them and checks the blocks that come out. Each
// test writes its scripts as patches and then calls Start, whose list maps class numbers to script
// numbers by position. Loading goes through GetClass, GetDispatchAddress or LoadScript, and the
// results are read back through ScriptRecord, ScriptObject and the raw bytes behind the handles.
// The later tests dispose scripts, put freed code back, and feed in bad class numbers and damaged
// bytes, where the expected outcome is a fatal report or a refused layout.
constexpr uint16_t kDoIt = kKitScriptSelectors;      // a method of the root class
constexpr uint16_t kSpeed = kKitScriptSelectors + 1; // a property of the middle class

// The values are positions in the list given to Start. With {10, 11, 12}, kHero is 2 and so
// belongs to script 12; reordering either side breaks the match.
enum Class : int16_t { kObj, kActor, kHero };

// A script that exports one class with its name.
ScriptWriter ClassScript(const char* name, ScriptObjectImage image) {
    // The text goes in first because the name property needs its index. The class is the first
    // export, so it takes dispatch entry 0 and later exports count from 1.
    ScriptWriter w;
    const int text = w.AddText(name);
    image.TextProperty(KitSelector(kSelName), text);
    w.Export(w.AddObject(std::move(image)));
    return w;
}

// Each call takes the pointer from the handle again, so no test keeps one across a load or a
// disposal.
const uint8_t* Bytes(uint16_t handle) {
    return static_cast<const uint8_t*>(MemHandle(handle).Pointer());
}

class ScriptLoad : public ScriptTest {
protected:
    // Obj (script 10) <- Actor (script 11) <- Hero (script 12, with an instance).
    void WriteChain() {
        // Obj gives kSpeed a method slot of 0xFFFF, which means no code, while Actor below it
        // holds the same selector as a property. A lookup must not take the bare slot for an
        // answer.
        WriteScript(
            10,
            ClassScript("Obj",
                        ScriptObjectImage::Class(kObj).Property(Kit(3), 1).Method(kDoIt, 0).Method(
                            kSpeed, 0xFFFF))
                .Code(std::string(8, '\x30')));
        WriteScript(
            11,
            ClassScript(
                "Actor",
                ScriptObjectImage::Class(kActor, kObj).Property(Kit(4), 2).Property(kSpeed, 9)));
        // The class has x = 5 and the name "Hero", the instance x = 7 and the name "hero", so a
        // value read from the wrong one of the two shows up.
        ScriptWriter hero =
            ClassScript("Hero", ScriptObjectImage::Class(kHero, kActor).Property(Kit(3), 5));
        const int name = hero.AddText("hero");
        hero.Export(
            hero.AddObject(ScriptObjectImage::Instance(kHero).Property(Kit(3), 7).TextProperty(
                Kit(kSelName), name)));
        WriteScript(12, hero);
    }
};

} // namespace

TEST_F(ScriptLoad, AChainOfScriptsLoadsThroughGetClass) {
    WriteChain();
    Start({10, 11, 12});
    // This is the only class asked for. Scripts 10 and 11 are loaded because Hero's super is Actor
    // and Actor's is Obj.
    const uint16_t hero = GetClass(kHero);
    ASSERT_TRUE(ScriptObject::IsObject(hero));
    for (uint16_t script : {10, 11, 12})
        EXPECT_NE(0, FindScript(script)) << script;
    const uint16_t actor = ClassTable::ClassObject(kActor);
    const uint16_t obj = ClassTable::ClassObject(kObj);
    // In the resource a super is a class number; after loading the word holds the handle of the
    // class object, and 0 for the root.
    EXPECT_EQ(actor, ScriptObject::Of(hero).Super());
    EXPECT_EQ(obj, ScriptObject::Of(actor).Super());
    EXPECT_EQ(0, ScriptObject::Of(obj).Super());
    EXPECT_EQ(hero, ScriptObject::Of(hero).Self());
    EXPECT_EQ(FindScript(12), ScriptObject::Of(hero).Script());
    EXPECT_EQ("Hero", GetClassName(ScriptObject::Of(hero)));

    // The instance exported by script 12 is its second dispatch entry.
    const uint16_t instance = GetDispatchAddress(12, 1);
    ASSERT_TRUE(ScriptObject::IsObject(instance));
    const ScriptObject o = ScriptObject::Of(instance);
    EXPECT_EQ(hero, o.Super());
    EXPECT_EQ(7, o.GetProperty(3, true)) << "x, its own value";
    EXPECT_EQ("hero", GetClassName(o));
    EXPECT_EQ(1, o.RespondsTo(kDoIt)) << "a method of the root class";
    EXPECT_EQ(1, o.RespondsTo(Kit(4))) << "a property of a class above";
    EXPECT_EQ(1, o.RespondsTo(kSpeed)) << "a property above a class that lacks the method";
    EXPECT_EQ(0, o.RespondsTo(kKitScriptSelectors + 40));
    // The class and its instance both count as live, so a script with no clones starts at the
    // number of its own objects.
    EXPECT_EQ(2, ScriptRecord(FindScript(12)).LiveCount());
    // Script 12 exports two entries, 0 and 1, so 2 is the first index past the table.
    EXPECT_FATAL(GetDispatchAddress(12, 2), 255, NumberedReport(kFatalNoSuchDispatchEntry));
}

TEST_F(ScriptLoad, PiecesSizesAndFixups) {
    ScriptWriter w;
    const int text = w.AddText("greeting");
    const int object = w.AddObject(ScriptObjectImage::Instance().TextProperty(Kit(3), text));
    // One entry is an object reference that becomes a handle; the other two are plain numbers, and
    // 0x1234 must come through loading as it is.
    w.Export(object).ExportValue(0x1234).ExportValue(0x0006);
    // Local 0 is a plain value, local 1 becomes the object's handle, and local 2, at byte 4, gets
    // the raw fix-up below.
    w.Locals({5, 0, 0}).LocalRef(1, {ScriptRef::Kind::kObject, object});
    w.Code(std::string("\x01\x02\x00\x00\x05\x06", 6)).CodeRef(2, {ScriptRef::Kind::kText, text});
    // A target that is the start of no piece keeps its low 16 bits.
    const ScriptWriter::Layout at = w.Offsets();
    // For example, if the code began at 0x40, the target would be 0x12385 and the local would end
    // up as 0x2385.
    w.RawFixup(at.locals + 4, 0x12345 + at.code);
    WriteScript(20, w);
    Start({});
    const ScriptRecord r(LoadScript(20));

    const MemHandle dispatch(r.Dispatch());
    EXPECT_EQ(MemType::Dispatch_Table, dispatch.Type());
    // Three exports give 2 * 3 + 2 = 8 bytes.
    EXPECT_EQ(8u, dispatch.Size()) << "2n + 2 = 8 bytes, on the step of 4";
    const uint16_t objectHandle = LoadU16(Bytes(r.Dispatch()) + 2);
    EXPECT_TRUE(ScriptObject::IsObject(objectHandle));
    EXPECT_EQ(0x1234, LoadU16(Bytes(r.Dispatch()) + 4));

    const MemHandle locals(r.Locals());
    EXPECT_EQ(MemType::Variables, locals.Type());
    EXPECT_EQ(5, LoadU16(Bytes(r.Locals())));
    // The local and the dispatch entry refer to the same object, so both must hold the same
    // handle.
    EXPECT_EQ(objectHandle, LoadU16(Bytes(r.Locals()) + 2));
    EXPECT_EQ((0x12345 + at.code) & 0xFFFF, LoadU16(Bytes(r.Locals()) + 4));

    const uint16_t textHandle = ScriptObject::Of(objectHandle).GetProperty(3, true);
    EXPECT_EQ(MemType::Text, MemHandle(textHandle).Type());
    EXPECT_STREQ("greeting", reinterpret_cast<const char*>(Bytes(textHandle)));

    EXPECT_EQ(MemType::Code, MemHandle(r.Code()).Type());
    EXPECT_EQ(textHandle, LoadU16(Bytes(r.Code()) + 2)) << "a code word names the text";
    EXPECT_EQ(at.code, r.CodeOffset());
    // The fix-ups of the dispatch table, the object and the locals are used up by the load. The
    // code's must stay, because ReloadScriptCode applies them to freshly read code.
    ASSERT_EQ(1u, r.FixupCount()) << "only the code's fix-up is kept";
    // The kept location counts from the start of the code, not of the resource, hence the 2 given
    // to CodeRef.
    EXPECT_EQ(2u, LoadU32(Bytes(r.Fixups())));
    // One object and one text make two entries, but only the object counts as live.
    EXPECT_EQ(2u, r.EntryCount());
    EXPECT_EQ(1u, r.LiveCount());
}

TEST_F(ScriptLoad, AScriptWithoutLocalsHasNoVariablesBlock) {
    ScriptWriter w;
    w.AddObject(ScriptObjectImage::Instance());
    WriteScript(21, w);
    Start({});
    // Counted after Start, so that only blocks made by the load can change the number.
    const int variables = Memory().CountOfType(MemType::Variables);
    const ScriptRecord r(LoadScript(21));
    EXPECT_EQ(0, r.Locals());
    EXPECT_EQ(variables, Memory().CountOfType(MemType::Variables));
    EXPECT_EQ(0u, r.FixupCount());
}

// A location at the very end of a piece belongs to the next piece.
TEST_F(ScriptLoad, ALocationAtTheEndOfAPieceBelongsToTheNext) {
    ScriptWriter w;
    w.Locals({1, 2}); // 4 bytes: the next piece starts right behind them
    w.AddObject(ScriptObjectImage::Instance());
    const ScriptWriter::Layout at = w.Offsets();
    // The fix-up below tests the border only if the object follows the locals with no gap, so the
    // layout is checked first.
    ASSERT_EQ(at.locals + 4, at.objects[0]);
    w.RawFixup(at.objects[0] + 12, at.dispatch); // header word 6 of the object
    WriteScript(22, w);
    Start({});
    const ScriptRecord r(LoadScript(22));
    // The object is not exported, so its handle comes from the entry table, 2 bytes into the first
    // entry.
    const uint16_t objectHandle = LoadU16(Bytes(r.Entries()) + 2);
    EXPECT_EQ(r.Dispatch(), ScriptObject::Of(objectHandle).Word(12));
    EXPECT_EQ(2, LoadU16(Bytes(r.Locals()) + 2)) << "the locals are untouched";
}

TEST_F(ScriptLoad, DisposingKeepsTheLiveCountsAndClearsTheClasses) {
    WriteChain();
    Start({10, 11, 12});
    const uint16_t hero = GetClass(kHero);
    const uint16_t record = FindScript(12);
    const uint16_t clone = CloneObject(hero);
    EXPECT_EQ(3u, ScriptRecord(record).LiveCount());
    const ScriptObject c = ScriptObject::Of(clone);
    EXPECT_EQ(hero, c.Super()) << "a clone of a class is an instance of it";
    EXPECT_FALSE(c.IsClass());
    EXPECT_NE(0, c.Info() & kInfoClone);
    const uint16_t sibling = CloneObject(clone);
    EXPECT_EQ(hero, ScriptObject::Of(sibling).Super()) << "a clone of an instance is a sibling";
    EXPECT_EQ(4u, ScriptRecord(record).LiveCount());

    // Taken while the class, the instance and both clones exist; the check after the disposal
    // counts down from here.
    const int objects = Memory().CountOfType(MemType::Object);
    // The live count is 4 but the script has only two objects of its own. The refusal has to come
    // before anything is freed, or the clones would be left with a super that is gone.
    EXPECT_FATAL(DisposeScriptRecord(record, true), 255, NumberedReport(kFatalScriptHasClones));
    EXPECT_EQ(objects, Memory().CountOfType(MemType::Object)) << "nothing freed";
    EXPECT_EQ(record, FindScript(12));

    DisposeObject(clone);
    DisposeObject(sibling);
    EXPECT_EQ(2u, ScriptRecord(record).LiveCount());
    // The same call succeeds once the count is back to 2.
    DisposeScriptRecord(record, true);
    EXPECT_EQ(0, FindScript(12));
    EXPECT_EQ(0, ClassTable::ClassObject(kHero));
    // The four are the two clones, the Hero class and its instance.
    EXPECT_EQ(objects - 4, Memory().CountOfType(MemType::Object));
    EXPECT_EQ(2, Memory().CountOfType(MemType::Script_Entry)) << "scripts 10 and 11 stay";

    // The next GetClass loads the script again.
    const uint16_t again = GetClass(kHero);
    EXPECT_TRUE(ScriptObject::IsObject(again));
    EXPECT_NE(0, FindScript(12));
}

TEST_F(ScriptLoad, ClassNumbersOutsideTheTableAndUndefinedClassesAreFatal) {
    // Script 30 defines class 0 but claims class 1 as its super, which it does not
    // define; script 31 holds a class number -2.
    ScriptWriter w;
    w.AddObject(ScriptObjectImage::Class(0, 1));
    WriteScript(30, w);
    ScriptWriter minusTwo;
    minusTwo.AddObject(ScriptObjectImage::Class(-2));
    WriteScript(31, minusTwo);
    ScriptWriter superMinusTwo;
    superMinusTwo.AddObject(ScriptObjectImage::Instance(-2));
    WriteScript(32, superMinusTwo);
    // Both entries name script 30, so the table has classes 0 and 1, and 2 is the first number
    // outside it. Asking for class 1 finds the script but no such class in it.
    Start({30, 30});
    EXPECT_FATAL(GetClass(2), 255, NumberedReport(kFatalNoSuchClass));
    EXPECT_FATAL(GetClass(0xFFFE), 255, NumberedReport(kFatalNoSuchClass));
    EXPECT_FATAL(GetClass(1), 255, NumberedReport(kFatalClassNotDefined));
    // Scripts 31 and 32 are not in the class table and are loaded by number. In 31 the bad number
    // is the object's own class, in 32 it is the super.
    EXPECT_FATAL(LoadScript(31), 255, NumberedReport(kFatalNoSuchClass));
    EXPECT_FATAL(LoadScript(32), 255, NumberedReport(kFatalNoSuchClass));
}

TEST_F(ScriptLoad, TheCodeIsReadAgainAfterARestore) {
    ScriptWriter w;
    const int text = w.AddText("t");
    w.Code(std::string(8, '\0')).CodeRef(4, {ScriptRef::Kind::kText, text});
    WriteScript(40, w);
    Start({});
    const uint16_t record = LoadScript(40);
    ScriptRecord r(record);
    const uint16_t textHandle = LoadU16(Bytes(r.Code()) + 4);
    // A saved game whose kept fix-up lies past the code is refused for that fix-up.
    uint8_t* kept = static_cast<uint8_t*>(MemHandle(r.Fixups()).Realloc(12));
    // This location plus the 2 bytes of a word wraps to 0 in 32 bits, so a bounds check that adds
    // before comparing would let it through.
    StoreU32(kept + 6, 0xFFFFFFFE);
    StoreU16(kept + 10, 0x7777);
    r.SetU32(RecordLayout::kFixupCount, 2);
    const uint16_t oldCode = r.Code();
    // Freeing the block leaves the record as a restore would, with its fix-ups kept but no code.
    Memory().Free(oldCode);
    ReloadScriptCode(record);
    ASSERT_TRUE(MemHandle(r.Code()).IsValid());
    EXPECT_EQ(MemType::Code, MemHandle(r.Code()).Type());
    EXPECT_EQ(textHandle, LoadU16(Bytes(r.Code()) + 4));
    EXPECT_EQ(0, Memory().CountOfType(MemType::Script_Res)) << "the resource is let go";
}

// Each damaged resource is refused with a report naming the script and the fault.
TEST_F(ScriptLoad, DamagedResourcesAreRefused) {
    ScriptWriter good;
    const int text = good.AddText("abc");
    good.AddObject(ScriptObjectImage::Instance().TextProperty(Kit(3), text));
    good.Locals({1, 2, 3});
    good.Code("\x01\x02\x03\x04");
    const std::string bytes = good.Bytes();
    const ScriptWriter::Layout at = good.Offsets();
    ScriptLayout layout;
    std::string problem;
    // The undamaged bytes must pass first; then each failure below can come only from the one
    // field its case changes.
    ASSERT_TRUE(ReadScriptLayout({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()},
                                 &layout, &problem))
        << problem;

    // Returns a copy of the good bytes with one field overwritten, low byte first: patched(8,
    // 0x10000, 4) writes 00 00 01 00 at offset 8.
    auto patched = [&](size_t offset, uint32_t value, int width) {
        std::string b = bytes;
        for (int k = 0; k < width; ++k)
            b[offset + k] = static_cast<char>(value >> (8 * k));
        return b;
    };
    // Each case damages one thing. The fix-up at code + 3 needs bytes 3 and 4 of a code piece that
    // has only 0 to 3, and the 21-byte cut ends inside the 2-byte count at offset 20.
    const struct {
        const char* what;
        std::string bytes;
        const char* problem;
    } cases[] = {
        {"short", bytes.substr(0, 21), "shorter than its header"},
        {"fix-up table past the end", patched(8, 0x10000, 4), "past the end"},
        {"code after its end", patched(0, at.codeEnd + 4, 4), "out of order"},
        {"too many fix-ups", patched(18, 40, 2), "do not fit the fix-up table"},
        {"dispatch table too long", patched(20, 0x7000, 2), "dispatch table"},
        {"locals too many", patched(12, 0x7000, 2), "locals"},
        {"object too small", patched(at.objects[0] + 2, 100, 2), "smaller"},
        {"object too large", patched(at.objects[0] + 2, 0xF000, 2), "an object"},
        {"code elsewhere", patched(0, at.code - 4, 4), "code offset"},
        {"text without end", patched(at.texts[0] + 3, 'x', 1), "terminator"},
        {"fix-up in the header", patched(at.fixups, 6, 4), "no piece"},
        {"fix-up across a piece end", patched(at.fixups, at.code + 3, 4), "no piece"},
        {"fix-up past the end", patched(at.fixups, 0xFFFFFFFF, 4), "no piece"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(ReadScriptLayout(
            {reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size()}, &layout, &problem));
        EXPECT_NE(std::string::npos, problem.find(c.problem)) << problem;
    }
    // Index 6 is the "object too small" case, and the message expected below is its own. A case
    // inserted before it shifts the index.
    WriteScriptBytes(50, cases[6].bytes);
    Start({});
    EXPECT_FATAL(LoadScript(50), 255, "Script 50 is damaged: an object is smaller");
}
