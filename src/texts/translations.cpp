#include "texts/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace heapdemo {

namespace {

Translations* current = nullptr;

}  // namespace

Translations::Translations(Language language) : language_(language), previous(current) {
  const QString code = QString::fromLatin1(languageCode(language).data(),
                                           static_cast<qsizetype>(languageCode(language).size()));
  // Built into the program, so loading fails only on a broken build; the source texts
  // (English) stand in then.
  (void)own.load(QStringLiteral(":/i18n/heapdemo_") + code + QStringLiteral(".qm"));
  current = this;
}

Translations::~Translations() {
  if (current == this) current = previous;
}

void Translations::install(QCoreApplication& application) {
  application.installTranslator(&own);
  if (language_ != Language::Russian) return;
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (qtBase.load(QStringLiteral("qtbase_ru"), folder)) application.installTranslator(&qtBase);
  if (qtHelp.load(QStringLiteral("qt_help_ru"), folder)) application.installTranslator(&qtHelp);
}

QString Translations::text(const char* context, const char* source, int n) {
  QString result;
  if (current != nullptr) result = current->own.translate(context, source, nullptr, n);
  if (result.isEmpty()) result = QString::fromUtf8(source);
  if (n >= 0) result.replace(QStringLiteral("%n"), QString::number(n));
  return result;
}

Language Translations::currentLanguage() {
  return current != nullptr ? current->language_ : Language::Russian;
}

}  // namespace heapdemo
