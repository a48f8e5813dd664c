// The library's front end to the kernel's mouse cursor: four shapes (normal, wait,
// hands-off, highlight) and the state bits that choose among them. The game owns one.
#pragma once

#include "GLCelRes.h"
#include "GLObject.h"
#include "GLPoint.h"
#include "GLRect.h"

#include <cstdint>

class GL_EXPORT GLCursor : public GLObject {
public:
    enum : uint32_t {
        kHidden = 0x1,
        kWait = 0x2,
        kHandsOff = 0x4,
        kCaged = 0x8,
        kHighlighted = 0x10,
        // The bits that choose the shape: exactly one of them set chooses its shape,
        // anything else the normal one.
        kShapeBits = kWait | kHandsOff | kHighlighted,
    };

    // Every shape (0, 0, 0); nothing is sent to the kernel.
    GLCursor() = default;
    // Every shape is shape, and the kernel shows it; show also shows the cursor.
    GLCursor(GLCelRes& shape, int show);
    ~GLCursor() override;
    // As the constructor, keeping the position and the cage.
    void Init(GLCelRes& shape, int show);

    // Notes the event's position; 1, without claiming the event.
    int HandleEvent(GLEvent* event) override;
    virtual void Show();
    virtual void Hide();
    // The library gives the state no meaning; derived cursors do.
    virtual void SetState(unsigned long state);

    void SetPos(GLPoint& p);
    GLPoint& GetPos() { return mPos; }

    void BeginWait();
    void EndWait();
    void HandsOff();
    void HandsOn();
    void BeginHighlight();
    void EndHighlight();

    int IsNormal() const { return (mCursorState & kShapeBits) == 0 ? 1 : 0; }
    int IsVisible() const { return (mCursorState & kHidden) == 0 ? 1 : 0; }
    int IsWait() const { return static_cast<int>(mCursorState & kWait); }
    int IsHandsOff() const { return static_cast<int>(mCursorState & kHandsOff); }
    int IsCaged() const { return static_cast<int>(mCursorState & kCaged); }
    int IsHighlighted() const { return static_cast<int>(mCursorState & kHighlighted); }

    GLCelRes& GetNormCelRes() { return mNormCelRes; }
    GLCelRes& GetWaitCelRes() { return mWaitCelRes; }
    GLCelRes& GetHandsOffCelRes() { return mHandsOffCelRes; }
    GLCelRes& GetHighLtCelRes() { return mHighLtCelRes; }
    // Each stores its shape and shows it when that shape is the one in force.
    void SetNormCelRes(GLCelRes& shape);
    void SetWaitCelRes(GLCelRes& shape);
    void SetHandsOffCelRes(GLCelRes& shape);
    void SetHighLtCelRes(GLCelRes& shape);
    // The shape the state chooses.
    GLCelRes& GetCurrCelRes();
    void SetCurrCelRes(GLCelRes& shape);
    unsigned long GetView() { return GetCurrCelRes().view; }
    short GetLoop() { return GetCurrCelRes().loop; }
    short GetCel() { return GetCurrCelRes().cel; }
    void SetView(unsigned long view);
    void SetLoop(short loop);
    void SetCel(short cel);

    unsigned long GetState() const { return mCursorState; }
    GLRect& GetCageRect() { return mCageRect; }

protected:
    // The kernel cursor shows the shape.
    static void ShowShape(const GLCelRes& shape);
    // Sets bit and shows shape when the bit was clear.
    void Enter(uint32_t bit, const GLCelRes& shape);
    // Clears bit and shows the normal shape when the bit was set.
    void Leave(uint32_t bit);

    uint32_t mCursorState = 0;
    GLPoint mPos;
    GLCelRes mNormCelRes;
    GLCelRes mWaitCelRes;
    GLCelRes mHandsOffCelRes;
    GLCelRes mHighLtCelRes;
    GLRect mCageRect;
};
