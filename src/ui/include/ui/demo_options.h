#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "texts/translations.h"

namespace heapdemo {

// The window program's command-line options, read before any window system is touched, so
// that --help, --version and wrong options are answered without a display.
class DemoOptions {
 public:
  // Reads arguments (the program's name first, Qt's own options such as -platform still in
  // place) under a QCoreApplication. Prints the help or the version to standard output and
  // what was wrong to standard error; exitStatus then says how the program ends. The language
  // follows --lang, else HEAPDEMO_LANG, else the saved choice, else Russian, so the program's
  // organisation and application names must be set first. Cost: one pass over arguments.
  static DemoOptions read(const QStringList& arguments);

  // Set when the program ends with its options: 0 after --help or --version, 2 when they are
  // wrong; empty when the window is to open.
  std::optional<int> exitStatus;
  Language language = Language::Russian;
  // The script named on the command line, replayed once the window shows; empty for none.
  QString script;
};

}  // namespace heapdemo
