// The demo installation's vocabularies and scripts load into a class chain.
#include "ScriptFixture.h"

#include "DemoResources.h"

// Writes the demo resources into the fixture's install folder before starting it, loads the
// selectors and then the classes, and follows the super links: belmor's leads to Game, and both
// Game's and Actor's lead to class 0, whose method and property selectors belmor answers to.
TEST_F(ScriptTest, TheDemoInstallationsScriptsLoad) {
    std::string error;
    ASSERT_TRUE(WriteDemoResources(mInstall.Path(""), nullptr, &error)) << error;
    mInstall.Start();
    LoadSelectorTable();
    InitClassTable();
    EXPECT_EQ(3u, ClassTable::Count());
    const uint16_t game = GetDispatchAddress(0, 0);
    ASSERT_TRUE(ScriptObject::IsObject(game));
    const ScriptObject g = ScriptObject::Of(game);
    EXPECT_EQ("belmor", GetClassName(g));
    EXPECT_EQ("Game", GetClassName(ScriptObject::Of(g.Super())));
    EXPECT_EQ(GetClass(0), ScriptObject::Of(g.Super()).Super());
    EXPECT_EQ(1, g.RespondsTo(kKitScriptSelectors)) << "Obj's method";
    EXPECT_EQ(1, g.RespondsTo(FindSelector("x")));
    EXPECT_EQ("Actor", GetClassName(ScriptObject::Of(GetClass(1))));
    EXPECT_EQ(GetClass(0), ScriptObject::Of(GetClass(1)).Super());
}
