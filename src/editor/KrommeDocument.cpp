/*
 * Holds the curve being edited and keeps it in step with the stored versions in ops_, the details
 * per version and the previous curve. neem_aan changes only the state in memory; bewaar then
 * stores it as a version. Undo and redo go the other way: they fetch a version and pass it through
 * toon.
 */
#include "editor/KrommeDocument.h"

#include "storage/KrommeGegevens.h"
#include "storage/Opslag.h"

KrommeDocument::KrommeDocument() = default;
KrommeDocument::~KrommeDocument() = default;

void KrommeDocument::maak_opslag(Dialogen& dialogen, std::filesystem::path versiemap, bool bewaar)
{
    // ops_ is null until this has run, so it must come before any call that stores, steps or asks
    // for a version.
    ops_ = std::make_unique<Opslag>(dialogen, std::move(versiemap), bewaar);
}

int KrommeDocument::versie() const { return ops_->versie(); }

bool KrommeDocument::kan_ongedaan() const { return ops_->versie() > 1; }

bool KrommeDocument::kan_herdoen() const { return ops_->versie() != ops_->maxversie(); }

CurveGegevens KrommeDocument::als_curve() const { return huidige_curve(kromme_, invoegmodus_); }

bool KrommeDocument::bewaar(const KrommeToestand* vorige)
{
    // Whether save stored anything is read from the version number: unchanged means no new
    // version, and details_ then gets nullopt.
    const int voor = ops_->versie();
    ops_->save(als_curve());
    const bool bewaard = ops_->versie() != voor;
    details_.opgeslagen(bewaard ? std::optional<int>(ops_->versie()) : std::nullopt, kromme_.c.orde,
                        kromme_.c.graad() + 1);
    if (vorige)
        vorige_.zet(*vorige);
    else
        vorige_.vergeet();
    return bewaard;
}

void KrommeDocument::neem_aan(Wijziging wijziging)
{
    // Takes the curve out of wijziging, which must hold one.
    kromme_ = std::move(*wijziging.kromme);
    if (wijziging.details == Wijziging::Details::stap_omlaag)
        details_.na_stap(std::move(wijziging.niveau));
    else if (wijziging.details == Wijziging::Details::teruggezet)
        details_.na_terugzetten();
}

void KrommeDocument::bewaar_apart(const CurveGegevens& curve)
{
    // Stores a curve other than the one shown, so kromme_ and vorige_ stay as they are.
    const int voor = ops_->versie();
    ops_->save(curve);
    details_.opgeslagen(ops_->versie() != voor ? std::optional<int>(ops_->versie()) : std::nullopt, curve.orde,
                        curve.graad() + 1);
}

void KrommeDocument::toon(const CurveGegevens& curve)
{
    // After a jump to another curve, the remembered previous one no longer belongs to it.
    vorige_.vergeet();
    zet_curve(curve, kromme_);
    invoegmodus_ = curve.segment;
}

std::optional<CurveGegevens> KrommeDocument::ongedaan_maken() { return toon_versie(ops_->undo()); }

std::optional<CurveGegevens> KrommeDocument::opnieuw_doen() { return toon_versie(ops_->redo()); }

std::optional<CurveGegevens> KrommeDocument::toon_versie(std::optional<CurveGegevens> curve)
{
    // Without a version to go to, curve is empty and the document stays as it was. Otherwise the
    // undo or redo has already run, so versie() is the number now shown.
    if (curve) {
        toon(*curve);
        details_.toon(ops_->versie());
    }
    return curve;
}

void KrommeDocument::begin_nieuw(int versie)
{
    ops_->kort_in(versie);
    details_.vergeet_getoonde();
}

void KrommeDocument::neem_terug_tot(int nummer)
{
    ops_->kort_in(nummer);
    details_.toon(nummer);
}

std::string KrommeDocument::opslaan(const std::filesystem::path& bestand)
{
    return ops_->opslaan(bestand, als_curve());
}
