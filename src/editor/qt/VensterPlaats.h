#pragma once
#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <optional>

class QSettings;

// Where and how large the main window is: its client rectangle as it is
// when not maximised (screen coordinates), the frame the window system
// draws around it, and whether it is maximised.
struct VensterPlaats {
    QRect geometrie;
    QMargins rand;
    bool gemaximaliseerd = false;
};

// The place kept in instellingen (group "hoofdvenster"); nothing when none
// was kept or what was kept is no window.
std::optional<VensterPlaats> lees_plaats(const QSettings& instellingen);
void bewaar_plaats(QSettings& instellingen, const VensterPlaats& plaats);

// A window rectangle, its frame included, on the screens' available areas:
// one that lies inside an area stays; another goes onto the area it covers
// most (the first area when it covers none), no larger than that area and
// moved into it as little as needed.
QRect op_scherm(const QRect& kader, const QList<QRect>& schermen);

// The first size of a window designed as ontwerp (client area) with frame
// rand: the design, no larger than the available area allows.
QSize eerste_grootte(const QSize& ontwerp, const QMargins& rand, const QRect& beschikbaar);
