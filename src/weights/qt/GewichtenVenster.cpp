#include "weights/qt/GewichtenVenster.h"

#include <QCloseEvent>
#include <QEvent>
#include <algorithm>

#include "geometry/Afronding.h"
#include "platform/qt/Plaatje.h"
#include "platform/qt/Twips.h"
#include "weights/GewichtenForm.h"

GewichtenVenster::GewichtenVenster(QWidget* parent) : QWidget(parent, Qt::Window), doek_(new Plaatje(this))
{
    setWindowTitle(QStringLiteral("Form1"));
    resize(480, 320);
    doek_->verplaats(0, 0, client_breedte(), client_hoogte());
    doek_->bij_muis = [this](int soort, int knop, float x, float y) { bij_muis(soort, knop, x, y); };
}

Tekenvlak& GewichtenVenster::doek() { return *doek_; }

void GewichtenVenster::koppel(GewichtenForm& form, Muis muis, std::function<void()> na_gebeurtenis)
{
    form_ = &form;
    muis_ = std::move(muis);
    na_gebeurtenis_ = std::move(na_gebeurtenis);
}

double GewichtenVenster::client_breedte() const { return twips::van_pixels_x(width()); }
double GewichtenVenster::client_hoogte() const { return twips::van_pixels_y(height()); }
double GewichtenVenster::buiten_breedte() const { return twips::van_pixels_x(frameGeometry().width()); }
double GewichtenVenster::buiten_hoogte() const { return twips::van_pixels_y(frameGeometry().height()); }

void GewichtenVenster::zet_buiten_breedte(double tw)
{
    const int kader = frameGeometry().width() - width();
    resize(std::max(0, naar_int(twips::naar_pixels_x(tw)) - kader), height());
}

void GewichtenVenster::gemeld()
{
    if (na_gebeurtenis_)
        na_gebeurtenis_();
}

// The picture box keeps its drawing, so Qt's own paint only shows it; the
// form draws when the window is laid out (load, resize, activation) and
// when a weight changes.
bool GewichtenVenster::event(QEvent* event)
{
    const bool uit = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate && form_) {
        form_->Form_Activate();
        gemeld();
    }
    return uit;
}

// A window that is shown is loaded and then resized, so it is laid out and
// drawn with the weights as they are now (they may have changed while it
// was closed).
void GewichtenVenster::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (form_ && !event->spontaneous()) {
        form_->Form_Load();
        form_->Form_Resize();
        gemeld();
    }
}

void GewichtenVenster::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (form_) {
        form_->Form_Resize();
        gemeld();
    } else {
        doek_->verplaats(0, 0, client_breedte(), client_hoogte());
    }
}

void GewichtenVenster::closeEvent(QCloseEvent* event)
{
    if (form_) {
        form_->Form_QueryUnload();
        gemeld();
    }
    event->accept();
}

void GewichtenVenster::bij_muis(int soort, int knop, float x, float y)
{
    if (!muis_ || (soort == Plaatje::Beweeg && knop == 0))
        return;  // a move without buttons changes nothing
    muis_(soort, knop, x, y);
    gemeld();
}
