/*
 * Keeps preferences as numbers by name in a QSettings object, checking each on reading and writing
 * each out at once.
 */
#include "platform/qt/QtVoorkeuren.h"

#include <QVariant>
#include <cmath>

#include "platform/qt/Gebruikersinstellingen.h"

QtVoorkeuren::QtVoorkeuren() : instellingen_(gebruikersinstellingen()) {}

std::optional<double> QtVoorkeuren::getal(const std::string& naam) const
{
    const QVariant waarde = instellingen_->value(QString::fromStdString(naam));
    bool gelukt = false;
    const double getal = waarde.toDouble(&gelukt);
    // Text such as "abc" fails the conversion and "inf" the finite test: both read as absent.
    if (!waarde.isValid() || !gelukt || !std::isfinite(getal))
        return std::nullopt;
    return getal;
}

void QtVoorkeuren::zet_getal(const std::string& naam, double waarde)
{
    instellingen_->setValue(QString::fromStdString(naam), waarde);
    instellingen_->sync();
}
