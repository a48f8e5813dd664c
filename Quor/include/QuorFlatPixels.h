// The pixels of one flat span: for each column, texel = texels [index (u, v) AND mask]
// drawn through a 256-byte shade table, u falling by du and v rising by dv per column;
// index (u, v) = (u >> 16) - e * (v >> 16) on 32-bit unsigned values (the texture is e
// texels square). Four kernels that draw the same bytes: the plain loop, the x86-64
// baseline one (SSE2 lanes for the indices), and where the processor has them an AVX2
// one (indices in vector lanes handed to the loads through general registers, a byte
// store per column) and an AVX-512 one (texels gathered, or permuted out of the
// texture's bytes held in registers where a run of columns meets few of them; the shade
// table looked up in registers). A span may also read texels already passed through its
// shade table, one load a pixel. The same kernels shade a run of texels read in order (the
// AVX2 and AVX-512 ones with the shade table in registers).
#pragma once

#include <cstdint>

class QuorFlatPixels {
public:
    enum class Kernel { kPlain, kBaseline, kAvx2, kWide };

    struct Span {
        uint8_t* out = nullptr; // count bytes are written
        int count = 0;
        const uint8_t* texels = nullptr; // e * e texels, the texture's 8-byte header before
        const uint8_t* table = nullptr;  // 256 bytes
        uint32_t u = 0, v = 0, du = 0, dv = 0;
        uint32_t mask = 0; // e * e - 1
        uint32_t size = 1; // e
    };

    static bool Supported(Kernel kernel);
    // The fastest kernel this processor runs (AVX-512, else AVX2, else baseline), chosen
    // once.
    static Kernel Best();
    static void Draw(const Span& span) { Draw(Best(), span); }
    // An unsupported kernel draws with the plain one.
    static void Draw(Kernel kernel, const Span& span);

    // What Draw does for spans of at least one column of a flat e texels square, as one
    // function: a caller that draws many spans of the flat chooses it once.
    using Drawer = void (*)(const Span& span);
    static Drawer DrawerFor(Kernel kernel, uint32_t size);
    static Drawer DrawerFor(uint32_t size) { return DrawerFor(Best(), size); }
    // The same for texels already passed through the span's shade table (the drawer does
    // not read span.table); Draw takes it for a span whose table is nullptr.
    static Drawer ShadedDrawerFor(Kernel kernel, uint32_t size);
    static Drawer ShadedDrawerFor(uint32_t size) { return ShadedDrawerFor(Best(), size); }
    // Whether the best kernel draws texels shaded beforehand faster than through a table.
    static bool ShadedFaster() { return Best() == Kernel::kAvx2; }

    // A masked column of rows 0..count - 1, out stepping by stride: row k reads texel
    // t = v >> 15 of v = v + k * step, stops at the first t at or past the column's length,
    // else draws column [(t + rowOffset) mod length] through the shade table unless it is 0
    // (0 leaves the pixel as it is). rowOffset lies in 0..length - 1.
    struct MaskedColumn {
        uint8_t* out = nullptr;
        int count = 0;
        int stride = 0;
        const uint8_t* column = nullptr; // length texels
        const uint8_t* table = nullptr;
        int64_t v = 0, step = 0; // 17.15
        int64_t length = 0, rowOffset = 0;
    };
    static void DrawMasked(const MaskedColumn& column);

    // out [k] = table [texels [k]] for k in 0..count - 1 (a row of the sky).
    static void Shade(uint8_t* out, const uint8_t* texels, int count, const uint8_t* table) {
        Shade(Best(), out, texels, count, table);
    }
    static void Shade(Kernel kernel, uint8_t* out, const uint8_t* texels, int count,
                      const uint8_t* table);
};
