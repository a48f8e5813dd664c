// A cursor that records what it is asked to do: "Hide", "Unhide", "Show", "Move" (with
// the points in moves) and "SetView v l c", and keeps its image and hide count as a
// cursor would (Hide counts up, Unhide down, Show to 0). As a screen's software cursor it
// also records the rectangles of the frame-out's updates, one per shown rectangle.
#pragma once

#include "KernelCursor.h"

#include <string>
#include <vector>

struct RecordingCursor : KernelCursor {
    std::vector<std::string> calls;
    std::vector<Qel_Point> moves;
    std::vector<Qel_Rect> updates;
    CursorInfo info{0, 0, 0, 0, 0};
    int hideCount = 0;

    void Hide() override {
        ++hideCount;
        calls.push_back("Hide");
    }
    void Unhide() override {
        if (hideCount > 0)
            --hideCount;
        calls.push_back("Unhide");
    }
    void Show() override {
        hideCount = 0;
        calls.push_back("Show");
    }
    void SetView(int view, int loop, int cel) override {
        info.view = view;
        info.loop = loop;
        info.cel = cel;
        calls.push_back("SetView " + std::to_string(view) + " " + std::to_string(loop) + " " +
                        std::to_string(cel));
    }
    CursorInfo* GetCursorInfo() override { return &info; }
    void Move(Qel_Point point, int) override {
        calls.push_back("Move");
        moves.push_back(point);
    }
    void SetPos(Qel_Point, int) override {}
    void BeginUpdate(Qel_Rect rect) override { updates.push_back(rect); }
    void DrawIntoFrame() override {}
    void EndUpdate() override {}
    void Restrict(Qel_Rect) override {}
    void Unrestrict() override {}
    void SetMouse(WinMouse*) override {}
    int GetHideCount() override { return hideCount; }
};
