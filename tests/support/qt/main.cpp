// The Qt tests run on the offscreen platform, so they need no display, and
// with Qt's Dutch texts, as the program runs.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/qt/QtVertaling.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qt_vertaling::laad_nederlands(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
