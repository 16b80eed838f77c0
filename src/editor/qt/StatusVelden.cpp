#include "editor/qt/StatusVelden.h"

#include <QEvent>
#include <QStatusBar>
#include <algorithm>
#include <cmath>

#include "editor/qt/AfkortLabel.h"

namespace {

// Holds the position field, which changes at every move of the mouse: a
// widget without a layout, so that a new text repaints the field without
// laying out the bar and the window anew. It asks for the field's sizes.
class Veldhouder : public QWidget {
public:
    using QWidget::QWidget;
    void houd(QWidget* veld) { veld_ = veld; }
    QSize sizeHint() const override { return veld_ ? veld_->sizeHint() : QSize(); }
    QSize minimumSizeHint() const override { return veld_ ? veld_->minimumSizeHint() : QSize(); }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        if (veld_)
            veld_->setGeometry(rect());
    }

private:
    QWidget* veld_ = nullptr;
};

}  // namespace

StatusVelden::StatusVelden(QStatusBar& balk) : balk_(balk), letter_(balk.font())
{
    auto* houder = new Veldhouder(&balk);
    houder_ = houder;
    positie_ = new AfkortLabel(houder);
    houder->houd(positie_);
    positie_->setObjectName(QStringLiteral("status"));
    modus_ = new AfkortLabel(&balk);
    modus_->setObjectName(QStringLiteral("modus"));
    zoom_ = new AfkortLabel(&balk);
    zoom_->setObjectName(QStringLiteral("zoom"));
    kromme_ = new AfkortLabel(&balk);
    kromme_->setObjectName(QStringLiteral("kromme"));
    for (AfkortLabel* veld : {positie_, modus_, zoom_, kromme_})
        veld->setContentsMargins(6, 0, 6, 0);  // the fields apart
    // Both fields that give way share what the two fixed ones leave.
    houder_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    modus_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    balk.addWidget(houder_, 1);
    balk.addPermanentWidget(modus_, 1);
    balk.addPermanentWidget(zoom_);
    balk.addPermanentWidget(kromme_);
    balk.installEventFilter(this);
}

bool StatusVelden::eventFilter(QObject* object, QEvent* event)
{
    if (object == &balk_ && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        verdeel();
    return QObject::eventFilter(object, event);
}

namespace {
int hele_breedte(const QLabel& veld)
{
    const QMargins rand = veld.contentsMargins();
    return veld.fontMetrics().horizontalAdvance(veld.text()) + rand.left() + rand.right() + 1;
}
}  // namespace

void StatusVelden::verdeel()
{
    // What the bar leaves for the fields: its width less its margins, the
    // spacing between four fields and the two that give way at their least.
    const int rand = 24;
    houder_->setMinimumWidth(positie_->minimumSizeHint().width());  // its policy ignores the hint
    const int ruimte = std::max(0, balk_.width() - rand - positie_->minimumSizeHint().width() -
                                       (modus_->isVisibleTo(&balk_) ? modus_->minimumSizeHint().width() : 0));
    const int kromme = hele_breedte(*kromme_);
    const int zoom = std::min(hele_breedte(*zoom_), std::max(0, ruimte - kromme));
    zoom_->setMinimumWidth(std::max(zoom, zoom_->minimumSizeHint().width()));
    kromme_->setMinimumWidth(std::max(std::min(kromme, ruimte - zoom_->minimumWidth()), 0));
}

void StatusVelden::toon(const Teksten& teksten, double vergroting)
{
    const bool nieuwe_letters = vergroting != vergroting_ && std::isfinite(vergroting) && vergroting > 0;
    if (nieuwe_letters) {
        vergroting_ = vergroting;
        QFont groot = letter_;
        if (letter_.pointSizeF() > 0)
            groot.setPointSizeF(letter_.pointSizeF() * vergroting);
        else
            groot.setPixelSize(static_cast<int>(std::lround(letter_.pixelSize() * vergroting)));
        balk_.setFont(groot);
    }
    positie_tekst_ = teksten.positie;
    toon_positie();
    // The other fields share the bar: only a change lays it out anew.
    if (teksten.modus == modus_->text() && teksten.zoom == zoom_->text() && teksten.kromme == kromme_->text() &&
        modus_->isHidden() == teksten.modus.isEmpty() && !nieuwe_letters)
        return;
    modus_->setText(teksten.modus);
    modus_->setVisible(!teksten.modus.isEmpty());
    zoom_->setText(teksten.zoom);
    kromme_->setText(teksten.kromme);
    verdeel();
}

void StatusVelden::zet_tip(const QString& tip)
{
    tip_ = tip;
    toon_positie();
}

void StatusVelden::toon_positie()
{
    const QString& tekst = tip_.isEmpty() ? positie_tekst_ : tip_;
    if (tekst == positie_->text())
        return;
    // An empty label may ask for another height than one with text.
    const bool leeg_veranderd = tekst.isEmpty() != positie_->text().isEmpty();
    positie_->setText(tekst);
    if (leeg_veranderd)
        houder_->updateGeometry();
}
