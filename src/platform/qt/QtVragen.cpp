// The dialogs that ask for a line of text, a folder, or Yes or No.
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

#include "platform/qt/QtDialogen.h"

std::optional<std::string> QtDialogen::vraag_tekst(const std::string& titel, const std::string& uitleg,
                                                   const std::string& begin)
{
    // Tells a cancel from an empty line that was accepted: getText gives an empty string for both,
    // but only the cancel returns nothing here.
    bool genomen = false;
    const QString tekst = QInputDialog::getText(ouder_, QString::fromStdString(titel), QString::fromStdString(uitleg),
                                                QLineEdit::Normal, QString::fromStdString(begin), &genomen);
    if (!genomen)
        return std::nullopt;
    return tekst.toStdString();
}

std::optional<std::string> QtDialogen::kies_map(BestandsKeuze& keuze)
{
    QFileDialog d(ouder_);
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setFileMode(QFileDialog::Directory);
    // Qt heeds this option only in the Directory mode set above.
    d.setOption(QFileDialog::ShowDirsOnly);
    // absolutePath drops the last part of the name: after "/werk/kaarten" the dialog opens in
    // "/werk", where that folder can be seen among its neighbours.
    if (!keuze.bestandsnaam.empty())
        d.setDirectory(QFileInfo(QString::fromStdString(keuze.bestandsnaam)).absolutePath());
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return std::nullopt;
    // Reached only on acceptance, so a cancel keeps the earlier folder.
    keuze.bestandsnaam = d.selectedFiles().front().toStdString();
    return keuze.bestandsnaam;
}

bool QtDialogen::vraag_ja_nee(const std::string& tekst, const std::string& titel)
{
    // No is the default button, so a bare Enter does not agree. Closing the box without choosing
    // gives false as well.
    return QMessageBox::question(ouder_, QString::fromStdString(titel), QString::fromStdString(tekst),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}
