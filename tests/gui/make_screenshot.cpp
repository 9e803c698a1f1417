// Draws the window after a few operations into the PNG file named by the first argument, in
// the language the second names (ru when missing).
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <optional>

#include "texts/language.h"
#include "texts/translations.h"
#include "ui/main_dialog.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::optional<heapdemo::Language> language =
      heapdemo::languageFromCode(argc == 3 ? argv[2] : "ru");
  if (argc < 2 || argc > 3 || !language) {
    std::fprintf(stderr, "usage: make_screenshot FILE.png [ru|en]\n");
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
  for (const char* key : {"42", "17", "8", "23", "15", "4", "31"}) {
    keyField->clear();
    QTest::keyClicks(keyField, key);
    QTest::mouseClick(addButton, Qt::LeftButton);
  }
  QTest::mouseClick(dialog.findChild<QPushButton*>("1008"), Qt::LeftButton);
  app.processEvents();
  if (!dialog.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "make_screenshot: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
