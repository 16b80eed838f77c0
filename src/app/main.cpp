/*
 * Starts the Qt application, passes the folders derived from the executable's directory and the
 * user settings to the main window, then runs the event loop.
 */
#include <QApplication>
#include <QDebug>

#include "editor/ProgrammaMappen.h"
#include "editor/qt/HoofdVenster.h"
#include "platform/qt/Gebruikersinstellingen.h"
#include "platform/qt/QtVertaling.h"

int main(int argc, char* argv[])
{
    // Comes first: widgets, applicationDirPath and arguments need the application object.
    QApplication app(argc, argv);
    if (!qt_vertaling::laad_nederlands(app))
        qInfo().noquote() << "Geen Nederlandse vertaling van Qt in" << qt_vertaling::standaard_map()
                          << "- de standaardvensters blijven Engels.";
    const ProgrammaMappen mappen =
        bepaal_mappen(QCoreApplication::applicationDirPath().toStdString());
    // Declared before the window, so the settings are destroyed after it.
    const std::unique_ptr<QSettings> onthouden = gebruikersinstellingen();
    HoofdVenster venster(mappen);
    venster.onthoud_plaats(*onthouden);
    venster.start();
    // A curve file named on the command line is opened as "&Openen" opens it.
    venster.open_argumenten(QCoreApplication::arguments().mid(1));
    return app.exec();
}
