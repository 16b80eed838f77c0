#pragma once
#include <optional>
#include <string>

class KrommeToestand;
class Tekenvlak;
struct TekenStijl;

// De Boor's algorithm step by step: a parameter fixed on the curve instead
// of the one under the mouse, how many levels of the triangle show, and a
// playback that moves the parameter over the domain in a few seconds. The
// window system's timer drives the playback with the time that passed.
class DeBoorStapper {
public:
    static constexpr double speelduur = 5.0;  // seconds for the whole domain

    // The fixed parameter; nothing while the triangle follows the mouse.
    std::optional<double> vast() const { return vast_; }
    // Fixes t and shows only the first level, the segment's control points,
    // so that every further level can be added one at a time.
    void zet_vast(double t);
    // The triangle follows the mouse again, with all its levels.
    void laat_los();

    // Levels shown (1 ... orde) of a triangle of orde levels.
    int niveaus(int orde) const;
    bool alle_niveaus() const { return !niveaus_; }
    void meer(int orde);
    void minder(int orde);

    // Plays from van to tot, with every level shown.
    void speel(double van, double tot);
    void stop() { speelt_ = false; }
    bool speelt() const { return speelt_; }
    // seconden more have passed: the parameter moves on and stays at tot
    // when the time is up, which ends the playback.
    void tik(double seconden);

private:
    std::optional<double> vast_;
    std::optional<int> niveaus_;  // nothing: all
    bool speelt_ = false;
    double van_ = 0, tot_ = 0, verstreken_ = 0;
};

class LabelLaag;
// The parameter t as a label beside the curve point of de Boor's triangle at
// t, with erbij after it (", niveau 2 van 4").
void teken_deboor_t(const Tekenvlak& doek, LabelLaag& labels, const KrommeToestand& kromme, const TekenStijl& stijl,
                    double t, const std::string& erbij = {});
