// The window tests run headless, at a device pixel ratio of 1, so that image
// coordinates are the board's pixels, in the program's own English.
#include "ui/window/language.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // the scaled-drawing suite is built to run at 2
#ifndef SUDOKU_TEST_SCALE_FACTOR
#define SUDOKU_TEST_SCALE_FACTOR "1"
#endif
    qputenv("QT_SCALE_FACTOR", SUDOKU_TEST_SCALE_FACTOR);
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // the tests compare the program's own texts, whatever the desktop's
    // language; SUDOKU_TEST_LANGUAGE=de runs them with the window in German
    qputenv("LANGUAGE", qEnvironmentVariableIsSet("SUDOKU_TEST_LANGUAGE") ? qgetenv("SUDOKU_TEST_LANGUAGE")
                                                                          : QByteArray("C"));
    QApplication app(argc, argv);
    // settings (the level choice) go to a test folder, not the user's, and
    // one of this process's own: CTest runs tests side by side, and two of
    // them writing one settings file would read each other's level
    QStandardPaths::setTestModeEnabled(true);
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    const sudoku::ui::TLanguage language;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
