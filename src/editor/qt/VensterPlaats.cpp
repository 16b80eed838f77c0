/*
 * Keeps the main window's place in the settings and fits rectangles to screens. Reading and
 * writing share the three keys below, so what one stores the other finds. The two fitting
 * functions touch no settings: they only turn rectangles, sizes and margins into new ones, and
 * adding the frame to the client rectangle is left to the caller.
 */
#include "editor/qt/VensterPlaats.h"

#include <QSettings>
#include <algorithm>

namespace {
const QString geometrie_sleutel = QStringLiteral("hoofdvenster/geometrie");
const QString rand_sleutel = QStringLiteral("hoofdvenster/rand");
const QString maximaal_sleutel = QStringLiteral("hoofdvenster/gemaximaliseerd");

// A frame is a few pixels, never more than a title bar and a border.
constexpr int grootste_rand = 200;

bool redelijke_rand(const QMargins& r)
{
    for (int kant : {r.left(), r.top(), r.right(), r.bottom()})
        if (kant < 0 || kant > grootste_rand)
            return false;
    return true;
}

// The rectangle's overlap with the area, in pixels.
qint64 bedekt(const QRect& kader, const QRect& scherm)
{
    const QRect samen = kader.intersected(scherm);
    // Widened before multiplying, so the area of a very large rectangle does not overflow an int.
    return samen.isEmpty() ? 0 : qint64(samen.width()) * samen.height();
}

// Start and length along one axis, as far inside [begin, begin + ruimte) as the length allows.
int schuif_binnen(int start, int lengte, int begin, int ruimte)
{
    // Needs lengte no larger than ruimte, otherwise the upper bound falls below the lower and
    // std::clamp is undefined. Start 1800, length 400 in [0, 1920) gives clamp(1800, 0, 1520) =
    // 1520.
    return std::clamp(start, begin, begin + ruimte - lengte);
}
}  // namespace

std::optional<VensterPlaats> lees_plaats(const QSettings& instellingen)
{
    const QRect geometrie = instellingen.value(geometrie_sleutel).toRect();
    // An absent key converts to a null rectangle, which is not valid either, so it ends here too.
    if (!geometrie.isValid())
        return std::nullopt;
    VensterPlaats plaats{geometrie, {}, instellingen.value(maximaal_sleutel, false).toBool()};
    const QList<QVariant> rand = instellingen.value(rand_sleutel).toList();
    // A missing or implausible frame does not reject the place: the margins then stay zero and the
    // rectangle still counts.
    if (rand.size() == 4) {
        const QMargins r(rand[0].toInt(), rand[1].toInt(), rand[2].toInt(), rand[3].toInt());
        if (redelijke_rand(r))
            plaats.rand = r;
    }
    return plaats;
}

void bewaar_plaats(QSettings& instellingen, const VensterPlaats& plaats)
{
    instellingen.setValue(geometrie_sleutel, plaats.geometrie);
    const QMargins& r = plaats.rand;
    instellingen.setValue(rand_sleutel, QList<QVariant>{r.left(), r.top(), r.right(), r.bottom()});
    instellingen.setValue(maximaal_sleutel, plaats.gemaximaliseerd);
}

QRect op_scherm(const QRect& kader, const QList<QRect>& schermen)
{
    if (schermen.isEmpty())
        return kader;
    for (const QRect& scherm : schermen)
        if (scherm.contains(kader))
            return kader;
    // The list is not empty here, so the dereference holds. std::max_element returns the first of
    // equal maxima, which is how the first area wins when every overlap is 0.
    const QRect doel = *std::max_element(schermen.begin(), schermen.end(), [&kader](const QRect& a, const QRect& b) {
        return bedekt(kader, a) < bedekt(kader, b);
    });
    // Shrinking comes before shifting, because schuif_binnen relies on a length that fits.
    const int breedte = std::min(kader.width(), doel.width());
    const int hoogte = std::min(kader.height(), doel.height());
    return {schuif_binnen(kader.x(), breedte, doel.x(), doel.width()),
            schuif_binnen(kader.y(), hoogte, doel.y(), doel.height()), breedte, hoogte};
}

QSize eerste_grootte(const QSize& ontwerp, const QMargins& rand, const QRect& beschikbaar)
{
    const int breedte = beschikbaar.width() - rand.left() - rand.right();
    const int hoogte = beschikbaar.height() - rand.top() - rand.bottom();
    // At least 1 each way, even where the frame takes up the whole area.
    return {std::max(1, std::min(ontwerp.width(), breedte)), std::max(1, std::min(ontwerp.height(), hoogte))};
}
