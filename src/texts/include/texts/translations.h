#pragma once

#include <QString>
#include <QTranslator>

#include "texts/language.h"

class QCoreApplication;

namespace heapdemo {

// The program's texts in one language, read from the translation files built into the
// program. Source texts are English; the Russian file gives every text of the interface.
// While an instance lives it is the one text() asks, so the words that both front ends share
// come out alike with or without an application object.
class Translations {
 public:
  explicit Translations(Language language);
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;
  ~Translations();

  Language language() const { return language_; }

  // Makes the application's tr() use these texts and, in Russian, loads Qt's own Russian
  // texts (dialog buttons, context menus, the help search) when they are installed. The
  // texts of an instance made before this one leave the application until this one goes.
  void install(QCoreApplication& application);

  // The text for source in context in the current instance's language; source itself when
  // there is no instance or no translation. %n is replaced by n when n >= 0. The words come
  // from the plain catalog (texts::translate), so a front end without Qt says the same.
  static QString text(const char* context, const char* source, int n = -1);
  // The language text() speaks: the current instance's, English (the source texts) when
  // there is none.
  static Language textLanguage();
  // The current instance's language; Russian when there is none.
  static Language currentLanguage();

 private:
  void addTo(QCoreApplication& application);
  void removeFrom(QCoreApplication& application);

  Language language_;
  QCoreApplication* installedIn = nullptr;
  QTranslator own;
  QTranslator qtBase;
  QTranslator qtHelp;
  Translations* previous;
};

}  // namespace heapdemo
