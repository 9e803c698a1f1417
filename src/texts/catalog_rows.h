#pragma once

#include <cstddef>
#include <string_view>

namespace heapdemo::texts::detail {

// One message of the translation files. A form count of 0 means no finished translation:
// the source text stands in. Russian has one text or three plural forms, English only the
// two plural forms of its counted texts.
struct Row {
  std::string_view context;
  std::string_view source;
  std::string_view russian[3];
  std::string_view english[2];
  unsigned char russianForms;
  unsigned char englishForms;
  bool numerus;
};

// Sorted by context, then source, bytewise; written by ts_catalog.py at build time.
extern const Row kRows[];
extern const std::size_t kRowCount;

}  // namespace heapdemo::texts::detail
