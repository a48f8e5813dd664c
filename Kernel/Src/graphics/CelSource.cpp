// The installed cel source and remap state, and the checked reader of cel data.
#include "CelSource.h"

#include "CelDataReader.h"
#include "CelPixels.h"
#include "CelRemap.h"
#include "KernelErrorMgr.h"

namespace {

// Answers each request with no data, so the cel readers take their paths for missing resources.
class EmptyCelSource : public CelSource {
public:
    CelBytes GetResource(int32_t, int32_t) override { return {}; }
    CelBytes GetBitmap(uint16_t) override { return {}; }
    void SubmitPaletteData(CelBytes) override {}
};

EmptyCelSource gEmptySource;
// Never null, so GetCelSource can return a reference. An installed source is not owned and must
// live until another replaces it.
CelSource* gSource = &gEmptySource;

const uint8_t gNoActive[256] = {};
const uint8_t gNoTables[kRemapTableCount][256] = {};
const int32_t gNoRemaps = 0;
// Must be defined before gRemapState, which starts as a copy of it.
const CelRemapState gUnbound{gNoActive, &gNoTables[0][0], &gNoRemaps};
CelRemapState gRemapState = gUnbound;

} // namespace

CelSource::~CelSource() = default;

CelSource& GetCelSource() {
    return *gSource;
}

void SetCelSource(CelSource* source) {
    gSource = source != nullptr ? source : &gEmptySource;
}

const CelRemapState& GetCelRemapState() {
    return gRemapState;
}

void SetCelRemapState(const CelRemapState& state) {
    // One null pointer drops the whole state, so readers need no null tests. The struct is copied
    // but the arrays are not: they must stay alive while bound.
    const bool complete =
        state.active != nullptr && state.tables != nullptr && state.activeCount != nullptr;
    gRemapState = complete ? state : gUnbound;
}

uint16_t CelDataReader::U16(uint64_t at, const char* what) const {
    return LoadU16(Field(at, 2, what));
}

uint32_t CelDataReader::U32(uint64_t at, const char* what) const {
    return LoadU32(Field(at, 4, what));
}

// Raises the fatal error for bad data, naming the resource's kind and number.
void CelDataReader::Damaged(const std::string& problem) const {
    KernelErrorMgr::FatalAt(mModule, mLine, "%s %d is damaged: %s", mKind, mNumber, problem);
}

void CelDataReader::PastTheEnd(const char* what) const {
    Damaged(ZilFormatArgs("%s lies past the end of its %u bytes", what, mBytes.size));
}
