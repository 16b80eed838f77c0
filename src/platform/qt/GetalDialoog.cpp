/*
 * Builds a dialog from a GetalVraag, with a spin box for each whole number and a text line for
 * each other one, and a message label above the buttons. The inputs stand in velden_ in the order
 * of vraag_.velden, and waarden returns the numbers in that order, so one index serves all three.
 * OK reads them, and the dialog stays open as long as a value is refused.
 */
#include "platform/qt/GetalDialoog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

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
        QWidget* veld;
        if (v.geheel) {
            auto* draai = new QSpinBox(this);
            // The range goes first: a new spin box stops at 99 and would cut a value of 250 down
            // to that.
            draai->setRange(static_cast<int>(v.laagste), static_cast<int>(v.hoogste));
            draai->setValue(static_cast<int>(std::lround(v.waarde)));
            veld = draai;
        } else {
            veld = new QLineEdit(QString::number(v.waarde, 'g', 10), this);
        }
        veld->setObjectName(QString::fromStdString(v.naam));
        formulier->addRow(QString::fromStdString(v.naam) + QLatin1Char(':'), veld);
        velden_.push_back(veld);
    }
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
    // Selecting the proposed value lets typing replace it.
    if (auto* draai = qobject_cast<QSpinBox*>(velden_.front()))
        draai->selectAll();
    else if (auto* regel = qobject_cast<QLineEdit*>(velden_.front()))
        regel->selectAll();
}

double GetalDialoog::lees_getal(const QString& tekst)
{
    QString schoon = tekst.trimmed();
    // A decimal comma is accepted: "2,5" reads as 2.5, but "1.000,5" becomes "1.000.5" and gives
    // NaN.
    schoon.replace(QLatin1Char(','), QLatin1Char('.'));
    bool goed = false;
    const double waarde = schoon.toDouble(&goed);
    return goed && std::isfinite(waarde) ? waarde : std::numeric_limits<double>::quiet_NaN();
}

std::vector<double> GetalDialoog::waarden() const
{
    std::vector<double> uit;
    for (QWidget* veld : velden_) {
        // The constructor makes only two kinds of input, so whatever is no spin box is a text
        // line.
        if (auto* draai = qobject_cast<QSpinBox*>(veld))
            uit.push_back(draai->value());
        else
            uit.push_back(lees_getal(static_cast<QLineEdit*>(veld)->text()));
    }
    return uit;
}

QString GetalDialoog::melding() const { return melding_->text(); }

void GetalDialoog::accept()
{
    const std::vector<double> w = waarden();
    std::string weigering;
    for (std::size_t i = 0; i < w.size() && weigering.empty(); ++i)
        if (std::isnan(w[i]))
            weigering = "Bij " + vraag_.velden[i].naam + " staat geen getal.";
    // The question's own check is optional and runs only once every value is a number; an empty
    // answer means accepted.
    if (weigering.empty() && vraag_.weigering)
        weigering = vraag_.weigering(w);
    if (!weigering.empty()) {
        melding_->setText(QString::fromStdString(weigering));
        melding_->show();
        adjustSize();  // room for what it says
        return;
    }
    QDialog::accept();
}
