#pragma once
#include <QWidget>
#include <functional>

#include "platform/Venster.h"

class GewichtenForm;
class Plaatje;
class Tekenvlak;

// The weights window: a window of its own titled "Form1", filled by one
// picture box. It hands its window events to GewichtenForm and the box's
// mouse to whoever keeps the curve (muis: kind, button, x, y), and tells the
// main window after each one, so that can mirror the new state.
class GewichtenVenster : public QWidget, public Venster {
    Q_OBJECT
public:
    explicit GewichtenVenster(QWidget* parent = nullptr);

    Tekenvlak& doek();
    using Muis = std::function<void(int soort, int knop, float x, float y)>;
    void koppel(GewichtenForm& form, Muis muis, std::function<void()> na_gebeurtenis);

    double client_breedte() const override;
    double client_hoogte() const override;
    double buiten_breedte() const override;
    double buiten_hoogte() const override;
    void zet_buiten_breedte(double twips) override;
    bool gemaximaliseerd() const override { return isMaximized(); }
    void sluit() override { close(); }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void bij_muis(int soort, int knop, float x, float y);
    void gemeld();

    Plaatje* doek_;
    GewichtenForm* form_ = nullptr;
    Muis muis_;
    std::function<void()> na_gebeurtenis_;
};
