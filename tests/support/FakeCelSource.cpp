/*
 * Serves cel bytes from strings held in maps and counts each resource request, while a second fake
 * supplies remap tables. Both install themselves through a global setter on construction and reset
 * it on destruction, so one of each should live at a time. The cel cache is emptied at both ends
 * so that cels cached under one source are not reused under another.
 */
#include "FakeCelSource.h"

#include "CelObj.h"

FakeCelSource::FakeCelSource() {
    CelObj::DeleteCache();
    SetCelSource(this);
}

FakeCelSource::~FakeCelSource() {
    CelObj::DeleteCache();
    SetCelSource(nullptr);
}

std::string& FakeCelSource::PutResource(int32_t type, int32_t number, std::string bytes) {
    return mResources[{type, number}] = std::move(bytes);
}

std::string& FakeCelSource::PutBitmap(uint16_t handle, std::string bytes) {
    return mBitmaps[handle] = std::move(bytes);
}

void FakeCelSource::RemoveResource(int32_t type, int32_t number) {
    mResources.erase({type, number});
}

int FakeCelSource::Fetches(int32_t type, int32_t number) const {
    auto it = mFetches.find({type, number});
    return it == mFetches.end() ? 0 : it->second;
}

namespace {

CelBytes BytesOf(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

} // namespace

// Counts the request even when nothing is stored. The result is a view into the stored string, so
// replacing or removing that resource invalidates it.
CelBytes FakeCelSource::GetResource(int32_t type, int32_t number) {
    ++mFetches[{type, number}];
    auto it = mResources.find({type, number});
    return it == mResources.end() ? CelBytes{} : BytesOf(it->second);
}

CelBytes FakeCelSource::GetBitmap(uint16_t handle) {
    auto it = mBitmaps.find(handle);
    // Handle 0 gives empty bytes even if something was stored under it.
    return it == mBitmaps.end() || handle == 0 ? CelBytes{} : BytesOf(it->second);
}

void FakeCelSource::SubmitPaletteData(CelBytes palette) {
    mPalettes.emplace_back(reinterpret_cast<const char*>(palette.data), palette.size);
}

FakeRemap::FakeRemap() {
    // Identity tables: until activated, each colour maps every pixel to itself.
    for (auto& table : mTables)
        for (int i = 0; i < 256; ++i)
            table[i] = static_cast<uint8_t>(i);
    // Hands over the addresses of the members, which is why the object is not copyable.
    SetCelRemapState({mActive, &mTables[0][0], &mCount});
}

FakeRemap::~FakeRemap() {
    SetCelRemapState({});
}

void FakeRemap::Activate(int colour, int shift) {
    // Counts a colour once, however often its table is replaced.
    if (!mActive[colour])
        ++mCount;
    mActive[colour] = 1;
    // Tables run backwards from the last remap colour, which has table 0. The cast wraps: i = 250
    // with shift 10 stores 4.
    for (int i = 0; i < 256; ++i)
        mTables[kRemapLastColour - colour][i] = static_cast<uint8_t>(i + shift);
}
