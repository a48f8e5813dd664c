// The remap state the cel drawing reads: which remap colours are active, their
// recolouring tables and the count of active remaps. The remap manager binds its state
// here; until it does, no remap is active.
#pragma once

#include <cstdint>

constexpr int kRemapFirstColour = 236; // first remap colour, start of the remap range
constexpr int kRemapLastColour = 244;  // last colour that has a remap table
constexpr int kRemapRangeEnd = 255;    // end of the remap range
constexpr int kRemapTableCount = kRemapLastColour - kRemapFirstColour + 1;

struct CelRemapState {
    const uint8_t* active = nullptr;      // 256 bytes, 1 for an active remap colour
    const uint8_t* tables = nullptr;      // kRemapTableCount x 256; colour c uses table 244 - c
    const int32_t* activeCount = nullptr; // number of active remaps
};

// The bound state (never with null pointers); an all-inactive state when unbound.
const CelRemapState& GetCelRemapState();
// Binds a state; a state with a null pointer unbinds.
void SetCelRemapState(const CelRemapState& state);

// The colour a stored remap colour index stands for: the index itself.
inline uint8_t ShiftRemapColour(uint8_t colour) {
    return colour;
}
