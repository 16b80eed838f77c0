// The continuity labels of the knot strip, found by looking only at the
// labels near each one, are those that comparing every label with every
// label written before it finds: on knot vectors with multiple knots, knots
// close enough to stack and stretches too crowded for labels.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "analyse/Continuiteit.h"
#include "editor/StrookContinuiteit.h"
#include "support/EditorOpstelling.h"

namespace {

// Only the horizontal extent counts, and the comparison is strict: with ruimte 30, a box ending at
// 100 touches one starting at 129 but not one starting at 130.
bool raken(const Vak& a, const Vak& b, double ruimte) { return a.x1 < b.x2 + ruimte && b.x1 < a.x2 + ruimte; }

// Every label tried against all written before it, stack by stack as the strip writes them.
std::vector<StrookLabel> alle_tegen_alle(const Tekenvlak& strook, const KrommeToestand& kromme, const StrookMaat& maat,
                                         const TekenStijl& stijl)
{
    const KnoopVector& vec = kromme.vec;
    const double straal = stijl.bollen_straal();
    const auto keer = [](int m) { return std::to_string(m) + "\u00d7"; };
    // Every stack count gets its box before any label is tried, so a label also gives way to
    // counts further right. Entry i here belongs to entry i of met_veelvoud; accepted labels are
    // appended behind those and have no partner there.
    std::vector<Vak> bezet;
    std::vector<KnoopStapel> met_veelvoud;
    for (const KnoopStapel& s : vec.stapels(maat, straal)) {
        if (s.veelvoud() <= 1)
            continue;
        const Vak plek = KnoopVector::veelvoud_plek(strook, maat, vec.strook_x(vec.knoop(s.eerste), maat), straal,
                                                    keer(s.veelvoud()));
        bezet.push_back(strook.tekstvak(plek.x1, plek.y1, keer(s.veelvoud())));
        met_veelvoud.push_back(s);
    }
    // Only the first knopenlengte() values take part, not whatever else waarden() holds.
    const std::vector<double> knopen(vec.waarden().begin(), vec.waarden().begin() + vec.knopenlengte());
    std::vector<StrookLabel> uit;
    for (const auto& v : analyse::binnenknopen(knopen, kromme.c.orde, kromme.c.graad() + 1)) {
        const std::string c = analyse::continuiteit_tekst(v.continuiteit);
        const Vak plek = KnoopVector::veelvoud_plek(strook, maat, vec.strook_x(v.waarde, maat), straal,
                                                    keer(v.veelvoud()) + " " + c);
        StrookLabel label{plek.x1, plek.y1, keer(v.veelvoud()) + " " + c};
        // The size of bezet means no count of its own. It is read anew for each knot, as accepted
        // labels make the list grow.
        std::size_t eigen = bezet.size();
        // Both ends must agree. A stack that also takes in a close neighbour of another value ends
        // at a different knot, so the label then keeps its own multiplicity in the text.
        for (std::size_t i = 0; i < met_veelvoud.size(); ++i)
            if (met_veelvoud[i].eerste == v.eerste && vec.stapel_van(v.eerste, maat, straal).laatste == v.laatste)
                eigen = i;
        // The count is already written here, so the label carries on from its right edge with the
        // continuity alone.
        if (eigen < bezet.size())
            label = {bezet[eigen].x2, plek.y1, " " + c};
        // Measured from the final text and x, which may differ from those plek was found with.
        const Vak vak = strook.tekstvak(label.x, label.y, label.tekst);
        bool vrij = vak.x2 <= strook.ScaleLeft() + strook.ScaleWidth();
        // The label's own count is passed over: the label starts at its right edge, which raken
        // calls touching for any positive straal.
        for (std::size_t i = 0; i < bezet.size() && vrij; ++i)
            vrij = i == eigen || !raken(vak, bezet[i], straal);
        // A label left out takes no room, so it cannot push out a later one; the result depends on
        // going through the knots in order.
        if (vrij) {
            bezet.push_back(vak);
            uit.push_back(label);
        }
    }
    return uit;
}

TEST(StrookLabels, DezelfdeLabelsAlsAllesTegenAlles)
{
    struct Geval {
        int punten, orde;
        double kans_gelijk, kans_dichtbij;  // of a knot equal to the one before, of one a hair beyond it
    };
    const Geval gevallen[] = {{8, 3, 0.2, 0.1},   {12, 4, 0.3, 0.1},  {30, 4, 0.2, 0.1},  {100, 3, 0.05, 0.3},
                              {100, 7, 0.3, 0.0}, {250, 2, 0.1, 0.2}, {250, 5, 0.0, 0.0}, {60, 10, 0.5, 0.2}};
    // A fixed seed, so a failing round can be run again with the same knots.
    std::mt19937 toeval(26);
    int labels = 0, weggelaten = 0;
    for (const Geval& g : gevallen) {
        EditorOpstelling o;
        o.start();
        ASSERT_TRUE(o.t().kies_menu(Menu::mntBestandNieuw));
        for (int i = 0; i < g.punten; ++i)
            o.klik(1000.0f + 20.0f * i, 2000.0f + 900.0f * static_cast<float>(i % 3));
        o.dialogen.getallen.push_back(std::vector<double>{static_cast<double>(g.orde)});
        ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenKnopenOrdeKiezen));
        if (!o.t().knopenstat()) {
            ASSERT_TRUE(o.t().kies_menu(Menu::mntBeeldKnopenVector));
        }
        KnoopVector& vec = o.t().kromme_voor_test().vec;
        std::uniform_real_distribution<double> deel(0, 1);
        for (int ronde = 0; ronde < 4; ++ronde) {
            SCOPED_TRACE(std::to_string(g.punten) + " points of order " + std::to_string(g.orde) + ", round " +
                         std::to_string(ronde));
            double waarde = 0;
            for (int i = 0; i < vec.knopenlengte(); ++i) {
                const double lot = deel(toeval);
                // One draw picks the step. With chances 0.2 and 0.1, a draw below 0.2 repeats the
                // knot, one from 0.2 up to 0.3 adds 1e-4, and the rest add between 0.2 and 2.2.
                // The values never decrease.
                if (i > 0 && lot >= g.kans_gelijk)
                    waarde += lot < g.kans_gelijk + g.kans_dichtbij ? 1e-4 : 0.2 + 2 * deel(toeval);
                vec.zet_knoop(i, waarde);
            }
            o.t().Doek_Paint();
            const std::vector<StrookLabel> snel =
                continuiteit_labels(o.Knopen, o.t().kromme(), o.t().strook(), o.t().stijl());
            const std::vector<StrookLabel> traag =
                alle_tegen_alle(o.Knopen, o.t().kromme(), o.t().strook(), o.t().stijl());
            // Fatal, because the loop below indexes both lists by the length of snel.
            ASSERT_EQ(snel.size(), traag.size());
            for (std::size_t i = 0; i < snel.size(); ++i) {
                EXPECT_EQ(snel[i].tekst, traag[i].tekst) << i;
                EXPECT_EQ(snel[i].x, traag[i].x) << i;
                EXPECT_EQ(snel[i].y, traag[i].y) << i;
            }
            labels += static_cast<int>(snel.size());
            // Inner knots minus labels written, which counts those dropped at the right edge of
            // the strip as well as those too close to another box.
            weggelaten +=
                static_cast<int>(analyse::binnenknopen(std::vector<double>(vec.waarden().begin(),
                                                                           vec.waarden().begin() + vec.knopenlengte()),
                                                       g.orde, g.punten)
                                     .size()) -
                static_cast<int>(snel.size());
        }
    }
    // Two empty lists would compare equal, so these totals make sure that labels were both written
    // and dropped.
    EXPECT_GT(labels, 30) << "few labels were written";
    EXPECT_GT(weggelaten, 100) << "few labels were left out for touching another";
}

}  // namespace
