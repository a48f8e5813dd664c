// Writes the seed corpus of every fuzz target: valid files of each form our writers
// make, framed as the target reads its input (FuzzInputs.h), into <folder>/<target>/.
// Usage: fuzz_seeds FOLDER TARGET...   (fails for a target without seeds)
#include "AudioFiles.h"
#include "AviWriter.h"
#include "BmpWriter.h"
#include "BytecodeAssembler.h"
#include "DemoLevels.h"
#include "EngineDataWriter.h"
#include "FontWriter.h"
#include "FuzzInputs.h"
#include "LzsStream.h"
#include "MemoryMgr.h"
#include "MessageWriter.h"
#include "PaletteWriter.h"
#include "PictureWriter.h"
#include "ResTypeId.h"
#include "ResourceFiles.h"
#include "RobotWriter.h"
#include "SaveGameFiles.h"
#include "ScriptWriter.h"
#include "SelectorTable.h"
#include "SmfWriter.h"
#include "ViewWriter.h"
#include "VmdWriter.h"
#include "VocabWriter.h"
#include "WadWriter.h"
#include "WorldTableWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Seeds = std::vector<std::string>;

// Makes pixels that packers and skip-colour handling both have to work on. The multiplier 7 shares
// no factor with 11, so 3 in any 11 consecutive pixels become 255; the rest change value once per
// group of three. With seed 1 the first five are 255, 1, 1, 255, 32.
std::vector<uint8_t> Pattern(int n, int seed) {
    std::vector<uint8_t> p;
    for (int i = 0; i < n; ++i)
        p.push_back(
            static_cast<uint8_t>((i * 7 + seed) % 11 < 3 ? 255 : (i / 3 * 31 + seed) % 256));
    return p;
}

// Fills colours 10 to 49. With i at most 39 the components reach 195 and 117 and fall no lower
// than 216 in the middle one, so the casts to a byte lose nothing.
std::string SomePalette(bool threeByte) {
    PaletteImage image;
    image.first = 10;
    for (int i = 0; i < 40; ++i)
        image.colors.push_back({uint8_t(i * 5), uint8_t(255 - i), uint8_t(i * 3), 1});
    image.threeByteForm = threeByte;
    image.stamp = 7;
    return WritePaletteResource(image);
}

// Pattern's count is width times height for each cel: 9 x 7 = 63, 23 x 6 = 138, 40 x 3 = 120.
// Change a cel's size and its count together.
Seeds ViewSeeds() {
    ViewWriter view;
    ViewCel a, b, c;
    a.image = MakeCelImage(9, 7, Pattern(63, 1));
    a.links = {{1, 2, 3, 4}, {5, 6, 7, -8}};
    b.image = MakeCelImage(23, 6, Pattern(138, 2), 255, true);
    c.image = MakeCelImage(40, 3, Pattern(120, 3), 0, true);
    c.xDisplacement = 4;
    view.AddLoop({a, b});
    view.AddLoop({c});
    // The third loop has no cels of its own and refers back to loop 0, so loop 0 has to be in the
    // view already.
    view.AddMirroredLoop(0);
    view.palette = SomePalette(false);
    ViewWriter old;
    old.version = 131;
    old.AddLoop({a});
    // The last seed is a view with nothing added to it, to start the fuzzer at the empty form.
    return {view.Build(), old.Build(), ViewWriter().Build()};
}

Seeds PictureSeeds() {
    PictureWriter picture;
    PictureCel a, b;
    a.image = MakeCelImage(17, 5, Pattern(85, 4));
    a.priority = 3;
    b.image = MakeCelImage(31, 8, Pattern(248, 5), 255, true);
    b.placementX = 20;
    b.placementY = 10;
    picture.AddCel(a);
    picture.AddCel(b);
    picture.palette = SomePalette(true);
    PictureWriter coded;
    // The second picture differs from the first in its script size fields, 0 and 1, and carries
    // one cel and no palette of its own.
    coded.scriptHeight = 0;
    coded.scriptWidth = 1;
    coded.AddCel(a);
    return {picture.Build(), coded.Build()};
}

Seeds FontSeeds() {
    FontSpec spec;
    // The upper bound is exclusive, as the loop below shows: glyphs run from 32 to 127. The two
    // size arguments stay within 1 to 9 and 3 to 9, so neither passes the line height of 9.
    spec.lowChar = 32;
    spec.highChar = 128;
    spec.lineHeight = 9;
    for (int c = 32; c < 128; ++c)
        spec.glyphs[c] =
            SolidGlyph(static_cast<uint8_t>(1 + c % 9), static_cast<uint8_t>(3 + c % 7));
    // Replaces the solid glyph the loop gave 'A', so it must follow the loop. Its rows are uneven,
    // which gives the reader a mixed bit pattern.
    spec.glyphs['A'] = {5, {"..#..", ".#.#.", "#####", "#...#"}};
    return {WriteFont(spec), DemoFontResource()};
}

Seeds BmpSeeds() {
    Seeds seeds;
    for (uint16_t bits : {1, 4, 8}) {
        BmpSpec spec;
        spec.width = 13;
        spec.height = 5;
        spec.bitCount = bits;
        // Colours stop at 16 even for 8 bits, so the three files carry 2, 16 and 16. The cap also
        // keeps i * 16 at 240 or less.
        for (int i = 0; i < (1 << bits) && i < 16; ++i)
            spec.colors.push_back({uint8_t(i * 16), uint8_t(i), uint8_t(255 - i)});
        const uint32_t row = BmpRowBytes(spec.width, bits);
        // 0x5A gives nibbles 5 and 10, both inside the 16 colours of the 4-bit file, and mixed
        // bits in the 1-bit file.
        spec.pixels.assign(row * spec.height, 0x5A);
        if (bits == 8)
            spec.pixels = Pattern(13 * 5, bits);
        seeds.push_back(WriteBmp(spec));
    }
    BmpSpec core;
    core.width = 4;
    core.height = 3;
    // Size 12 is the old core header, a separate layout from the one the loop's files use.
    core.headerSize = 12;
    core.topDown = true;
    core.colors = {{1, 2, 3}, {4, 5, 6}};
    core.pixels = Pattern(12, 9);
    seeds.push_back(WriteBmp(core));
    return seeds;
}

// A memory section as the memory manager streams it: count, restore bytes, the resident
// list, blocks {handle, flags, size, fill, lock count, 2 bytes, data}, end.
std::string MemorySection(uint32_t count, std::vector<uint32_t> resident,
                          std::vector<std::pair<uint16_t, std::string>> blocks) {
    // All numbers go out low byte first; the casts to char drop the higher bits, so u16 writes the
    // low 16 bits of whatever it is given.
    std::string s;
    auto u16 = [&](uint32_t v) {
        s += static_cast<char>(v);
        s += static_cast<char>(v >> 8);
    };
    auto u32 = [&](uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    // The restore total counts block data alone, not the 14 bytes that precede each block's data.
    // For the first seed below it is 15 + 300 = 315.
    uint32_t bytes = 0;
    for (const auto& b : blocks)
        bytes += static_cast<uint32_t>(b.second.size());
    u32(count);
    u32(bytes);
    u32(static_cast<uint32_t>(resident.size()));
    // The resident list is two runs, not pairs: first the flags of all entries, then a 16-bit
    // number for each, counting up from 3. Two entries therefore end with 3 and 4.
    for (uint32_t f : resident)
        u32(f);
    for (size_t k = 0; k < resident.size(); ++k)
        u16(static_cast<uint32_t>(k + 3));
    for (const auto& [handle, data] : blocks) {
        u16(handle);
        u32(MemType::Text | kMemMovable);
        u32(static_cast<uint32_t>(data.size()));
        s += '\0';
        s += '\0';
        s += std::string(2, '\0');
        s += data;
    }
    // A zero where the next handle would stand ends the blocks, so a block passed in must not have
    // handle 0.
    u16(0);
    return s;
}

// Covers blocks without residents, residents without blocks, and neither. SaveGameSeeds uses
// element 0 as its memory section, so keep the one with blocks in front.
Seeds MemorySaveSeeds() {
    return {MemorySection(2000, {}, {{60, "a block of text"}, {61, std::string(300, 'b')}}),
            MemorySection(2000, {0x81, 0x400}, {}), MemorySection(100, {}, {})};
}

// The sections of a slot file: each checkpoint word, the memory section after its word.
std::string SlotSections(const std::string& memory) {
    // The order is the file's order, and 0x2002 stands between 0x1001 and 0x1002 on purpose of the
    // format, not by number; sorting the table would produce a different stream.
    static const uint32_t words[] = {0x1000, 0x1001, 0x2002, 0x1002, 0x1003, 0x1004, 0x1005,
                                     0x1006, 0x1007, 0x1008, 0x1009, 0x100A, 0x100B};
    std::string s;
    for (uint32_t w : words) {
        for (int k = 0; k < 4; ++k)
            s += static_cast<char>(w >> (8 * k));
        // Most words have nothing after them. The two exceptions are the memory section and the
        // four seed bytes, the latter matching the Random section that the saved-game target
        // registers.
        if (w == 0x1000)
            s += memory;
        if (w == 0x1006)
            s += std::string(4, '\x11'); // the random seed
    }
    return s;
}

Seeds SaveGameSeeds() {
    const std::string sections = SlotSections(MemorySaveSeeds()[0]);
    const std::string content = SlotFileContent("1.000", 0, sections);
    // In sealed mode the target appends four bytes before sealing, so the last four are cut here;
    // left in, they would be taken for section data and the seal would land four bytes late.
    std::string unsealed = content.substr(0, content.size() - 4); // the target seals it
    const std::string catalog = CatalogFile({{0, "By the gate"}, {3, "Stone"}});
    // The first byte is the mode. With 0 the slot part is served as it is, so it must be packed
    // here; with 1 the target seals and packs it. The third seed carries version "other" where the
    // target checks for "1.000", to reach the mismatch path.
    return {std::string(1, '\0') + FuzzJoin({PackSlotFile(content), catalog}),
            std::string(1, '\x01') + FuzzJoin({unsealed, CatalogFile({})}),
            std::string(1, '\x00') +
                FuzzJoin({PackSlotFile(SlotFileContent("other", 0, sections)), catalog})};
}

Seeds ConfigSeeds() {
    // The first text repeats resMap inside and outside the section, mixes "key = value" with
    // "key=value" and uses bare line feeds. The second has a comment line, a value of several
    // numbers and carriage returns.
    return {"resMap = .\npatchDir = PATCH, EXTRA\nuseChunks = True\n\n[Windows]\ntitle = Vexholt\n"
            "wwidth = 640\nwheight=480\nsynthtype = Base\ncolorcursor = T\nresMap = rdata 2\n",
            "; comment\r\nbrightness = 3\r\nlanguage = 1 2 3\r\n[Windows]\r\ntitlebar = F\r\n"};
}

Seeds ErrorFileSeeds() {
    std::string file;
    for (int n = 1; n <= 30; ++n)
        file += "\\\\" + std::to_string(n) + "\nMessage " + std::to_string(n) + " about %s\n";
    // Doubling in the source leaves two backslashes in the file. This entry puts a space before
    // its number, jumps from 30 to 999 and has a text of two lines; the seeds after it have
    // carriage returns and no content at all.
    file += "\\\\ 999\nThe last one\nover two lines\n";
    return {file, "\\\\1\r\nOnly one\r\n", ""};
}

// Layout: map length, map, patch type byte, patch length, patch, volume. Lengths are two bytes,
// high byte first, so map and patch must each stay below 65536 bytes; the volume has no length and
// takes the rest.
std::string VolumeSeed(const ResVolumeWriter& vol, int patchType, const std::string& patch) {
    const std::string map = vol.Map();
    std::string s;
    s += static_cast<char>(map.size() >> 8);
    s += static_cast<char>(map.size());
    s += map;
    s += static_cast<char>(patchType);
    s += static_cast<char>(patch.size() >> 8);
    s += static_cast<char>(patch.size());
    return s + patch + vol.Volume();
}

// Holds a plain resource, a palette, a chunk with two members inside it, and a font stored packed.
// Several targets build on it, so a change here alters the seeds of both Volume and PatchVolume.
ResVolumeWriter SomeVolume() {
    ResVolumeWriter vol;
    vol.Add(0, 1, std::string(300, 'v'));
    vol.Add(11, 2, SomePalette(false));
    vol.Add(18, 3, ResChunkData({{15, 4, std::string(100, 'm')}, {0, 5, "view"}}));
    vol.Add(7, 6, FontSeeds()[0], EntryPacking::kPacked);
    return vol;
}

// Each patch type, 0, 11 and 7, is also a type in the volume, so the loose file and the volume
// offer resources of the same type.
Seeds VolumeSeeds() {
    const ResVolumeWriter vol = SomeVolume();
    return {VolumeSeed(vol, 0, PatchFileBytes(0, "loose view")),
            VolumeSeed(vol, 11, PatchFileBytes(11, "pal", 3)),
            VolumeSeed(vol, 7, PatchFileBytes(7, "font", 1))};
}

// Parts follow the target's file order: main map, main volume, patch map, patch volume, prefix
// volume. An empty part is a missing file. The patch lists (0, 1) again and adds (15, 9).
Seeds PatchVolumeSeeds() {
    const ResVolumeWriter vol = SomeVolume();
    ResVolumeWriter patch;
    patch.Add(0, 1, "patched view");
    patch.Add(15, 9, MessageWriter().Text(1, 2, 0, 1, "patched").Bytes(), EntryPacking::kPacked);
    return {FuzzJoin({vol.Map(), vol.Volume(), patch.Map(), patch.Volume(), vol.Volume()}),
            FuzzJoin({vol.Map(), vol.Volume(), "", "", vol.Volume().substr(0, 200)}),
            FuzzJoin({ResMapBytes({}), "", patch.Map(), patch.Volume(), ""})};
}

Seeds ChunkSeeds() {
    const std::string text = "an entry that packs, an entry that packs, an entry that packs";
    const std::string packed = LzsPack(text);
    // Unpacked length as two bytes, high byte first: the text has 61 characters, giving 0 and 61.
    // Braces make a string of these two characters; parentheses would pick another constructor.
    const std::string size{static_cast<char>(text.size() >> 8), static_cast<char>(text.size())};
    return {FuzzJoin({ResChunkData({{0, 40, "stored member", EntryPacking::kStored},
                                    {0, 41, std::string(500, 'p'), EntryPacking::kPacked},
                                    {11, 42, SomePalette(true), EntryPacking::kBest}}),
                      size, packed}),
            FuzzJoin({ResChunkData({}), size, text})};
}

// The smallest seed is the nine header bytes, all zero, with no data after them.
Seeds SwapSeeds() {
    // flags u32, type u8, size u32, then the bytes.
    auto swap = [](uint32_t flags, uint8_t type, const std::string& data) {
        std::string s;
        for (int k = 0; k < 4; ++k)
            s += static_cast<char>(flags >> (8 * k));
        s += static_cast<char>(type);
        for (int k = 0; k < 4; ++k)
            s += static_cast<char>(data.size() >> (8 * k));
        return s + data;
    };
    return {swap(MemType::Text | kMemMovable, MemType::Text, std::string(100, 's')),
            swap(MemType::Chunk_Res | kMemMovable, MemType::Chunk_Res, "chunk member"),
            swap(0, 0, "")};
}

// The inputs are text with repeated phrases, a long run followed by a short cycle, and a two-byte
// stream. That last one ends in a zero byte, so its length is given; without it the string would
// stop after one byte.
Seeds LzsSeeds() {
    return {LzsPack("the party walks through the gate of Belmor, the gate of stone"),
            LzsPack(std::string(300, 'a') + "abcabcabc"), std::string("\xC0\x00", 2)};
}

// Entry (1, 2, 0, 2) refers to (5, 6, 0), which the third entry supplies, so the reference
// resolves. The texts carry a full two-digit escape, a broken one, a lone backslash at the end and
// bracketed words in upper and lower case.
Seeds MessageSeeds() {
    MessageWriter conversation;
    conversation.Text(1, 2, 0, 1, "(SMILING)  Hello \\41\\4z there.", 3)
        .Reference(1, 2, 0, 2, 5, 6, 0)
        .Text(5, 6, 0, 1, "Referred (quietly) one.\\", 7);
    return {conversation.Bytes(), MessageWriter().Bytes(),
            MessageWriter(3999).Text(1, 1, 1, 1, "old").Bytes()};
}

// Two entries of one type beside single ones, then the highest 16-bit number, 65535, then a map
// that lists nothing.
Seeds VolumeMapSeeds() {
    return {ResMapBytes({{0, 1, 0}, {0, 7, 100}, {11, 999, 5000}, {13, 3, 9}}),
            ResMapBytes({{16, 65535, 1}}), ResMapBytes({})};
}

// The third seed is a palette patch file without its first two bytes, so the target's input begins
// further into the file.
Seeds PaletteSeeds() {
    return {SomePalette(false), SomePalette(true),
            WritePalettePatchFile(SomePalette(false)).substr(2)};
}

// Vocabularies 993, 996 and 997, each led by its u16 length, then a script resource.
std::string ScriptInput(const std::vector<uint16_t>& classScripts, const ScriptWriter& script) {
    const auto led = [](const std::string& part) {
        return std::string{static_cast<char>(part.size() >> 8), static_cast<char>(part.size())} +
               part;
    };
    return led(SelectorTableVocab(KitSelectors())) + led(ClassTableVocab(classScripts)) +
           led(StringVocab(KitSelectorNames())) + script.Bytes();
}

Seeds ScriptSeeds() {
    // Must equal the target's own kScript: the class table has to name the script that the target
    // loads.
    constexpr uint16_t kScript = 7; // the script number the target loads
    ScriptWriter chain;
    const int name = chain.AddText("Actor");
    // AddText and AddObject return indices that later calls use, so the text comes before the
    // object named by it, and the object before the local and export that refer to it.
    const int actor = chain.AddObject(ScriptObjectImage::Class(0)
                                          .Tracked()
                                          .Property(KitSelector(3), 5)
                                          .TextProperty(KitSelector(kSelName), name)
                                          .Method(kKitScriptSelectors, 0));
    chain.AddObject(ScriptObjectImage::Instance(0).Property(KitSelector(4), 2));
    chain.Locals({1, 2}).LocalRef(0, {ScriptRef::Kind::kObject, actor});
    chain.Code(std::string(6, '\x11')).CodeRef(2, {ScriptRef::Kind::kText, name});
    chain.Export(actor).ExportValue(4);
    ScriptWriter bare;
    bare.AddText("lonely");
    // The second seed has neither objects nor classes. The third maps two classes to script 7
    // although the script defines class 0 alone.
    return {ScriptInput({kScript}, chain), ScriptInput({}, bare),
            ScriptInput({kScript, kScript}, chain)};
}

// One seed for each file form: a sample, a wave file, a speech map and a sync list. Of the speech
// volume its map alone is used.
Seeds AudioSeeds() {
    SpeechVolumeWriter aud(4);
    aud.Add(1, 2, 3, 4, "ab", SyncBlockBytes({{1, 2}}), "xy");
    return {QelSampleBytes(22050, kQel16Bit | 1, "abcdefgh"),
            WaveFileBytes(11025, 8, 2, "abcdefgh"), aud.Map(), SyncListBytes({{5, 6}})};
}

Seeds SmfSeeds() {
    SmfWriter one;
    one.format = 0;
    // The second event relies on running status: it has no status byte and takes that of the
    // note-on before it. Its velocity of 0 ends the note. The tempo, 400000 microseconds a
    // quarter, is 150 beats a minute.
    one.AddTrack().Tempo(0, 400000).NoteOn(0, 0, 60).Running(96, 60, 0).End();
    SmfWriter many;
    many.division = 30;
    many.AddTrack().Tempo(0, 500000).Tempo(60, 250000).End();
    many.AddTrack()
        .Name(0, "lead [lm]")
        .Event(0, 0xC1, 5)
        .NoteOn(10, 1, 64)
        .NoteOff(30, 1, 64)
        .End();
    many.AddTrack()
        .Sysex(0, std::string("\x41\x10\xF7", 3))
        .NoteOn(5, 9, 36)
        .Event(1, 0xE9, 0, 64)
        .End();
    // This track ends with its note still sounding, so the seeds include a note with no release.
    many.AddTrack().NoteOn(0, 15, 1).End();
    return {one.Bytes(), many.Bytes()};
}

// Code of script 0 for the machine's target: its game object starts at offset 0, class 0
// holds property kKitScriptSelectors and a method at offset 0.
Seeds BytecodeSeeds() {
    using A = BytecodeAssembler;
    A loop;
    const int again = loop.NewLabel();
    // Counts a temporary up from 0 and branches back while it is below 50: 1 to 49 repeat, 50
    // falls through, so the body runs 50 times and the loop is sure to end.
    loop.Op8(A::kLink + 1, 1).Ldi(0).Var(A::kStore, A::kTemp, 0);
    loop.Bind(again).Var(A::kPushVar, A::kTemp, 0).Ldi(1).Op(A::kAdd);
    loop.Var(A::kStore, A::kTemp, 0).Op(A::kPush).Ldi(50).Op(A::kLt).Jump(A::kBt, again);
    loop.Var(A::kStore, A::kGlobal, 3).Ret();
    A send;
    // The send size is in bytes of 16-bit words on the stack. Selector and a count of 0 make 4;
    // the second send adds one argument, 7, and makes 6.
    send.Pushi(kKitScriptSelectors).Op(A::kPush0).Op16(A::kClass, 0).Send(4);
    send.Var(A::kStore, A::kGlobal, 0).Pushi(kKitScriptSelectors).Op(A::kPush1).Pushi(7);
    send.SendSelf(6).Op(A::kPushSelf).Op(A::kInfo).Ret();
    A kernel;
    // Each kernel call is preceded by its argument count and then the arguments, and the count is
    // repeated in CallKernel. Global 0 keeps the first call's result for later calls, and global 1
    // that of kernel 91 for kernel 92.
    kernel.Op(A::kPush1).Op(A::kPush0).CallKernel(90, 1).Var(A::kStore, A::kGlobal, 0);
    kernel.Op(A::kPush2).Op(A::kPush2).Op(A::kPushSelf).CallKernel(90, 2);
    kernel.Var(A::kStore, A::kTemp, 0).Pushi(4).Pushi(11).Var(A::kPushVar, A::kGlobal, 0);
    kernel.Op(A::kPush).Op(A::kPushSelf).CallKernel(90, 4);
    kernel.Pushi(3).Pushi(19).Var(A::kPushVar, A::kGlobal, 0).Pushi(kKitScriptSelectors);
    kernel.CallKernel(90, 3).Pushi(3).Op(A::kPush0).Pushi(4).Op(A::kPush0).CallKernel(91, 3);
    kernel.Var(A::kStore, A::kGlobal, 1).Pushi(2).Pushi(8).Var(A::kPushVar, A::kGlobal, 1);
    kernel.CallKernel(92, 2).Ret();
    A call;
    const int proc = call.NewLabel();
    // The count word 2 is pushed first, then arguments 1 and 2; the 4 is the bytes of the
    // arguments without the count. The label is used before Bind places it, so this is a forward
    // reference.
    call.Op(A::kPush2).Op(A::kPush1).Op(A::kPush2).Call(proc, 4).Op(A::kPush0);
    call.CallDispatch(1, 0).Ret();
    // The kernel call itself has no arguments; kRest forwards the procedure's own, from the first
    // on. The file instruction is followed by an inline name, 0x41 and the zero byte that ends it.
    call.Bind(proc).Op(A::kPush0).Op8(A::kRest, 1).CallKernel(61, 0).Op8(A::kFile, 0x41);
    call.Byte(0).Op16(A::kLine, 3).Ret();
    return {loop.Code(), send.Code(), kernel.Code(), call.Code()};
}

Seeds WorldTableSeeds() {
    const std::string chest =
        ContainerStream(2, 5, {{1, 100}, {2, 80}}, std::string("\x20\x00\x01\x00", 4));
    std::string game(119 + 11, '\0'); // a game record with one script of 5 characters
    // The 130-byte record has a script count of 1 at 117, the length 5 at 119 and the text at 121
    // to 125; the last four bytes stay zero. The replacement is as long as what it replaces, so
    // the size does not change.
    game[119 - 2] = 1;
    game[119] = 5;
    game.replace(121, 5, "HELLO");
    const WorldTableImage mixed = BuildWorldTable({
        {1, 10300, ItemRecordImage({1, 4, 20100, 0, 0, 1, 3, 100, 0})},
        {2, 410, chest},
        {3, 400, ContainerStream(3, 1, {})},
        {4, 20000, ChapterRecordImage(4, 1, 5631, 5631, 0)},
        {5, 260, KeywordRecordImage(5, 1, 10, 11)},
        {9100, 9000, game},
    });
    const WorldTableImage flags = BuildWorldTable({{1, 30000, FlagRecordImage({1, -1}, {7})}});
    const WorldTableImage empty = BuildWorldTable({});
    return {FuzzJoin({mixed.data, mixed.index}), FuzzJoin({flags.data, flags.index}),
            FuzzJoin({empty.data, empty.index})};
}

Seeds LevelSeeds() {
    WadLevelLumps damaged = TwoRoomLevel();
    // A walk that follows left from node 0 comes back to node 0 and would not end by itself, which
    // is what this seed puts to the level reader.
    damaged.nodes[0].left = 0; // a node that names itself
    return {WadFile(TwoRoomLevel()), WadFile(DemoLevelLumps()), WadFile(damaged)};
}

Seeds RobotSeeds() {
    RobotCelSpec stored;
    stored.width = 8;
    stored.height = 4;
    stored.pixels = std::string(32, 'a');
    RobotCelSpec packed = stored;
    packed.lzs = true;
    // The 32 pixels split into 32 / 16 = 2 chunks, so the chunk loop runs more than once.
    packed.chunkSize = 16;
    packed.x = 10;
    RobotCelSpec half = stored;
    // At scale 50 half the rows are stored: 4 rows become 2, and 8 x 2 = 16 pixels, which the
    // decoder stretches back.
    half.scale = 50;
    half.pixels = std::string(16, 'b');
    RobotSpec sound;
    sound.version = 5;
    sound.sound = true;
    sound.audioBlockSize = 40 + 8;
    sound.evenPrimer = std::string(30, '\x01');
    sound.oddPrimer = std::string(31, '\x81');
    sound.palette = std::string(20, 'p');
    sound.preallocAreas = {32, 32};
    sound.cues = {{1, 7}};
    for (int j = 0; j < 3; ++j) {
        RobotFrameSpec f;
        f.cels = {stored, packed, half};
        f.hasAudio = true;
        // The position is worked out from the spec, so block size and primers must be set before
        // this loop. Blocks hold 40, 40 and 10 bytes, the last one short.
        f.audioPosition = RobotBlockPosition(sound, j);
        f.audio = std::string(j == 2 ? 10 : 40, '\x02');
        sound.frames.push_back(f);
    }
    // A copy of the finished spec, frames included, so it is taken after the loop; what changes is
    // the version, the sound flag and the primer form.
    RobotSpec silent = sound;
    silent.version = 6;
    silent.sound = false;
    silent.zeroPrimer = true;
    return {PatchFileBytes(kResRobot, RobotBytes(sound)),
            PatchFileBytes(kResRobot, RobotBytes(silent))};
}

// Sound-track text files: every line form, line ends and a long line.
Seeds SndTrackSeeds() {
    return {"SOUND 1001 100\nWAIT 5 10\nPRS 1002 50\nPRS 1003\nPLAY\n",
            "SOUND 1,90,0,30,80\r\nWAIT 2 3 0 60\r\nPLAY\r\nSOUND 7\r\n",
            "PRS 1 40 70 20\nSOUND 2\nPRS 5\nPRS 7\nPLAY\n\nSOUND 100\n",
            "SOUND 5" + std::string(112, ' ') + "WAIT 1\nPLAY"};
}

Seeds VmdSeeds() {
    Seeds seeds;
    // Every picture method with and without packing, a palette change, and both sounds.
    const int16_t w = 24, h = 16;
    struct Way {
        uint8_t method;
        bool lzss, marker;
    };
    const Way ways[] = {{1, false, false}, {2, true, false}, {3, true, true}};
    for (int bits : {8, 16}) {
        VmdWriter movie(w, h, 3);
        movie.SetSound(bits == 8 ? 11025 : 22222, bits, bits == 8 ? 1 : 2, 8, 3, 0x0008);
        // Sample counts include all channels: 8 for the mono 8-bit movie, 8 x 2 = 16 for the
        // stereo 16-bit one. The opening sound and slices below follow the same rule.
        const std::vector<int16_t> lead(bits == 8 ? 8 : 16, 100);
        movie.AddOpeningSound(0, 0b10, {std::vector<int16_t>(bits == 8 ? 8 : 16, 120)}, &lead);
        VmdRgb palette{};
        // With three components a colour, index 30 is the first component of colour 10, where the
        // palette change of frame 1 begins.
        palette[30] = 63;
        movie.SetFramePalette(1, palette);
        for (int f = 0; f < 3; ++f) {
            std::vector<uint8_t> pixels(static_cast<size_t>(w) * h);
            // Runs of three pixels become 255 and shift with the frame: pixels 0 to 2 in frame 0,
            // 12 to 14 in frame 1. Successive frames therefore differ, yet keep runs to pack.
            for (size_t i = 0; i < pixels.size(); ++i)
                pixels[i] =
                    static_cast<uint8_t>((i / 3 + static_cast<size_t>(f)) % 5 == 0 ? 255 : i % 7);
            movie.SetFramePixels(f, pixels);
            VmdPictureSpec spec;
            // The corners are inclusive, so the full 24 x 16 picture ends at 23 and 15.
            spec.right = w - 1;
            spec.bottom = h - 1;
            spec.method = ways[f].method;
            spec.lzss = ways[f].lzss;
            spec.marker = ways[f].marker;
            if (f == 1)
                spec.paletteChange = std::make_pair(uint8_t{10}, uint8_t{12});
            movie.AddPicture(f, spec);
            // Frame 0 already has the opening sound, so slices start at frame 1.
            if (f > 0)
                movie.AddSlice(f, std::vector<int16_t>(bits == 8 ? 8 : 16, 90));
        }
        seeds.push_back(movie.Bytes());
    }
    return seeds;
}

Seeds AviSeeds() {
    Seeds seeds;
    // Form 0 is plain 8-bit, form 1 run-length coded 8-bit, form 2 24-bit with sound. Each has
    // three frames of 12 x 8 = 96 equal pixels, with values 3, 43 and 83.
    for (int form = 0; form < 3; ++form) {
        AviMovieSpec s;
        s.width = 12;
        s.height = 8;
        s.rle = form == 1;
        s.bitCount = form == 2 ? 24 : 8;
        for (int i = 0; i < 256; ++i)
            s.palette.push_back(static_cast<uint32_t>(i * 0x010101));
        for (int f = 0; f < 3; ++f)
            s.frames.emplace_back(96, static_cast<uint32_t>(f * 40 + 3));
        if (form == 2) {
            s.soundRate = 11025;
            s.sound.assign(300, 128);
        }
        seeds.push_back(AviFileBytes(s));
    }
    return seeds;
}

// Parts are texture names, a texture and shade tables. The second seed leaves out the shade
// tables, the third everything but a 16 x 1 texture.
Seeds EngineDataSeeds() {
    const std::string names = TextureNameTable(DemoTextureNames());
    const std::string one = TextureNameTable({{"SKY1", 5010}});
    return {FuzzJoin({names, PatternTexture(64, 4), ShadeTablesResource()}),
            FuzzJoin({one, PatternTexture(8, 3, 0), ""}),
            FuzzJoin({"", TextureResource(16, 1, 5, std::vector<uint8_t>(16, 7)), ""})};
}

// Keys are the target names given on the command line and also the folder names. The makers run
// when main looks one up, so an unrequested target costs nothing. A new target needs an entry here
// or the tool reports failure.
const std::map<std::string, std::function<Seeds()>> kSeeds = {
    {"Lzs", LzsSeeds},
    {"VolumeMap", VolumeMapSeeds},
    {"Volume", VolumeSeeds},
    {"Message", MessageSeeds},
    {"Config", ConfigSeeds},
    {"ErrorFile", ErrorFileSeeds},
    {"Palette", PaletteSeeds},
    {"View", ViewSeeds},
    {"Picture", PictureSeeds},
    {"Font", FontSeeds},
    {"Bmp", BmpSeeds},
    {"SaveGame", SaveGameSeeds},
    {"MemorySave", MemorySaveSeeds},
    {"Chunk", ChunkSeeds},
    {"PatchVolume", PatchVolumeSeeds},
    {"Swap", SwapSeeds},
    {"Script", ScriptSeeds},
    {"Audio", AudioSeeds},
    {"Smf", SmfSeeds},
    {"Bytecode", BytecodeSeeds},
    {"WorldTable", WorldTableSeeds},
    {"Robot", RobotSeeds},
    {"SndTrack", SndTrackSeeds},
    {"Vmd", VmdSeeds},
    {"Avi", AviSeeds},
    {"EngineData", EngineDataSeeds},
    {"Level", LevelSeeds},
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: fuzz_seeds FOLDER TARGET...\n");
        return 2;
    }
    namespace fs = std::filesystem;
    int failed = 0;
    for (int i = 2; i < argc; ++i) {
        const auto found = kSeeds.find(argv[i]);
        // An unknown target does not stop the run: the others are still written and the exit code
        // becomes 1. The check comes before any folder is touched.
        if (found == kSeeds.end()) {
            std::fprintf(stderr, "fuzz_seeds: no seeds for target %s\n", argv[i]);
            failed = 1;
            continue;
        }
        const fs::path folder = fs::path(argv[1]) / argv[i];
        // Clears the target's folder first, so seeds from an earlier, longer list do not linger.
        // Anything else kept in that folder goes too.
        fs::remove_all(folder);
        fs::create_directories(folder);
        const Seeds seeds = found->second();
        // Files are named by position, so reordering a maker's list renames its seeds. Binary mode
        // keeps line feeds from being translated on Windows, which would break lengths and
        // offsets; the temporary stream closes at the end of the statement.
        for (size_t k = 0; k < seeds.size(); ++k)
            std::ofstream(folder / ("seed" + std::to_string(k)), std::ios::binary) << seeds[k];
    }
    return failed;
}
