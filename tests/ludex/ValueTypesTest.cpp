/*
 * Checks small value types of the game object library: flag bits that leave each other alone,
 * copies that share nothing, rectangles that count their edges and cel names that keep their extra
 * value. The tests are independent, and each builds its own values.
 */
#include "GLCelRes.h"
#include "GLPoint.h"
#include "GLRect.h"
#include "LudexFixture.h"

TEST_F(LudexTest, FlagsReadAsTheirBits) {
    GLObject o;
    EXPECT_EQ(o.mFlags, 0u);
    o.NeedsEvent(1);
    // The getter gives the masked bit itself, not 1, and a setter takes other nonzero values as on
    // too: 7 reads back as 2.
    EXPECT_EQ(o.NeedsEvent(), 4);
    o.NeedsDoIt(7);
    EXPECT_EQ(o.NeedsDoIt(), 2);
    o.IsScreenItem(1);
    EXPECT_EQ(o.IsScreenItem(), 1);
    o.NeedsEvent(0);
    EXPECT_EQ(o.NeedsEvent(), 0);
    // Clearing 4 leaves 2 + 1 = 3.
    EXPECT_EQ(o.mFlags, 3u);
    GLObject copy(o);
    EXPECT_EQ(copy.mFlags, 3u);
}

TEST_F(LudexTest, PointsOwnTheirCoordinates) {
    GLPoint a(7, -3);
    GLPoint b(a);
    b.SetX(1);
    EXPECT_EQ(a.GetX(), 7); // copies never share
    EXPECT_NE(&a.GetQelPoint(), &b.GetQelPoint());
    b = a;
    EXPECT_TRUE(b == a);
    EXPECT_TRUE(b == (Qel_Point{7, -3}));
    EXPECT_TRUE(b != (Qel_Point{7, 3}));
    // Coordinates divide as ints, truncating toward zero: 7 / 2 = 3 and -3 / 2 = -1, not -2.
    const GLPoint half = a / 2;
    EXPECT_EQ(half.GetX(), 3);
    EXPECT_EQ(half.GetY(), -1);
    EXPECT_EQ(a.GetX(), 7); // the operand is unchanged
    EXPECT_TRUE((a + 1) == (Qel_Point{8, -2}));
    EXPECT_TRUE((a - GLPoint(7, -3)) == (Qel_Point{0, 0}));
    EXPECT_TRUE((a * 3) == (Qel_Point{21, -9}));
    a += Qel_Point{1, 1};
    a -= 2;
    EXPECT_TRUE(a == (Qel_Point{6, -4}));
    a *= -1;
    EXPECT_TRUE(a == (Qel_Point{-6, 4}));
    // Division by 0 leaves the point unchanged.
    a /= 0;
    EXPECT_TRUE(a == (Qel_Point{-6, 4}));
    EXPECT_TRUE((a / 0) == (Qel_Point{-6, 4}));
    GLPoint c(Qel_Point{2, 3});
    c.SetPoint(4, 5);
    EXPECT_TRUE(c == GLPoint(4, 5));
}

TEST_F(LudexTest, RectanglesIncludeTheirEdges) {
    GLRect screen;
    EXPECT_EQ(screen.OnMe(639, 479), 1);
    EXPECT_EQ(screen.OnMe(640, 0), 0);
    EXPECT_EQ(screen.OnMe(GLPoint(0, 0)), 1);
    EXPECT_EQ(screen.OnMe(GLPoint(-1, 0)), 0);
    GLRect a(Qel_Rect{0, 0, 10, 10});
    GLRect corner(Qel_Rect{10, 10, 20, 20});
    GLRect apart(Qel_Rect{11, 0, 20, 10});
    // Sharing just the point (10, 10) is enough, as both edges count; apart starts at x 11, one
    // past a's right edge.
    EXPECT_EQ(a.OnMe(corner), 1);
    EXPECT_EQ(corner.OnMe(a), 1);
    EXPECT_EQ(a.OnMe(apart), 0);
    a = Qel_Rect{1, 2, 3, 4};
    EXPECT_EQ(a.left, 1);
    EXPECT_EQ(a.bottom, 4);
}

TEST_F(LudexTest, CelNamesCarryTheirExtraValue) {
    GLCelRes none;
    EXPECT_EQ(none.view, 0u);
    EXPECT_EQ(none.extra, 0);
    GLCelRes res(900, 2, 3, 77);
    GLCelRes copy = res;
    EXPECT_EQ(copy.view, 900u);
    EXPECT_EQ(copy.loop, 2);
    EXPECT_EQ(copy.cel, 3);
    EXPECT_EQ(copy.extra, 77);
}
