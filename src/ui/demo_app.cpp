#include "ui/demo_app.h"

#include <QLibraryInfo>

#include "ui/main_dialog.h"

namespace heapdemo {

DemoApp::DemoApp(int& argc, char** argv) : QApplication(argc, argv) {
  loadQtTranslations();
}

void DemoApp::loadQtTranslations() {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (qtBase.load(QStringLiteral("qtbase_ru"), folder)) installTranslator(&qtBase);
  if (qtHelp.load(QStringLiteral("qt_help_ru"), folder)) installTranslator(&qtHelp);
}

int DemoApp::run() {
  MainDialog dialog;
  dialog.exec();
  return 0;
}

}  // namespace heapdemo
