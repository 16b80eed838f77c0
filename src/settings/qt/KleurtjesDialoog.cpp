#include "settings/qt/KleurtjesDialoog.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "platform/qt/QtKleur.h"
#include "settings/Kleurtjes.h"

namespace {
constexpr int enter = 13;

struct KnopTekst {
    const char* naam;
    const char* caption;
};

// In the order of the dialog; the first one has the focus when it opens.
const KnopTekst kleurknoppen[] = {
    {"Datakleur", "Segmentpunten"},   {"Kromme", "Kromme"},  {"Control", "ControlePunten"},
    {"DKKleur", "AchterGrond "},      {"Lijn", "Lijn"},      {"beeldkleur", "Beeldkleur"},
    {"Bezierkleur", "Béziernotatie"}, {"Reeel", "Reëel KP"}, {"virtueel", "Virtueel KP"},
};

// A square of the colour with a grey rim, so a colour like the dialog's own
// background still shows its edge; sharp at the screen's pixel ratio.
QPixmap kleurvlak(const QColor& kleur, int zijde, qreal verhouding)
{
    QPixmap vlak(QSize(zijde, zijde) * verhouding);
    vlak.setDevicePixelRatio(verhouding);
    vlak.fill(kleur);
    QPainter schilder(&vlak);
    schilder.setPen(QPen(QColor(96, 96, 96), 0));
    schilder.drawRect(QRectF(0.5, 0.5, zijde - 1, zijde - 1));
    return vlak;
}

QLabel* maak_label(QWidget* ouder, const char* naam, const char* caption)
{
    auto* label = new QLabel(QString::fromUtf8(caption), ouder);
    label->setObjectName(QString::fromUtf8(naam));
    label->setTextFormat(Qt::PlainText);  // the blanks of a caption stay as they are
    return label;
}
}  // namespace

KleurtjesDialoog::KleurtjesDialoog(Kleurtjes& logica, QWidget* parent) : QDialog(parent), logica_(logica)
{
    setWindowTitle(QString::fromUtf8(Kleurtjes::caption));
    auto* kolom = new QVBoxLayout(this);
    kolom->addWidget(maak_label(this, "Label1", "Kleuren Instellen:"));
    auto* knoppen = new QGridLayout;
    int plaats = 0;
    for (const KnopTekst& k : kleurknoppen) {
        QPushButton* knop = maak_knop(k.naam, QString::fromUtf8(k.caption));
        if (!eerste_knop_)
            eerste_knop_ = knop;
        const std::string naam = k.naam;
        connect(knop, &QPushButton::clicked, this, [this, naam] {
            if (logica_.kleurknop_Click(naam))
                toon_kleuren();
        });
        kleurknoppen_.emplace_back(naam, knop);
        knoppen->addWidget(knop, plaats / 3, plaats % 3);
        ++plaats;
    }
    kolom->addLayout(knoppen);

    kolom->addWidget(maak_label(this, "Label2", "Straal Instellen:"));
    auto* straal = new QHBoxLayout;
    straal->addWidget(maak_label(this, "Label3", "Straal:"));
    Straal_ = maak_vak("Straal");
    straal->addWidget(Straal_);
    kolom->addLayout(straal);

    QLabel* label4 = maak_label(this, "Label4", "Grootte Mengfuncties               Instellen:");
    label4->setWordWrap(true);
    // As narrow as its first words, so the blanks carry "Instellen:" to a line of its own.
    label4->setMaximumWidth(label4->fontMetrics().horizontalAdvance(QStringLiteral("Grootte Mengfuncties  ")));
    kolom->addWidget(label4);
    auto* bern = new QHBoxLayout;
    bern->addWidget(maak_label(this, "Label5", "Grootte"));
    bern_ = maak_vak("bern");
    bern->addWidget(bern_);
    kolom->addLayout(bern);

    QPushButton* exit = maak_knop("Exit", QStringLiteral("Exit"));
    connect(exit, &QPushButton::clicked, this, [this] {
        logica_.Exit_Click();
        close();
    });
    kolom->addWidget(exit);

    connect(Straal_, &QLineEdit::textChanged, this,
            [this](const QString& t) { logica_.Straal_Text = t.toStdString(); });
    connect(bern_, &QLineEdit::textChanged, this, [this](const QString& t) { logica_.bern_Text = t.toStdString(); });
}

// Enter in a box must not press a button, as a dialog's default button would.
QPushButton* KleurtjesDialoog::maak_knop(const char* naam, const QString& caption)
{
    auto* knop = new QPushButton(caption, this);
    knop->setObjectName(QString::fromUtf8(naam));
    knop->setAutoDefault(false);
    knop->setDefault(false);
    return knop;
}

QLineEdit* KleurtjesDialoog::maak_vak(const char* naam)
{
    auto* vak = new QLineEdit(this);
    vak->setObjectName(QString::fromUtf8(naam));
    vak->installEventFilter(this);
    return vak;
}

// Only a text that differs is set, so the cursor and selection of a box stay.
void KleurtjesDialoog::toon_vakken()
{
    for (auto [vak, tekst] : {std::pair{Straal_, &logica_.Straal_Text}, std::pair{bern_, &logica_.bern_Text}})
        if (vak->text() != QString::fromStdString(*tekst))
            vak->setText(QString::fromStdString(*tekst));
}

void KleurtjesDialoog::toon_kleuren()
{
    const int zijde = fontMetrics().height() * 3 / 4;
    for (const auto& [naam, knop] : kleurknoppen_) {
        const std::optional<Kleur> kleur = logica_.knopkleur(naam);
        knop->setIcon(kleur ? QIcon(kleurvlak(naar_qkleur(*kleur), zijde, devicePixelRatioF())) : QIcon());
        knop->setIconSize(QSize(zijde, zijde));
    }
}

void KleurtjesDialoog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    logica_.Form_Load();
    toon_vakken();
    toon_kleuren();
    eerste_knop_->setFocus(Qt::OtherFocusReason);
}

bool KleurtjesDialoog::event(QEvent* event)
{
    const bool uit = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate) {
        logica_.Form_Activate();
        toon_vakken();
        toon_kleuren();
    }
    return uit;
}

// A box applies its value on Enter and whenever the focus leaves it, edited
// or not (Qt's editingFinished would skip a box left unedited); a value it
// refuses puts its text back, which the box then shows. Every other key
// reaches the box unchanged.
bool KleurtjesDialoog::eventFilter(QObject* object, QEvent* event)
{
    const bool is_straal = object == Straal_;
    if (!is_straal && object != bern_)
        return QDialog::eventFilter(object, event);
    if (event->type() == QEvent::KeyPress) {
        const auto* toets = static_cast<QKeyEvent*>(event);
        const bool is_enter = toets->key() == Qt::Key_Return || toets->key() == Qt::Key_Enter;
        const QString tekst = toets->text();
        const int code = is_enter ? enter : (tekst.isEmpty() ? 0 : tekst.at(0).unicode());
        if (code != 0)
            is_straal ? logica_.Straal_KeyPress(code) : logica_.bern_KeyPress(code);
        if (code == enter)
            toon_vakken();
    } else if (event->type() == QEvent::FocusOut &&
               static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        is_straal ? logica_.Straal_Validate() : logica_.bern_Validate();
        toon_vakken();
    }
    return QDialog::eventFilter(object, event);
}
