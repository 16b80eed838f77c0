#include "geometry/Labelplaatsing.h"

#include <algorithm>
#include <cmath>

namespace labelplaatsing {

bool Schijf::snijdt(const Rechthoek& r) const
{
    const double dx = x < r.links ? r.links - x : x > r.rechts ? x - r.rechts : 0;
    const double dy = y < r.boven ? r.boven - y : y > r.onder ? y - r.onder : 0;
    return dx * dx + dy * dy < straal * straal;
}

namespace {

bool eindig(const Rechthoek& r)
{
    return std::isfinite(r.links) && std::isfinite(r.boven) && std::isfinite(r.rechts) && std::isfinite(r.onder);
}

// A label or a point, as something a label must keep clear of.
struct Ding {
    Rechthoek vak;  // of a point: the square around its disk
    bool is_schijf = false;
    Schijf schijf;
    bool snijdt(const Rechthoek& r) const { return is_schijf ? schijf.snijdt(r) : vak.snijdt(r); }
};

// The grid: each cell lists what reaches into it. Only the visible area
// has cells; what lies beyond it is never in the way.
class Rooster {
public:
    enum class Uitslag { vrij, bezet, op };

    Rooster(const Rechthoek& gebied, double cel) : gebied_(gebied)
    {
        constexpr double meeste_cellen = 1 << 20;
        const double oppervlak = gebied.breedte() * gebied.hoogte();
        cel_ = std::max(cel, std::sqrt(oppervlak / meeste_cellen));
        kolommen_ = std::max(1, static_cast<int>(std::ceil(gebied.breedte() / cel_)));
        rijen_ = std::max(1, static_cast<int>(std::ceil(gebied.hoogte() / cel_)));
        cellen_.resize(static_cast<std::size_t>(kolommen_) * static_cast<std::size_t>(rijen_));
    }

    void voeg_toe(const Ding& ding)
    {
        const auto nummer = static_cast<std::int32_t>(dingen_.size());
        dingen_.push_back(ding);
        stempels_.push_back(0);
        Bereik b;
        if (!bereik(ding.vak, b))
            return;
        for (int r = b.rij0; r <= b.rij1; ++r)
            for (int k = b.kolom0; k <= b.kolom1; ++k)
                cel(k, r).push_back(nummer);
    }

    // Whether r overlaps nothing yet; op when werk ran out before that was known.
    Uitslag toets(const Rechthoek& r, std::int64_t& werk)
    {
        Bereik b;
        if (!bereik(r, b))
            return Uitslag::vrij;
        ++ronde_;
        for (int rij = b.rij0; rij <= b.rij1; ++rij)
            for (int k = b.kolom0; k <= b.kolom1; ++k) {
                if (--werk < 0)
                    return Uitslag::op;
                for (const std::int32_t nummer : cel(k, rij)) {
                    // A thing in several cells is compared once.
                    std::uint64_t& stempel = stempels_[static_cast<std::size_t>(nummer)];
                    if (stempel == ronde_)
                        continue;
                    stempel = ronde_;
                    if (--werk < 0)
                        return Uitslag::op;
                    if (dingen_[static_cast<std::size_t>(nummer)].snijdt(r))
                        return Uitslag::bezet;
                }
            }
        return Uitslag::vrij;
    }

private:
    struct Bereik {
        int kolom0 = 0, kolom1 = -1, rij0 = 0, rij1 = -1;
    };
    // The cells r reaches into; false when it lies wholly outside the area.
    bool bereik(const Rechthoek& r, Bereik& b) const
    {
        const double links = std::max(r.links, gebied_.links), rechts = std::min(r.rechts, gebied_.rechts);
        const double boven = std::max(r.boven, gebied_.boven), onder = std::min(r.onder, gebied_.onder);
        if (!(links < rechts && boven < onder))
            return false;
        auto index = [this](double afstand, int aantal) {
            return std::clamp(static_cast<int>(std::floor(afstand / cel_)), 0, aantal - 1);
        };
        b = {index(links - gebied_.links, kolommen_), index(rechts - gebied_.links, kolommen_),
             index(boven - gebied_.boven, rijen_), index(onder - gebied_.boven, rijen_)};
        return true;
    }
    std::vector<std::int32_t>& cel(int kolom, int rij)
    {
        return cellen_[static_cast<std::size_t>(rij) * static_cast<std::size_t>(kolommen_) +
                       static_cast<std::size_t>(kolom)];
    }

    Rechthoek gebied_;
    double cel_ = 1;
    int kolommen_ = 1, rijen_ = 1;
    std::vector<std::vector<std::int32_t>> cellen_;
    std::vector<Ding> dingen_;
    std::vector<std::uint64_t> stempels_;
    std::uint64_t ronde_ = 0;
};

// Rings of places around the point, nearest first: at each distance beside
// it, above and below it (beginning at it, centred on it, ending at it) and
// on the diagonals.
// Half a label's height apart near the point, farther out a label's height and a half.
constexpr int nabije_ringen = 16, verre_ringen = 12;

std::vector<Rechthoek> kandidaten(const Wens& wens, const Rechthoek& zichtbaar)
{
    const double w = wens.voorkeur.breedte(), h = wens.voorkeur.hoogte();
    const double x = wens.x, y = wens.y;
    auto vak = [w, h](double links, double boven) { return Rechthoek{links, boven, links + w, boven + h}; };
    std::vector<Rechthoek> uit;
    for (int ring = 1; ring <= nabije_ringen + verre_ringen; ++ring) {
        const double d = ring <= nabije_ringen ? ring * h / 2 : (nabije_ringen / 2 + 1.5 * (ring - nabije_ringen)) * h;
        const double s = 0.7 * d;
        const Rechthoek rond[] = {vak(x + s, y - s - h),
                                  vak(x + s, y + s),
                                  vak(x + d, y - h / 2),
                                  vak(x, y - d - h),
                                  vak(x, y + d),
                                  vak(x - s - w, y - s - h),
                                  vak(x - s - w, y + s),
                                  vak(x - d - w, y - h / 2),
                                  vak(x - w / 2, y - d - h),
                                  vak(x - w / 2, y + d),
                                  vak(x - w, y - d - h),
                                  vak(x - w, y + d)};
        for (const Rechthoek& r : rond)
            if (r.binnen(zichtbaar))
                uit.push_back(r);
    }
    return uit;
}

Plek kies(const Wens& wens, const Rechthoek& zichtbaar, Rooster& rooster)
{
    std::int64_t werk = werk_per_label;
    // A label that the edge of what shows would cut looks for another place
    // (one wholly outside it shows nowhere and may stay).
    const bool afgesneden = wens.voorkeur.snijdt(zichtbaar) && !wens.voorkeur.binnen(zichtbaar);
    const Rooster::Uitslag eerst = afgesneden ? Rooster::Uitslag::bezet : rooster.toets(wens.voorkeur, werk);
    if (eerst != Rooster::Uitslag::bezet)
        return {wens.voorkeur, false, eerst == Rooster::Uitslag::vrij};
    for (const Rechthoek& r : kandidaten(wens, zichtbaar)) {
        const Rooster::Uitslag uitslag = rooster.toets(r, werk);
        if (uitslag == Rooster::Uitslag::vrij)
            return {r, true, true};
        if (uitslag == Rooster::Uitslag::op)
            break;
    }
    return {wens.voorkeur, false, false};
}

}  // namespace

std::vector<Plek> plaats(const std::vector<Wens>& labels, const std::vector<Schijf>& punten, const Rechthoek& zichtbaar,
                         const std::vector<Rechthoek>& bedekt)
{
    std::vector<Plek> uit;
    uit.reserve(labels.size());
    if (!eindig(zichtbaar) || !(zichtbaar.breedte() > 0 && zichtbaar.hoogte() > 0)) {
        for (const Wens& w : labels)
            uit.push_back({w.voorkeur, false, false});
        return uit;
    }
    // Cells about as high as a label.
    double cel = 4;
    for (const Wens& w : labels)
        if (eindig(w.voorkeur))
            cel = std::max(cel, w.voorkeur.hoogte());
    Rooster rooster(zichtbaar, cel);
    for (const Schijf& p : punten)
        if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.straal) && p.straal > 0)
            rooster.voeg_toe({{p.x - p.straal, p.y - p.straal, p.x + p.straal, p.y + p.straal}, true, p});
    for (const Rechthoek& r : bedekt)
        if (eindig(r))
            rooster.voeg_toe({r, false, {}});
    for (const Wens& w : labels) {
        if (!eindig(w.voorkeur) || !std::isfinite(w.x) || !std::isfinite(w.y)) {
            uit.push_back({w.voorkeur, false, false});
            continue;
        }
        uit.push_back(kies(w, zichtbaar, rooster));
        if (uit.back().getoond)
            rooster.voeg_toe({uit.back().vak, false, {}});
    }
    return uit;
}

}  // namespace labelplaatsing
