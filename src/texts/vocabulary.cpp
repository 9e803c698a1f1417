#include "texts/vocabulary.h"

#include "texts/core_words.h"
#include "texts/translations.h"

namespace heapdemo {

namespace {

// The words come from the plain catalog, in the language Translations::text speaks.
texts::CoreWords words() {
  return texts::CoreWords(Translations::textLanguage());
}

}  // namespace

QString outcomeText(Outcome outcome, const HeapDemo::Detail& detail) {
  return QString::fromStdString(words().outcomeText(outcome, detail));
}

QString kindDisplayName(HeapKind kind) {
  return QString::fromStdString(words().kindDisplayName(kind));
}

QString kindLongName(HeapKind kind) {
  return QString::fromStdString(words().kindLongName(kind));
}

QString kindHeapName(HeapKind kind) {
  return QString::fromStdString(words().kindHeapName(kind));
}

}  // namespace heapdemo
