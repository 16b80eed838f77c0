#pragma once

class KrommeToestand;
struct TekenStijl;
class Tekenvlak;

// The blending panel's own drawing, on the panel it is given: its
// coordinate system (the knot range from x = 0 to x = 1 000 000, blending
// value 1 at y = 100, with margins), in which the blending plots (MengPlot)
// draw; its frame; and the knots along its foot, the domain's ends as
// lines across it.
class MengpaneelTekening {
public:
    MengpaneelTekening(const KrommeToestand& kromme, const TekenStijl& stijl) : kromme_(kromme), stijl_(stijl) {}

    // The panel's side: the settings' size, never larger than the client
    // area (breedte x hoogte; its picture takes memory by its size) and never negative.
    static double zijde(double grootte, double breedte, double hoogte);
    // The coordinate system and the line width the panel is drawn in.
    void zet_op(Tekenvlak& paneel) const;
    // The knots, real and virtual, and the ends of the domain; nothing while the knots do not fit the polygon.
    void teken_knopen(Tekenvlak& paneel) const;
    void teken_assen(Tekenvlak& paneel) const;

private:
    const KrommeToestand& kromme_;
    const TekenStijl& stijl_;
};
