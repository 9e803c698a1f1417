#include "ui/demo_app.h"

#include <QCommandLineParser>
#include <QSettings>
#include <QStringList>
#include <cstdio>

#include "texts/version.h"
#include "ui/main_dialog.h"

namespace heapdemo {

namespace {

void printError(const QString& text) {
  std::fprintf(stderr, "heapdemo: %s\n", text.toLocal8Bit().constData());
}

}  // namespace

DemoApp::DemoApp(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("heapdemo"));
  // Settings go to ~/.config/heapdemo/heapdemo.conf.
  setOrganizationName(QStringLiteral("heapdemo"));
  setApplicationVersion(QString::fromLatin1(kVersion));
  const std::optional<Language> language = readOptions();
  badOptions = !language;
  translations = std::make_unique<Translations>(language.value_or(Language::Russian));
  translations->install(*this);
}

std::optional<Language> DemoApp::readOptions() {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Interactive demonstration of priority heaps"));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption lang(QStringLiteral("lang"),
                                QStringLiteral("The language of the interface: ru (the default) "
                                               "or en; without it HEAPDEMO_LANG, else ru."),
                                QStringLiteral("language"));
  parser.addOption(lang);
  parser.addPositionalArgument(QStringLiteral("script"),
                               QStringLiteral("A heapdemo script (.heap) to replay in the window."),
                               QStringLiteral("[SCRIPT]"));
  if (!parser.parse(arguments())) {
    printError(parser.errorText());
    return std::nullopt;
  }
  if (parser.positionalArguments().size() > 1) {
    printError(
        QStringLiteral("one script at most, not %1").arg(parser.positionalArguments().size()));
    return std::nullopt;
  }
  if (!parser.positionalArguments().isEmpty()) script = parser.positionalArguments().front();
  std::optional<std::string> option;
  if (parser.isSet(lang)) option = parser.value(lang).toStdString();
  const QByteArray variable = qgetenv("HEAPDEMO_LANG");
  // The choice made in the window's Language menu.
  const QByteArray saved = QSettings().value(QStringLiteral("language")).toString().toUtf8();
  const LanguageChoice choice = chooseLanguage(
      option,
      qEnvironmentVariableIsSet("HEAPDEMO_LANG")
          ? std::optional<std::string_view>(variable.constData())
          : std::nullopt,
      saved.isEmpty() ? std::nullopt : std::optional<std::string_view>(saved.constData()));
  if (!choice.language) {
    printError(
        QStringLiteral("unknown language '%1' for --lang (ru or en)").arg(parser.value(lang)));
    return std::nullopt;
  }
  if (choice.badVariable) {
    printError(QStringLiteral("HEAPDEMO_LANG names no language: '%1' (ru or en); Russian is used")
                   .arg(QString::fromLocal8Bit(variable)));
  }
  if (parser.isSet(help)) parser.showHelp(0);
  // Prints "heapdemo VERSION" and ends before any window opens.
  if (parser.isSet(version)) parser.showVersion();
  return choice.language;
}

int DemoApp::run() {
  if (badOptions) return 2;
  MainDialog dialog;
  if (!script.isEmpty()) dialog.openAtStart(script);
  dialog.exec();
  return 0;
}

}  // namespace heapdemo
