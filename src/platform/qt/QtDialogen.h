#pragma once
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "platform/Dialogen.h"

class QColorDialog;
class QDialog;
class QFileDialog;
class QMessageBox;
class QWidget;

// The program's dialogs as Qt shows them: message boxes, file and colour
// dialogs, and the settings dialog and weights window, which the main window
// hands over (the settings dialog is made on first use).
class QtDialogen : public Dialogen {
public:
    explicit QtDialogen(QWidget* ouder);
    ~QtDialogen() override;

    void zet_instellingen_maker(std::function<QDialog*()> maker);
    void zet_gewichten_venster(QWidget* venster) { gewichten_ = venster; }

    void melding(const std::string& tekst, const std::string& titel) override;
    std::optional<std::string> kies_te_openen(BestandsKeuze& keuze) override;
    std::optional<std::string> kies_op_te_slaan(BestandsKeuze& keuze) override;
    std::optional<std::string> kies_export(BestandsKeuze& keuze) override;
    std::optional<Kleur> kies_kleur(Kleur huidig) override;
    std::optional<std::vector<double>> vraag_getallen(const GetalVraag& vraag) override;
    std::optional<std::string> vraag_tekst(const std::string& titel, const std::string& uitleg,
                                           const std::string& begin) override;
    std::optional<std::string> kies_map(BestandsKeuze& keuze) override;
    bool vraag_ja_nee(const std::string& tekst, const std::string& titel) override;
    void toon_instellingen(bool modaal) override;
    void sluit_instellingen() override;
    void toon_gewichten() override;
    void sluit_gewichten() override;

    // The dialogs are set up and read by these, so they can be checked
    // without running them.
    static std::unique_ptr<QMessageBox> maak_melding(const std::string& tekst, const std::string& titel,
                                                     QWidget* ouder);
    static std::unique_ptr<QFileDialog> maak_bestandsdialoog(const BestandsKeuze& keuze, bool opslaan, QWidget* ouder);
    // The save dialog of an export: a chosen filter gives a name without
    // extension the extension of its kind ("*.svg" gives "svg"). It starts
    // in the folder of the last export, the first time in afbeeldingenmap.
    static std::unique_ptr<QFileDialog> maak_exportdialoog(const BestandsKeuze& keuze, QWidget* ouder);
    // The user's pictures folder, or the home folder when there is none.
    static QString afbeeldingenmap();
    // The chosen name of a closed file dialog (kept in keuze), or nothing when cancelled.
    static std::optional<std::string> gekozen_bestand(const QFileDialog& dialoog, BestandsKeuze& keuze);
    static std::unique_ptr<QColorDialog> maak_kleurdialoog(Kleur huidig, QWidget* ouder);
    static std::optional<Kleur> gekozen_kleur(const QColorDialog& dialoog);

    QDialog* instellingen_dialoog() const { return instellingen_; }

private:
    std::optional<std::string> kies_bestand(BestandsKeuze& keuze, bool opslaan);
    QDialog* instellingen();

    QWidget* ouder_;
    std::function<QDialog*()> maak_instellingen_;
    QPointer<QDialog> instellingen_;
    QPointer<QWidget> gewichten_;
};
