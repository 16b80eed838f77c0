/*
 * Keeps the control points in a vector and the index of the last one in graad_; whatever adds,
 * removes or replaces points must change both together, because the range checks and loops rely on
 * graad_ and not on the vector's size. The order is a separate value that removing or replacing
 * points leaves alone. Drawing and searching only read this state.
 */
#include "geometry/coordinaten.h"

#include <stdexcept>

#include "geometry/Mat.h"
#include "geometry/TekenStijl.h"
#include "platform/Tekenvlak.h"

void coordinaten::restart()
{
    graad_ = -1;
    orde = -1;
    orde_gezet = false;
    puntenlijst_.clear();
}

void coordinaten::splits(const std::vector<Punt>& nieuwe_punten)
{
    puntenlijst_ = nieuwe_punten;
    // The size follows from the old graad_, not from the list: with graad_ 3 (four points) five
    // entries remain and graad_ becomes 4. A longer list is cut, a shorter one filled up with (0,
    // 0).
    puntenlijst_.resize(static_cast<std::size_t>(graad_ + 2));
    graad_ += 1;
}

void coordinaten::dimensioneer_punten(int aantal)
{
    if (aantal < 0)
        aantal = 0;
    graad_ = aantal - 1;
    puntenlijst_.assign(static_cast<std::size_t>(aantal), Punt{});
}

void coordinaten::teken_controlepunten_in_kleur(Tekenvlak& doek, const TekenStijl& v, int zonder) const
{
    doek.zet_vol_vullen(true);
    for (int i = 0; i <= graad_; ++i) {
        if (i == zonder)
            continue;
        const Kleur k = v.kleur(i);
        doek.zet_vulkleur(k);
        const Punt& p = puntenlijst_[static_cast<std::size_t>(i)];
        doek.cirkel(p.X, p.Y, v.controle_straal(), k);
    }
    // The fill colour is a setting of the canvas that outlasts this call, so it is put back for
    // whatever is drawn next.
    doek.zet_vulkleur(v.controlkleur);
}

void coordinaten::teken_controlepunt_in_kleur(Tekenvlak& doek, const TekenStijl& v, int i) const
{
    // A number outside the polygon draws nothing, where zet_punt and verwijder throw.
    if (i < 0 || i > graad_)
        return;
    doek.zet_vol_vullen(true);
    doek.zet_vulkleur(v.kleur(i));
    const Punt& p = puntenlijst_[static_cast<std::size_t>(i)];
    doek.cirkel(p.X, p.Y, v.controle_straal(), v.kleur(i));
    doek.zet_vulkleur(v.controlkleur);
}

int coordinaten::zoek_punt(float X, float Y) const
{
    if (graad_ < 0)
        return -1;
    const Punt q(X, Y);
    int beste = 0;
    double beste_afstand = Mat::bereken_afstand(q, puntenlijst_[0]);
    for (int i = 1; i <= graad_; ++i) {
        const double afstand = Mat::bereken_afstand(q, puntenlijst_[static_cast<std::size_t>(i)]);
        // Strictly smaller, since <= would let a later point win a tie.
        if (afstand < beste_afstand) {
            beste = i;
            beste_afstand = afstand;
        }
    }
    return beste;
}

void coordinaten::zet_punt(int index, const Punt& p)
{
    if (index < 0 || index > graad_)
        throw std::out_of_range("zet_punt: geen controlepunt met dit nummer");
    puntenlijst_[static_cast<std::size_t>(index)] = Punt(p.X, p.Y);
}

void coordinaten::toevoegen(const Punt& p)
{
    graad_ += 1;
    if (orde == 0)
        orde = graad_;
    puntenlijst_.push_back(Punt(p.X, p.Y));
}

void coordinaten::zet_orde()
{
    orde_gezet = true;
    // A count taken now: with graad_ 3 the order becomes 4, and a nonzero order does not move when
    // points come or go.
    orde = graad_ + 1;
}

void coordinaten::zet_orde(int nieuwe_orde)
{
    orde_gezet = true;
    orde = nieuwe_orde;
}

void coordinaten::verwijder(int index)
{
    if (index < 0 || index > graad_)
        throw std::out_of_range("verwijder: geen controlepunt met dit nummer");
    puntenlijst_.erase(puntenlijst_.begin() + index);
    graad_ -= 1;
}

// The reference points into the vector, so adding, removing or replacing points can leave it
// dangling; copy the point to keep it longer.
const Punt& coordinaten::punten(int index) const
{
    if (index < 0 || index > graad_)
        throw std::out_of_range("punten: geen controlepunt met dit nummer");
    return puntenlijst_[static_cast<std::size_t>(index)];
}
