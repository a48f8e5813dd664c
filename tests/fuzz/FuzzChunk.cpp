// Chunk resources and the loader's expansion on arbitrary data: a chunk's member table
// (its members' entries, loaded into their own resources) and an entry of any packed and
// unpacked size, loaded at once and through the loader thread. Input: the chunk's data,
// a 16-bit unpacked size, the packed entry's bytes (FuzzInputs.h).
#include "FuzzResources.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzKernelSetUp();
    FuzzResourceInstall();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> parts = FuzzSplit(data, size, 3);
    const std::string& sizeBytes = parts[1];
    const uint32_t unpacked =
        sizeBytes.size() >= 2 ? uint8_t(sizeBytes[0]) << 8 | uint8_t(sizeBytes[1]) : 0;
    ResVolumeWriter volume;
    volume.Add(kResChunk, 7, parts[0], EntryPacking::kStored);
    volume.AddRaw(ResEntryHeader(kResView, 9, static_cast<uint32_t>(parts[2].size()), unpacked, 0));
    volume.AddRaw(parts[2]);
    std::vector<MapRecord> records = volume.Records();
    records.push_back(
        {kResView, 9, static_cast<uint32_t>(volume.Volume().size() - parts[2].size() - 13)});
    FuzzServe("RESMAP.000", ResMapBytes(records));
    FuzzServe("RESZIL.000", volume.Volume());
    if (ResourceMgr* mgr = FuzzStartResources()) {
        FuzzLoad(*mgr, kResChunk, 7, false);
        // Whatever members came in, and the packed entry both ways.
        for (int type : {kResView, kResPic, kResPal, kResMsg, kResFont})
            for (uint16_t n = 0; n < 64; ++n)
                mgr->Find(type, n);
        FuzzLoad(*mgr, kResView, 9, true);
        mgr->Release(kResView, 9);
        FuzzLoad(*mgr, kResView, 9, false);
    }
    FuzzStopResources();
    return 0;
}
