#include "KaalBeeld.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <ctime>

#include "DeBoor.h"
#include "platform/qt/QtKleur.h"
#include "platform/qt/Vectorregisters.h"

namespace {

QPen pen_van(Kleur kleur, double breedte, Qt::PenCapStyle kap)
{
    QPen pen(naar_qkleur(kleur));
    pen.setWidthF(breedte);
    pen.setCapStyle(kap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// The samples of the editor's walk: each segment from its start knot in
// steps of stap (a twentieth of it at order 2, never more than 10 000 to a
// segment) up to its end knot, and the end of the curve. A segment of order
// 2 whose weights share their sign is straight: only its start.
void bemonster(const KrommeToestand& kromme, double stap, std::vector<Punt>& krommepunten,
               std::vector<Punt>& knooppunten)
{
    const int k = kromme.c.orde, m = kromme.vec.knopenlengte(), N = m - 2 * k + 1;
    const std::vector<double> knopen(kromme.vec.waarden().begin(), kromme.vec.waarden().begin() + m);
    std::vector<double> gewichten;
    for (int i = 0; i <= kromme.c.graad(); ++i)
        gewichten.push_back(kromme.gewichten.gewicht(i));
    const DeBoor deboor(knopen, k, kromme.c.alle_punten(), gewichten);
    for (int s = 0; s < N; ++s) {
        const double a = knopen[static_cast<std::size_t>(k - 1 + s)], b = knopen[static_cast<std::size_t>(k + s)];
        krommepunten.push_back(deboor.punt(a, s));
        knooppunten.push_back(krommepunten.back());
        const double w0 = gewichten[static_cast<std::size_t>(s)], w1 = gewichten[static_cast<std::size_t>(s) + 1];
        const bool recht =
            k == 2 && std::isfinite(w0) && std::isfinite(w1) && ((w0 > 0 && w1 > 0) || (w0 < 0 && w1 < 0));
        if (!(a < b) || recht)
            continue;
        const double h = std::max(stap, (b - a) / 10000);
        for (double t = a + h; t <= b; t += h)
            krommepunten.push_back(deboor.punt(t, s));
    }
    krommepunten.push_back(deboor.punt(knopen[static_cast<std::size_t>(k - 1 + N)], N - 1));
    knooppunten.push_back(krommepunten.back());
}

}  // namespace

void KaalBeeld::teken(const KrommeToestand& kromme, const TekenStijl& stijl, float stap)
{
    // The curve is evaluated first, with the vector registers as clean as
    // the editor keeps them (Vectorregisters.h): the yardstick pays nothing
    // for Qt's painting of the drawing before.
    vectorregisters::maak_schoon();
    std::vector<Punt> krommepunten, knooppunten;
    const bool kromme_getekend = kromme.c.orde >= 2 && kromme.kromme_bepaald();
    if (kromme_getekend)
        bemonster(kromme, kromme.c.orde == 2 ? stap / 20.0 : stap, krommepunten, knooppunten);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    beeld.fill(naar_qkleur(stijl.doekkleur));
    const double straal = stijl.controle_straal() * sx;
    QPolygonF polygoon;
    for (const Punt& q : kromme.c.alle_punten())
        polygoon << pixel(q.X, q.Y);
    p.setPen(pen_van(stijl.lijnkleur, 1, Qt::SquareCap));
    p.drawPolyline(polygoon);
    p.setBrush(naar_qkleur(stijl.controlkleur));
    p.setPen(pen_van(stijl.controlkleur, 1, Qt::SquareCap));
    for (const QPointF& q : polygoon)
        p.drawEllipse(q, straal, straal);
    if (!kromme_getekend)
        return;
    QPolygonF lijn;
    for (const Punt& q : krommepunten)
        lijn << pixel(q.X, q.Y);
    // Qt strokes a long antialiased polyline in time that grows faster than
    // its length; a plain program that knows this draws it in pieces.
    p.setPen(pen_van(stijl.krommekleur, 3 * stijl.dikte(1), Qt::RoundCap));
    constexpr qsizetype stuk = 64;
    for (qsizetype i = 0; i + 1 < lijn.size(); i += stuk - 1)
        p.drawPolyline(lijn.constData() + i, static_cast<int>(std::min(stuk, lijn.size() - i)));
    if (!stijl.knooppunten)
        return;
    p.setBrush(naar_qkleur(stijl.Datakleur));
    p.setPen(pen_van(stijl.Datakleur, 1, Qt::SquareCap));
    for (const Punt& q : knooppunten)
        p.drawEllipse(pixel(q.X, q.Y), straal, straal);
}

double KaalBeeld::meet_ms(const KrommeToestand& kromme, const TekenStijl& stijl, float stap)
{
    // Processor time, as the benchmark rows measure theirs.
    auto nu_ms = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return 1e3 * static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_nsec);
    };
    double snelste = 1e300;
    for (int ronde = 0; ronde < 5; ++ronde) {
        const double begin = nu_ms();
        int keren = 0;
        do {
            teken(kromme, stijl, stap);
            ++keren;
        } while (nu_ms() - begin < 50);
        snelste = std::min(snelste, (nu_ms() - begin) / keren);
    }
    return snelste;
}
