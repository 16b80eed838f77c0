// The modes of a press on the canvas, in the order they take it: the view
// panned with the middle button, de Boor's parameter fixed with Shift + a
// left click, a point removed with Ctrl + a right click, the left click's
// modes (the two colourings, knot insertion, a data point of the
// interpolation, adding a control point), and the right drag.
#include <span>

#include "blossom/BlossomInvoegen.h"
#include "editor/Doekmodus.h"
#include "editor/Tolvane.h"
#include "platform/Muis.h"
#include "storage/KrommeGegevens.h"

// A left click: it is remembered (a double click may take it back), the
// mode does its work at the point and the canvas and strip are drawn again.
class Doekmodi::Linkerklik : public Doekmodus {
public:
    bool neemt(const Tolvane& t, const Muisdruk& d) const override { return d.knop == muis::links && aan(t); }
    std::unique_ptr<Sleepgebaar> druk(Tolvane& t, const Muisdruk& d) const override
    {
        onthoud(t);
        klik(t, Punt(d.X, d.Y));
        t.laatste_klik_.versie_na = t.doc_.versie();
        t.laatste_klik_.veranderd = t.kromme_.c.graad() != t.laatste_klik_.voor.graad();
        t.Doek_Paint();
        t.toon_knopenvector();
        return nullptr;
    }
    // On a control point the point's dialog opens, after the first click is taken back.
    bool dubbelklik(Tolvane& t, const Muisdruk& d) const override
    {
        if (d.toetsen != 0 || !neem_terug(t, d.X, d.Y))
            return false;
        if (const std::optional<int> i = t.punt_bij(t.kromme_.c, d.X, d.Y))
            t.wijzig_punt(*i);
        return true;
    }
    std::string tekst(const Tolvane& t) const override { return klik_tekst(t, naam(), uitleg(), vraagt_kromme()); }

protected:
    virtual bool aan(const Tolvane& t) const = 0;
    virtual void klik(Tolvane& t, const Punt& p) const = 0;
    virtual const char* uitleg() const = 0;              // what a click does; empty for adding a control point
    virtual bool vraagt_kromme() const { return true; }  // without a curve drawn a click does nothing

private:
    static void onthoud(Tolvane& t)
    {
        LaatsteKlik& k = t.laatste_klik_;
        k.voor = t.doc_.als_curve();
        k.versie_voor = t.doc_.versie();
        k.versie_na = t.doc_.versie();
        k.veranderd = false;
    }
    // The first click of a double click on a control point added a point
    // there (or inserted a knot): the curve and the versions go back to what
    // they were before it, and its version (when one was written) is left to
    // be written over. True when the double click was on a control point of
    // the curve before that click.
    static bool neem_terug(Tolvane& t, float X, float Y)
    {
        LaatsteKlik& k = t.laatste_klik_;
        const bool terug = k.veranderd && t.doc_.versie() == k.versie_na && !t.doc_.kan_herdoen();
        if (!terug)
            return t.punt_bij(t.kromme_.c, X, Y).has_value();
        KrommeToestand voor;
        zet_curve(k.voor, voor);
        if (!t.punt_bij(voor.c, X, Y))
            return false;
        t.toon_curve(k.voor);
        t.doc_.neem_terug_tot(k.versie_voor);
        t.instrumenten_.gegevens.toon(k.versie_voor);
        k.veranderd = false;
        t.Doek_Paint();
        return true;
    }
};

class Doekmodi::Segmentkleuring final : public Linkerklik {
public:
    const char* naam() const override { return "Segmenten per controlepunt"; }
    const char* uitleg() const override { return "Klik kleurt de segmenten van een controlepunt"; }
    bool aan(const Tolvane& t) const override { return t.segmentenstat(); }
    void klik(Tolvane& t, const Punt& p) const override
    {
        const int gevonden = t.kromme_.c.zoek_punt(p.X, p.Y);
        if (gevonden < 0)  // nothing to colour on an empty polygon
            return;
        t.kleuring_.gekozen_punt = gevonden;
        if (t.kromme_getekend())
            t.doekbeeld_.bezier().kleur_segmenten(gevonden, t.doek(), t.stap_);
    }
};

class Doekmodi::Controlekleuring final : public Linkerklik {
public:
    const char* naam() const override { return "Controlepunten per segment"; }
    const char* uitleg() const override { return "Klik kleurt de controlepunten van een segment"; }
    bool aan(const Tolvane& t) const override { return t.controlestat(); }
    void klik(Tolvane& t, const Punt& p) const override
    {
        if (!t.kromme_getekend())
            return;
        t.kleuring_.gekozen_t = t.zoeker_.zoek_twaarde(p);
        t.doekbeeld_.bezier().kleur_controlepunten(t.kleuring_.gekozen_t, t.doek(), t.stap_);
    }
};

class Doekmodi::Knoopinvoegen final : public Linkerklik {
public:
    const char* naam() const override { return "Knoop invoegen"; }
    const char* uitleg() const override { return "Klik op de kromme voegt een knoop in"; }
    bool aan(const Tolvane& t) const override { return t.segment(); }
    void klik(Tolvane& t, const Punt& p) const override
    {
        if (!t.kromme_.kromme_bepaald())
            return;
        const Krommeuitkomst invoeging = maak_spline(t.kromme_, t.zoeker_.zoek_twaarde(p));
        t.pas_toe("Een knoop invoegen", Wijziging::van(t.kromme_, invoeging), true);
    }
};

class Doekmodi::Gegevenspunt final : public Linkerklik {
public:
    const char* naam() const override { return "Interpoleren"; }
    const char* uitleg() const override
    {
        return "Interpoleren: klik plaatst een gegevenspunt, rechts slepen verschuift het";
    }
    bool vraagt_kromme() const override { return false; }
    bool aan(const Tolvane& t) const override { return t.interpoleert(); }
    void klik(Tolvane& t, const Punt& p) const override { t.instrumenten_.voeg_gegeven_toe(t, p); }
};

class Doekmodi::Puntentoevoegen final : public Linkerklik {
public:
    const char* naam() const override { return "Punten toevoegen"; }
    const char* uitleg() const override { return ""; }
    bool vraagt_kromme() const override { return false; }
    bool aan(const Tolvane&) const override { return true; }
    void klik(Tolvane& t, const Punt& p) const override
    {
        Wijziging punt_erbij;
        punt_erbij.kromme = t.kromme_;
        punt_erbij.kromme->toevoegen(p);
        if (t.pas_toe("Een punt toevoegen", std::move(punt_erbij), false) && t.gewichten_.gewichtstat)
            t.gewichten_.herschaal();
    }
};

class Doekmodi::Zicht final : public Doekmodus {
public:
    const char* naam() const override { return "Zicht verschuiven"; }
    bool neemt(const Tolvane&, const Muisdruk& d) const override { return d.knop == muis::midden; }
    std::unique_ptr<Sleepgebaar> druk(Tolvane& t, const Muisdruk& d) const override
    {
        if (t.slepen_.rechts && t.slepen_.rechts->houdt_zicht_vast())
            return nullptr;
        return begin_zichtsleep(d);
    }
};

class Doekmodi::DeBoorVast final : public Doekmodus {
public:
    const char* naam() const override { return "De Boor vastzetten"; }
    bool neemt(const Tolvane& t, const Muisdruk& d) const override
    {
        return d.knop == muis::links && (d.toetsen & muis::shift) && t.beeld_.deboor && t.kromme_getekend();
    }
    std::unique_ptr<Sleepgebaar> druk(Tolvane& t, const Muisdruk& d) const override
    {
        t.deboor_stappen_.zet_vast(t.zoeker_.zoek_twaarde(Punt(d.X, d.Y)));
        t.Doek_Paint();
        return nullptr;
    }
    std::string tekst(const Tolvane& t) const override
    {
        if (!t.beeld_.deboor || !t.kromme_getekend())
            return {};
        if (!t.deboor_stappen_.vast())
            return "de Boor: Shift + klik op de kromme zet t vast";
        const int k = t.kromme_.c.orde;
        return "niveau " + std::to_string(t.deboor_stappen_.niveaus(k)) + " van " + std::to_string(k) +
               " van de Boor: Page Down verder, Page Up terug, Escape laat t los";
    }
};

class Doekmodi::PuntWeg final : public Doekmodus {
public:
    const char* naam() const override { return "Punt verwijderen"; }
    bool neemt(const Tolvane&, const Muisdruk& d) const override
    {
        return d.knop == muis::rechts && (d.toetsen & muis::ctrl);
    }
    std::unique_ptr<Sleepgebaar> druk(Tolvane& t, const Muisdruk& d) const override
    {
        if (const std::optional<int> i = t.punt_bij(t.kromme_.c, d.X, d.Y)) {
            t.verwijder_punt(*i);
            t.volg_aanwijzing(d.X, d.Y);
        }
        return nullptr;
    }
};

// A right press drags the data point of the interpolation under it, else the nearest control point.
class Doekmodi::Rechtsslepen final : public Doekmodus {
public:
    const char* naam() const override { return "Slepen"; }
    bool neemt(const Tolvane&, const Muisdruk& d) const override { return d.knop == muis::rechts; }
    std::unique_ptr<Sleepgebaar> druk(Tolvane& t, const Muisdruk& d) const override
    {
        if (t.interpoleert())
            if (std::unique_ptr<Sleepgebaar> gegeven = begin_gegevenssleep(t, d))
                return gegeven;
        return begin_puntsleep(t, d);
    }
};

class Doekmodi::Geen final : public Doekmodus {
public:
    const char* naam() const override { return "Geen"; }
    bool neemt(const Tolvane&, const Muisdruk&) const override { return true; }
    std::unique_ptr<Sleepgebaar> druk(Tolvane&, const Muisdruk&) const override { return nullptr; }
};

namespace {
const Doekmodi::Segmentkleuring segmentkleuring;
const Doekmodi::Controlekleuring controlekleuring;
const Doekmodi::Knoopinvoegen knoopinvoegen;
const Doekmodi::Gegevenspunt gegevenspunt;
const Doekmodi::Puntentoevoegen puntentoevoegen;
const Doekmodi::Zicht zicht;
const Doekmodi::DeBoorVast deboor_vast;
const Doekmodi::PuntWeg punt_weg;
const Doekmodi::Rechtsslepen rechts_slepen;
const Doekmodi::Geen geen;

// In the order they take a press; the left click's modes from the two
// colourings to adding points, the last of them, which is always on.
const Doekmodus* const doekmodi[] = {
    &zicht,         &deboor_vast,  &punt_weg,        &segmentkleuring, &controlekleuring,
    &knoopinvoegen, &gegevenspunt, &puntentoevoegen, &rechts_slepen,   &geen};
}  // namespace

const Doekmodus& Doekmodi::eerste(std::span<const Doekmodus* const> tabel, const Tolvane& t, const Muisdruk& d)
{
    for (const Doekmodus* modus : tabel)
        if (modus->neemt(t, d))
            return *modus;
    return *tabel.back();
}

const Doekmodus& Doekmodi::op_doek(const Tolvane& t, const Muisdruk& d) { return eerste(doekmodi, t, d); }

// A plain left click passes the modes of the other buttons and of Shift.
const Doekmodus& Doekmodi::linkerklik(const Tolvane& t) { return op_doek(t, Muisdruk{muis::links}); }

std::string Doekmodi::deboor_tekst(const Tolvane& t) { return deboor_vast.tekst(t); }
