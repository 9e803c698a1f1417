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
  // The translators leave the application as they are destroyed; the replaced texts return.
  if (installedIn != nullptr && previous != nullptr && previous->installedIn == installedIn) {
    removeFrom(*installedIn);
    previous->addTo(*installedIn);
  }
}

void Translations::install(QCoreApplication& application) {
  // Texts of another language installed before would answer what this one leaves out.
  if (previous != nullptr && previous->installedIn == &application)
    previous->removeFrom(application);
  if (language_ == Language::Russian) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    (void)qtBase.load(QStringLiteral("qtbase_ru"), folder);
    (void)qtHelp.load(QStringLiteral("qt_help_ru"), folder);
  }
  addTo(application);
  installedIn = &application;
}

void Translations::addTo(QCoreApplication& application) {
  application.installTranslator(&own);
  if (!qtBase.isEmpty()) application.installTranslator(&qtBase);
  if (!qtHelp.isEmpty()) application.installTranslator(&qtHelp);
}

void Translations::removeFrom(QCoreApplication& application) {
  application.removeTranslator(&own);
  application.removeTranslator(&qtBase);
  application.removeTranslator(&qtHelp);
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
