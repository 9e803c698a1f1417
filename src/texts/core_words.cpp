/*
 * Words the outcomes of operations and the names of heap kinds in the language held in language_.
 * Each method passes an English source text with its context to translate, so that text is both
 * the lookup key and what is shown when no translation is found. Outcomes with details get their
 * numbers or list item set in after the lookup.
 */
#include "texts/core_words.h"

#include "heaps/translate_marker.h"
#include "texts/catalog.h"

namespace heapdemo::texts {

namespace {

// Contexts of the translation files.
constexpr char kOutcomeContext[] = "Outcome";
// Paired with the names from heapKindInfo; a changed name no longer matches its row and is shown
// untranslated.
constexpr char kKindContext[] = "HeapKind";

}  // namespace

std::string CoreWords::outcomeText(Outcome outcome, const HeapDemo::Detail& detail) const {
  // The pattern is looked up with its placeholders still in it, so one row serves every count,
  // seed or item.
  const auto text = [this](const char* source) {
    return Phrase(translate(language_, kOutcomeContext, source));
  };
  switch (outcome) {
    case Outcome::Ready:
      // The context in the marker must stay equal to kOutcomeContext, since the lookup uses the
      // constant and not this literal.
      return text(QT_TRANSLATE_NOOP("Outcome", "Ready"));
    case Outcome::KeyAdded:
      return text(QT_TRANSLATE_NOOP("Outcome", "Key added"));
    case Outcome::KeyFound:
      return text(QT_TRANSLATE_NOOP("Outcome", "Key found"));
    case Outcome::KeyDeleted:
      return text(QT_TRANSLATE_NOOP("Outcome", "Key deleted"));
    case Outcome::HeapEmpty:
      return text(QT_TRANSLATE_NOOP("Outcome", "Heap is empty!"));
    case Outcome::KeyChanged:
      return text(QT_TRANSLATE_NOOP("Outcome", "Key changed"));
    case Outcome::KeyNotFound:
      return text(QT_TRANSLATE_NOOP("Outcome", "Key not found!"));
    case Outcome::InvalidNumber:
      return text(QT_TRANSLATE_NOOP("Outcome", "Invalid number"));
    case Outcome::KeysAdded:
      return text(QT_TRANSLATE_NOOP("Outcome", "Keys added: %1")).arg(detail.count);
    case Outcome::BadListItem:
      return text(QT_TRANSLATE_NOOP("Outcome", "Invalid number in the list: \"%1\"; no key added"))
          .arg(detail.item);
    case Outcome::KeysFilled:
      // The count fills %1 and the seed %2, so a translation may put them in either order.
      return text(QT_TRANSLATE_NOOP("Outcome", "Random keys added: %1, seed %2"))
          .arg(std::to_string(detail.count), std::to_string(detail.seed));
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
    case Outcome::HeapBuilt:
      return text(QT_TRANSLATE_NOOP("Outcome", "Heap built bottom-up from %1 keys"))
          .arg(detail.count);
    case Outcome::HeapSorted:
      return text(QT_TRANSLATE_NOOP("Outcome", "Heap sorted: %1 keys in ascending order"))
          .arg(detail.count);
    case Outcome::HeapsMelded:
      return text(QT_TRANSLATE_NOOP("Outcome", "Melded with a heap of keys: %1")).arg(detail.count);
    case Outcome::TooManyKeys:
      // The limit is read from the constant, so the message follows when it changes.
      return text(QT_TRANSLATE_NOOP("Outcome",
                                    "Too many keys to meld: %1, at most %2; nothing melded"))
          .arg(std::to_string(detail.count), std::to_string(HeapDemo::kMaxMeldKeys));
  }
  // Reached only by a value outside the cases above. With no default in the switch, compilers can
  // warn when a new Outcome has no text.
  return {};
}

std::string CoreWords::kindDisplayName(HeapKind kind) const {
  return translate(language_, kKindContext, heapKindInfo(kind).displayName);
}

// Display, long and heap names share one context, so equal source texts among them get the same
// translation.
std::string CoreWords::kindLongName(HeapKind kind) const {
  return translate(language_, kKindContext, heapKindInfo(kind).longName);
}

std::string CoreWords::kindHeapName(HeapKind kind) const {
  return translate(language_, kKindContext, heapKindInfo(kind).heapName);
}

}  // namespace heapdemo::texts
