#pragma once
#include <QString>

class QCoreApplication;

// Qt's own texts in Dutch: the buttons, labels and titles of the standard
// file, colour and message dialogs, as the program's own texts are.
namespace qt_vertaling {

// The folder of Qt's installed translations.
QString standaard_map();

// Makes Dutch the default locale, for whatever Qt formats with it, and
// installs Qt's Dutch translation from map. False when it is not there or
// cannot be read: the program goes on, with Qt's texts in English.
bool laad_nederlands(QCoreApplication& app, const QString& map = standaard_map());

}  // namespace qt_vertaling
