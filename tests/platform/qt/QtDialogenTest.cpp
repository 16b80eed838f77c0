/*
 * Checks how QtDialogen sets up its dialogs and reads the answers, with the test playing the user.
 * A maak_ function builds a dialog, the test calls accept() or reject() on it, and a gekozen_
 * function turns the outcome into an optional value. BestandsKeuze carries the file name from one
 * file dialog to the next and changes only when a choice is accepted. The last two tests need the
 * Dutch Qt texts to have been loaded before they start.
 */
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/qt/QtDialogen.h"
#include "platform/qt/QtVertaling.h"

// The dialogs are set up and read without being run: a test never waits for a user.

TEST(QtDialogen, MeldingHeeftAlleenOkEnDeGegevenTitel)
{
    auto doos = QtDialogen::maak_melding("Er is niets anders meer opgeslagen...", "Tolvane", nullptr);
    EXPECT_EQ(doos->windowTitle(), "Tolvane");
    EXPECT_EQ(doos->text(), "Er is niets anders meer opgeslagen...");
    EXPECT_EQ(doos->standardButtons(), QMessageBox::Ok);
    // standardButtons() reports standard buttons only; the count would also catch a button added
    // by hand.
    EXPECT_EQ(doos->buttons().size(), 1);
}

TEST(QtDialogen, BestandsdialogenGebruikenHetKrommefilterEnDeExtensie)
{
    BestandsKeuze keuze;
    for (bool opslaan : {false, true}) {
        auto d = QtDialogen::maak_bestandsdialoog(keuze, opslaan, nullptr);
        EXPECT_EQ(d->defaultSuffix(), "tvk");
        EXPECT_EQ(d->nameFilters(), (QStringList{"tolvanebestanden (*.tvk)", "alle bestanden (*.*)"}));
        EXPECT_EQ(d->acceptMode(), opslaan ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // Saving may name a file that does not exist yet, while opening has to point at an
        // existing one.
        EXPECT_EQ(d->fileMode(), opslaan ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    }
}

TEST(QtDialogen, OpslagdialoogBegintBijHetBewaardeBestandEnOnthoudtHetGekozene)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    BestandsKeuze keuze;
    // The file is never created: the dialog has to take over a remembered name even when nothing
    // is on disk.
    keuze.bestandsnaam = map.filePath("oud.tvk").toStdString();

    auto d = QtDialogen::maak_bestandsdialoog(keuze, true, nullptr);
    // Canonical paths, because the temporary directory may be reached through a symbolic link and
    // the plain paths would then differ.
    EXPECT_EQ(QDir(d->directory()).canonicalPath(), QDir(map.path()).canonicalPath());
    ASSERT_EQ(d->selectedFiles().size(), 1);
    EXPECT_EQ(QFileInfo(d->selectedFiles().front()).fileName(), "oud.tvk");

    d->selectFile(map.filePath("kromme"));
    // accept() is protected in QFileDialog but public and virtual in QDialog, so the call through
    // the base class still runs the override.
    static_cast<QDialog&>(*d).accept();  // QFileDialog's own accept, which checks the name
    const auto gekozen = QtDialogen::gekozen_bestand(*d, keuze);
    ASSERT_TRUE(gekozen.has_value());
    EXPECT_EQ(QFileInfo(QString::fromStdString(*gekozen)).fileName(), "kromme.tvk") << "the default suffix is added";
    // Reading the choice also updates keuze, suffix included, so the next dialog can start from
    // this file.
    EXPECT_EQ(keuze.bestandsnaam, *gekozen);
}

TEST(QtDialogen, AfgebrokenBestandsdialoogGeeftNietsEnHoudtDeNaam)
{
    BestandsKeuze keuze;
    keuze.bestandsnaam = "/tmp/vorige.tvk";
    auto d = QtDialogen::maak_bestandsdialoog(keuze, false, nullptr);
    // A cancelled dialog must give no name and leave the remembered one as it was.
    d->reject();
    EXPECT_FALSE(QtDialogen::gekozen_bestand(*d, keuze).has_value());
    EXPECT_EQ(keuze.bestandsnaam, "/tmp/vorige.tvk");
}

TEST(QtDialogen, KleurdialoogGeeftRPlus256GPlus65536B)
{
    auto d = QtDialogen::maak_kleurdialoog(rgb(1, 2, 3), nullptr);
    EXPECT_EQ(d->currentColor(), QColor(1, 2, 3));
    d->setCurrentColor(QColor(10, 20, 30));
    d->accept();
    // Red sits in the lowest byte: 10 + 5120 + 1966080 = 1971210. The three different components
    // would show a swapped order.
    EXPECT_EQ(QtDialogen::gekozen_kleur(*d), std::optional<Kleur>(10 + 256 * 20 + 65536 * 30));

    auto weg = QtDialogen::maak_kleurdialoog(rgb(1, 2, 3), nullptr);
    weg->reject();
    EXPECT_FALSE(QtDialogen::gekozen_kleur(*weg).has_value());
}

TEST(QtDialogen, InstellingendialoogOntstaatBijHetEersteGebruikEnGewichtenvensterGaatOpenEnDicht)
{
    QWidget ouder;
    QtDialogen dialogen(&ouder);
    int gemaakt = 0;
    // Counts how often a dialog is made. The new dialog is a child of ouder, which deletes it at
    // the end of the test.
    dialogen.zet_instellingen_maker([&]() -> QDialog* {
        ++gemaakt;
        return new QDialog(&ouder);
    });
    EXPECT_EQ(dialogen.instellingen_dialoog(), nullptr);
    dialogen.sluit_instellingen();  // nothing made yet: nothing to close
    EXPECT_EQ(gemaakt, 0);
    // Showing twice must call the maker once and reuse its dialog.
    dialogen.toon_instellingen(false);
    dialogen.toon_instellingen(false);
    EXPECT_EQ(gemaakt, 1);
    ASSERT_NE(dialogen.instellingen_dialoog(), nullptr);
    EXPECT_TRUE(dialogen.instellingen_dialoog()->isVisible());
    EXPECT_FALSE(dialogen.instellingen_dialoog()->isModal());
    dialogen.sluit_instellingen();
    // Closing only hides the dialog: it can still be asked for afterwards.
    EXPECT_FALSE(dialogen.instellingen_dialoog()->isVisible());

    // This window is made by the test and stays its property, on the stack; QtDialogen only shows
    // and hides it.
    QWidget gewichten;
    dialogen.zet_gewichten_venster(&gewichten);
    dialogen.toon_gewichten();
    EXPECT_TRUE(gewichten.isVisible());
    dialogen.sluit_gewichten();
    EXPECT_FALSE(gewichten.isVisible());
}

// The test runner loads Qt's Dutch texts as the program does.
TEST(QtDialogen, StandaardvenstersSprekenNederlands)
{
    QDialogButtonBox knoppen(QDialogButtonBox::Cancel);
    EXPECT_EQ(knoppen.button(QDialogButtonBox::Cancel)->text(), "Annuleren");
    BestandsKeuze keuze;
    auto opslaan = QtDialogen::maak_bestandsdialoog(keuze, true, nullptr);
    EXPECT_EQ(opslaan->windowTitle(), "Opslaan als");
    EXPECT_EQ(opslaan->labelText(QFileDialog::Reject), "Annuleren");
    // The ampersand is Qt's mark for a keyboard shortcut, here on the n, and is part of the label
    // text.
    EXPECT_EQ(opslaan->labelText(QFileDialog::FileName), "Bestands&naam:");
    EXPECT_EQ(QtDialogen::maak_kleurdialoog(0, nullptr)->windowTitle(), "Kleur selecteren");
    EXPECT_EQ(QLocale().language(), QLocale::Dutch);
}

TEST(QtDialogen, EenOntbrekendeOfKapotteVertalingLaatHetProgrammaDoorgaan)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    // The directory is still empty, so there is no translation to find.
    EXPECT_FALSE(qt_vertaling::laad_nederlands(*QCoreApplication::instance(), map.path()));
    QFile kapot(map.filePath("qtbase_nl.qm"));
    ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
    kapot.write("geen vertaling");
    // Closing writes the buffered text to disk, so that the next call finds a file with the right
    // name and useless contents.
    kapot.close();
    EXPECT_FALSE(qt_vertaling::laad_nederlands(*QCoreApplication::instance(), map.path()));
    // What was loaded before stays loaded.
    QDialogButtonBox knoppen(QDialogButtonBox::Cancel);
    EXPECT_EQ(knoppen.button(QDialogButtonBox::Cancel)->text(), "Annuleren");
}
