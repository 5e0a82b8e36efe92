// The test program: a QApplication on the offscreen platform, so window
// tests run with no display, and the drawing log of the surfaces on screen
// kept, since the tests read what was drawn from it.
#include "app/windows.h"
#include "platform/Surface.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    QApplication app(argc, argv);
    platform::setScreenLogging(true);
    appwindows::declareAll();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
