/*
 * Finds a message's translation in a sorted table and fills in its values. translate looks up the
 * row by context and source, picks the language's plural form and puts the count in place of %n;
 * without a row or a finished form the source text is used. arg needs no table: it sets strings
 * into numbered placeholders.
 */
#include "texts/catalog.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "catalog_rows.h"

namespace heapdemo::texts {

namespace {

using detail::Row;

const Row* find(std::string_view context, std::string_view source) {
  const Row* begin = detail::kRows;
  const Row* end = detail::kRows + detail::kRowCount;
  const auto key = std::tie(context, source);
  const Row* row = std::lower_bound(begin, end, key, [](const Row& r, const auto& k) {
    return std::tie(r.context, r.source) < k;
  });
  // lower_bound gives the first row not below the key, which for an absent message is some other
  // row or the end.
  if (row == end || row->context != context || row->source != source) return nullptr;
  return row;
}

// The plural form for n, by the rules Qt's translator applies to each language.
std::size_t russianForm(int n) {
  if (n % 10 == 1 && n % 100 != 11) return 0;
  // 22 takes form 1, while 12 to 14 fail the second test and take form 2.
  if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20)) return 1;
  return 2;
}

std::size_t englishForm(int n) {
  return n == 1 ? 0 : 1;
}

void replaceCount(std::string& text, int n) {
  const std::string value = std::to_string(n);
  for (std::size_t at = text.find("%n"); at != std::string::npos;
       at = text.find("%n", at + value.size()))
    text.replace(at, 2, value);
}

int digit(char c) {
  return c >= '0' && c <= '9' ? c - '0' : -1;
}

}  // namespace

std::string translate(Language language, std::string_view context, std::string_view source, int n) {
  std::string out(source);
  if (const Row* row = find(context, source)) {
    // Qt's translator takes the first form when no count is given.
    const int count = n < 0 ? 1 : n;
    if (language == Language::Russian && row->russianForms > 0) {
      const std::size_t form = row->numerus ? russianForm(count) : 0;
      // The clamp lets a counted row with a single text serve every count: form 2 of one text
      // becomes index 0.
      out = row->russian[std::min<std::size_t>(form, row->russianForms - 1)];
    } else if (language == Language::English && row->englishForms > 0) {
      const std::size_t form = row->numerus ? englishForm(count) : 0;
      out = row->english[std::min<std::size_t>(form, row->englishForms - 1)];
    }
  }
  if (n >= 0) replaceCount(out, n);
  return out;
}

// Arguments go by rank, not by number: "%5 %2 %5" with a and b gives "b a b". Marks come from the
// pattern alone, so a %1 inside an argument stays as it is.
std::string arg(std::string_view pattern, std::initializer_list<std::string_view> args) {
  // The placeholders in order: where each starts and ends, and its number.
  struct Mark {
    std::size_t begin, end;
    int number;
  };
  std::vector<Mark> marks;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%' || i + 1 >= pattern.size()) continue;
    int number = digit(pattern[i + 1]);
    if (number < 0) continue;
    std::size_t end = i + 2;
    // Two digits at most: %123 is placeholder 12 and a plain 3.
    if (end < pattern.size() && digit(pattern[end]) >= 0)
      number = number * 10 + digit(pattern[end++]);
    marks.push_back({i, end, number});
    i = end - 1;
  }
  std::vector<int> numbers;
  for (const Mark& m : marks) numbers.push_back(m.number);
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  std::string out;
  out.reserve(pattern.size());
  std::size_t done = 0;
  for (const Mark& m : marks) {
    const auto rank = static_cast<std::size_t>(
        std::lower_bound(numbers.begin(), numbers.end(), m.number) - numbers.begin());
    // With no argument for this rank, done stays put, so the placeholder is copied as plain text
    // with the next stretch.
    if (rank >= args.size()) continue;
    out.append(pattern.substr(done, m.begin - done));
    out.append(*(args.begin() + rank));
    done = m.end;
  }
  out.append(pattern.substr(done));
  return out;
}

}  // namespace heapdemo::texts
