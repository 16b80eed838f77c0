#pragma once
#include <QSettings>
#include <memory>

#include "platform/Voorkeuren.h"

// The user's preferences in the user's own configuration folder
// (gebruikersinstellingen), never beside the program.
class QtVoorkeuren : public Voorkeuren {
public:
    QtVoorkeuren();

    std::optional<double> getal(const std::string& naam) const override;
    void zet_getal(const std::string& naam, double waarde) override;

private:
    std::unique_ptr<QSettings> instellingen_;
};
