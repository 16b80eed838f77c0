#pragma once
// A whole editor for the benchmarks: the window-free Tolvane drawing on the
// program's Qt picture boxes (offscreen), with a program folder of its own.
// Each box can also note what it draws, in pixels, so that the same lines
// and circles can be drawn again by one QPainter alone: the yardstick of
// the repaint rows.
#include <QImage>
#include <QPointF>
#include <memory>
#include <string>
#include <vector>

#include "KaalBeeld.h"
#include "Spiraal.h"
#include "editor/Tolvane.h"
#include "platform/qt/Plaatje.h"
#include "platform/qt/QtAfbeeldingen.h"
#include "storage/CurveBestand.h"
#include "support/EditorOpstelling.h"
#include "support/NepDialogen.h"
#include "support/NepVenster.h"

// One drawing operation of a picture box, in its pixels.
struct PixelOpname {
    enum class Soort { Lijn, Cirkel, Wis } soort;
    QPointF a, b;  // Cirkel: centre a, radius b.x()
    Kleur kleur = 0;
    int breedte = 1;
    Kleur vulkleur = 0;
    bool vol = false;
};

// A picture box that forwards every call to a Plaatje and, while opnemen is
// set, notes the drawing operations in the Plaatje's pixels.
class Doorgeefvlak : public Tekenvlak {
public:
    explicit Doorgeefvlak(Plaatje& p) : p_(p) {}
    bool opnemen = false;
    std::vector<PixelOpname> opnamen;

    void verplaats(double l, double b, double w, double h) override { p_.verplaats(l, b, w, h); }
    double links() const override { return p_.links(); }
    double boven() const override { return p_.boven(); }
    double breedte() const override { return p_.breedte(); }
    double hoogte() const override { return p_.hoogte(); }
    void zet_schaal(double x1, double y1, double x2, double y2) override { p_.zet_schaal(x1, y1, x2, y2); }
    void herstel_schaal() override { p_.herstel_schaal(); }
    double ScaleLeft() const override { return p_.ScaleLeft(); }
    double ScaleTop() const override { return p_.ScaleTop(); }
    double ScaleWidth() const override { return p_.ScaleWidth(); }
    double ScaleHeight() const override { return p_.ScaleHeight(); }
    void zet_achtergrond(Kleur k) override;
    Kleur achtergrond() const override { return p_.achtergrond(); }
    void wis() override;
    void zet_lijndikte(int pixels) override { p_.zet_lijndikte(pixels); }
    int lijndikte() const override { return p_.lijndikte(); }
    void zet_vulkleur(Kleur k) override { p_.zet_vulkleur(k); }
    Kleur vulkleur() const override { return p_.vulkleur(); }
    void zet_vol_vullen(bool vol) override { p_.zet_vol_vullen(vol); }
    bool vol_vullen() const override { return p_.vol_vullen(); }
    void lijn(double x1, double y1, double x2, double y2, Kleur kleur) override;
    void cirkel(double x, double y, double straal, Kleur rand) override;
    void tekst(double x, double y, const std::string& t, Kleur kleur) override { p_.tekst(x, y, t, kleur); }
    void zet_tekstgrootte(double pixels) override { p_.zet_tekstgrootte(pixels); }
    double tekstgrootte() const override { return p_.tekstgrootte(); }
    Vak tekstvak(double x, double y, const std::string& t) const override { return p_.tekstvak(x, y, t); }
    void rechthoek(double x1, double y1, double x2, double y2, Kleur kleur, double dekking) override
    {
        p_.rechthoek(x1, y1, x2, y2, kleur, dekking);
    }
    std::vector<unsigned char> png(const Tekenvlak* bovenop) const override { return p_.png(bovenop); }
    bool bewaar_laag() override { return p_.bewaar_laag(); }
    bool herstel_laag() override { return p_.herstel_laag(); }
    bool bewaar_laag_nummer(int nummer) override { return p_.bewaar_laag_nummer(nummer); }
    bool herstel_delen(int nummer, const std::vector<Vak>& delen) override { return p_.herstel_delen(nummer, delen); }
    void sluit_delen() override { p_.sluit_delen(); }

private:
    Plaatje& p_;
};

// The operations drawn again on an image of the given size by one QPainter,
// each line with the pen of a line drawn by itself (round caps on thick ones).
void teken_met_een_painter(const std::vector<PixelOpname>& opnamen, QImage& beeld);

class BankEditor {
public:
    BankEditor();
    ~BankEditor();
    Tolvane& t() { return *editor_; }

    // What the window's event loop does after a handler: among others, the
    // picture boxes paint what was drawn on them.
    static void na_handler();

    // Writes the curve into the program folder and opens it as "&Openen" does.
    void open(const CurveGegevens& curve);
    // Notes what the three boxes draw during f, and returns it.
    template <class F>
    std::vector<PixelOpname> neem_op(F&& f)
    {
        for (Doorgeefvlak* v : {&Doek, &Knopen, &meng, &basis}) {
            v->opnamen.clear();
            v->opnemen = true;
        }
        f();
        na_handler();
        std::vector<PixelOpname> alles;
        for (Doorgeefvlak* v : {&Doek, &Knopen, &meng, &basis}) {
            v->opnemen = false;
            alles.insert(alles.end(), v->opnamen.begin(), v->opnamen.end());
        }
        return alles;
    }
    // The size of the canvas picture, for the yardstick's image.
    QSize doekmaat() const { return doek_p.beeld().size(); }
    // The plain scene on an image of the canvas's size and mapping.
    KaalBeeld kaal() const;
    // The dialogs' answers, and the program folder (for exports).
    NepDialogen& dialogen() { return dialogen_; }
    std::filesystem::path map() const { return map_.pad(); }

    Plaatje doek_p, knopen_p, meng_p, basis_p;
    Doorgeefvlak Doek{doek_p}, Knopen{knopen_p}, meng{meng_p}, basis{basis_p};

private:
    TijdelijkeMap map_;
    NepVenster venster_, gewichten_venster_;
    NepDialogen dialogen_;
    OpnameTekenvlak gewichten_doek_;
    QtAfbeeldingen afbeeldingen_;  // the PDF export
    std::unique_ptr<Tolvane> editor_;
};
