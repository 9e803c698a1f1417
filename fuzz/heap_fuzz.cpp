// Reads the input as a sequence of window operations on the heap kinds, driven through
// the shared operation-sequence driver (HeapDemo beside a sorted multiset per kind, the
// invariant checker after every step) and, for the operations the window never uses, on
// the heaps directly; any mismatch aborts.
//
// Input format, one operation after another (missing bytes read as 0):
//   op % 10 = 0..2 add a key      3 find-min      4..5 delete-min
//             6 increase(position byte, delta)    7 decrease(position byte, delta)
//             8 select tab (byte % (kinds + 2) - 1, so -1 and the kinds' count select nothing)
//             9 extra: byte % 9 = 0 add from a field text (length byte % 16, then text)
//                                 1 insertAll (count byte % 8, then keys)
//                                 2 remove (the binomial heap's removal of a root, by its key)
//                                 3 check what the tab's kind offers
//                                 4 select (key, nth byte % 3) and decrease (delta)
//                                 5 select (key, nth byte % 3) and delete
//                                 6 build bottom-up (count byte % 24, then keys)
//                                 7 heap sort
//                                 8 meld a second heap (count byte % 8, then keys)
// A key (and a delta) is one byte: below 0x80 itself, 0x80-0xBF 2^31 + low bits,
// 0xC0-0xEF 2^32 - 1 - low bits, 0xF0-0xFF the next four bytes, little-endian.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "demo/heap_demo.h"
#include "heaps/array_heap.h"
#include "heaps/binomial_heap.h"
#include "heaps/heap_kind.h"
#include "test_support/modelled_demo.h"

namespace heapdemo::fuzz {
namespace {

using testing::ModelledDemo;

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "heap_fuzz: %s\n", what.c_str());
  std::abort();
}

class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}

  bool atEnd() const { return offset >= size; }
  std::uint8_t byte() { return offset < size ? data[offset++] : 0; }
  std::uint32_t word() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{byte()} << shift;
    return value;
  }
  std::uint32_t key() {
    const std::uint8_t b = byte();
    if (b < 0x80) return b;
    if (b < 0xC0) return 0x80000000u + (b & 0x3Fu);
    if (b < 0xF0) return std::numeric_limits<std::uint32_t>::max() - (b & 0x3Fu);
    return word();
  }
  std::string text(std::size_t length) {
    std::string out;
    while (out.size() < length && !atEnd()) out.push_back(static_cast<char>(byte()));
    return out;
  }

 private:
  const std::uint8_t* data;
  std::size_t size;
  std::size_t offset = 0;
};

// What a key field yields, written independently of HeapDemo::fieldValue: blanks, then
// nothing (0), or an optional minus and digits: up to 4294967295 itself, down to
// -2147483648 wrapped; anything else is no number.
std::optional<std::uint32_t> expectedFieldValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i == text.size()) return 0;
  const bool negative = text[i] == '-';
  if (negative) ++i;
  std::size_t end = i;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  if (end == i) return std::nullopt;
  while (i + 1 < end && text[i] == '0') ++i;
  if (end - i > 10) return std::nullopt;
  std::int64_t magnitude = 0;
  std::from_chars(text.data() + i, text.data() + end, magnitude);
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::uint32_t>::max())
    return std::nullopt;
  return static_cast<std::uint32_t>(value < 0 ? value + (std::int64_t{1} << 32) : value);
}

void check(const std::string& fault) {
  if (!fault.empty()) fail(fault);
}

// The byte decoding and the operations the window never uses; the rest is the shared
// operation-sequence driver.
class DemoRun {
 public:
  void step(ByteReader& in);
  void drainAll() { check(run.drainAll()); }

 private:
  void extra(ByteReader& in);
  void nodeRemove(Key key);

  ModelledDemo run;
};

void DemoRun::nodeRemove(Key key) {
  // Only the binomial heap removes a root by its key.
  auto* heap = dynamic_cast<BinomialHeap*>(run.demo().selectedHeap());
  if (heap == nullptr) return;
  const std::size_t before = run.elementCount();
  const Key result = heap->removeRoot(key);
  const std::size_t after = run.elementCount();
  // Only roots are searched, so a held key may stay; a removal takes exactly one key.
  if (after == before) {
    if (result != 0) fail("binomial remove answered a key but removed nothing");
    return;
  }
  if (after + 1 != before || result != key || !run.noteRemoved(key))
    fail("binomial remove(" + std::to_string(key) + ")");
}

void DemoRun::extra(ByteReader& in) {
  const std::uint8_t op = in.byte() % 9;
  switch (op) {
    case 0: {
      const std::string field = in.text(in.byte() % 16);
      const std::optional<std::uint32_t> value = HeapDemo::fieldValue(field);
      if (value != expectedFieldValue(field)) fail("fieldValue(\"" + field + "\")");
      if (!value) {
        const Key before = run.demo().lastResult();
        if (run.demo().invalidNumber() != Outcome::InvalidNumber ||
            run.demo().lastResult() != before)
          fail("a field without a number changed something");
        return;
      }
      return check(run.add(*value));
    }
    case 1: {
      std::vector<Key> keys(in.byte() % 8);
      for (Key& key : keys) key = in.key();
      PriorityHeap* heap = run.demo().selectedHeap();
      if (heap == nullptr) return;
      heap->insertAll(keys);
      return run.noteInserted(keys);
    }
    case 2:
      return nodeRemove(in.key());
    case 3: {
      const KindOffers offers = HeapDemo::offers(run.demo().selectedKind());
      const auto kind = run.kind();
      const bool all = kind.has_value();
      const bool changes = all && heapKindInfo(*kind).changesByPosition;
      const bool selects = all && heapKindInfo(*kind).changesBySelection;
      const bool melds = all && heapKindInfo(*kind).melds;
      const KindOffers want{all,     all,     all,     changes, changes || selects,
                            selects, selects, changes, changes, melds};
      if (!(offers == want)) fail("offers of tab " + std::to_string(run.demo().selectedKind()));
      return;
    }
    case 6: {
      std::vector<Key> keys(in.byte() % 24);
      for (Key& key : keys) key = in.key();
      return check(run.build(keys));
    }
    case 7:
      return check(run.sort());
    case 8: {
      std::vector<Key> keys(in.byte() % 8);
      for (Key& key : keys) key = in.key();
      return check(run.meld(keys));
    }
    default: {
      const bool remove = op == 5;
      const Key key = in.key();
      const std::uint32_t nth = in.byte() % 3;
      return check(run.changeSelected(key, nth, remove, remove ? 0 : in.key()));
    }
  }
}

void DemoRun::step(ByteReader& in) {
  const std::uint8_t op = in.byte() % 10;
  switch (op) {
    case 0:
    case 1:
    case 2:
      check(run.add(in.key()));
      break;
    case 3:
      check(run.findMin());
      break;
    case 4:
    case 5:
      check(run.deleteMin());
      break;
    case 6:
    case 7: {
      const std::uint32_t position = in.byte();
      check(run.change(op == 6, position, in.key()));
      break;
    }
    case 8: {
      // One value past each end of the table selects nothing.
      const auto values = static_cast<std::uint8_t>(heapKinds().size() + 2);
      run.select(static_cast<std::int32_t>(in.byte() % values) - 1);
      break;
    }
    default:
      extra(in);
      break;
  }
  check(run.checkSelected());
}

}  // namespace
}  // namespace heapdemo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  heapdemo::fuzz::ByteReader in(data, size);
  heapdemo::fuzz::DemoRun run;
  while (!in.atEnd()) run.step(in);
  run.drainAll();
  return 0;
}
