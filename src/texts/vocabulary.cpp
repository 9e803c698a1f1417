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

QString outcomeText(Outcome outcome, const HeapDemo::Detail& detail) {
  const auto text = [](const char* source) { return Translations::text(kOutcomeContext, source); };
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
    case Outcome::KeysAdded:
      return text(QT_TRANSLATE_NOOP("Outcome", "Keys added: %1")).arg(detail.count);
    case Outcome::BadListItem:
      return text(QT_TRANSLATE_NOOP("Outcome", "Invalid number in the list: \"%1\"; no key added"))
          .arg(QString::fromStdString(detail.item));
    case Outcome::KeysFilled:
      return text(QT_TRANSLATE_NOOP("Outcome", "Random keys added: %1, seed %2"))
          .arg(detail.count)
          .arg(detail.seed);
    case Outcome::FillCancelled:
      return text(QT_TRANSLATE_NOOP("Outcome", "Fill cancelled"));
    case Outcome::HeapCleared:
      return text(QT_TRANSLATE_NOOP("Outcome", "Heap cleared"));
    case Outcome::Undone:
      return text(QT_TRANSLATE_NOOP("Outcome", "Undone"));
    case Outcome::Redone:
      return text(QT_TRANSLATE_NOOP("Outcome", "Redone"));
    case Outcome::NothingToUndo:
      return text(QT_TRANSLATE_NOOP("Outcome", "Nothing to undo"));
    case Outcome::NothingToRedo:
      return text(QT_TRANSLATE_NOOP("Outcome", "Nothing to redo"));
    case Outcome::KeySelected:
      return text(QT_TRANSLATE_NOOP("Outcome", "Key selected"));
    case Outcome::NoKeySelected:
      return text(QT_TRANSLATE_NOOP("Outcome", "No key selected!"));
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
