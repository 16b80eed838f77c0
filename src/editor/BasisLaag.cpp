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

// A cursor exactly on a line of the domain covers it: a whole drawing
// leaves that line out, a layer holds it.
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

// The whole plot kept as the layer of its highlight (under a highlight the
// plot with every function faded first, to draw it over) and shown from
// it; false where the surface keeps no layer or cannot show the cursor over
// it as a whole drawing does: the box is then cleared.
bool BasisPlot::bewaar_heel(Tekenvlak& vlak, Laag& laag, const Plot& plot,
                            const std::vector<std::pair<double, double>>& som, std::optional<int> gemarkeerd,
                            std::optional<double> cursor, std::vector<double> nu) const
{
    // A highlight drawn over the faded layer takes its samples from the plot, not evaluated again.
    struct Wissen {
        const Plot*& plot;
        ~Wissen() { plot = nullptr; }
    } wissen{heel_plot_ = &plot};
    laag.sleutel = std::move(nu);
    laag.stijl = stijl_;
    laag.schaal = plot.schaal;
    laag.som = som;
    laag.som_interval.clear();
    laag.som_hoogste.clear();
    for (const Monster& m : plot.monsters) {
        laag.som_interval.push_back(m.interval);
        laag.som_hoogste.push_back(hoogste_waarde(m));
    }
    const Reeksen alle{{0, kromme_.c.graad()}};
    if (gemarkeerd && !laag.vervaagd) {
        teken_plot(vlak, plot.schaal, plot.monsters, som, -1, alle, std::nullopt);  // -1: every function faded
        laag.vervaagd = vlak.bewaar_laag_nummer(1);
        laag.bewaard =
            laag.vervaagd && over_laag(vlak, laag, gemarkeerd) && over_cursor(vlak, laag, gemarkeerd, cursor);
        if (laag.bewaard)
            return true;
        vlak.wis();
    }
    teken_plot(vlak, plot.schaal, plot.monsters, som, gemarkeerd, alle, std::nullopt);
    if (!vlak.bewaar_laag_nummer(gemarkeerd ? 2 : 0))
        return false;
    if (gemarkeerd)
        laag.gemarkeerd = gemarkeerd;
    else
        laag.gewoon = true;
    laag.bewaard = over_cursor(vlak, laag, gemarkeerd, cursor);
    if (!laag.bewaard)
        vlak.wis();
    return laag.bewaard;
}

// Whether the cursor can come over the layer shown: anywhere but on a line
// of the domain, and there once the strip around it is drawn anew.
bool BasisPlot::over_cursor(Tekenvlak& vlak, const Laag& laag, std::optional<int> gemarkeerd,
                            std::optional<double> cursor) const
{
    return !cursor_op_domeinlijn(laag.schaal, cursor) || over_domeinlijn(vlak, laag, gemarkeerd, *cursor);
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
        if (functiekleur(i, -1) == functiekleur(i + 1, -1) || functiekleur(i, {}) == functiekleur(i + 1, {}))
            return false;
    return true;
}

// Function nieuw highlighted over the layer with every function faded:
// only the pixels over its support change. Kept as layer 2.
bool BasisPlot::in_delen(Tekenvlak& vlak, Laag& laag, int nieuw) const
{
    const int k = kromme_.c.orde;
    if (nieuw < 0 || nieuw > kromme_.c.graad())
        return false;
    const Schaal& s = laag.schaal;
    if (!teken_strook(vlak, laag, 1, s.x(kromme_.vec.knoop(nieuw)), s.x(kromme_.vec.knoop(nieuw + k)), nieuw,
                      std::nullopt))
        return false;
    laag.gemarkeerd = vlak.bewaar_laag_nummer(2) ? std::optional<int>(nieuw) : std::nullopt;
    return true;
}

// The cursor on a line of the domain: around it the layer shown is drawn
// anew without that line.
bool BasisPlot::over_domeinlijn(Tekenvlak& vlak, const Laag& laag, std::optional<int> gemarkeerd, double cursor) const
{
    if (gemarkeerd && laag.gemarkeerd != gemarkeerd)
        return false;
    const double x = laag.schaal.x(cursor);
    return teken_strook(vlak, laag, gemarkeerd ? 2 : 0, x, x, gemarkeerd, cursor);
}

// Layer nummer shown again with the strip from x = van to tot drawn anew,
// with every function that paints there.
bool BasisPlot::teken_strook(Tekenvlak& vlak, const Laag& laag, int nummer, double van, double tot,
                             std::optional<int> gemarkeerd, std::optional<double> cursor) const
{
    if (!kan_in_delen() || !(vlak.achtergrond() == stijl_.doekkleur))
        return false;
    const int n = kromme_.c.graad(), k = kromme_.c.orde;
    const Schaal& s = laag.schaal;
    const KnoopVector& vec = kromme_.vec;
    // How far beyond its points a function's thickest line can paint: half
    // its width (round caps and joins), and half a pixel to spare. An
    // antialiased line paints only pixels that its shape covers in part.
    const double rand = (stijl_.dikte(3) / 2.0 + 0.5) * std::fabs(DoekMaat(vlak).ux);
    auto links = [&](int i) { return std::min(s.x(vec.knoop(i)), s.x(vec.knoop(i + k))) - rand; };
    auto rechts = [&](int i) { return std::max(s.x(vec.knoop(i)), s.x(vec.knoop(i + k))) + rand; };
    const Vak deel{std::min(van, tot) - rand, vlak.ScaleTop(), std::max(van, tot) + rand,
                   vlak.ScaleTop() + vlak.ScaleHeight()};
    // The functions whose lines can paint there: one range, as the supports run from left to right.
    Reeksen functies;
    for (int i = 0; i <= n; ++i)
        if (rechts(i) >= deel.x1 && links(i) <= deel.x2) {
            if (functies.empty())
                functies.push_back({i, i});
            functies.back().second = i;
        }
    // The samples they are drawn from: of every interval that meets their supports.
    std::vector<int> intervallen;
    for (int q : basis_.intervallen())
        for (const auto& [eerste, laatste] : functies)
            if (vec.knoop(q + 1) >= vec.knoop(eerste) && vec.knoop(q) <= vec.knoop(laatste + k))
                intervallen.push_back(q);
    if (!vlak.herstel_delen(nummer, {deel}))
        return false;
    zet_letters(vlak);
    teken_plot(vlak, s, monsters_van(s, intervallen), laag.som, gemarkeerd, functies, cursor);
    vlak.sluit_delen();
    return true;
}

std::vector<BasisPlot::Monster> BasisPlot::monsters_van(const Schaal& s, const std::vector<int>& intervallen) const
{
    if (!heel_plot_ || !std::is_sorted(intervallen.begin(), intervallen.end()))
        return bemonster(s, intervallen);
    std::vector<Monster> uit;
    for (const Monster& m : heel_plot_->monsters)
        if (std::binary_search(intervallen.begin(), intervallen.end(), m.interval))
            uit.push_back(m);
    return uit;
}
