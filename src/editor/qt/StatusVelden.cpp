#include "editor/qt/StatusVelden.h"

#include <QStatusBar>
#include <cmath>

#include "editor/qt/AfkortLabel.h"

StatusVelden::StatusVelden(QStatusBar& balk) : balk_(balk), letter_(balk.font())
{
    positie_ = new AfkortLabel(&balk);
    positie_->setObjectName(QStringLiteral("status"));
    modus_ = new AfkortLabel(&balk);
    modus_->setObjectName(QStringLiteral("modus"));
    zoom_ = new QLabel(&balk);
    zoom_->setObjectName(QStringLiteral("zoom"));
    kromme_ = new QLabel(&balk);
    kromme_->setObjectName(QStringLiteral("kromme"));
    for (QLabel* veld : {static_cast<QLabel*>(positie_), static_cast<QLabel*>(modus_), zoom_, kromme_})
        veld->setContentsMargins(6, 0, 6, 0);  // the fields apart
    // Both fields that give way share what the two fixed ones leave.
    positie_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    modus_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    balk.addWidget(positie_, 1);
    balk.addPermanentWidget(modus_, 1);
    balk.addPermanentWidget(zoom_);
    balk.addPermanentWidget(kromme_);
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
}

void StatusVelden::zet_tip(const QString& tip)
{
    tip_ = tip;
    toon_positie();
}

void StatusVelden::toon_positie() { positie_->setText(tip_.isEmpty() ? positie_tekst_ : tip_); }
