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

// The kept layer of this highlight shown again, or the highlight drawn over
// the faded layer; false where that would not give the whole drawing's picture.
bool BasisPlot::over_laag(Tekenvlak& vlak, Laag& laag, std::optional<int> gemarkeerd) const
{
    if (!gemarkeerd)
        return laag.gewoon && vlak.herstel_delen(0, {});
    if (laag.gemarkeerd == gemarkeerd && vlak.herstel_delen(2, {}))
        return true;
    return laag.vervaagd && in_delen(vlak, laag, *gemarkeerd);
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

// Function nieuw highlighted over the layer with every function faded:
// only the pixels over its support change, and only there the layer is
// drawn anew, with every function that paints there.
bool BasisPlot::in_delen(Tekenvlak& vlak, Laag& laag, int nieuw) const
{
    const int n = kromme_.c.graad(), k = kromme_.c.orde;
    if (nieuw < 0 || nieuw > n || !kan_in_delen() || !(vlak.achtergrond() == stijl_.doekkleur))
        return false;
    const Schaal& s = laag.schaal;
    const KnoopVector& vec = kromme_.vec;
    // How far beyond its support a function's thickest line can paint (half
    // its width and the antialiased pixel beyond), with room to spare.
    const double rand = (stijl_.dikte(3) / 2.0 + 1.5) * std::fabs(DoekMaat(vlak).ux);
    auto links = [&](int i) { return std::min(s.x(vec.knoop(i)), s.x(vec.knoop(i + k))) - rand; };
    auto rechts = [&](int i) { return std::max(s.x(vec.knoop(i)), s.x(vec.knoop(i + k))) + rand; };
    const Vak deel{links(nieuw), vlak.ScaleTop(), rechts(nieuw), vlak.ScaleTop() + vlak.ScaleHeight()};
    // The functions whose lines can paint there: one range, as the supports run from left to right.
    std::pair<int, int> functies{nieuw, nieuw};
    while (functies.first > 0 && rechts(functies.first - 1) >= deel.x1 && links(functies.first - 1) <= deel.x2)
        --functies.first;
    while (functies.second < n && links(functies.second + 1) <= deel.x2 && rechts(functies.second + 1) >= deel.x1)
        ++functies.second;
    // The samples they are drawn from: of every interval that meets their supports.
    const double van = vec.knoop(functies.first), tot = vec.knoop(functies.second + k);
    std::vector<int> intervallen;
    for (int q : basis_.intervallen())
        if (vec.knoop(q + 1) >= van && vec.knoop(q) <= tot)
            intervallen.push_back(q);
    if (!vlak.herstel_delen(1, {deel}))
        return false;
    zet_letters(vlak);
    teken_plot(vlak, s, bemonster(s, intervallen), laag.som, nieuw, {functies});
    vlak.sluit_delen();
    laag.gemarkeerd = vlak.bewaar_laag_nummer(2) ? std::optional<int>(nieuw) : std::nullopt;
    return true;
}
