// The two palette managers: WinPalMgr puts the palette into a logical GDI palette
// (256-colour display), WinPalMgrTrue into the colour tables of the frame copies
// (true-colour display). They differ only in the hardware object.
#pragma once

#include "PalWork.h"
#include "PaletteMgr.h"
#include "WinPalette.h"
#include "WinTrueColorTable.h"

class WinPalMgr : public WinPalMgrBase {
public:
    WinPalMgr();
    ~WinPalMgr() override;

    PalWork& Work() override { return mWork; }
    HardwarePalette& Hardware() override { return *mPalette; }

private:
    HardwarePalette* mPalette = nullptr;
    PalWork mWork;
};

class WinPalMgrTrue : public WinPalMgrBase {
public:
    WinPalMgrTrue() = default;

    PalWork& Work() override { return mWork; }
    HardwarePalette& Hardware() override { return mTable; }
    WinTrueColorTable& Table() { return mTable; }

private:
    WinTrueColorTable mTable;
    PalWork mWork;
};
