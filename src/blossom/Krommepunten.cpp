#include "blossom/Krommepunten.h"

#include "blossom/BlossomKrommepunt.h"
#include "blossom/BlossomMonster.h"
#include "curve/KrommeToestand.h"

Krommepunten::Krommepunten()
    : monster_(std::make_unique<BlossomMonster>()), punt_(std::make_unique<BlossomKrommepunt>())
{}

Krommepunten::~Krommepunten() = default;

void Krommepunten::zet_benaderen(bool aan) { monster_->zet_benaderen(aan); }

void Krommepunten::bereid_voor(const KrommeToestand& kromme)
{
    orde_ = kromme.c.orde;
    monster_->bereid_voor(kromme.vec.waarden(), kromme.vec.knopenlengte(), orde_);
    punt_->bereid_voor(kromme);
}

// The coefficients come from the sample's approximation where that makes
// them certain, the others from their table entries one by one, so it is
// always the point of the table.
std::optional<Punt> Krommepunten::punt(double t, int s)
{
    BlossomMonster& monster = *monster_;
    monster.neem(t, s + 1);
    if (!monster.benaderd())
        return punt_->punt(monster.tabel().data(), s);
    for (int i = 0; (i = punt_->zekere_coefficienten(monster.benadering(), monster.relatieve_fout(),
                                                     monster.absolute_fout(), s, i)) < orde_;
         ++i)
        punt_->exacte_coefficient(i, monster.exacte_ingang(i), s);
    return punt_->punt_van_coefficienten(s);
}
