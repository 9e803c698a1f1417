#include "heaps/heap_kind.h"

#include <array>
#include <string>

#include "heaps/binary_heap.h"
#include "heaps/binomial_heap.h"
#include "heaps/dary_heap.h"
#include "heaps/fibonacci_heap.h"
#include "heaps/lazy_fibonacci_heap.h"
#include "heaps/leftist_heap.h"
#include "heaps/pairing_heap.h"
#include "heaps/skew_heap.h"
#include "heaps/translate_marker.h"

namespace heapdemo {

namespace {

template <class Heap>
std::unique_ptr<PriorityHeap> make() {
  return std::make_unique<Heap>();
}

// The d-ary tab shows arity 3.
std::unique_ptr<PriorityHeap> makeTernary() {
  return std::make_unique<DaryHeap>(3);
}

// clang-format off
constexpr std::size_t kCourseKinds = 4;
const std::array<HeapKindInfo, 8> kTable = {{
  // kind                    word              alias                display name, long name and heap name, marked for translation                         image  factory                  header positions course selection marks  ranks
  {HeapKind::Binary,        "binary",         "Бинарные",          QT_TRANSLATE_NOOP("HeapKind", "Binary"),            QT_TRANSLATE_NOOP("HeapKind", "Binary heaps"),                 QT_TRANSLATE_NOOP("HeapKind", "the binary heap"),                5,     make<BinaryHeap>,        false, true,     true,  false,    false, false},
  {HeapKind::Dary,          "dary",           "d-кучи",            QT_TRANSLATE_NOOP("HeapKind", "d-heaps"),           QT_TRANSLATE_NOOP("HeapKind", "d-heaps"),                      QT_TRANSLATE_NOOP("HeapKind", "the d-ary heap"),                 6,     makeTernary,             false, true,     true,  false,    false, false},
  {HeapKind::Binomial,      "binomial",       "Биномиальные",      QT_TRANSLATE_NOOP("HeapKind", "Binomial"),          QT_TRANSLATE_NOOP("HeapKind", "Binomial heaps"),               QT_TRANSLATE_NOOP("HeapKind", "the binomial heap"),              7,     make<BinomialHeap>,      true,  false,    true,  false,    false, false},
  {HeapKind::Fibonacci,     "fibonacci",      "Фибоначчи",         QT_TRANSLATE_NOOP("HeapKind", "Fibonacci"),         QT_TRANSLATE_NOOP("HeapKind", "Fibonacci heaps"),              QT_TRANSLATE_NOOP("HeapKind", "the Fibonacci heap"),             8,     make<FibonacciHeap>,     true,  false,    true,  false,    false, false},
  {HeapKind::LazyFibonacci, "lazy-fibonacci", "Ленивые-Фибоначчи", QT_TRANSLATE_NOOP("HeapKind", "Lazy Fibonacci"),    QT_TRANSLATE_NOOP("HeapKind", "Lazy Fibonacci heaps"),         QT_TRANSLATE_NOOP("HeapKind", "the lazy Fibonacci heap"),        9,     make<LazyFibonacciHeap>, true,  false,    false, true,     true,  false},
  {HeapKind::Pairing,       "pairing",        "Парные",            QT_TRANSLATE_NOOP("HeapKind", "Pairing"),           QT_TRANSLATE_NOOP("HeapKind", "Pairing heaps"),                QT_TRANSLATE_NOOP("HeapKind", "the pairing heap"),               10,    make<PairingHeap>,       true,  false,    false, true,     false, false},
  {HeapKind::Skew,          "skew",           "Косые",             QT_TRANSLATE_NOOP("HeapKind", "Skew"),              QT_TRANSLATE_NOOP("HeapKind", "Skew heaps"),                   QT_TRANSLATE_NOOP("HeapKind", "the skew heap"),                  11,    make<SkewHeap>,          true,  false,    false, false,    false, false},
  {HeapKind::Leftist,       "leftist",        "Левосторонние",     QT_TRANSLATE_NOOP("HeapKind", "Leftist"),           QT_TRANSLATE_NOOP("HeapKind", "Leftist heaps"),                QT_TRANSLATE_NOOP("HeapKind", "the leftist heap"),               12,    make<LeftistHeap>,       true,  false,    false, false,    false, true},
}};
// clang-format on

std::string lowerAscii(std::string_view word) {
  std::string lower(word);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

}  // namespace

std::span<const HeapKindInfo> heapKinds() {
  return kTable;
}

std::span<const HeapKindInfo> courseKinds() {
  return std::span<const HeapKindInfo>(kTable).first(kCourseKinds);
}

const HeapKindInfo& heapKindInfo(HeapKind kind) {
  return kTable[static_cast<std::size_t>(kind)];
}

std::optional<HeapKind> heapKindFromIndex(std::int64_t index) {
  if (index < 0 || index >= static_cast<std::int64_t>(kTable.size())) return std::nullopt;
  return static_cast<HeapKind>(index);
}

std::optional<HeapKind> heapKindFromWord(std::string_view word) {
  const std::string lower = lowerAscii(word);
  for (const HeapKindInfo& info : kTable) {
    if (word == std::to_string(info.index()) || lower == info.word || word == info.alias)
      return info.kind;
  }
  return std::nullopt;
}

bool hasElements(const HeapWalk& heap, HeapKind kind) {
  const NodeRef root = heap.root();
  return root != 0 && (!heapKindInfo(kind).rootIsHeader || heap.firstChild(root) != 0);
}

std::unique_ptr<PriorityHeap> makeHeap(HeapKind kind) {
  return heapKindInfo(kind).make();
}

}  // namespace heapdemo
