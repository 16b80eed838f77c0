#include <QApplication>

#include "editor/ProgrammaMappen.h"
#include "editor/qt/HoofdVenster.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const ProgrammaMappen mappen =
        bepaal_mappen(QCoreApplication::applicationDirPath().toStdString());
    HoofdVenster venster(mappen);
    venster.start();
    // A curve file named on the command line is opened as "&Openen" opens it.
    venster.open_argumenten(QCoreApplication::arguments().mid(1));
    return app.exec();
}
