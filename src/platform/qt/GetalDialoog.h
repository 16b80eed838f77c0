#pragma once
#include <QDialog>
#include <QString>
#include <vector>

#include "platform/Dialogen.h"

class QLabel;

// The small dialog that asks for numbers: the question's line, one field
// per number (a spin box for a whole number in a range, a line for any
// other, which takes a decimal point or comma), OK and Cancel. The first
// field has the focus with its text selected, Enter accepts. Values the
// question refuses are not accepted: the dialog says why and stays open.
class GetalDialoog : public QDialog {
    Q_OBJECT
public:
    GetalDialoog(GetalVraag vraag, QWidget* ouder);

    // The values as they stand; a text that is no number gives NaN.
    std::vector<double> waarden() const;
    QWidget* veld(std::size_t i) const { return velden_.at(i); }
    // What the dialog said about the values last refused; empty before.
    QString melding() const;

    static double lees_getal(const QString& tekst);

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    GetalVraag vraag_;
    std::vector<QWidget*> velden_;
    QLabel* melding_ = nullptr;
};
