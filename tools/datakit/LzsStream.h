// LZS streams for the data writers: whole buffers packed and unpacked through the
// kernel's codec with the call pattern its callers use.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

struct LzsContext;

// One complete stream of data (fresh context).
std::string LzsPack(std::string_view data);
// Compresses data into the context's running stream and finishes it.
std::string LzsPackWith(LzsContext* context, std::string_view data);
// The same stream with data handed over in pieces of the given sizes.
std::string LzsPackPieces(std::string_view data, std::initializer_list<size_t> pieces);
// The finishing call (input 0, room 0): the pending item, the end marker and padding.
std::string LzsFinish(LzsContext* context);
// Expands a stream the way the resource loaders do (room unpacked + 1); false when the
// stream is not exactly one stream of that size.
bool LzsUnpack(std::string_view stream, uint32_t unpacked, std::string& out);
