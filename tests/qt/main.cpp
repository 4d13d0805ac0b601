// The window tests run on the real Qt backend (offscreen under ctest).
#include "platform/platform.h"
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Exit tests start the program afresh in a child process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests at build time has no display either.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    pf_init(&argc, argv);
    return RUN_ALL_TESTS();
}
