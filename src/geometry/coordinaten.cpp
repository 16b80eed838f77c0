#include "geometry/coordinaten.h"

#include <stdexcept>

#include "geometry/Afronding.h"
#include "geometry/EditorVelden.h"
#include "geometry/KnoopVector.h"
#include "geometry/Mat.h"
#include "geometry/ModelOmgeving.h"
#include "geometry/RationeelPunt.h"
#include "platform/Tekenvlak.h"
#include "weights/GewichtenForm.h"

coordinaten::coordinaten(ModelOmgeving& omgeving) : omgeving_(omgeving) { restart(); }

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
    puntenlijst_.resize(static_cast<std::size_t>(graad_ + 2));
    graad_ += 1;
    omgeving_.gewichten().dimensioneer_gewichten(graad_ + 1);
}

void coordinaten::dimensioneer_punten(int aantal)
{
    if (aantal < 0)
        aantal = 0;
    graad_ = aantal - 1;
    puntenlijst_.assign(static_cast<std::size_t>(aantal), Punt{});
}

void coordinaten::teken_controlepunten_in_kleur()
{
    Tekenvlak& doek = omgeving_.doek();
    const EditorVelden& v = omgeving_.velden();
    doek.zet_vol_vullen(true);
    for (int i = 0; i <= graad_; ++i) {
        const Kleur k = v.kleur(i);
        doek.zet_vulkleur(k);
        const Punt& p = puntenlijst_[static_cast<std::size_t>(i)];
        doek.cirkel(p.X, p.Y, v.ControleStraal, k);
    }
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
    if (orde_gezet) {
        KnoopVector& vec = omgeving_.knoopvector();
        vec.dimensioneer_knopenvector(vec.knopenlengte() + 1);
        vec.zet_uniform();
    }
    omgeving_.gewichten().dimensioneer_gewichten(graad_ + 1);
    omgeving_.sla_versie_op();
    if (omgeving_.velden().gewichtstat)
        omgeving_.gewichten().herschaal();
}

void coordinaten::zet_orde()
{
    orde_gezet = true;
    orde = graad_ + 1;
    KnoopVector& vec = omgeving_.knoopvector();
    vec.dimensioneer_knopenvector(graad_ + orde + 1);
    vec.zet_uniform();
    omgeving_.sla_versie_op();
}

const Punt& coordinaten::punten(int index) const
{
    if (index < 0 || index > graad_)
        throw std::out_of_range("punten: geen controlepunt met dit nummer");
    return puntenlijst_[static_cast<std::size_t>(index)];
}

std::optional<Punt> coordinaten::zoek_coord(const double* verhoudingen, int beginindex) const
{
    const GewichtenForm& gewichten = omgeving_.gewichten();
    return rationeel_punt(puntenlijst_, orde, [&gewichten](int j) { return gewichten.gewicht(j); },
                          verhoudingen, beginindex);
}

bool coordinaten::kromme_bepaald() const
{
    return orde >= 2 && graad_ + 1 >= orde &&
           omgeving_.knoopvector().knopenlengte() == graad_ + orde + 1;
}
