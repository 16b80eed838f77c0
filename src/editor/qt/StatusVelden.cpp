#include "editor/qt/StatusVelden.h"

#include <QEvent>
#include <QStatusBar>
#include <algorithm>
#include <cmath>

#include "editor/qt/AfkortLabel.h"

StatusVelden::StatusVelden(QStatusBar& balk) : balk_(balk), letter_(balk.font())
{
    positie_ = new AfkortLabel(&balk);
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
    positie_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    modus_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    balk.addWidget(positie_, 1);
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
    positie_->setMinimumWidth(positie_->minimumSizeHint().width());  // its policy ignores the hint
    const int ruimte = std::max(0, balk_.width() - rand - positie_->minimumSizeHint().width() -
                                       (modus_->isVisible() ? modus_->minimumSizeHint().width() : 0));
    const int kromme = hele_breedte(*kromme_);
    const int zoom = std::min(hele_breedte(*zoom_), std::max(0, ruimte - kromme));
    zoom_->setMinimumWidth(std::max(zoom, zoom_->minimumSizeHint().width()));
    kromme_->setMinimumWidth(std::max(std::min(kromme, ruimte - zoom_->minimumWidth()), 0));
}

void StatusVelden::toon(const Teksten& teksten, double vergroting)
{
    if (vergroting != vergroting_ && std::isfinite(vergroting) && vergroting > 0) {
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

void StatusVelden::toon_positie() { positie_->setText(tip_.isEmpty() ? positie_tekst_ : tip_); }
