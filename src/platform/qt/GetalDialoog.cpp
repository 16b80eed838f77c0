/*
 * Turns a question into a form of text fields and keeps the dialog open until their texts read as
 * acceptable numbers. The constructor fills velden_ in the order of vraag_.velden, so an index
 * means the same number in the fields, in waarden() and in weigering(). OK leads to accept(),
 * which reads the fields anew and closes the dialog only when weigering() returns an empty text.
 */
#include "platform/qt/GetalDialoog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

// The body must read vraag_: the parameter vraag has already been moved from.
GetalDialoog::GetalDialoog(GetalVraag vraag, QWidget* ouder) : QDialog(ouder), vraag_(std::move(vraag))
{
    setWindowTitle(QString::fromStdString(vraag_.titel));
    auto* opbouw = new QVBoxLayout(this);
    if (!vraag_.uitleg.empty()) {
        auto* uitleg = new QLabel(QString::fromStdString(vraag_.uitleg), this);
        uitleg->setWordWrap(true);
        opbouw->addWidget(uitleg);
    }
    auto* formulier = new QFormLayout;
    for (const GetalVeld& v : vraag_.velden) {
        // A line, also for a whole number: a spin box would drop a key that
        // leaves its range without a word (150 typed where 100 is the highest
        // gives 15) and put back its value when it loses the focus.
        auto* veld = new QLineEdit(
            v.geheel ? QString::number(std::llround(v.waarde)) : QString::number(v.waarde, 'g', 10), this);
        veld->setObjectName(QString::fromStdString(v.naam));
        formulier->addRow(QString::fromStdString(v.naam) + QLatin1Char(':'), veld);
        velden_.push_back(veld);
    }
    // formulier was made without a parent; adding it here hands its ownership to opbouw.
    opbouw->addLayout(formulier);
    melding_ = new QLabel(this);
    melding_->setObjectName(QStringLiteral("melding"));
    melding_->setWordWrap(true);
    melding_->setStyleSheet(QStringLiteral("color: #b00000"));
    melding_->hide();
    opbouw->addWidget(melding_);
    auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    opbouw->addWidget(knoppen);
    connect(knoppen, &QDialogButtonBox::accepted, this, &GetalDialoog::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &GetalDialoog::reject);
}

void GetalDialoog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (velden_.empty())
        return;
    velden_.front()->setFocus();
    velden_.front()->selectAll();
}

double GetalDialoog::lees_getal(const QString& tekst)
{
    QString schoon = tekst.trimmed();
    schoon.replace(QLatin1Char(','), QLatin1Char('.'));
    bool goed = false;
    const double waarde = schoon.toDouble(&goed);
    return goed && std::isfinite(waarde) ? waarde : std::numeric_limits<double>::quiet_NaN();
}

std::vector<double> GetalDialoog::waarden() const
{
    std::vector<double> uit;
    for (const QLineEdit* veld : velden_)
        uit.push_back(lees_getal(veld->text()));
    return uit;
}

QString GetalDialoog::melding() const { return melding_->text(); }

namespace {

// Format 'g' leaves out trailing zeros, so a limit of 100 reads "100".
std::string getal_tekst(double waarde) { return QString::number(waarde, 'g', 10).toStdString(); }

}  // namespace

// A field without a number says so, with what the question asks of it; the
// question's own check next; then a whole number outside its range.
std::string GetalDialoog::weigering(const std::vector<double>& w) const
{
    // The question's check runs before the search for NaN, so it must cope with NaN among the
    // values; its answer is added to the message about the empty or unreadable field.
    const std::string vraag_weigert = vraag_.weigering ? vraag_.weigering(w) : std::string();
    for (std::size_t i = 0; i < w.size(); ++i)
        if (std::isnan(w[i]))
            return "Bij " + vraag_.velden[i].naam + " staat geen getal." +
                   (vraag_weigert.empty() ? std::string() : " " + vraag_weigert);
    if (!vraag_weigert.empty())
        return vraag_weigert;
    for (std::size_t i = 0; i < w.size(); ++i) {
        const GetalVeld& v = vraag_.velden[i];
        // With limits 1 and 100, 150 fails the range and 2.5 fails because its floor is 2, while
        // "3.0" passes.
        if (v.geheel && !(w[i] >= v.laagste && w[i] <= v.hoogste && w[i] == std::floor(w[i])))
            return "Bij " + v.naam + " hoort een geheel getal van " + getal_tekst(v.laagste) + " tot en met " +
                   getal_tekst(v.hoogste) + ".";
    }
    return {};
}

void GetalDialoog::accept()
{
    if (const std::string fout = weigering(waarden()); !fout.empty()) {
        melding_->setText(QString::fromStdString(fout));
        melding_->show();
        adjustSize();  // room for what it says
        // Returning without QDialog::accept() is what keeps the dialog open.
        return;
    }
    QDialog::accept();
}
