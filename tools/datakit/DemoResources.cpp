/*
 * Builds the demo resources in memory and puts them on disk: one list goes into volume set 0, a
 * second is written as single files below PATCH. The start picture's cels are filled from the same
 * pixel functions that DemoStartPicturePixel offers to callers, so a change of the layout reaches
 * both. Scripts, class numbers and the class table must agree, since a class number is a position
 * in that table and the entry there is the script holding the class. The selectors the scripts use
 * come from the kit whose tables are written beside them as vocabularies.
 */
#include "DemoResources.h"

#include "MessageWriter.h"
#include "PaletteWriter.h"
#include "PictureWriter.h"
#include "ResTypeId.h"
#include "ResourceFiles.h"
#include "ScriptWriter.h"
#include "ViewWriter.h"
#include "VocabWriter.h"

namespace fs = std::filesystem;

namespace {

// Appends whole units until the size is reached and cuts the surplus, so the last unit may be
// partial. The unit must not be empty when size is above 0, or the loop would not end.
std::string Repeat(const std::string& unit, size_t size) {
    std::string s;
    while (s.size() < size)
        s += unit;
    s.resize(size);
    return s;
}

// Bytes that do not pack (a fixed pseudo-random sequence).
std::string Noise(size_t size, uint32_t seed) {
    std::string s(size, '\0');
    for (char& c : s) {
        // Unsigned arithmetic wraps at 32 bits, so a seed gives the same bytes on each run; the
        // byte is taken from bits 16 to 23 of the state.
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 16);
    }
    return s;
}

// The start palette: a grey ramp over all 256 colours, as a real palette resource.
std::string GreyRamp() {
    PaletteImage image;
    for (int i = 0; i < 256; ++i) {
        PalColor c;
        c.used = 1;
        c.r = c.g = c.b = static_cast<uint8_t>(i);
        image.colors.push_back(c);
    }
    return WritePaletteResource(image);
}

// A walker of 16 x 24 pixels: a body of colour 6 on the skip colour, whose two legs of
// colour 4 stand apart by the step of the cel.
CelImage WalkerCel(int loop, int step) {
    constexpr uint16_t kWidth = 16, kHeight = 24;
    // Starting with the skip colour leaves everything outside body and legs transparent.
    std::vector<uint8_t> pixels(size_t{kWidth} * kHeight, kDemoSkipColour);
    auto at = [&](int x, int y) -> uint8_t& { return pixels[size_t(y) * kWidth + size_t(x)]; };
    // The body fills columns 4 to 11 and rows 2 to 15. Its colour rises with the loop, 6, 7 and 8,
    // which makes the loops distinguishable.
    for (int y = 2; y < 16; ++y)
        for (int x = 4; x < 12; ++x)
            at(x, y) = static_cast<uint8_t>(6 + loop);
    // Even steps put the legs in columns 6 and 9, odd steps in 4 and 11, so the four cels of a
    // loop alternate between two poses.
    const int spread = step % 2 == 0 ? 1 : 3;
    for (int y = 16; y < kHeight; ++y) {
        at(7 - spread, y) = 4;
        at(8 + spread, y) = 4;
    }
    return MakeCelImage(kWidth, kHeight, pixels, kDemoSkipColour, true);
}

} // namespace

std::string DemoWalkerView() {
    ViewWriter view;
    for (int loop = 0; loop < kDemoWalkerLoops; ++loop) {
        std::vector<ViewCel> cels;
        for (int step = 0; step < kDemoWalkerCels; ++step) {
            ViewCel cel;
            cel.image = WalkerCel(loop, step);
            cels.push_back(cel);
        }
        view.AddLoop(cels);
    }
    // Has to follow the drawn loops: added fourth, it becomes loop 3.
    view.AddMirroredLoop(1); // walking left: the right walk mirrored
    return view.Build();
}

namespace {

// The backdrop: eight colour bands over the top 320 rows, a grey ramp below.
uint8_t BackdropPixel(int x, int y) {
    // Integer division makes the steps: a band is 80 pixels wide, so x = 639 gives 128 + 7 = 135.
    // In the ramp a colour lasts five pixels, from 0 at the left to 127 at x = 639.
    return static_cast<uint8_t>(y < 320 ? kDemoBandColour + x / 80 : x * 128 / 640);
}

} // namespace

uint8_t DemoStartPicturePixel(int x, int y) {
    // The bounds are inclusive, so x = 439 and y = 399 still belong to the panel. It begins at row
    // 280 and therefore covers parts of both the bands and the ramp.
    if (x >= kDemoPanel.left && x <= kDemoPanel.right && y >= kDemoPanel.top &&
        y <= kDemoPanel.bottom) {
        // The edge is one pixel wide and lies inside the rectangle.
        const bool edge = x == kDemoPanel.left || x == kDemoPanel.right || y == kDemoPanel.top ||
                          y == kDemoPanel.bottom;
        return edge ? kDemoPanelEdge : kDemoPanelFill;
    }
    return BackdropPixel(x, y);
}

Palette DemoStartPalette() {
    // A grey ramp 0-127, eight bands 128-135, the panel's fill and edge.
    static const PalColor kBands[8] = {{200, 40, 40, 1},   {220, 160, 40, 1}, {60, 200, 60, 1},
                                       {40, 200, 200, 1},  {40, 80, 200, 1},  {160, 40, 160, 1},
                                       {220, 220, 220, 1}, {20, 20, 20, 1}};
    Palette palette;
    // Doubling spreads the 128 ramp colours over nearly the full range, from 0 to 254.
    for (int i = 0; i < 128; ++i)
        palette[i] = {static_cast<uint8_t>(i * 2), static_cast<uint8_t>(i * 2),
                      static_cast<uint8_t>(i * 2), 1};
    for (int i = 0; i < 8; ++i)
        palette[kDemoBandColour + i] = kBands[i];
    palette[kDemoPanelFill] = {240, 200, 80, 1};
    palette[kDemoPanelEdge] = {90, 50, 10, 1};
    return palette;
}

std::string DemoStartPicture() {
    // The backdrop at priority 0, and the panel in front of it at a priority of its own.
    std::vector<uint8_t> backdrop(640 * 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            backdrop[size_t(y) * 640 + size_t(x)] = BackdropPixel(x, y);
    // The + 1 follows from the inclusive bounds: 439 - 200 + 1 = 240 wide, and 399 - 280 + 1 = 120
    // high.
    const int panelWidth = kDemoPanel.right - kDemoPanel.left + 1;
    const int panelHeight = kDemoPanel.bottom - kDemoPanel.top + 1;
    std::vector<uint8_t> panel(size_t(panelWidth) * size_t(panelHeight));
    // Cel pixel (0, 0) is screen point (200, 280), an edge pixel. Reading through the screen
    // function keeps the cel and the colours reported to callers the same.
    for (int y = 0; y < panelHeight; ++y)
        for (int x = 0; x < panelWidth; ++x)
            panel[size_t(y) * size_t(panelWidth) + size_t(x)] =
                DemoStartPicturePixel(kDemoPanel.left + x, kDemoPanel.top + y);

    PictureWriter picture;
    PictureCel back;
    // The backdrop uses colours 0 to 135 and the panel 136 and 137, so neither contains the skip
    // colour 255 and both cels are opaque.
    back.image = MakeCelImage(640, 480, backdrop, kDemoSkipColour, true);
    picture.AddCel(back);
    PictureCel front;
    front.image = MakeCelImage(static_cast<uint16_t>(panelWidth),
                               static_cast<uint16_t>(panelHeight), panel, kDemoSkipColour, true);
    front.priority = kDemoPanelPriority;
    // The placement must match the offset used when sampling the panel above, or the picture would
    // differ from DemoStartPicturePixel.
    front.placementX = static_cast<int16_t>(kDemoPanel.left);
    front.placementY = static_cast<int16_t>(kDemoPanel.top);
    picture.AddCel(front);
    picture.palette = WritePaletteResource(PaletteImageOf(DemoStartPalette()));
    return picture.Build();
}

namespace {

// The greeting conversation: a stage direction, an escape and a reference to a run of
// lines that packs well.
std::string Greetings() {
    MessageWriter w;
    w.Text(1, 1, 0, 1, "(WARMLY)  Welcome to Vexholt in Belmor\\21", 1)
        .Reference(1, 1, 0, 2, 2, 1, 0, 1)
        .Text(1, 1, 0, 3, "Safe travels.", 1);
    // Twenty lines with one text under the numbers 1 to 20; the first of them is what the
    // reference above names. The repetition is what makes the resource pack well.
    for (uint8_t n = 1; n <= 20; ++n)
        w.Text(2, 1, 0, n, "The road to Belmor is long, and the nights are cold.", 2);
    return w.Bytes();
}

// The demo's scripts: class Obj (class 0, script 10) with a position, Actor (class 1,
// script 11) below it with a view, and script 0 with the game's class Game (class 2)
// and the game object, its first export.
constexpr uint16_t kNameSelector = KitSelector(34);
constexpr uint16_t kDoIt = kKitScriptSelectors;

std::string ClassScript(const char* name, ScriptObjectImage image, std::string code = "") {
    ScriptWriter w;
    // The text goes in before the object because the name property holds the index that AddText
    // returns.
    const int text = w.AddText(name);
    // The class object is the script's sole export.
    w.Export(w.AddObject(std::move(image.TextProperty(kNameSelector, text))));
    w.Code(std::move(code));
    return w.Bytes();
}

std::string GameScript() {
    ScriptWriter w;
    const int className = w.AddText("Game");
    const int objectName = w.AddText("belmor");
    // The index returned here is used twice below, for local 0 and for the export, so both lead to
    // the game object and not to the class added after it.
    const int game = w.AddObject(
        ScriptObjectImage::Instance(2).Tracked().TextProperty(kNameSelector, objectName));
    w.AddObject(ScriptObjectImage::Class(2, 0).TextProperty(kNameSelector, className));
    w.Locals({0, 0, 0, 0}).LocalRef(0, {ScriptRef::Kind::kObject, game});
    w.Export(game);
    return w.Bytes();
}

} // namespace

bool WriteDemoResources(const fs::path& installDir, std::vector<DemoResource>* written,
                        std::string* error) {
    // The class table lists scripts by class number: class 0 is in script 10, class 1 in script 11
    // and class 2 in script 0. Moving a class to another script means changing its entry here too.
    const std::vector<DemoResource> volume = {
        {kResPal, 999, "", false, GreyRamp()},                             // packed
        {kResView, 0, "", false, DemoWalkerView()},                        // packed
        {kResPic, kDemoStartPictureNumber, "", false, DemoStartPicture()}, // packed
        {kResMsg, 0, "", false, Greetings()},                              // packed
        {kResVocab, 993, "", false, SelectorTableVocab(KitSelectors())},
        {kResVocab, 996, "", false, ClassTableVocab({10, 11, 0})},
        {kResVocab, 997, "", false, StringVocab(KitSelectorNames())},
        {kResScript, 0, "", false, GameScript()},
        {kResScript, 10, "", false,
         ClassScript("Obj",
                     ScriptObjectImage::Class(0)
                         .Property(KitSelector(3), 0)
                         .Property(KitSelector(4), 0)
                         .Method(kDoIt, 0),
                     std::string(4, '\0'))},
        {kResScript, 11, "", false,
         ClassScript("Actor", ScriptObjectImage::Class(1, 0).Property(KitSelector(16), 0))},
        {kResEtc, 0, "", false, Noise(200, 993)}, // stored
    };
    // The repeated four-byte unit fits 800 bytes exactly 200 times.
    const std::vector<DemoResource> patches = {
        {kResView, 1, "", true, Repeat("\x03\x03\x03\x05", 800)},
        {kResMsg, 1, "", true, MessageWriter().Text(1, 1, 0, 1, "A patched message.").Bytes()},
        {kResSync36, 0, "S0000001.SYN", true, Noise(24, 7)},
    };
    ResVolumeWriter set0;
    for (const DemoResource& r : volume)
        set0.Add(r.type, r.number, r.data);
    if (!WriteVolumeSet(installDir, 0, set0, error))
        return false;
    const fs::path patchDir = installDir / "PATCH";
    for (const DemoResource& r : patches) {
        // An empty name selects a file addressed by type and number; otherwise the given name
        // decides the file.
        const bool ok = r.name.empty() ? WriteLoosePatch(patchDir, r.type, r.number, r.data, error)
                                       : WriteNamedPatch(patchDir, r.name, r.type, r.data, error);
        if (!ok)
            return false;
    }
    // The list is filled after the last write has succeeded, volume entries first and patches
    // after them. On failure it is left as it was, while nothing here removes files already
    // written.
    if (written) {
        *written = volume;
        written->insert(written->end(), patches.begin(), patches.end());
    }
    return true;
}
