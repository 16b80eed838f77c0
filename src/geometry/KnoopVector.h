#pragma once
#include <vector>

class ModelOmgeving;

// The knot vector t(0) ... t(m-1), m = knopenlengte, with one spare entry at
// index m that no layout treats as a knot. The order k and the index of the
// last point n are read from the editor's polygon where needed.
class KnoopVector {
public:
    explicit KnoopVector(ModelOmgeving& omgeving);

    bool openuniform = false;
    int knopenlengte() const { return knopenlengte_; }

    void zet_knoop(int index, double waarde);
    void zet_open_uniform();
    // Where vector(0), vector(1), ... run along the knots; lengte becomes the
    // number of leading values matching consecutive knots.
    int vergelijk_vector(int& lengte, const double* vector) const;
    // Number (from 1) of the segment containing t.
    int geef_segment(double t) const;
    double knoop(int index) const;
    void dimensioneer_knopenvector(int aantal);
    // Inserts t in sorted place; an existing value goes in a millionth above
    // it, and t then holds the shifted value.
    void voeg_knooppunt_toe(double& t);
    // The value voeg_knooppunt_toe stores for t among the knots t(0) ... t(m-1):
    // t, raised by a millionth at every knot equal to it, in order.
    static double ingevoegde_waarde(const double* knopen, int m, double t);
    static constexpr double miljoenste = 0.000001;
    void zet_uniform();
    void restart() { knopenlengte_ = 0; }

    // The knot strip.
    void teken_lijn();
    void teken_vector();
    int zoek_knooppunt(float X) const;
    void plaats_knooppunt(float X, int index);

    // Entries 0 ... m (the knots and the spare entry).
    const std::vector<double>& waarden() const { return knoopwaarden_; }

private:
    void neem_over(const std::vector<double>& knopen);
    double strook_x(double waarde) const;
    double strook_waarde(double x) const;

    ModelOmgeving& omgeving_;
    int knopenlengte_ = 0;
    std::vector<double> knoopwaarden_;
};
