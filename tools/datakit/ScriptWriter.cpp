/*
 * Collects the pieces of a script and lays them out as one resource: header, dispatch table,
 * locals, objects, code, texts and fix-ups. The adding calls only store. Offsets then computes
 * where each piece will lie, and Bytes writes the pieces, padding up to those offsets, so both
 * must agree on order and sizes. References are kept as a kind and an index and become offsets
 * only in Bytes, so a piece may be referred to before it is added.
 */
#include "ScriptWriter.h"

#include "ByteWriter.h"

#include <algorithm>

namespace {

// The block index takes 192 bytes from here and ends at 208, where block 0 begins. A block is 32
// words of 2 bytes.
constexpr uint32_t kIndex = 16;
constexpr uint32_t kBlocks = 208;
constexpr uint32_t kBlockBytes = 64;
// Three 32-bit offsets and four 16-bit counts: 12 + 8.
constexpr uint32_t kHeaderBytes = 20;

// Rounds up to a multiple of 4: 5 gives 8, and 8 stays 8.
uint32_t Step(uint32_t size) {
    return (size + 3) & ~uint32_t{3};
}

} // namespace

ScriptObjectImage ScriptObjectImage::Class(int16_t number, int16_t superClass) {
    ScriptObjectImage o;
    o.mClass = number;
    o.mSuper = superClass;
    o.mInfo = 0x8000;
    return o;
}

ScriptObjectImage ScriptObjectImage::Instance(int16_t ofClass) {
    ScriptObjectImage o;
    o.mSuper = ofClass;
    return o;
}

// Selector 40 is in group 40 >> 5 = 1. Blocks are numbered from 1, which leaves 0 to say that the
// group has no block yet.
int ScriptObjectImage::BlockOf(uint16_t selector) const {
    const auto found = std::find(mGroups.begin(), mGroups.end(), selector >> 5);
    return found == mGroups.end() ? 0 : static_cast<int>(found - mGroups.begin()) + 1;
}

// The group gets its block here, at first use, so the order of calls decides the block order. A
// selector is either a property or a method; the later call wins.
ScriptObjectImage& ScriptObjectImage::Property(uint16_t selector, uint16_t value) {
    if (BlockOf(selector) == 0)
        mGroups.push_back(selector >> 5);
    mProperties[selector] = value;
    mMethods.erase(selector);
    return *this;
}

ScriptObjectImage& ScriptObjectImage::RefProperty(uint16_t selector, ScriptRef ref) {
    // Gives the selector its block, which ValueOffset needs to place the fix-up. The 0 only holds
    // the place of the handle.
    Property(selector, 0);
    mRefs[selector] = ref;
    return *this;
}

ScriptObjectImage& ScriptObjectImage::Method(uint16_t selector, uint16_t codeOffset) {
    if (BlockOf(selector) == 0)
        mGroups.push_back(selector >> 5);
    mMethods[selector] = codeOffset;
    mProperties.erase(selector);
    return *this;
}

ScriptObjectImage& ScriptObjectImage::Tracked(bool on) {
    mTracked = on;
    return *this;
}

ScriptObjectImage& ScriptObjectImage::InfoBits(uint16_t bits) {
    mInfo |= bits;
    return *this;
}

ScriptObjectImage& ScriptObjectImage::ExtraBlocks(int count) {
    mExtraBlocks = count;
    return *this;
}

// If group 1 was used first, selector 40 lies at 208 + 64 * 1 + 2 * 8 = 288. A selector whose
// group has no block would land in block 0, so it must be set first.
uint32_t ScriptObjectImage::ValueOffset(uint16_t selector) const {
    return kBlocks + kBlockBytes * static_cast<uint32_t>(BlockOf(selector)) + 2 * (selector & 31u);
}

std::string ScriptObjectImage::Bytes() const {
    const uint32_t blocks = 1 + static_cast<uint32_t>(mGroups.size() + mExtraBlocks);
    const uint32_t size = kBlocks + kBlockBytes * blocks;
    ByteWriter w;
    w.U16(0);
    w.U16(size);
    w.I16(mClass);
    w.U16(0);
    w.I16(mSuper);
    w.U16(mInfo);
    w.Fill(kIndex - w.Size());
    // Maps a group to its block number, with 0 for groups the object does not use. There is room
    // for 192 groups, so selectors must be below 192 * 32 = 6144.
    std::string index(192, '\0');
    for (size_t b = 0; b < mGroups.size(); ++b)
        index[static_cast<size_t>(mGroups[b])] = static_cast<char>(b + 1);
    w.Bytes(index);
    std::string bytes = w.Take();
    bytes.resize(size, '\0');
    auto store = [&bytes](uint32_t at, uint32_t v) {
        bytes[at] = static_cast<char>(v & 0xFF);
        bytes[at + 1] = static_cast<char>(v >> 8 & 0xFF);
    };
    for (size_t b = 0; b < mGroups.size(); ++b) {
        const uint32_t base = kBlocks + kBlockBytes * static_cast<uint32_t>(b + 1);
        // One bit per property: selector 40 sets bit 8. The mask is stored last, over words 0 and
        // 1 of the block, so a selector whose low five bits are 0 or 1 has no value word of its
        // own. Bit 0 carries the tracking mark instead.
        uint32_t mask = mTracked ? 1 : 0;
        for (uint32_t k = 2; k < 32; ++k)
            store(base + 2 * k, 0xFFFF);
        for (const auto& [selector, value] : mProperties)
            if (selector >> 5 == mGroups[b]) {
                mask |= 1u << (selector & 31);
                store(base + 2 * (selector & 31u), value);
            }
        // A method stores its code offset but leaves its mask bit clear, which tells it from a
        // property. Words still 0xFFFF with a clear bit are neither.
        for (const auto& [selector, offset] : mMethods)
            if (selector >> 5 == mGroups[b])
                store(base + 2 * (selector & 31u), offset);
        store(base, mask & 0xFFFF);
        store(base + 2, mask >> 16);
    }
    return bytes;
}

ScriptWriter& ScriptWriter::Locals(std::vector<uint16_t> values) {
    mLocals = std::move(values);
    return *this;
}

ScriptWriter& ScriptWriter::LocalRef(int local, ScriptRef ref) {
    mLocalRefs[local] = ref;
    return *this;
}

int ScriptWriter::AddObject(ScriptObjectImage object) {
    mObjects.push_back(std::move(object));
    return static_cast<int>(mObjects.size()) - 1;
}

int ScriptWriter::AddText(std::string text) {
    mTexts.push_back(std::move(text));
    return static_cast<int>(mTexts.size()) - 1;
}

ScriptWriter& ScriptWriter::Code(std::string bytes) {
    mCode = std::move(bytes);
    return *this;
}

ScriptWriter& ScriptWriter::CodeRef(uint32_t codeOffset, ScriptRef ref) {
    mCodeRefs[codeOffset] = ref;
    return *this;
}

ScriptWriter& ScriptWriter::Export(int object) {
    mExports.push_back({true, object});
    return *this;
}

ScriptWriter& ScriptWriter::ExportValue(uint16_t value) {
    mExports.push_back({false, value});
    return *this;
}

ScriptWriter& ScriptWriter::RawFixup(uint32_t location, uint32_t target) {
    mRawFixups.emplace_back(location, target);
    return *this;
}

ScriptWriter::Layout ScriptWriter::Offsets() const {
    Layout at;
    uint32_t r = kHeaderBytes;
    at.dispatch = r;
    // The count word and one word per export: two exports take 6 bytes, padded to 8.
    r += Step(2 * static_cast<uint32_t>(mExports.size()) + 2);
    at.locals = r;
    if (!mLocals.empty())
        r += Step(2 * static_cast<uint32_t>(mLocals.size()));
    for (const ScriptObjectImage& o : mObjects) {
        at.objects.push_back(r);
        r += Step(static_cast<uint32_t>(o.Bytes().size()));
    }
    at.code = r;
    // The exact end of the code, before padding; the header stores this value.
    at.codeEnd = r + static_cast<uint32_t>(mCode.size());
    r = Step(at.codeEnd);
    for (const std::string& t : mTexts) {
        at.texts.push_back(r);
        // One more byte for the closing zero, so a text of 4 characters takes 8 bytes.
        r += Step(static_cast<uint32_t>(t.size()) + 1);
    }
    at.fixups = r;
    return at;
}

// An index that was not added makes at() throw std::out_of_range. A code reference yields the
// start of the code, whatever its index.
uint32_t ScriptWriter::Target(const Layout& at, ScriptRef ref) const {
    switch (ref.kind) {
    case ScriptRef::Kind::kText:
        return at.texts.at(static_cast<size_t>(ref.index));
    case ScriptRef::Kind::kObject:
        return at.objects.at(static_cast<size_t>(ref.index));
    case ScriptRef::Kind::kDispatch:
        return at.dispatch;
    case ScriptRef::Kind::kLocals:
        return at.locals;
    case ScriptRef::Kind::kCode:
        break;
    }
    return at.code;
}

std::string ScriptWriter::Bytes() const {
    const Layout at = Offsets();
    std::vector<std::pair<uint32_t, uint32_t>> fixups;
    ByteWriter w;
    w.U32(at.code);
    w.U32(at.codeEnd);
    w.U32(at.fixups);
    w.U16(static_cast<uint32_t>(mLocals.size()));
    w.U16(static_cast<uint32_t>(mObjects.size()));
    w.U16(static_cast<uint32_t>(mTexts.size()));
    const size_t fixupCountAt = w.Size();
    // Holds the place of the fix-up count, which is known only after all pieces have been written,
    // and is patched at the end.
    w.U16(0);
    auto pad = [&w](uint32_t to) { w.Fill(to - w.Size()); };

    w.U16(static_cast<uint32_t>(mExports.size()));
    for (size_t i = 0; i < mExports.size(); ++i) {
        // An object's entry is written as 0 and gets a fix-up; a plain value is written as it is.
        if (mExports[i].object)
            fixups.emplace_back(static_cast<uint32_t>(w.Size()),
                                at.objects.at(static_cast<size_t>(mExports[i].value)));
        w.U16(mExports[i].object ? 0 : static_cast<uint32_t>(mExports[i].value));
    }
    pad(at.locals);
    for (size_t i = 0; i < mLocals.size(); ++i) {
        // Only locals that exist are looked up, so a reference to a number past the end of mLocals
        // adds no fix-up.
        const auto ref = mLocalRefs.find(static_cast<int>(i));
        if (ref != mLocalRefs.end())
            fixups.emplace_back(static_cast<uint32_t>(w.Size()), Target(at, ref->second));
        w.U16(mLocals[i]);
    }
    for (size_t i = 0; i < mObjects.size(); ++i) {
        pad(at.objects[i]);
        for (const auto& [selector, ref] : mObjects[i].Refs())
            fixups.emplace_back(at.objects[i] + mObjects[i].ValueOffset(selector), Target(at, ref));
        w.Bytes(mObjects[i].Bytes());
    }
    pad(at.code);
    for (const auto& [offset, ref] : mCodeRefs)
        fixups.emplace_back(at.code + offset, Target(at, ref));
    w.Bytes(mCode);
    for (size_t i = 0; i < mTexts.size(); ++i) {
        pad(at.texts[i]);
        w.Bytes(mTexts[i]);
        w.U8(0);
    }
    pad(at.fixups);
    // Raw fix-ups come last, unchecked, and are counted with the others.
    fixups.insert(fixups.end(), mRawFixups.begin(), mRawFixups.end());
    for (const auto& [location, target] : fixups) {
        w.U32(location);
        w.U32(target);
        w.U16(0);
    }
    w.PatchU16(fixupCountAt, static_cast<uint32_t>(fixups.size()));
    return w.Take();
}
