// Draws the window after a few operations into the PNG file named by the first argument, in
// the language the second names (ru when missing); with a third argument "steps", the steps
// window instead, in the middle of a delete-min; with "fit", a larger window holding 60 keys
// fitted whole with their positions shown.
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <optional>
#include <string>

#include "texts/language.h"
#include "texts/translations.h"
#include "ui/main_dialog.h"
#include "ui/steps_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::optional<heapdemo::Language> language =
      heapdemo::languageFromCode(argc >= 3 ? argv[2] : "ru");
  const bool steps = argc == 4 && std::string(argv[3]) == "steps";
  const bool fit = argc == 4 && std::string(argv[3]) == "fit";
  if (argc < 2 || argc > 4 || !language || (argc == 4 && !steps && !fit)) {
    std::fprintf(stderr, "usage: make_screenshot FILE.png [ru|en [steps|fit]]\n");
    return 2;
  }
  heapdemo::Translations texts(*language);
  texts.install(app);
  heapdemo::MainDialog dialog;
  dialog.show();
  // Focus and default-button changes follow the window being active, as on a desktop.
  if (!QTest::qWaitForWindowActive(&dialog)) {
    std::fprintf(stderr, "make_screenshot: the window did not become active\n");
    return 1;
  }
  auto* keyField = dialog.findChild<QLineEdit*>("1009");
  auto* addButton = dialog.findChild<QPushButton*>("1006");
  QStringList keys = {"42", "17", "8", "23", "15", "4", "31"};
  if (fit) {
    dialog.resize(1280, 760);
    keys.clear();
    // 60 keys in a scrambled order, as a student might type them.
    for (int i = 0; i < 60; ++i) keys << QString::number((i * 37) % 97 + 1);
  }
  for (const QString& key : keys) {
    keyField->clear();
    QTest::keyClicks(keyField, key);
    QTest::mouseClick(addButton, Qt::LeftButton);
  }
  if (fit) {
    QTest::keyClick(keyField, Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(keyField, Qt::Key_F, Qt::ControlModifier);
  }
  if (!fit)
    QTest::mouseClick(dialog.findChild<QPushButton*>(steps ? "1007" : "1008"), Qt::LeftButton);
  QWidget* shown = &dialog;
  if (steps) {
    dialog.openSteps();
    heapdemo::StepsWindow* window = dialog.stepsWindow();
    window->resize(760, 640);
    window->showFrame(5);
    shown = window;
  }
  app.processEvents();
  if (!shown->grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "make_screenshot: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
