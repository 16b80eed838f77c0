// The kept layers of the basis-function window: what they were drawn from,
// and a highlight moved to another function drawn anew only over the two
// functions' supports.
#include <algorithm>
#include <cmath>

#include "curve/KrommeToestand.h"
#include "editor/BasisPlot.h"
#include "editor/DoekMaat.h"
#include "platform/Tekenvlak.h"

std::vector<double> BasisPlot::sleutel(const Tekenvlak& vlak) const
{
    const KnoopVector& vec = kromme_.vec;
    const int n = kromme_.c.graad(), m = vec.knopenlengte();
    std::vector<double> uit{static_cast<double>(kromme_.c.orde),
                            static_cast<double>(n),
                            static_cast<double>(m),
                            basis_.bruikbaar() ? 1.0 : 0.0,
                            vlak.ScaleLeft(),
                            vlak.ScaleTop(),
                            vlak.ScaleWidth(),
                            vlak.ScaleHeight(),
                            vlak.breedte(),
                            vlak.hoogte(),
                            vlak.tekstgrootte(),
                            static_cast<double>(vlak.lijndikte())};
    for (int i = 0; i < m; ++i)
        uit.push_back(vec.knoop(i));
    for (int i = 0; i <= n; ++i)
        uit.push_back(kromme_.gewichten.gewicht(i));
    return uit;
}

// A cursor exactly on a line of the domain covers it: a picture box that
// paints both at once leaves that line out, one that paints the cursor over
// a layer does not. There the plot is drawn whole, without keeping a layer.
bool BasisPlot::cursor_op_domeinlijn(const Schaal& s, std::optional<double> cursor) const
{
    return cursor && (s.x(*cursor) == s.x(basis_.domein_begin()) || s.x(*cursor) == s.x(basis_.domein_eind()));
}

// The kept layer of this highlight shown again, or drawn from the other
// highlight's layer; false where that would not give the whole drawing's picture.
bool BasisPlot::over_laag(Tekenvlak& vlak, Laag& laag, std::optional<int> gemarkeerd) const
{
    if (!gemarkeerd)
        return laag.gewoon && vlak.herstel_delen(0, {});
    if (laag.vervaagd == gemarkeerd)
        return vlak.herstel_delen(1, {});
    return laag.vervaagd && in_delen(vlak, laag, *laag.vervaagd, *gemarkeerd);
}

// Drawn in parts the plot paints there what a whole drawing paints only
// while no two functions drawn one after the other join into one line, as
// lines of one colour and width that go on from each other do: functions
// next to each other differ in colour, and the highlighted function, the
// others and the sum line in width.
bool BasisPlot::kan_in_delen() const
{
    const int som = stijl_.dikte(1), functie = stijl_.dikte(2), gemarkeerd = stijl_.dikte(3);
    if (som == functie || functie == gemarkeerd || som == gemarkeerd)
        return false;
    for (int i = 0; i < 8; ++i)  // the colours repeat after eight
        if (functiekleur(i, -1) == functiekleur(i + 1, -1))
            return false;
    return true;
}

// The highlight moved from function oud to nieuw: only the pixels over
// their supports change (the others stay faded), and only there the layer
// of oud is drawn anew, with every function that paints there.
bool BasisPlot::in_delen(Tekenvlak& vlak, Laag& laag, int oud, int nieuw) const
{
    const int n = kromme_.c.graad(), k = kromme_.c.orde;
    if (oud < 0 || oud > n || nieuw < 0 || nieuw > n || !kan_in_delen() || !(vlak.achtergrond() == stijl_.doekkleur))
        return false;
    const Schaal& s = laag.schaal;
    const KnoopVector& vec = kromme_.vec;
    // How far beyond its support a function's thickest line can paint (half
    // its width and the antialiased pixel beyond), with room to spare.
    const double rand = (stijl_.dikte(3) / 2.0 + 1.5) * std::fabs(DoekMaat(vlak).ux);
    auto links = [&](int i) { return std::min(s.x(vec.knoop(i)), s.x(vec.knoop(i + k))) - rand; };
    auto rechts = [&](int i) { return std::max(s.x(vec.knoop(i)), s.x(vec.knoop(i + k))) + rand; };
    std::vector<Vak> delen;
    for (int i : {oud, nieuw})
        delen.push_back({links(i), vlak.ScaleTop(), rechts(i), vlak.ScaleTop() + vlak.ScaleHeight()});
    // Two ranges of functions are one where their supports meet: the last
    // line of the one could end where the first of the other begins, and
    // join it as the whole drawing would not.
    Reeksen functies;
    for (int i = 0; i <= n; ++i) {
        if (!std::any_of(delen.begin(), delen.end(),
                         [&](const Vak& d) { return links(i) <= d.x2 && rechts(i) >= d.x1; }))
            continue;
        const int vorige = functies.empty() ? -1 : functies.back().second;
        const bool los = functies.empty() ||
                         (vec.knoop(i) > vec.knoop(vorige + k) && s.x(vec.knoop(i)) != s.x(vec.knoop(vorige + k)));
        if (los)
            functies.push_back({i, i});
        else
            functies.back().second = i;
    }
    // The samples those functions are drawn from: of every interval that meets their supports.
    std::vector<int> intervallen;
    for (int q : basis_.intervallen())
        if (std::any_of(functies.begin(), functies.end(), [&](const std::pair<int, int>& f) {
                return vec.knoop(q + 1) >= vec.knoop(f.first) && vec.knoop(q) <= vec.knoop(f.second + k);
            }))
            intervallen.push_back(q);
    if (!vlak.herstel_delen(1, delen))
        return false;
    const int dikte = vlak.lijndikte();
    const double letters = vlak.tekstgrootte();
    zet_letters(vlak);
    teken_plot(vlak, s, bemonster(s, intervallen), laag.som, nieuw, functies);
    vlak.zet_lijndikte(dikte);
    vlak.zet_tekstgrootte(letters);
    vlak.sluit_delen();
    if (vlak.bewaar_laag_nummer(1))
        laag.vervaagd = nieuw;
    else
        laag.vervaagd.reset();
    return true;
}
