// The drags of the canvas and the knot strip. Each follows the mouse while
// its button is held and ends at the release in one transaction
// (Tolvane::pas_toe with the curve changed in place), or in none: the view
// is no change of the curve, and a data point the curve cannot follow puts
// the points and the curve back as they were before the press.
#include <cstddef>
#include <vector>

#include "editor/Doekmodus.h"
#include "editor/Tolvane.h"
#include "platform/Muis.h"

// A control point follows the mouse at a coarser drawing step; the release
// sets it once more, stores one version and puts the step back.
class Doekmodi::Puntsleep final : public Sleepgebaar {
public:
    bool beweeg(Tolvane& t, float X, float Y) override
    {
        const bool sleept = t.punt_slepen_.index <= t.kromme_.c.graad();
        if (sleept)
            t.kromme_.c.zet_punt(t.punt_slepen_.index, Punt(X, Y));
        t.volg_doek(X, Y, sleept);
        return true;
    }
    void los(Tolvane& t, float X, float Y) override
    {
        if (t.punt_slepen_.index <= t.kromme_.c.graad())
            t.kromme_.c.zet_punt(t.punt_slepen_.index, Punt(X, Y));
        t.pas_toe("Een punt verslepen", Wijziging::in_plaats());
        t.stap_ = static_cast<float>(t.punt_slepen_.oude_stap);
        t.los_snel_slepen();
    }
    bool houdt_zicht_vast() const override { return true; }
};

std::unique_ptr<Sleepgebaar> Doekmodi::begin_puntsleep(Tolvane& t, const Muisdruk& d)
{
    // A drag needs a point to move: on an empty polygon the press is ignored.
    if (t.kromme_.c.graad() < 0)
        return nullptr;
    PuntSlepen& punt = t.punt_slepen_;
    punt.oude_stap = t.stap_;
    if (t.kromme_.vec.openuniform)
        t.stap_ = t.beeld_.sleepdetail ? t.stap_ * 3 : 1.0f;
    else if (!t.beeld_.sleepdetail)
        t.stap_ = 0.25f;
    punt.index = t.kromme_.c.zoek_punt(d.X, d.Y);
    if (t.kan_snel_slepen())
        t.begin_snel_slepen();
    return std::make_unique<Puntsleep>();
}

// A data point of the interpolation, the curve following it. While
// dragging, a position the curve cannot follow keeps the last curve; at the
// release it is refused with its message and the points and the curve are
// as before the press. A lone data point (no curve yet) just moves.
class Doekmodi::Gegevenssleep final : public Sleepgebaar {
public:
    Gegevenssleep(std::size_t index, std::vector<Punt> punten_voor, KrommeToestand kromme_voor)
        : index_(index), punten_voor_(std::move(punten_voor)), kromme_voor_(std::move(kromme_voor))
    {}
    bool beweeg(Tolvane& t, float X, float Y) override { return sleep(t, X, Y, false); }
    void los(Tolvane& t, float X, float Y) override { sleep(t, X, Y, true); }
    bool sleept_gegeven() const override { return true; }

private:
    bool sleep(Tolvane& t, float X, float Y, bool los)
    {
        Gegevenspunten& gegevens = t.instrumenten_.gegevens;
        std::vector<Punt>& punten = gegevens.punten;
        if (index_ >= punten.size())
            return false;
        punten[index_] = Punt(X, Y);
        const bool gelukt = punten.size() >= 2 && t.instrumenten_.interpoleer(t, los);
        if (los && gelukt) {
            gegevens.hoort_bij_volgende_versie();
            t.pas_toe("Een gegevenspunt verslepen", Wijziging::in_plaats());
        } else if (los && punten.size() >= 2) {
            punten = punten_voor_;
            t.kromme_ = kromme_voor_;
        }
        t.volg_muis(X, Y);
        t.Doek_Paint();
        return true;
    }

    std::size_t index_;
    std::vector<Punt> punten_voor_;
    KrommeToestand kromme_voor_;
};

std::unique_ptr<Sleepgebaar> Doekmodi::begin_gegevenssleep(Tolvane& t, const Muisdruk& d)
{
    const std::optional<int> gevonden = t.instrumenten_.gegeven_bij(t.doek(), t.stijl_, d.X, d.Y);
    if (!gevonden)
        return nullptr;
    return std::make_unique<Gegevenssleep>(static_cast<std::size_t>(*gevonden), t.instrumenten_.gegevens.punten,
                                           t.kromme_);
}

// The view pans: the canvas point under the press stays under the mouse.
// It changes the view only, never the curve.
class Doekmodi::Zichtsleep final : public Sleepgebaar {
public:
    Zichtsleep(float x, float y) : x_(x), y_(y) {}
    bool beweeg(Tolvane& t, float X, float Y) override
    {
        if (X != x_ || Y != y_)
            t.verschuif_zicht(x_ - X, y_ - Y);
        return true;
    }
    void los(Tolvane&, float, float) override {}

private:
    float x_, y_;  // the canvas point held
};

std::unique_ptr<Sleepgebaar> Doekmodi::begin_zichtsleep(const Muisdruk& d)
{
    return std::make_unique<Zichtsleep>(d.X, d.Y);
}

// A knot of the strip follows the mouse (the curve with it, while it
// follows drags); the release places it and stores one version.
class Doekmodi::Knoopsleep final : public Sleepgebaar {
public:
    bool beweeg(Tolvane& t, float X, float Y) override
    {
        if (!t.kromme_getekend() || !kies(t, X))
            return true;
        plaats(t, X);
        t.toon_knoop();
        if (t.beeld_.live_slepen)
            t.teken_knoop_slepen();  // the curve (and the panel) with the knot where it is now; the strip last
        else
            t.toon_knopenvector();
        return true;
    }
    void los(Tolvane& t, float X, float) override
    {
        t.statusregel_.sleep_klaar();
        if (!t.kromme_getekend())
            return;
        kies(t, X);
        plaats(t, X);
        t.kromme_.vec.openuniform = false;
        t.pas_toe("Een knoop verslepen", Wijziging::in_plaats());
        t.Doek_Paint();
        t.volg_strook(X);  // the knot as it lies now
    }

private:
    static bool kies(Tolvane& t, float X)
    {
        t.knoop_slepen_.kies(X, t.kromme_.vec.knopenlengte());
        return t.knoop_slepen_.gekozen;
    }
    static void plaats(Tolvane& t, float X)
    {
        t.kromme_.vec.plaats_knooppunt(X, t.knoop_slepen_.index, t.strook_, t.stijl_.bollen_straal() / 2);
    }
};

std::unique_ptr<Sleepgebaar> Doekmodi::begin_knoopsleep() { return std::make_unique<Knoopsleep>(); }

// A weight in the weights window follows the mouse (the curve with it, while
// it follows drags); the release sets it and stores one version, or none
// when there was no weight under the press.
class Doekmodi::Gewichtsleep final : public Sleepgebaar {
public:
    bool beweeg(Tolvane& t, float x, float y) override
    {
        const std::vector<double> voor = t.kromme_.gewichten.gewichten();
        t.gewichten_.Doek_MouseMove(muis::rechts, x, y);
        t.toon_gewicht();
        if (t.beeld_.live_slepen && t.kromme_.gewichten.gewichten() != voor) {
            t.kromme_.zoek_grootste_gewicht();
            t.teken_gewicht_slepen(t.gewichten_.gekozen_gewicht());
        }
        return true;
    }
    void los(Tolvane& t, float x, float y) override
    {
        const GewichtenUitkomst uitkomst = t.gewichten_.Doek_MouseUp(muis::rechts, x, y);
        if (uitkomst == GewichtenUitkomst::versie)
            t.kromme_.zoek_grootste_gewicht();
        t.pas_gewichten_toe(uitkomst);
        t.statusregel_.sleep_klaar();
    }
};

std::unique_ptr<Sleepgebaar> Doekmodi::begin_gewichtsleep() { return std::make_unique<Gewichtsleep>(); }
