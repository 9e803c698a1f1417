#include "texts/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "texts/catalog.h"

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
  return QString::fromStdString(texts::translate(textLanguage(), context, source, n));
}

Language Translations::textLanguage() {
  // Without an instance the source texts, which are English, stand.
  return current != nullptr ? current->language_ : Language::English;
}

Language Translations::currentLanguage() {
  return current != nullptr ? current->language_ : Language::Russian;
}

}  // namespace heapdemo
