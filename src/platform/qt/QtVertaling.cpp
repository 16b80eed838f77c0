/*
 * Looks up Qt's translation folder and installs the Dutch texts found there on the application.
 */
#include "platform/qt/QtVertaling.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qt_vertaling {

QString standaard_map() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool laad_nederlands(QCoreApplication& app, const QString& map)
{
    const QLocale nederlands(QLocale::Dutch, QLocale::Netherlands);
    // Set before loading, so numbers and dates stay Dutch even when false is returned.
    QLocale::setDefault(nederlands);
    auto* vertaler = new QTranslator(&app);
    // qtbase_nl_NL.qm, else qtbase_nl.qm.
    if (!vertaler->load(nederlands, QStringLiteral("qtbase"), QStringLiteral("_"), map) ||
        !QCoreApplication::installTranslator(vertaler)) {
        // Once installed, the translator lives as long as its parent app.
        delete vertaler;
        return false;
    }
    return true;
}

}  // namespace qt_vertaling
