#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "texts/translations.h"

// Runs answer on the next modal dialog of type T once it shows, from the event loop that
// dialog runs.
template <class T>
void whenShown(std::function<void(T*)> answer) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, answer] {
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      answer(dialog);
    }
  });
  timer->start();
}

// Answers a file dialog as a user who types the whole path into its name field: the dialog
// takes a typed path as it stands, while selectFile() goes through the folder's listing,
// which a busy machine may not have read yet (the file then went to another folder).
inline void typeFileName(QFileDialog* files, const QString& path) {
  if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
    name->setText(path);
  } else {
    files->selectFile(path);
  }
  QMetaObject::invokeMethod(files, "accept");
}

// QTEST_MAIN with the program's texts installed as the application installs them: Russian,
// the default, unless the test says otherwise. The tests neither read nor write the user's
// settings and files: standard paths are in test mode, under a home folder of the process's
// own (test mode alone puts them in one folder that every test binary shares, so tests run
// side by side removed each other's kept demonstration), and settings go to a fresh folder.
#define HEAPDEMO_GUI_TEST_MAIN(TestObject)                                              \
  int main(int argc, char** argv) {                                                     \
    QTemporaryDir home;                                                                 \
    qputenv("HOME", home.path().toLocal8Bit());                                         \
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
