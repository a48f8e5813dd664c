/*
 * Exercises planes, the plane manager and the casts of planes inside a game bound to the fake
 * kernel. What a plane asks of the kernel is logged there as text, and the tests compare single
 * lines by count or the whole log in order. Manager and cast are checked through their own
 * contents, and the last test runs game cycles to see how a cast is walked.
 */
#include "Plane.h"
#include "GLCast.h"
#include "GLPlane.h"
#include "GLPlaneManager.h"
#include "GLTarget.h"
#include "LudexFixture.h"

#include <memory>

namespace {
class PlaneTest : public GameTest {
protected:
    // Makes a plane that differs from the others only in its priority. Tests that depend on the
    // manager's order add it there themselves.
    std::unique_ptr<GLColoredPlane> Colored(int priority) {
        return std::make_unique<GLColoredPlane>(0, 0, 99, 99, 7, priority, 0, Qel_Point{});
    }
    std::vector<AbsGLPlane*> Order() const {
        std::vector<AbsGLPlane*> out;
        GLPlaneManager* m = mGame->GetPlaneManager();
        for (int i = 0; i < m->NumElements(); ++i)
            out.push_back(m->At(i));
        return out;
    }
    // The id as it appears in the kernel's log, for building the expected lines.
    std::string IdText(const AbsGLPlane& p) const { return std::to_string(p.GetId()); }
};
} // namespace

TEST_F(PlaneTest, ThePlaneManagerKeepsDescendingPriorityInArrivalOrder) {
    auto first5 = Colored(5), ten = Colored(10), second5 = Colored(5);
    GLPlaneManager* m = mGame->GetPlaneManager();
    m->Add(first5.get());
    m->Add(ten.get());
    m->Add(second5.get());
    // Adding a plane a second time must not list it twice.
    m->Add(ten.get());
    EXPECT_EQ(Order(), (std::vector<AbsGLPlane*>{ten.get(), first5.get(), second5.get()}));
    // The new priority alone is not relied on to move the plane; the manager's Update puts it in
    // its new place, with 20 ahead of 10 and 5.
    second5->SetPri(20, 1);
    m->Update(second5.get());
    EXPECT_EQ(Order(), (std::vector<AbsGLPlane*>{second5.get(), ten.get(), first5.get()}));
    // Deleting a plane takes it out of the manager.
    ten.reset();
    EXPECT_EQ(Order(), (std::vector<AbsGLPlane*>{second5.get(), first5.get()}));
}

TEST_F(PlaneTest, APlaneInFrontGoesAboveTheHighestPlane) {
    auto ten = Colored(10);
    auto front = Colored(AbsGLPlane::kInFront);
    // One above the highest priority present: 10 + 1.
    EXPECT_EQ(front->GetPri(), 11);
}

TEST_F(PlaneTest, EachTypeAsksForItsBackgroundAndThePlaneIsAdded) {
    Qel_Point v{3, 4};
    GLColoredPlane colored(Qel_Rect{0, 0, 9, 9}, 12, 1, 0, v);
    GLPicturePlane picture(Qel_Rect{0, 0, 9, 9}, 300, 2, 1, 1, v);
    GLTransparentPlane transparent(0, 0, 9, 9, 3, 0, v);
    GLOpaquePlane opaque(0, 0, 9, 9, 5, 4, 0, v);
    // The ids 1 to 4 follow the order of construction above. Values a type does not use are logged
    // as 0, such as the colour of the picture plane.
    const std::vector<std::string> made = {
        "NewPlane 1 code -1 colour 12 screen 0 pri 1 picture 0 mirrored 0",
        "NewPlane 2 code -4 colour 0 screen 1 pri 2 picture 300 mirrored 1",
        "NewPlane 3 code -2 colour 0 screen 0 pri 3 picture 0 mirrored 0",
        "NewPlane 4 code -3 colour 5 screen 0 pri 4 picture 0 mirrored 0"};
    for (const std::string& call : made)
        EXPECT_EQ(mKernel.CountOf(call), 1) << call;
    EXPECT_EQ(mKernel.CountOf("AddPlane 2"), 1);
    // The picture plane also asks for the cels of its picture, once.
    EXPECT_EQ(mKernel.CountOf("AddPictureCels 2"), 1);
    EXPECT_EQ(picture.GetPicture(), 300);
    EXPECT_EQ(picture.IsMirror(), 1);
    EXPECT_EQ(colored.GetBackColor(), 12);
    EXPECT_EQ(colored.GetVanishPt(), v);
    EXPECT_EQ(colored.GetRect(), (Qel_Rect{0, 0, 9, 9}));
    // The picture plane over no rectangle.
    GLPicturePlane bare(400, 6, 0, 0, v);
    EXPECT_EQ(bare.GetRect(), (Qel_Rect{0, 0, 1, 1}));
}

TEST_F(PlaneTest, PlaneOperationsPassTheKernelPlaneOrItsIdAsDeclared) {
    GLPicturePlane plane(Qel_Rect{10, 20, 99, 99}, 300, 2, 0, 0, Qel_Point{});
    const std::string id = IdText(plane);
    ASSERT_NE(id, "0");
    // Drops the calls made by the construction, so that the log can be compared as a whole below.
    mKernel.ClearCalls();
    plane.TopScreenItemPriority();
    plane.ShowStylePercentComplete();
    Qel_Point p{15, 25};
    plane.ToLocal(&p);
    // The plane's top left corner is subtracted: 15 - 10 and 25 - 20. ToGlobal adds it back.
    EXPECT_EQ(p, (Qel_Point{5, 5}));
    plane.ToGlobal(&p);
    EXPECT_EQ(p, (Qel_Point{15, 25}));
    plane.MoveItems(3, -4, 1);
    int ranges[2] = {236, 244};
    // The fourth argument, 99, does not show up in the logged line; of the ranges the line holds
    // the first value, 236, and the count 2.
    plane.SetShowStyle(AbsGLPlane::ShowStyle(13), 2, 5, 99, 1, 0, 1, ranges, 2, -1);
    plane.AddPicAt(301, 40, 50, 1, 0);
    plane.SetScroll(-8, 0, 302, 1, -1, 0);
    EXPECT_EQ(mKernel.Calls(),
              (std::vector<std::string>{
                  "GetHighItemPri " + id, "ShowStylePercent " + id, "GlobalToLocal " + id,
                  "LocalToGlobal " + id, "MovePlaneItems " + id + " 3 -4 1",
                  "SetShowStyle " + id + " 13 2 5 1 0 1 236 2 -1",
                  "AddPicAt " + id + " 301 40 50 1 0", "SetScroll " + id + " -8 0 302 1 -1 0"}));
}

TEST_F(PlaneTest, SettersSendWhenAskedAndOtherwiseWaitForUpdate) {
    GLPicturePlane plane(Qel_Rect{0, 0, 9, 9}, 300, 2, 0, 0, Qel_Point{});
    const std::string id = IdText(plane);
    mKernel.ClearCalls();
    // A last argument of 0 holds the change back: three setters leave one pending update and no
    // kernel call.
    plane.SetPri(8, 0);
    plane.SetBackColor(3, 0);
    plane.SetVanishPt(Qel_Point{1, 2}, 0);
    EXPECT_EQ(plane.IsUpdatePending(), 1);
    EXPECT_TRUE(mKernel.Calls().empty());
    plane.Update();
    EXPECT_EQ(plane.IsUpdatePending(), 0);
    // One call carries all three changes.
    EXPECT_EQ(mKernel.Calls(), std::vector<std::string>{"UpdatePlane " + id});
    mKernel.ClearCalls();
    plane.SetRect(1, 2, 30, 40, 1);
    // With a last argument of 1 the rectangle goes out at once, and the rectangle call comes
    // before the general update.
    EXPECT_EQ(mKernel.Calls(),
              (std::vector<std::string>{"UpdatePlaneRect " + id, "UpdatePlane " + id}));
    EXPECT_EQ(plane.GetRect(), (Qel_Rect{1, 2, 30, 40}));
    EXPECT_EQ(plane.GetKernelPlane()->mPlaneRect, (Qel_Rect{1, 2, 30, 40}));
    // A new picture number marks the picture changed; the same number does not.
    plane.GetKernelPlane()->mPictureChanged = 0;
    plane.SetPicture(300, 0);
    EXPECT_EQ(plane.GetKernelPlane()->mPictureChanged, 0);
    plane.SetPicture(301, 0);
    EXPECT_EQ(plane.GetKernelPlane()->mPictureChanged, 1);
    EXPECT_EQ(plane.GetPicture(), 301);
}

TEST_F(PlaneTest, DeletingAPlaneDeletesItsKernelPlaneAndCastOnly) {
    auto plane = Colored(4);
    mGame->GetPlaneManager()->Add(plane.get());
    // The member lives on the stack, so the cast must let go of it without deleting it.
    GLObject member;
    member.NeedsDoIt(1);
    plane->GetCast()->Add(&member);
    // Taken now, because the plane is gone when the log is searched.
    const std::string id = IdText(*plane);
    plane.reset();
    EXPECT_EQ(mKernel.CountOf("DeletePlane " + id), 1);
    EXPECT_EQ(mGame->GetPlaneManager()->NumElements(), 0);
}

TEST_F(PlaneTest, ACastSortsObjectsByTheirFlags) {
    auto plane = Colored(4);
    GLCast* cast = plane->GetCast();
    GLTarget all;
    // All three flag bits are set, so one Add enters the object in all three sets, and the second
    // Add changes none of them.
    all.mFlags = 0x7;
    cast->Add(&all);
    cast->Add(&all);
    EXPECT_EQ(cast->GetScreenItemSet()->NumElements(), 1);
    EXPECT_EQ(cast->GetDoItSet()->NumElements(), 1);
    EXPECT_EQ(cast->GetEventSet()->NumElements(), 1);
    EXPECT_EQ(cast->IsInCast(&all), 1);
    GLObject runner;
    runner.NeedsDoIt(1);
    cast->Add(&runner);
    // The runner is no GLTarget; the cast only fits the pointer to the parameter type.
    EXPECT_EQ(cast->IsInEventSet(reinterpret_cast<GLTarget*>(&runner)), 0);
    cast->Remove(&all);
    EXPECT_EQ(cast->IsInCast(&all), 0);
    EXPECT_EQ(cast->IsInCast(&runner), 1);
    cast->AddToEvents(&runner);
    // Joining the event set also sets the object's event flag, 4, and leaving it clears the flag
    // again.
    EXPECT_EQ(runner.NeedsEvent(), 4);
    cast->RemoveFromEvents(&runner);
    EXPECT_EQ(runner.NeedsEvent(), 0);
    // Locals die in reverse order, so the runner would go before the plane; it leaves the cast
    // while both exist.
    cast->Remove(&runner);
}

TEST_F(PlaneTest, ACastMemberThatLeavesDuringTheWalkDelaysTheNext) {
    auto plane = Colored(4);
    // A cycle reaches the cast through the manager, so the plane has to be in it.
    mGame->GetPlaneManager()->Add(plane.get());
    Recorder a(mLog, "A"), b(mLog, "B");
    a.NeedsDoIt(1);
    b.NeedsDoIt(1);
    a.context = plane->GetCast();
    // onDoIt is a plain function pointer, which a capturing lambda cannot become, so the cast
    // travels in context.
    a.onDoIt = [](Recorder& self) { static_cast<GLCast*>(self.context)->Remove(&self); };
    plane->GetCast()->Add(&a);
    plane->GetCast()->Add(&b);
    Cycle();
    // A removes itself at index 0, B slides into that slot and the walk moves on past it. B first
    // runs in the next cycle, when A is no longer there.
    EXPECT_EQ(mLog, std::vector<std::string>{"A"});
    Cycle();
    EXPECT_EQ(mLog, (std::vector<std::string>{"A", "B"}));
    plane->GetCast()->Remove(&b);
}
