// Device contexts, stock brushes, device-independent and memory bitmaps and the copy of
// bitmap rows to a device. Window contexts draw into a 32-bit picture of the window's
// client area kept by the host layer (a backend shows it for windows that have a native
// counterpart). The game window's frames go through the presentation library instead.
// Palette calls are declared with the palette layer.
#pragma once

#include "winapi/WinTypes.h"

using HBRUSH = HGDIOBJ;

struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight; // positive: rows bottom-up
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};

// The colour table follows the header; callers that use 8-bit bitmaps provide 256 entries.
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
};

#define BI_RGB 0
#define DIB_RGB_COLORS 0
#define DIB_PAL_COLORS 1
#define CBM_INIT 0x04
#define SRCCOPY 0x00CC0020
#define MM_TEXT 1

// Stock objects.
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5

HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC context);
HWND WindowFromDC(HDC context);
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
// "DISPLAY" (any case) is the only device.
HDC CreateDCA(LPCSTR driver, LPCSTR device, LPCSTR output, const void* initData);
HDC CreateICA(LPCSTR driver, LPCSTR device, LPCSTR output, const void* initData);
HDC CreateCompatibleDC(HDC context);
BOOL DeleteDC(HDC context);

int GetDeviceCaps(HDC context, int index);
int GetMapMode(HDC context);
int SetMapMode(HDC context, int mode);
BOOL DPtoLP(HDC context, POINT* points, int count);

HGDIOBJ GetStockObject(int index);
HGDIOBJ SelectObject(HDC context, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);
HBRUSH CreateSolidBrush(COLORREF colour);
int FillRect(HDC context, const RECT* rect, HBRUSH brush);

// 8-bit colour-table and 32-bit bitmaps; the bitmap keeps 32-bit pixels.
HBITMAP CreateDIBitmap(HDC context, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage);
HBITMAP CreateCompatibleBitmap(HDC context, int width, int height);
BOOL BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX,
            int sourceY, DWORD rop);
// Copies rows of an 8-bit (colour table) or 32-bit bitmap to the context's picture,
// clipped to it; answers the scan count.
int SetDIBitsToDevice(HDC context, int x, int y, DWORD width, DWORD height, int sourceX,
                      int sourceY, UINT startScan, UINT scanLines, const void* bits,
                      const BITMAPINFO* info, UINT colourUse);
