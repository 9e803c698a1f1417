/*
 * Sets up the application's names and translations, runs the main dialog modally and keeps a
 * failed allocation in an event handler from ending the program.
 */
#include "ui/demo_app.h"

#include <QWidget>
#include <new>

#include "texts/version.h"
#include "ui/main_dialog.h"

namespace heapdemo {

DemoApp::DemoApp(int& argc, char** argv, const DemoOptions& options)
    : QApplication(argc, argv), script(options.script) {
  nameTheProgram();
  translations = std::make_unique<Translations>(options.language);
  translations->install(*this);
}

void DemoApp::nameTheProgram() {
  QCoreApplication::setApplicationName(QStringLiteral("heapdemo"));
  // Settings go to ~/.config/heapdemo/heapdemo.conf.
  QCoreApplication::setOrganizationName(QStringLiteral("heapdemo"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
}

// Events are delivered through here, so a bad_alloc thrown by a handler is caught at this point
// and reported by the open main dialogs. Other exceptions pass through.
bool DemoApp::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::bad_alloc&) {
    for (QWidget* widget : topLevelWidgets())
      if (auto* dialog = qobject_cast<MainDialog*>(widget)) dialog->showOutOfMemory();
    return false;
  }
}

int DemoApp::run() {
  MainDialog dialog;
  if (!script.isEmpty()) dialog.openAtStart(script);
  dialog.exec();
  return 0;
}

}  // namespace heapdemo
