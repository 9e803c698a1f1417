#pragma once

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "texts/translations.h"

// QTEST_MAIN with the program's texts installed as the application installs them: Russian,
// the default, unless the test says otherwise. The tests neither read nor write the user's
// settings and files: standard paths are in test mode and settings go to a fresh folder.
#define HEAPDEMO_GUI_TEST_MAIN(TestObject)                                              \
  int main(int argc, char** argv) {                                                     \
    QStandardPaths::setTestModeEnabled(true);                                           \
    QApplication app(argc, argv);                                                       \
    QTEST_SET_MAIN_SOURCE_PATH                                                          \
    QTemporaryDir settings;                                                             \
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path()); \
    heapdemo::Translations texts(heapdemo::Language::Russian);                          \
    texts.install(app);                                                                 \
    TestObject test;                                                                    \
    return QTest::qExec(&test, argc, argv);                                             \
  }
