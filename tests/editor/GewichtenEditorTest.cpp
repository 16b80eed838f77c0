/*
 * Checks that changes made in the weights window take part in the editor's undo and redo. Mouse
 * events go to the editor, which is also where the versions are counted, while the resulting
 * weights are read from the window.
 */
#include <gtest/gtest.h>

#include "platform/Muis.h"
#include "support/EditorOpstelling.h"
#include "weights/GewichtenForm.h"

namespace {
constexpr int rechts = 2;

// The whole editor with three points and the weights window open and laid out.
class GewichtenEditorTest : public ::testing::Test {
protected:
    // The points come first, then the window is opened, loaded and laid out by hand, because the
    // drag asks it for the position of a weight.
    void SetUp() override
    {
        o.start();
        for (int i = 1; i <= 3; ++i)
            o.klik(1000.f * i, 2000);
        o.t().kies_menu(Menu::mntBeeldGewichten);
        g().Form_Load();
        g().Form_Resize();
    }
    GewichtenForm& g() { return o.t().gewichten(); }
    // Presses on weight i, moves to half its height and releases at the top edge, which the tests
    // expect to give 32.
    void sleep_naar_boven(int i)
    {
        const Punt p = g().positie_gewicht(i);
        o.t().gewichten_MouseDown(rechts, p.X, p.Y);
        o.t().gewichten_MouseMove(rechts, p.X, p.Y / 2);
        o.t().gewichten_MouseUp(rechts, p.X, 0);
    }
    EditorOpstelling o;
};

TEST_F(GewichtenEditorTest, OngedaanMakenHersteltHetGewichtVanVoorHetSlepen)
{
    const int versies = o.aantal_versies();
    sleep_naar_boven(1);
    EXPECT_EQ(g().gewicht(1), 32);
    EXPECT_EQ(o.aantal_versies(), versies + 1);  // one version for the whole drag
    o.t().kies_menu(Menu::mntBewerkenUndo);
    // Back to the weight from before the press, not to one passed halfway through the drag.
    EXPECT_EQ(g().gewicht(1), 1);
    EXPECT_EQ(g().get_grootste_gewicht(), 1);
    o.t().kies_menu(Menu::mntBewerkenRedo);
    EXPECT_EQ(g().gewicht(1), 32);
    EXPECT_EQ(g().get_grootste_gewicht(), 32);
}

TEST_F(GewichtenEditorTest, TerugzettenIsEenVersieDieOngedaanGemaaktKanWorden)
{
    sleep_naar_boven(2);
    const int versies = o.aantal_versies();
    // Clears the recorded pictures, so that any found below come from the reset.
    o.Doek.vergeet();
    o.t().gewichten_MouseDown(muis::links, 0, 0);
    EXPECT_EQ(g().gewicht(2), 1);
    EXPECT_EQ(o.aantal_versies(), versies + 1);
    EXPECT_FALSE(o.Doek.opnamen.empty());  // the main canvas was drawn again
    EXPECT_TRUE(o.t().commandostatus().menu(Menu::mntBewerkenUndo).enabled);
    EXPECT_FALSE(o.t().commandostatus().menu(Menu::mntBewerkenRedo).enabled);

    o.t().kies_menu(Menu::mntBewerkenUndo);
    EXPECT_EQ(g().gewicht(2), 32);
    EXPECT_EQ(g().get_grootste_gewicht(), 32);
    o.t().kies_menu(Menu::mntBewerkenRedo);
    EXPECT_EQ(g().gewicht(2), 1);
    EXPECT_FALSE(o.t().commandostatus().knop(Knop::Redo).enabled);
}
}  // namespace
