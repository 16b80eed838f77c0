#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "curve/KrommeToestand.h"
#include "editor/VorigeKromme.h"
#include "editor/Wijziging.h"
#include "storage/CurveBestand.h"
#include "wavelet/VersieDetails.h"

class Dialogen;
class Opslag;

// The curve and its history: the version store, the wavelet details kept
// per version and the curve before the last refinement command. Every
// change of the curve ends in bewaar, which stores exactly one version or
// none and keeps the details and the previous curve in step with it; undo,
// redo, a new curve, an opened one and saving go through here too.
class KrommeDocument {
public:
    KrommeDocument();
    ~KrommeDocument();
    KrommeDocument(const KrommeDocument&) = delete;
    KrommeDocument& operator=(const KrommeDocument&) = delete;

    // The curve shown. The handlers still change it in place before they
    // store the change with bewaar.
    KrommeToestand& kromme() { return kromme_; }
    const KrommeToestand& kromme() const { return kromme_; }
    // The insertion mode ("Spline"), which a curve file holds with the curve.
    bool invoegmodus() const { return invoegmodus_; }
    void zet_invoegmodus(bool aan) { invoegmodus_ = aan; }
    // The curve and the insertion mode as a curve file holds them.
    CurveGegevens als_curve() const;

    // A fresh version store in versiemap; with bewaar false it writes no
    // versions (the editor has no version folder of its own).
    void maak_opslag(Dialogen& dialogen, std::filesystem::path versiemap, bool bewaar);
    bool heeft_opslag() const { return ops_ != nullptr; }
    const Opslag& opslag() const { return *ops_; }
    Opslag& opslag_voor_test() { return *ops_; }
    int versie() const;
    bool kan_ongedaan() const;
    bool kan_herdoen() const;

    // The transaction: the curve as it is now, with the insertion mode, as
    // the next version. vorige: the curve before a refinement command, which
    // "V&orige kromme" shows; without it that curve is forgotten. True when
    // a version was written.
    bool bewaar(const KrommeToestand* vorige = nullptr);
    // A command's new curve (wijziging.kromme, which the editor checked
    // against the program's limits) becomes the curve shown, with the
    // wavelet details as it says; bewaar stores it next.
    void neem_aan(Wijziging wijziging);
    // A curve that is not the one shown (a lesson's step, kept before the
    // first change in class) as the next version.
    void bewaar_apart(const CurveGegevens& curve);

    // A curve from elsewhere (a file, a version, a lesson's step) becomes
    // the curve shown, with its insertion mode; the previous curve is forgotten.
    void toon(const CurveGegevens& curve);
    // A curve from elsewhere (opened, a lesson's step) has no wavelet details.
    void vergeet_details() { details_.vergeet_getoonde(); }
    // The version before or after the one shown becomes the curve, with its
    // own details; nothing when there is none (the user is told why).
    std::optional<CurveGegevens> ongedaan_maken();
    std::optional<CurveGegevens> opnieuw_doen();
    // A new curve after the old one: a fresh store that goes on numbering
    // after versie, and no details.
    void begin_nieuw(int versie);
    // The history ends at version nummer, which is shown again with its details.
    void neem_terug_tot(int nummer);
    // The curve file. Empty on success, else the Dutch reason.
    std::string opslaan(const std::filesystem::path& bestand);

    // The wavelet details of the curve shown and of the versions.
    const VersieDetails& details() const { return details_; }

    // The curve before the last refinement command; its view (on or off,
    // drawn faintly) is the editor's.
    VorigeKromme& vorige() { return vorige_; }
    const VorigeKromme& vorige() const { return vorige_; }

private:
    // The version undo or redo read, when there was one, as the curve shown.
    std::optional<CurveGegevens> toon_versie(std::optional<CurveGegevens> curve);

    KrommeToestand kromme_;
    bool invoegmodus_ = false;
    std::unique_ptr<Opslag> ops_;
    VersieDetails details_;
    VorigeKromme vorige_;
};
