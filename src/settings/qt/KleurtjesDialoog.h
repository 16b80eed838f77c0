#pragma once
#include <QDialog>
#include <string>
#include <utility>
#include <vector>

class Kleurtjes;
class QLineEdit;
class QPushButton;

// The settings dialog of colours and sizes, titled "Form1": nine colour
// buttons, each with a patch of its colour, the boxes of the control-point radius and the blending panel's
// size, and Exit. Every control carries its name as object name; every event
// goes to the dialog's logic in Kleurtjes.
class KleurtjesDialoog : public QDialog {
    Q_OBJECT
public:
    KleurtjesDialoog(Kleurtjes& logica, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QPushButton* maak_knop(const char* naam, const QString& caption);
    QLineEdit* maak_vak(const char* naam);
    void toon_vakken();
    // Each colour button shows the colour it sets.
    void toon_kleuren();

    Kleurtjes& logica_;
    std::vector<std::pair<std::string, QPushButton*>> kleurknoppen_;
    QPushButton* eerste_knop_ = nullptr;
    QLineEdit* Straal_ = nullptr;
    QLineEdit* bern_ = nullptr;
};
