// The Qt tests run on the offscreen platform, so they need no display, and
// with Qt's Dutch texts, as the program runs. The user's configuration
// folder is a folder of the run, which goes after it: what the program keeps
// for the user there stays out of the real one.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/qt/QtVertaling.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir gebruikersmap;
    qputenv("XDG_CONFIG_HOME", gebruikersmap.path().toLocal8Bit());
    QApplication app(argc, argv);
    qt_vertaling::laad_nederlands(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
