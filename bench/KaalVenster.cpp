// tolvane_kaal: the plain scene (KaalBeeld.h) in a window of its own, the
// yardstick of the measurements under a real X server (bench/onder_x.sh).
//
//   tolvane_kaal KROMME.tvk [--stap S]   shows the curve fitted into a
//       canvas of about the editor's, at the parameter step S (the
//       editor's as it starts, 0.05, without it); every mouse move evaluates
//       and draws the whole scene again, a right drag moves the nearest
//       control point (at the editor's drag step) and does the same.
//   tolvane_kaal --maak UIT.tvk PUNTEN ORDE   writes the spiral of the
//       benchmark rows (Spiraal.h) as a curve file.
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "KaalBeeld.h"
#include "Spiraal.h"
#include "platform/qt/Twips.h"
#include "storage/KrommeGegevens.h"

namespace {

// Colours close to the editor's first settings; the time does not depend on them.
TekenStijl kaal_stijl()
{
    TekenStijl s;
    s.doekkleur = 0xFFFFFF;
    s.lijnkleur = 0x808080;
    s.controlkleur = 0x0000FF;
    s.krommekleur = 0xFF0000;
    s.Datakleur = 0x008000;
    return s;
}

// The curve's parameter step of the editor as it starts ("&Hoog").
constexpr float editorstap = 0.05f;

class KaalDoek : public QWidget {
public:
    KaalDoek(KrommeToestand kromme, float stap) : kromme_(std::move(kromme)), stap_(stap)
    {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
        // The drag step of the editor with detailed dragging, as it starts:
        // the curve's own step, three times as coarse on open uniform knots.
        sleepstap_ = kromme_.vec.openuniform ? 3 * stap_ : stap_;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (kaal_.beeld.size() != size()) {
            kaal_.beeld = QImage(size(), QImage::Format_RGB32);
            pas();
        }
        kaal_.teken(kromme_, stijl_, sleept_ >= 0 ? sleepstap_ : stap_);
        QPainter(this).drawImage(0, 0, kaal_.beeld);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::RightButton || kromme_.c.graad() < 0)
            return;
        const Punt p = plaats(e);
        sleept_ = kromme_.c.zoek_punt(p.X, p.Y);
        update();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (sleept_ >= 0)
            kromme_.c.zet_punt(sleept_, plaats(e));
        update();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::RightButton)
            return;
        sleept_ = -1;
        update();
    }

private:
    // The points as large as they fit with a margin, in the middle, as the
    // editor's "Passend" shows an opened curve on a canvas that got its strip.
    void pas()
    {
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        for (const Punt& q : kromme_.c.alle_punten()) {
            x0 = std::min<double>(x0, q.X), x1 = std::max<double>(x1, q.X);
            y0 = std::min<double>(y0, q.Y), y1 = std::max<double>(y1, q.Y);
        }
        const double rand = 20, b = std::max(x1 - x0, 1.0), h = std::max(y1 - y0, 1.0);
        const double s =
            x1 < x0 ? 1.0 / twips::per_pixel_x() : std::min((width() - 2 * rand) / b, (height() - 2 * rand) / h);
        kaal_.sx = kaal_.sy = s;
        kaal_.links = x1 < x0 ? 0 : (x0 + x1) / 2 - width() / (2 * s);
        kaal_.boven = x1 < x0 ? 0 : (y0 + y1) / 2 - height() / (2 * s);
    }
    Punt plaats(const QMouseEvent* e) const
    {
        const QPointF p = e->position();
        return Punt(static_cast<float>(std::round(p.x() / kaal_.sx + kaal_.links)),
                    static_cast<float>(std::round(p.y() / kaal_.sy + kaal_.boven)));
    }

    KrommeToestand kromme_;
    TekenStijl stijl_ = kaal_stijl();
    KaalBeeld kaal_;
    float stap_, sleepstap_;
    int sleept_ = -1;
};

int maak(const char* uit, int punten, int orde)
{
    const CurveGegevens c = spiraal(punten, orde);
    const std::string fout = CurveBestand::toets(c);
    if (!fout.empty()) {
        std::fprintf(stderr, "tolvane_kaal: %s\n", fout.c_str());
        return 1;
    }
    const std::vector<unsigned char> bytes = CurveBestand::maak_bytes(c);
    std::ofstream f(uit, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return f ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc == 5 && std::string(argv[1]) == "--maak")
        return maak(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--stap")) {
        std::fprintf(stderr, "gebruik: tolvane_kaal KROMME.tvk [--stap S] | --maak UIT.tvk PUNTEN ORDE\n");
        return 2;
    }
    QApplication app(argc, argv);
    CurveGegevens curve;
    const std::string fout = CurveBestand::lees(argv[1], curve);
    if (!fout.empty()) {
        std::fprintf(stderr, "tolvane_kaal: %s\n", fout.c_str());
        return 1;
    }
    KrommeToestand kromme;
    zet_curve(curve, kromme);
    KaalDoek doek(std::move(kromme), argc == 4 ? std::strtof(argv[3], nullptr) : editorstap);
    doek.setWindowTitle("tolvane_kaal");
    doek.resize(614, 460);
    doek.show();
    return app.exec();
}
