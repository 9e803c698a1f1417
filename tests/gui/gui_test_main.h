#pragma once

#include <QApplication>
#include <QTest>

#include "texts/translations.h"

// QTEST_MAIN with the program's texts installed as the application installs them: Russian,
// the default, unless the test says otherwise.
#define HEAPDEMO_GUI_TEST_MAIN(TestObject)                     \
  int main(int argc, char** argv) {                            \
    QApplication app(argc, argv);                              \
    QTEST_SET_MAIN_SOURCE_PATH                                 \
    heapdemo::Translations texts(heapdemo::Language::Russian); \
    texts.install(app);                                        \
    TestObject test;                                           \
    return QTest::qExec(&test, argc, argv);                    \
  }
