#pragma once
#include <QDialog>
#include <QString>
#include <vector>

#include "platform/Dialogen.h"

class QLabel;
class QLineEdit;

// The small dialog that asks for numbers: the question's line, one line per
// number (which takes a decimal point or comma), OK and Cancel. The first
// field has the focus with its text selected, Enter accepts. A field that
// holds no number, a whole number outside its range and values the question
// refuses are not accepted: the dialog says why, with what it takes, and
// stays open with the fields as they are.
class GetalDialoog : public QDialog {
    Q_OBJECT
public:
    GetalDialoog(GetalVraag vraag, QWidget* ouder);

    // The values as they stand; a text that is no number gives NaN.
    std::vector<double> waarden() const;
    QLineEdit* veld(std::size_t i) const { return velden_.at(i); }
    // What the dialog said about the values last refused; empty before.
    QString melding() const;

    static double lees_getal(const QString& tekst);

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    GetalVraag vraag_;
    // Why the values cannot be taken, or nothing when they can.
    std::string weigering(const std::vector<double>& w) const;

    std::vector<QLineEdit*> velden_;
    QLabel* melding_ = nullptr;
};
