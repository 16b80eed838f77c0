/*
 * Sets up a complete editor on offscreen picture boxes and turns its drawing into a list of
 * operations that one QPainter can replay. Each forwarding box passes a call to its Plaatje first
 * and notes it afterwards, already in pixels and with its colours, so a replay needs neither the
 * box's scale nor its state. The editor is built once in the constructor; after that, curves reach
 * it as files in its own folder.
 */
#include "BankEditor.h"

#include <QCoreApplication>
#include <QPainter>
#include <cmath>
#include <fstream>

#include "platform/qt/QtKleur.h"

void Doorgeefvlak::zet_achtergrond(Kleur k)
{
    p_.zet_achtergrond(k);
    if (opnemen)
        opnamen.push_back({PixelOpname::Soort::Wis, {}, {}, k});
}

void Doorgeefvlak::wis()
{
    p_.wis();
    // The colour is read from the box now, because a replay keeps no background of its own.
    if (opnemen)
        opnamen.push_back({PixelOpname::Soort::Wis, {}, {}, p_.achtergrond()});
}

void Doorgeefvlak::lijn(double x1, double y1, double x2, double y2, Kleur kleur)
{
    p_.lijn(x1, y1, x2, y2, kleur);
    if (opnemen)
        opnamen.push_back({PixelOpname::Soort::Lijn, p_.naar_pixels(x1, y1), p_.naar_pixels(x2, y2), kleur,
                           std::max(p_.lijndikte(), 1)});
}

void Doorgeefvlak::cirkel(double x, double y, double straal, Kleur rand)
{
    p_.cirkel(x, y, straal, rand);
    if (!opnemen)
        return;
    const QPointF m = p_.naar_pixels(x, y);
    // The radius is measured along x only: a centre at pixel 100 and an edge at 130 give 30. The
    // absolute value keeps it positive when the x scale is mirrored.
    const double r = std::abs(p_.naar_pixels(x + straal, y).x() - m.x());
    opnamen.push_back(
        {PixelOpname::Soort::Cirkel, m, {r, 0}, rand, std::max(p_.lijndikte(), 1), p_.vulkleur(), p_.vol_vullen()});
}

void teken_met_een_painter(const std::vector<PixelOpname>& opnamen, QImage& beeld)
{
    QPainter p(&beeld);
    // Noted lines and circles are at least 1 wide, so the width -1 makes the first of them set the
    // pen.
    Kleur pen_kleur = -1;
    int pen_breedte = -1;
    for (const PixelOpname& op : opnamen) {
        if (op.soort == PixelOpname::Soort::Wis) {
            beeld.fill(naar_qkleur(op.kleur));
            continue;
        }
        if (op.kleur != pen_kleur || op.breedte != pen_breedte) {
            p.setPen(
                Tekenopdrachten::pen(naar_qkleur(op.kleur).rgb(), op.breedte, Tekenopdrachten::vrije_kap(op.breedte)));
            pen_kleur = op.kleur;
            pen_breedte = op.breedte;
        }
        if (op.soort == PixelOpname::Soort::Lijn) {
            p.drawLine(op.a, op.b);
        } else {
            p.setBrush(op.vol ? QBrush(naar_qkleur(op.vulkleur)) : QBrush(Qt::NoBrush));
            p.drawEllipse(op.a, op.b.x(), op.b.x());
        }
    }
}

BankEditor::BankEditor()
{
    ProgrammaMappen mappen;
    mappen.data = map_.pad();
    mappen.schrijf = map_.pad();
    std::ofstream(map_.pad() / "tolvane", std::ios::binary);  // settings: the defaults
    basis_p.verplaats(0, 0, 380 * 15, 260 * 15);              // the basis-function window's least size
    TolvaneOmgeving omgeving{venster_,           Doek,   Knopen, meng, dialogen_, gewichten_doek_,
                             gewichten_venster_, mappen, &basis};
    omgeving.afbeeldingen = &afbeeldingen_;
    editor_ = std::make_unique<Tolvane>(omgeving);
    editor_->Form_Initialize();
    editor_->Form_Load();
    editor_->Form_Resize();
    editor_->Doek_Paint();
}

// editor_ is the last member and so is destroyed first, while the boxes, dialogs and folder it was
// given still exist.
BankEditor::~BankEditor() = default;

KaalBeeld BankEditor::kaal() const
{
    KaalBeeld k;
    const QPointF nul = doek_p.naar_pixels(0, 0), een = doek_p.naar_pixels(1, 1);
    k.sx = een.x() - nul.x();
    k.sy = een.y() - nul.y();
    // The logical x at pixel 0: with 0 at pixel 20 and 1 at 20.1, sx is 0.1 and links is -200.
    k.links = -nul.x() / k.sx;
    k.boven = -nul.y() / k.sy;
    k.beeld = QImage(doekmaat(), QImage::Format_RGB32);
    return k;
}

void BankEditor::na_handler() { QCoreApplication::processEvents(); }

void BankEditor::open(const CurveGegevens& curve)
{
    const auto pad = map_.pad() / "bank.tvk";
    const std::vector<unsigned char> bytes = CurveBestand::maak_bytes(curve);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // editor reads it.
    std::ofstream(pad, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    editor_->open_bestand(pad.string());
    na_handler();
}
