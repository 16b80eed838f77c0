/*
 * Opens the ini settings; each call makes a new QSettings that the caller owns.
 */
#include "platform/qt/Gebruikersinstellingen.h"

std::unique_ptr<QSettings> gebruikersinstellingen()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tolvane"),
                                       QStringLiteral("tolvane"));
}
