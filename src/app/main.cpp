#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <cstdio>
#include <string>
#include <vector>

#include "editor/Opdrachtregel.h"
#include "editor/ProgrammaMappen.h"
#include "editor/qt/HoofdVenster.h"
#include "editor/qt/KaalExport.h"
#include "platform/qt/Gebruikersinstellingen.h"
#include "platform/qt/QtVertaling.h"

namespace {

// `tolvane --exporteer`: no window opens, so no display is needed; Qt's
// offscreen platform draws the picture.
int exporteer(int argc, char* argv[], const Exportopdracht& opdracht)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a runtime folder Qt would make one of its own in /tmp and
    // leave it; this run's own goes when the run ends.
    std::optional<QTemporaryDir> looptijd;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        looptijd.emplace();
        if (looptijd->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(looptijd->path()));
    }
    std::string fout;
    {
        QApplication app(argc, argv);
        fout = exporteer_zonder_venster(opdracht, QCoreApplication::applicationDirPath().toStdString());
    }
    if (fout.empty())
        return 0;
    std::fprintf(stderr, "tolvane: %s\n", fout.c_str());
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    const Opdrachtregel regel = lees_opdrachtregel(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    switch (regel.soort) {
        case Opdrachtregel::Soort::hulp:
            std::fputs(hulptekst().c_str(), stdout);
            return 0;
        case Opdrachtregel::Soort::fout:
            std::fprintf(stderr, "tolvane: %s\n", regel.fout.c_str());
            return 2;
        case Opdrachtregel::Soort::exporteer:
            return exporteer(argc, argv, regel.exporteer);
        case Opdrachtregel::Soort::venster:
            break;
    }
    QApplication app(argc, argv);
    if (!qt_vertaling::laad_nederlands(app))
        qInfo().noquote() << "Geen Nederlandse vertaling van Qt in" << qt_vertaling::standaard_map()
                          << "- de standaardvensters blijven Engels.";
    const ProgrammaMappen mappen = bepaal_mappen(QCoreApplication::applicationDirPath().toStdString());
    const std::unique_ptr<QSettings> onthouden = gebruikersinstellingen();
    HoofdVenster venster(mappen);
    venster.onthoud_plaats(*onthouden);
    venster.start();
    // A curve file named on the command line is opened as "&Openen" opens it.
    venster.open_argumenten(QCoreApplication::arguments().mid(1));
    return app.exec();
}
