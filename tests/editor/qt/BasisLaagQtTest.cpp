// The basis-function window's cursor drawn over the kept layer on a picture
// box gives the same pixels as the whole plot drawn at once, also where the
// cursor lies exactly on a line of the domain (which the whole drawing
// leaves out under the cursor's line) and on a knot.
#include <gtest/gtest.h>

#include <string>

#include "editor/BasisPlot.h"
#include "platform/qt/Plaatje.h"
#include "support/ModelOpstelling.h"

namespace {

void klaar(Plaatje& p)
{
    p.verplaats(0, 0, 6000, 4000);
    p.zet_lijndikte(1);
}

}  // namespace

TEST(BasisLaagQt, CursorOverDeLaagGeeftDezelfdePixels)
{
    ModelOpstelling o;
    o.zet_kromme({{0, 0}, {1000, 2000}, {2000, 0}, {3000, 2000}, {4000, 0}, {5000, 1000}}, 3);
    o.zet_gewichten({1, 2, 0.5, 1, 3, 1});
    TekenStijl& stijl = o.editorvelden;
    stijl.doekkleur = rgb(255, 255, 255);
    stijl.Reeel = rgb(0, 0, 255);
    stijl.virtueel = rgb(0, 160, 0);
    stijl.krommekleur = rgb(255, 0, 0);
    stijl.lijnkleur = rgb(90, 90, 90);
    const BasisPlot plot(o.kromme, o.editorvelden);
    const double begin = o.kromme.vec.knoop(2), eind = o.kromme.vec.knoop(6);
    for (std::optional<int> gemarkeerd : {std::optional<int>{}, std::optional<int>{2}}) {
        Plaatje laag_vlak;
        klaar(laag_vlak);
        BasisPlot::Laag laag;
        plot.teken(laag_vlak, gemarkeerd, 1.3, &laag);
        ASSERT_TRUE(laag.bewaard);
        for (double cursor : {1.7, begin, 2.0, eind, begin + 0.25, 3.999}) {
            const std::string wat = "cursor " + std::to_string(cursor);
            plot.teken(laag_vlak, gemarkeerd, cursor, &laag);
            Plaatje heel;
            klaar(heel);
            plot.teken(heel, gemarkeerd, cursor);
            EXPECT_TRUE(laag_vlak.beeld() == heel.beeld()) << wat;
        }
    }
}
