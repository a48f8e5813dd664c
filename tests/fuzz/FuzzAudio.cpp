// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
/ // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
/ // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
T // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
h // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
f // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
g // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
- // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
f // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
m // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
h // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
f // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
b // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
y // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
b // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
y // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
:    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
h // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
k // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
/ // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
/ // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
h // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
W // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
A // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
V // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
E // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    m // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    p // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    f // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    h // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    b // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    y // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    / // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    / // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    g // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    h // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    m // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    y // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    p // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and the walk
                           // ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
, // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
b // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
h // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
m // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
p // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
w // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
k // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
, // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
h // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
p // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
- // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
y // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
. // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
#// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
"    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
A // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
F // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
. // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
h // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
"    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
#// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
"    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
A // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
F // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
m // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
. // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
h // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
"    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
#// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
"    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
A // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
M // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
p // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
. // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
h // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
"    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
#// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
"    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
F // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
z // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
z // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
S // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
p // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
p // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
. // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
h // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
"    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
#// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
"    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
L // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
p // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
S // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
y // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
. // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
h // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
"    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
#// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
"    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
M // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
m // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
y // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
M // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
g // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
. // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
h // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
"    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
#// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
< // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
g // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
> // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
x // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
"    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
C // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
"    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
L // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
L // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
V // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
M // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
F // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
z // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
z // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
I // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
z // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    * // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    h // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    * // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    * // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    * // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and the walk
                           // ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
{ // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();

    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    F // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    z // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    z // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    K // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    S // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    U // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    p // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    ( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and the
                               // walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    ; // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();

    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    S // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    p // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    h // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    V // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    m // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    W // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    ( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        4 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and the
                               // walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    ; // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();

    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    . // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    A // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    ( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        1 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        2 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        3 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        4 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        "    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        b // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        "    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        S // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        y // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        B // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        k // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        B // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        y // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        ( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time,
                                cue)) if (++pairs > size / 4 ||
                                          static_cast<size_t>(cursor) * 2 > size) __builtin_trap();
            { // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0;
                size_t pairs = 0;
                while (NextSyncPair(data, size, cursor, time, cue))
                    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                        __builtin_trap();
                { // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                    int32_t cursor = 0;
                    int16_t time = 0, cue = 0;
                    size_t pairs = 0;
                    while (NextSyncPair(data, size, cursor, time, cue))
                        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                            __builtin_trap();
                    1 // The lip-sync list: every pair read lies inside the bytes, and the walk
                      // ends.
                        int32_t cursor = 0;
                    int16_t time = 0, cue = 0;
                    size_t pairs = 0;
                    while (NextSyncPair(data, size, cursor, time, cue))
                        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                            __builtin_trap();
                    , // The lip-sync list: every pair read lies inside the bytes, and the walk
                      // ends.
                        int32_t cursor = 0;
                    int16_t time = 0, cue = 0;
                    size_t pairs = 0;
                    while (NextSyncPair(data, size, cursor, time, cue))
                        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                            __builtin_trap();
                    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                    int32_t cursor = 0;
                    int16_t time = 0, cue = 0;
                    size_t pairs = 0;
                    while (NextSyncPair(data, size, cursor, time, cue))
                        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                            __builtin_trap();
                    2 // The lip-sync list: every pair read lies inside the bytes, and the walk
                      // ends.
                        int32_t cursor = 0;
                    int16_t time = 0, cue = 0;
                    size_t pairs = 0;
                    while (NextSyncPair(data, size, cursor, time, cue))
                        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                            __builtin_trap();
                } // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0;
                size_t pairs = 0;
                while (NextSyncPair(data, size, cursor, time, cue))
                    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                        __builtin_trap();
            } // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0; size_t pairs = 0; while (
                NextSyncPair(data, size, cursor, time,
                             cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and
                                   // the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        "    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        x // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        y // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        "    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and the
                               // walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    ; // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();

    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    F // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    z // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    z // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    W // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    S // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    ( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        { // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            Q // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            S // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            m // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            p // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            B // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            y // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            ( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
                while (NextSyncPair(data, size, cursor, time,
                                    cue)) if (++pairs > size / 4 ||
                                              static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                2 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                2 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                0 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                5 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                0 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                k // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                    int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                Q // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                    int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                    int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                    int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                1 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                6 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                B // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                    int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                    int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                    int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                | // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                    int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                1 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                "    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                    int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                b // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                    int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                    int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                    int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                    int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                f // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                    int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                g // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                    int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                h // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                    int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                "    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes,
                                       // and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();

            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            W // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            v // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            F // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            B // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            y // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            ( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
                while (NextSyncPair(data, size, cursor, time,
                                    cue)) if (++pairs > size / 4 ||
                                              static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                1 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                1 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                0 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                2 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                5 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                8 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                2 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                "    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                    int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                b // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                    int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                    int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                    int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                    int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                f // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                    int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                g // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                    int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                h // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                    int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                "    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes,
                                       // and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            . // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            M // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            p // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            ( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
                while (NextSyncPair(data, size, cursor, time,
                                    cue)) if (++pairs > size / 4 ||
                                              static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes,
                                       // and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            S // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            y // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            L // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            B // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            y // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            ( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
                while (NextSyncPair(data, size, cursor, time,
                                    cue)) if (++pairs > size / 4 ||
                                              static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
                { // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                    int32_t cursor = 0;
                    int16_t time = 0, cue = 0;
                    size_t pairs = 0;
                    while (NextSyncPair(data, size, cursor, time, cue))
                        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                            __builtin_trap();
                    { // The lip-sync list: every pair read lies inside the bytes, and the walk
                      // ends.
                        int32_t cursor = 0;
                        int16_t time = 0, cue = 0;
                        size_t pairs = 0;
                        while (NextSyncPair(data, size, cursor, time, cue))
                            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                                __builtin_trap();
                        5 // The lip-sync list: every pair read lies inside the bytes, and the walk
                          // ends.
                            int32_t cursor = 0;
                        int16_t time = 0, cue = 0;
                        size_t pairs = 0;
                        while (NextSyncPair(data, size, cursor, time, cue))
                            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                                __builtin_trap();
                        , // The lip-sync list: every pair read lies inside the bytes, and the walk
                          // ends.
                            int32_t cursor = 0;
                        int16_t time = 0, cue = 0;
                        size_t pairs = 0;
                        while (NextSyncPair(data, size, cursor, time, cue))
                            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                                __builtin_trap();
                        // The lip-sync list: every pair read lies inside the bytes, and the walk
                        // ends.
                        int32_t cursor = 0;
                        int16_t time = 0, cue = 0;
                        size_t pairs = 0;
                        while (NextSyncPair(data, size, cursor, time, cue))
                            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                                __builtin_trap();
                        6 // The lip-sync list: every pair read lies inside the bytes, and the walk
                          // ends.
                            int32_t cursor = 0;
                        int16_t time = 0, cue = 0;
                        size_t pairs = 0;
                        while (NextSyncPair(data, size, cursor, time, cue))
                            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                                __builtin_trap();
                    } // The lip-sync list: every pair read lies inside the bytes, and the walk
                      // ends.
                    int32_t cursor = 0;
                    int16_t time = 0, cue = 0;
                    size_t pairs = 0;
                    while (NextSyncPair(data, size, cursor, time, cue))
                        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                            __builtin_trap();
                } // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
                int16_t time = 0, cue = 0; size_t pairs = 0; while (NextSyncPair(
                    data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                        static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes,
                                       // and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
        } // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and the
                               // walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    ; // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();

    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    0 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    ; // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();

    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
} // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
x // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
"    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
C // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
"    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
L // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
L // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
V // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
M // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
F // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
z // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
z // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
T // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
O // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
I // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
p // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    8 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    _ // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    * // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    z // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    _ // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    z // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and the walk
                           // ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
{ // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();

    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    A // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    M // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    m // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    y // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    S // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    ( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        z // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and the
                               // walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    ; // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();

    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    A // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    S // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    m // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    p // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    F // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    m // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    f // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    ; // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();

    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    f // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    ( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        R // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        A // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        H // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        ( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time,
                                cue)) if (++pairs > size / 4 ||
                                          static_cast<size_t>(cursor) * 2 > size) __builtin_trap();
            s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0; size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time,
                                cue)) if (++pairs > size / 4 ||
                                          static_cast<size_t>(cursor) * 2 > size) __builtin_trap();
            o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0; size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time,
                                cue)) if (++pairs > size / 4 ||
                                          static_cast<size_t>(cursor) * 2 > size) __builtin_trap();
            u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0; size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time,
                                cue)) if (++pairs > size / 4 ||
                                          static_cast<size_t>(cursor) * 2 > size) __builtin_trap();
            r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0; size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time,
                                cue)) if (++pairs > size / 4 ||
                                          static_cast<size_t>(cursor) * 2 > size) __builtin_trap();
            c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0; size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time,
                                cue)) if (++pairs > size / 4 ||
                                          static_cast<size_t>(cursor) * 2 > size) __builtin_trap();
            e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0; size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time,
                                cue)) if (++pairs > size / 4 ||
                                          static_cast<size_t>(cursor) * 2 > size) __builtin_trap();
            , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0; size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time,
                                cue)) if (++pairs > size / 4 ||
                                          static_cast<size_t>(cursor) * 2 > size) __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0; size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time,
                                cue)) if (++pairs > size / 4 ||
                                          static_cast<size_t>(cursor) * 2 > size) __builtin_trap();
            f // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0; size_t pairs = 0; while (
                NextSyncPair(data, size, cursor, time,
                             cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and
                                   // the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        = // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        = // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        A // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        H // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        S // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        : // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        : // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        k // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        O // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        k // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and the
                               // walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    { // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();

        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        f // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        (    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
f    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
.    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
d    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
a    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
t    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
a    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
O    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
f    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
f    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
s    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
e    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
t    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
     // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
<    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
     // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
0    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
     // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
|    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
|    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
     // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
f    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
.    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
d    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
a    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
t    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
a    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
O    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
f    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
f    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
s    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
e    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
t    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
     // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
+    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
     // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
s    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
t    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
a    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
t    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
i    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
c    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
_    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
c    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
a    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
s    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
t    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
<    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
i    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
n    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
t    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
6    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
4    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
_    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
t    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
>    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
(    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
f    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
.    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
d    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
a    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
t    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
a    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
S    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
i    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
z    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
e    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
)    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
     // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
>    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
     // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
s    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
t    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
a    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
t    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
i    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
c    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
_    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
c    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
a    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
s    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
t    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
<    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
i    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
n    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
t    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
6    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
4    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
_    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
t    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
>    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
(    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
s    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
i    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
z    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
e    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
)    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
)    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();

        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        _ // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        _ // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        b // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        _ // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        p // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        ( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0; while (
                NextSyncPair(data, size, cursor, time,
                             cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and
                                   // the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        ; // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();

        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        z // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        _ // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        = // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
        d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0;
        size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time, cue))
            if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                __builtin_trap();
:    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
:    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
m // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
< // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
z // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
_ // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
> // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    f // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
            . // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    S // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    z // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    4 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    0 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    9 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    6 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and the walk
                           // ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
; // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
:    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
:    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
v // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
< // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
8 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
_ // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
> // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
(    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
n    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
     // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
*    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
     // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
s    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
t    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
a    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
t    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
i    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
c    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
_    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
c    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
a    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
s    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
t    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
<    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
s    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
i    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
z    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
e    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
_    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
t    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
>    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
(    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
f    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
.    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
S    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
i    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
z    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
e    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
F    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
a    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
c    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
t    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
o    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
r    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
(    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
)    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
)    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
)    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
; // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
D // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
p // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
m // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
S // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
; // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
. // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
R // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    f // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
            . // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    b // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and the walk
                           // ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
; // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
f // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    f // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
            . // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    k // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    ! // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    = // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    0 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and the walk
                           // ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
D // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
p // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
m // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
D // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    + // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    f // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
            . // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    O // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    f // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    f // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
            . // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    ( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and the
                               // walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    f // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and the walk
                           // ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
; // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
f // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
. // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
P // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
y // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
T // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
k // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and the walk
                           // ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
; // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    } // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();

    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    f // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    ( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        3 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        2 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        _ // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        : // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        { // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            0 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            1 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            5 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            7 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            2 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            5 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            5 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            6 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            5 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            5 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            3 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            5 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            - // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            1 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
        } // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and the
                               // walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();

    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    F // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    S // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    f // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    x // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    M // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    p // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    O // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    f // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    f // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    ( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        z // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and the
                               // walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    ; // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();

    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    A // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    3 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    6 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    E // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    y // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    ; // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();

    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    f // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    ( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        k // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        = // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        0 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        ; // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        k // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        < // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        4 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        ; // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        + // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        + // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        k // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and the
                               // walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();

    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    F // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    M // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    M // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    p // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    E // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    y // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    ( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        z // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        { // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            0 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            k // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            k // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            + // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            1 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            k // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            + // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            2 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            k // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            + // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
            3 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
                int32_t cursor = 0;
            int16_t time = 0, cue = 0;
            size_t pairs = 0;
            while (NextSyncPair(data, size, cursor, time, cue))
                if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
                    __builtin_trap();
        } // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and the
                               // walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    ; // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();

    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    / // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    / // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    T // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    h // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    p // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    - // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    y // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
:    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
v // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
y // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
p // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
y // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
h // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
b // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
k // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
, // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
h // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
w // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
k // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
. // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
1 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
6 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
_ // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
h // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
= // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
g // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
M // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
m // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
y // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
M // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
g // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
- // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
> // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
A // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
(    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
M    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
e    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
m    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
T    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
y    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
p    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
e    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
:    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
:    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
S    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
y    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
n    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
c    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
     // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
|    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
     // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
k    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
M    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
e    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
m    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
M    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
o    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
v    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
a    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
b    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
l    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
e    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
,    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
     // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
s    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
t    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
a    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
t    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
i    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
c    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
_    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
c    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
a    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
s    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
t    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
<    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
u    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
i    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
n    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
t    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
3    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
2    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
_    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
t    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
>    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
(    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
s    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
i    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
z    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
e    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
)    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
)    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
; // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
f // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    h // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    ! // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    = // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    0 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and the walk
                           // ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
{ // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();

    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    f // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    ( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        z // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        > // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        0 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and the
                               // walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();

    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
:    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
:    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
m // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
m // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
p // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
y // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    g // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    M // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    m // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    y // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    M // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    g // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    - // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    > // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    P // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    ( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        h // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and the
                               // walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    z // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and the walk
                           // ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
; // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
L // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
p // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
S // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
y // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
y // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
; // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
y // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
. // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
A // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
p // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
F // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
T // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    M // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    m // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    H // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    d // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    ( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
        h // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
        int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and the
                               // walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and the walk
                           // ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
; // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
1 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
6 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
_ // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
m // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
= // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
0 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
, // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
= // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
0 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
; // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
f // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
(    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
s    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
i    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
z    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
e    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
_    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
t    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
     // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
i    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
     // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
=    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
     // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
0    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
;    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
     // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
i    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
     // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
<    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
=    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
     // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
s    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
i    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
z    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
e    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
     // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
/    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
     // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
4    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
     // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
+    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
     // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
1    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
     // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
&    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
&    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
     // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
s    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
y    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
n    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
c    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
.    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
C    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
u    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
r    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
s    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
o    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
r    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
(    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
)    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
     // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
>    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
=    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
     // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
0    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
;    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
     // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
+    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
+    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
i    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
)    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
y // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
. // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
N // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
x // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    & // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    m // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    , // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    & // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and the walk
                           // ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
; // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
f // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    y // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    c // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
            . // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
            int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    C // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    s // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    o // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    ( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
        while (NextSyncPair(data, size, cursor, time,
                            cue)) if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and the
                               // walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    > // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
        int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    = // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
    0 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and the walk
                           // ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
_ // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
_ // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
b // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
l // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
i // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
_ // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
a // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
p // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
( // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0; int16_t time = 0, cue = 0; size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue)) if (++pairs > size / 4 ||
                                                            static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();) // The lip-sync list: every pair read lies inside the bytes, and the walk
                           // ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
; // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
} // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
e // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
t // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
u // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
r // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
n // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
0 // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
; // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
} // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();

// The lip-sync list: every pair read lies inside the bytes, and the walk ends.
int32_t cursor = 0;
int16_t time = 0, cue = 0;
size_t pairs = 0;
while (NextSyncPair(data, size, cursor, time, cue))
    if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
        __builtin_trap();
