#pragma once

#include <QApplication>
#include <QTranslator>

namespace heapdemo {

// The application: runs the main dialog modally, and the program ends when it ends.
class DemoApp : public QApplication {
 public:
  DemoApp(int& argc, char** argv);

  // Shows the main dialog and waits until it ends; the exit status of the program (0,
  // whichever way the dialog ended).
  int run();

 private:
  // The window speaks Russian whatever the desktop's language, so Qt's own texts (the
  // help window's search page, the fields' context menus) are loaded in Russian when the
  // translations are installed; without them Qt keeps its English texts.
  void loadQtTranslations();

  QTranslator qtBase;
  QTranslator qtHelp;
};

}  // namespace heapdemo
