#pragma once

#include <QApplication>
#include <memory>
#include <optional>

#include "texts/translations.h"

namespace heapdemo {

// The application: reads its options, speaks the chosen language, runs the main dialog
// modally, and the program ends when it ends.
class DemoApp : public QApplication {
 public:
  DemoApp(int& argc, char** argv);

  // Shows the main dialog and waits until it ends; the exit status of the program: 0
  // whichever way the dialog ended, 2 when the options were wrong (nothing is shown then).
  int run();

 private:
  // The language from --lang, HEAPDEMO_LANG or Russian; none, with the message printed, when
  // the options are wrong.
  std::optional<Language> readOptions();

  std::unique_ptr<Translations> translations;
  bool badOptions = false;
  // The script named on the command line, replayed once the window shows.
  QString script;
};

}  // namespace heapdemo
