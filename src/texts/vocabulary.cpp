#include "texts/vocabulary.h"

#include <QtGlobal>
#include <string>

#include "texts/translations.h"

namespace heapdemo {

namespace {

// Contexts of the translation files.
constexpr char kOutcomeContext[] = "Outcome";
constexpr char kKindContext[] = "HeapKind";

// The table's names are views into string literals, so they end in a terminating zero.
QString kindText(std::string_view source) {
  return Translations::text(kKindContext, source.data());
}

}  // namespace

QString outcomeText(Outcome outcome) {
  switch (outcome) {
    case Outcome::Ready:
      return Translations::text(kOutcomeContext, QT_TRANSLATE_NOOP("Outcome", "Ready"));
    case Outcome::KeyAdded:
      return Translations::text(kOutcomeContext, QT_TRANSLATE_NOOP("Outcome", "Key added"));
    case Outcome::KeyFound:
      return Translations::text(kOutcomeContext, QT_TRANSLATE_NOOP("Outcome", "Key found"));
    case Outcome::KeyDeleted:
      return Translations::text(kOutcomeContext, QT_TRANSLATE_NOOP("Outcome", "Key deleted"));
    case Outcome::HeapEmpty:
      return Translations::text(kOutcomeContext, QT_TRANSLATE_NOOP("Outcome", "Heap is empty!"));
    case Outcome::KeyChanged:
      return Translations::text(kOutcomeContext, QT_TRANSLATE_NOOP("Outcome", "Key changed"));
    case Outcome::KeyNotFound:
      return Translations::text(kOutcomeContext, QT_TRANSLATE_NOOP("Outcome", "Key not found!"));
    case Outcome::InvalidNumber:
      return Translations::text(kOutcomeContext, QT_TRANSLATE_NOOP("Outcome", "Invalid number"));
  }
  return {};
}

QString kindDisplayName(HeapKind kind) {
  return kindText(heapKindInfo(kind).displayName);
}

QString kindLongName(HeapKind kind) {
  return kindText(heapKindInfo(kind).longName);
}

QString kindHeapName(HeapKind kind) {
  return kindText(heapKindInfo(kind).heapName);
}

}  // namespace heapdemo
