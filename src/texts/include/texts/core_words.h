#pragma once

#include <string>

#include "demo/heap_demo.h"
#include "heaps/heap_kind.h"
#include "texts/language.h"

namespace heapdemo::texts {

// The words every front end shares, in one language, in UTF-8: status texts and the kinds'
// names. Holds only the language; each text costs a catalog lookup.
class CoreWords {
 public:
  explicit CoreWords(Language language) : language_(language) {}

  // The status bar's text for an outcome; for those that name a count, a seed or an item,
  // the text with the detail of the operation filled in.
  std::string outcomeText(Outcome outcome, const HeapDemo::Detail& detail = {}) const;
  // The kind's tab text, which is also what F1 searches the help for.
  std::string kindDisplayName(HeapKind kind) const;
  // The kind's tab tooltip.
  std::string kindLongName(HeapKind kind) const;
  // The heap as messages name it ("the binary heap").
  std::string kindHeapName(HeapKind kind) const;

 private:
  Language language_;
};

}  // namespace heapdemo::texts
