// The kernel functions of the kernel-call table (KernelTable.cpp) that this layer builds:
// the forwarding functions, and the object, script, list, array and string functions.
// Each follows the convention of KernelCall.h.
#pragma once

#include <cstdint>

// clang-format off
// Resources, memory and rooms.
void KLoad(uint16_t* args);
void KUnload(uint16_t* args);
void KLock(uint16_t* args);
void KResCheck(uint16_t* args);
void KPurge(uint16_t* args);
void KSetLanguage(uint16_t* args);
void KLoadChunk(uint16_t* args);
void KNewRoom(uint16_t* args);
void KThreadLoad(uint16_t* args);
void KMemoryInfo(uint16_t* args);

// Objects and scripts.
void KScriptID(uint16_t* args);
void KDisposeScript(uint16_t* args);
void KClone(uint16_t* args);
void KDisposeClone(uint16_t* args);
void KRespondsTo(uint16_t* args);
void KFindSelector(uint16_t* args);
void KFindClass(uint16_t* args);

// Lists, arrays and strings.
void KList(uint16_t* args);
void KArray(uint16_t* args);
void KString(uint16_t* args);

// Views, planes, screen items, lines, pictures, palettes and text.
void KNumLoops(uint16_t* args);
void KNumCels(uint16_t* args);
void KIsOnMe(uint16_t* args);
void KCelWide(uint16_t* args);
void KCelHigh(uint16_t* args);
void KFrameOut(uint16_t* args);
void KCelInfo(uint16_t* args);
void KDeletePlane(uint16_t* args);
void KRepaintPlane(uint16_t* args);
void KGetHighPlanePri(uint16_t* args);
void KGetHighItemPri(uint16_t* args);
void KSetShowStyle(uint16_t* args);
void KShowStylePercent(uint16_t* args);
void KSetScroll(uint16_t* args);
void KIsHiRes(uint16_t* args);
void KText(uint16_t* args);
void KFont(uint16_t* args);
void KObjectIntersect(uint16_t* args);
void KPalette(uint16_t* args);
void KPalVary(uint16_t* args);
void KPalCycle(uint16_t* args);
void KRemapColors(uint16_t* args);
void KAddLine(uint16_t* args);
void KDeleteLine(uint16_t* args);
void KUpdateLine(uint16_t* args);
void KDeletePolygon(uint16_t* args);
void KSetPalStyleRange(uint16_t* args);
void KAddPicAt(uint16_t* args);
void KMorphOn(uint16_t* args);
void KSetHotRectangles(uint16_t* args);
void KDeletePic(uint16_t* args);

// Movies, robots and lip-sync.
void KShowMovie(uint16_t* args);
void KRobot(uint16_t* args);
void KPlayVMD(uint16_t* args);
void KDoSync(uint16_t* args);

// Numbers, events, the cursor, time and the host.
void KRandom(uint16_t* args);
void KAbs(uint16_t* args);
void KSqrt(uint16_t* args);
void KGetAngle(uint16_t* args);
void KGetDistance(uint16_t* args);
void KATan(uint16_t* args);
void KSinMult(uint16_t* args);
void KCosMult(uint16_t* args);
void KSinDiv(uint16_t* args);
void KCosDiv(uint16_t* args);
void KMulDiv(uint16_t* args);
void KGetEvent(uint16_t* args);
void KMapKeyToDir(uint16_t* args);
void KHaveMouse(uint16_t* args);
void KSetCursor(uint16_t* args);
void KGetTime(uint16_t* args);
void KPlatform(uint16_t* args);
void KCD(uint16_t* args);
void KSetQuitStr(uint16_t* args);
void KGetMorvekProfileInt(uint16_t* args);
void KGetMorvekProfileString(uint16_t* args);
void KSetWindowsOption(uint16_t* args);
void KGetWindowsOption(uint16_t* args);
// clang-format on
