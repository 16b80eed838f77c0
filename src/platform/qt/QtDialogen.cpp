/*
 * Builds the program's dialogs from Qt widgets and turns their outcome into plain values. For
 * files and colours a maak_ function sets the dialog up, exec runs it until it closes, and a
 * gekozen_ function reads it, giving an empty optional on cancel. BestandsKeuze carries the last
 * chosen name in and the new one out, so that the next dialog can start from it. The settings and
 * weights windows live longer than one call: they are held in QPointers, which turn null by
 * themselves when the window is destroyed.
 */
#include "platform/qt/QtDialogen.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QStandardPaths>

#include "platform/qt/GetalDialoog.h"
#include "platform/qt/NaastPlaatsing.h"
#include "platform/qt/QtKleur.h"

QtDialogen::QtDialogen(QWidget* ouder) : ouder_(ouder) {}

QtDialogen::~QtDialogen() = default;

// Only stores the maker; instellingen() runs it when the dialog is first needed. A later maker has
// no effect while a dialog exists.
void QtDialogen::zet_instellingen_maker(std::function<QDialog*()> maker) { maak_instellingen_ = std::move(maker); }

std::unique_ptr<QMessageBox> QtDialogen::maak_melding(const std::string& tekst, const std::string& titel,
                                                      QWidget* ouder)
{
    auto doos = std::make_unique<QMessageBox>(QMessageBox::NoIcon, QString::fromStdString(titel),
                                              QString::fromStdString(tekst), QMessageBox::Ok, ouder);
    doos->setDefaultButton(QMessageBox::Ok);
    return doos;
}

void QtDialogen::melding(const std::string& tekst, const std::string& titel)
{
    // The temporary that owns the box lives until the end of this statement, so through the whole
    // of exec.
    maak_melding(tekst, titel, ouder_)->exec();
}

std::unique_ptr<QFileDialog> QtDialogen::maak_bestandsdialoog(const BestandsKeuze& keuze, bool opslaan, QWidget* ouder)
{
    auto d = std::make_unique<QFileDialog>(ouder);
    d->setOption(QFileDialog::DontUseNativeDialog);
    d->setAcceptMode(opslaan ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile accepts a name that does not exist yet, which saving needs; ExistingFile does not.
    d->setFileMode(opslaan ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    d->setDefaultSuffix(QString::fromStdString(keuze.standaard_extensie));
    d->setNameFilter(QString::fromStdString(keuze.filter));
    if (!keuze.bestandsnaam.empty()) {
        // Start where the file chosen last time lies, with its name filled in.
        const QFileInfo vorige(QString::fromStdString(keuze.bestandsnaam));
        d->setDirectory(vorige.absolutePath());
        d->selectFile(vorige.fileName());
    }
    return d;
}

// Read only after exec has returned. On cancel keuze stays as it was, so the earlier name still
// serves next time.
std::optional<std::string> QtDialogen::gekozen_bestand(const QFileDialog& dialoog, BestandsKeuze& keuze)
{
    if (dialoog.result() != QDialog::Accepted)
        return std::nullopt;
    const QStringList namen = dialoog.selectedFiles();
    if (namen.isEmpty())
        return std::nullopt;
    keuze.bestandsnaam = namen.front().toStdString();
    return keuze.bestandsnaam;
}

std::optional<std::string> QtDialogen::kies_bestand(BestandsKeuze& keuze, bool opslaan)
{
    auto d = maak_bestandsdialoog(keuze, opslaan, ouder_);
    d->exec();
    return gekozen_bestand(*d, keuze);
}

std::optional<std::string> QtDialogen::kies_te_openen(BestandsKeuze& keuze) { return kies_bestand(keuze, false); }

std::optional<std::string> QtDialogen::kies_op_te_slaan(BestandsKeuze& keuze) { return kies_bestand(keuze, true); }

namespace {

// The extension a name filter such as "SVG-tekening (*.svg)" stands for.
QString extensie_van_filter(const QString& filter)
{
    // In "SVG-tekening (*.svg)" begin is 13 and eind 19, so the three characters from 16 on are
    // taken: "svg".
    const int begin = filter.indexOf(QStringLiteral("(*."));
    const int eind = filter.indexOf(QLatin1Char(')'), begin);
    if (begin < 0 || eind < 0)
        return {};
    return filter.mid(begin + 3, eind - begin - 3);
}

}  // namespace

QString QtDialogen::afbeeldingenmap()
{
    const QString map = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Qt may name a folder that does not exist, hence the isDir test.
    return !map.isEmpty() && QFileInfo(map).isDir() ? map : QDir::homePath();
}

std::unique_ptr<QFileDialog> QtDialogen::maak_exportdialoog(const BestandsKeuze& keuze, QWidget* ouder)
{
    auto d = maak_bestandsdialoog(keuze, true, ouder);
    QFileDialog* dialoog = d.get();
    dialoog->setWindowTitle(QStringLiteral("Exporteren"));
    // The first export, or one after its folder went away, starts among the pictures.
    const QFileInfo vorige(QString::fromStdString(keuze.bestandsnaam));
    // This comes after maak_bestandsdialoog, so it replaces a starting folder that is gone.
    if (keuze.bestandsnaam.empty() || !vorige.absoluteDir().exists())
        dialoog->setDirectory(afbeeldingenmap());
    // The kind of the name chosen last time is offered first.
    for (const QString& filter : dialoog->nameFilters()) {
        const QString extensie = extensie_van_filter(filter);
        // The dot is part of the comparison and case is not: "kaart.SVG" selects the svg filter,
        // "kaartsvg" does not.
        if (!extensie.isEmpty() &&
            QString::fromStdString(keuze.bestandsnaam).endsWith("." + extensie, Qt::CaseInsensitive)) {
            dialoog->selectNameFilter(filter);
            // Set by hand, as the connection that follows a filter choice is made only after this
            // loop.
            dialoog->setDefaultSuffix(extensie);
        }
    }
    // With the dialog as context the connection ends with it, so the captured pointer is not used
    // after its time. A filter without an extension leaves the suffix as it was.
    QObject::connect(dialoog, &QFileDialog::filterSelected, dialoog, [dialoog](const QString& filter) {
        const QString extensie = extensie_van_filter(filter);
        if (!extensie.isEmpty())
            dialoog->setDefaultSuffix(extensie);
    });
    return d;
}

std::optional<std::string> QtDialogen::kies_export(BestandsKeuze& keuze)
{
    auto d = maak_exportdialoog(keuze, ouder_);
    d->exec();
    return gekozen_bestand(*d, keuze);
}

std::unique_ptr<QColorDialog> QtDialogen::maak_kleurdialoog(Kleur huidig, QWidget* ouder)
{
    auto d = std::make_unique<QColorDialog>(naar_qkleur(huidig), ouder);
    d->setOption(QColorDialog::DontUseNativeDialog);
    return d;
}

std::optional<Kleur> QtDialogen::gekozen_kleur(const QColorDialog& dialoog)
{
    // An invalid colour counts as a cancel, so that van_qkleur gets only real ones.
    if (dialoog.result() != QDialog::Accepted || !dialoog.selectedColor().isValid())
        return std::nullopt;
    return van_qkleur(dialoog.selectedColor());
}

std::optional<Kleur> QtDialogen::kies_kleur(Kleur huidig)
{
    auto d = maak_kleurdialoog(huidig, ouder_);
    d->exec();
    return gekozen_kleur(*d);
}

std::optional<std::vector<double>> QtDialogen::vraag_getallen(const GetalVraag& vraag)
{
    GetalDialoog d(vraag, ouder_);
    const bool genomen = d.exec() == QDialog::Accepted;
    // The keys go to the main window again, also where no window manager gives it back.
    if (ouder_)
        ouder_->activateWindow();
    // Tested after the activation above, so that a cancel gives the keys back too. The dialog is
    // still in scope, so its values can be read though it has closed.
    if (!genomen)
        return std::nullopt;
    return d.waarden();
}

QDialog* QtDialogen::instellingen()
{
    // Runs again if the earlier dialog was destroyed, as the QPointer is then null. Without a
    // maker the result is null, which toon_instellingen tests for.
    if (!instellingen_ && maak_instellingen_)
        instellingen_ = maak_instellingen_();
    return instellingen_;
}

void QtDialogen::toon_instellingen(bool modaal)
{
    QDialog* d = instellingen();
    if (!d)
        return;
    // Modal, the call returns only once the dialog is closed; otherwise it returns at once, and
    // raise and activateWindow bring forward a dialog that was already open.
    if (modaal) {
        d->exec();
        return;
    }
    d->show();
    d->raise();
    d->activateWindow();
}

void QtDialogen::sluit_instellingen()
{
    // Reads the pointer itself and not instellingen(), so that closing does not make a dialog
    // first.
    if (instellingen_ && instellingen_->isVisible())
        instellingen_->close();
}

void QtDialogen::toon_gewichten()
{
    if (!gewichten_)
        return;
    if (ouder_) {
        const auto* hoofd = qobject_cast<const QMainWindow*>(ouder_);
        // The central widget leaves out the main window's menu and tool bars. Another kind of
        // parent, or a main window without a central widget, is taken whole.
        const QWidget* client = hoofd && hoofd->centralWidget() ? hoofd->centralWidget() : ouder_;
        zet_naast(*gewichten_, *client);
    }
    gewichten_->show();
    gewichten_->raise();
    gewichten_->activateWindow();
}

void QtDialogen::sluit_gewichten()
{
    // Does nothing when the window was not handed over, has been destroyed or is hidden.
    if (gewichten_ && gewichten_->isVisible())
        gewichten_->close();
}
