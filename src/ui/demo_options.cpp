/*
 * Turns the command line into a DemoOptions value: a script, a language and, when the program has
 * nothing to run, an exit status of 2 for an error or 0 for help and version. It does not end the
 * process itself. The language is chosen from --lang, HEAPDEMO_LANG and the saved setting
 * together. The application and organization names must be set before read() is called, since
 * QSettings() and the version text depend on them.
 */
#include "ui/demo_options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSettings>
#include <cstdio>
#include <string>
#include <string_view>

#include "texts/version.h"

namespace heapdemo {

namespace {

// The text is an argument and not the format, so a percent sign in what the user typed is printed
// as it stands.
void printError(const QString& text) {
  std::fprintf(stderr, "heapdemo: %s\n", text.toLocal8Bit().constData());
}

// The options that QGuiApplication and QApplication take for themselves once they are made
// (-platform offscreen, -style fusion, -reverse, ...). They are read here so that they neither
// count as unknown nor leave their values behind as a script's name; --help-all lists them.
void addQtOptions(QCommandLineParser& parser, bool shown) {
  struct QtOption {
    const char* name;
    const char* value;  // nullptr for a flag
    const char* description;
  };
  static constexpr QtOption kQtOptions[] = {
      {"platform", "name", "The platform plugin (xcb, wayland, offscreen, ...)."},
      {"platformpluginpath", "path", "A folder of further platform plugins."},
      {"platformtheme", "name", "The platform theme."},
      {"plugin", "name", "A further plugin to load, such as an input device's."},
      {"qwindowgeometry", "geometry", "The main window's geometry (WxH+X+Y)."},
      {"qwindowicon", "icon", "The windows' icon."},
      {"qwindowtitle", "title", "The main window's title."},
      {"session", "session", "The session to restore."},
      {"display", "display", "The X11 display to use."},
      {"geometry", "geometry", "The main window's geometry (X11)."},
      {"name", "name", "The application name that X11 resources use."},
      {"title", "title", "The main window's title (X11)."},
      {"style", "style", "The widget style (Fusion, Windows, ...)."},
      {"stylesheet", "file", "A Qt style sheet for every widget."},
      {"qmljsdebugger", "port", "The QML debugger's port."},
      {"reverse", nullptr, "Lays the window out from right to left."},
      {"widgetcount", nullptr, "Reports the widgets left over at the end."},
      {"nograb", nullptr, "Never grabs the mouse or the keyboard."},
      {"dograb", nullptr, "Grabs them even under a debugger."},
      {"sync", nullptr, "Runs X11 synchronously, for debugging."},
  };
  for (const QtOption& qt : kQtOptions) {
    QCommandLineOption option(QString::fromLatin1(qt.name), QString::fromLatin1(qt.description));
    // A value name is what makes the parser take the next word as the option's value. Without it,
    // "-style fusion" would leave "fusion" behind as a positional argument, and it would be read
    // as the script.
    if (qt.value != nullptr) option.setValueName(QString::fromLatin1(qt.value));
    if (!shown) option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

}  // namespace

DemoOptions DemoOptions::read(const QStringList& arguments) {
  DemoOptions options;
  QCommandLineParser parser;
  // Qt's own options are words after one dash (-platform); ours read the same after one or two.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QStringLiteral("Interactive demonstration of priority heaps"));
  // This also adds --help-all, which is asked for by name further down.
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption lang(QStringLiteral("lang"),
                                QStringLiteral("The language of the interface: ru (the default) "
                                               "or en; without it HEAPDEMO_LANG, else ru."),
                                QStringLiteral("language"));
  parser.addOption(lang);
  // The raw arguments are searched because the options must be added, hidden or not, before
  // parse() can tell what was given.
  addQtOptions(parser, arguments.contains(QStringLiteral("--help-all")));
  parser.addPositionalArgument(QStringLiteral("script"),
                               QStringLiteral("A heapdemo script (.heap) to replay in the window."),
                               QStringLiteral("[SCRIPT]"));
  // Reports the error and returns a copy of the options as filled so far, with the status set.
  const auto fail = [&options](const QString& message) {
    printError(message);
    options.exitStatus = 2;
    return options;
  };
  if (!parser.parse(arguments)) return fail(parser.errorText());
  const QStringList positional = parser.positionalArguments();
  if (positional.size() > 1)
    return fail(QStringLiteral("one script at most, not %1").arg(positional.size()));
  if (!positional.isEmpty()) options.script = positional.front();
  // Stays empty when --lang is absent, which chooseLanguage() can then tell from a --lang given
  // with an empty value.
  std::optional<std::string> option;
  if (parser.isSet(lang)) option = parser.value(lang).toStdString();
  // This array and the saved one below are named variables because the string views passed to
  // chooseLanguage() point into them and must not outlive them.
  const QByteArray variable = qgetenv("HEAPDEMO_LANG");
  // The choice made in the window's Language menu.
  const QByteArray saved = QSettings().value(QStringLiteral("language")).toString().toUtf8();
  // A variable that is set but empty is still passed on as an empty text, while an empty saved
  // setting counts as no choice.
  const LanguageChoice choice = chooseLanguage(
      option,
      qEnvironmentVariableIsSet("HEAPDEMO_LANG")
          ? std::optional<std::string_view>(variable.constData())
          : std::nullopt,
      saved.isEmpty() ? std::nullopt : std::optional<std::string_view>(saved.constData()));
  if (!choice.language) {
    return fail(
        QStringLiteral("unknown language '%1' for --lang (ru or en)").arg(parser.value(lang)));
  }
  // Unlike a wrong --lang, a wrong variable only gives a warning, and the program goes on with the
  // language chosen.
  if (choice.badVariable) {
    printError(QStringLiteral("HEAPDEMO_LANG names no language: '%1' (ru or en); Russian is used")
                   .arg(QString::fromLocal8Bit(variable)));
  }
  options.language = *choice.language;
  // Asked after the checks above, so a wrong --lang fails with 2 even next to --help. When help
  // and version are both given, help is printed.
  const bool helpAsked = parser.isSet(help) || parser.isSet(QStringLiteral("help-all"));
  if (helpAsked || parser.isSet(version)) {
    // Printed here rather than by the parser's show functions, which end the process.
    const QString text = helpAsked ? parser.helpText()
                                   : QCoreApplication::applicationName() + ' ' +
                                         QString::fromLatin1(kVersion) + '\n';
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
    options.exitStatus = 0;
  }
  return options;
}

}  // namespace heapdemo
