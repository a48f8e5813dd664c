// The platform layer's millisecond clock: the performance counter read as milliseconds
// from the multimedia time of the first call. Any thread may call it.
#pragma once

#include <cstdint>

uint32_t ClockMilliseconds();
