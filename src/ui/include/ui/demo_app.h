#pragma once

#include <QApplication>
#include <memory>

#include "texts/translations.h"
#include "ui/demo_options.h"

namespace heapdemo {

// The application: speaks the language its options chose, runs the main dialog modally,
// and the program ends when it ends.
class DemoApp : public QApplication {
 public:
  // options as DemoOptions::read found them; their exit status, if any, is not looked at.
  DemoApp(int& argc, char** argv, const DemoOptions& options = {});

  // Sets the names the settings and --version use; called before any application object,
  // so that the options are read with them. Cost: constant.
  static void nameTheProgram();

  // Shows the main dialog and waits until it ends; the exit status of the program: 0
  // whichever way the dialog ended.
  int run();

  // Delivers the event; an operation that runs out of memory ends here instead of ending
  // the program: the controller has already put the tab back as its history says, so every
  // main window shows its heap again and says what happened.
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  std::unique_ptr<Translations> translations;
  // The script named on the command line, replayed once the window shows.
  QString script;
};

}  // namespace heapdemo
