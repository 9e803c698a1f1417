// Reads the input as a sequence of window operations on the four heap kinds, driven
// through HeapDemo and, for the operations the window never uses, on the heaps directly.
// Every answer is checked against a sorted multiset per kind, and the invariant checker
// runs after every step; any mismatch aborts.
//
// Input format, one operation after another (missing bytes read as 0):
//   op % 10 = 0..2 add a key      3 find-min      4..5 delete-min
//             6 increase(position byte, delta)    7 decrease(position byte, delta)
//             8 select tab (byte % 6 - 1, so -1 and 4 select nothing)
//             9 extra: byte % 4 = 0 add from a field text (length byte % 16, then text)
//                                 1 insertAll (count byte % 8, then keys)
//                                 2 remove (the node kinds' own remove, with a key)
//                                 3 check the visibility row of the tab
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
#include "heaps/heap_kind.h"
#include "test_support/heap_checker.h"

namespace heapdemo::fuzz {
namespace {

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

// What a key field yields, written independently of HeapDemo::fieldValue: blanks, an
// optional minus, digits; no digit or a value outside the signed 32-bit range gives 0.
std::uint32_t expectedFieldValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (negative) ++i;
  std::size_t end = i;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  if (end == i) return 0;
  while (i + 1 < end && text[i] == '0') ++i;
  if (end - i > 10) return 0;
  std::int64_t magnitude = 0;
  std::from_chars(text.data() + i, text.data() + end, magnitude);
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max())
    return 0;
  return static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
}

// Elements reached by the tree walk, the node kinds' header left out.
std::size_t walkCount(const PriorityHeap& heap, NodeRef node) {
  std::size_t count = 1;
  const NodeRef first = heap.firstChild(node);
  if (first == 0) return count;
  const NodeRef start = heap.nextSibling(first);
  NodeRef child = start;
  do {
    count += walkCount(heap, child);
    child = heap.nextSibling(child);
  } while (child != start);
  return count;
}

std::size_t elementCount(const PriorityHeap& heap, HeapKind kind) {
  const NodeRef root = heap.root();
  if (root == 0) return 0;
  return walkCount(heap, root) - (isNodeKind(kind) ? 1 : 0);
}

class DemoRun {
 public:
  DemoRun() { demo.selectKind(0); }

  void step(ByteReader& in);
  // Empties every heap through its own extractMin and compares the keys with the
  // reference, in order.
  void drainAll();

 private:
  std::multiset<Key>* reference() {
    const auto kind = heapKindFromIndex(demo.selectedKind());
    return kind ? &references[static_cast<std::size_t>(*kind)] : nullptr;
  }
  std::optional<HeapKind> kind() const { return heapKindFromIndex(demo.selectedKind()); }
  Key expectedMin() {
    std::multiset<Key>* ref = reference();
    return ref == nullptr || ref->empty() ? 0 : *ref->begin();
  }

  void expectAnswer(std::string_view what, std::string_view text, std::string_view wantText,
                    Key wantResult);
  void add(Key key);
  void findMin();
  void deleteMin();
  void change(bool increase, std::uint32_t position, std::uint32_t delta);
  void extra(ByteReader& in);
  void checkSelected();

  HeapDemo demo;
  std::multiset<Key> references[4];
};

void DemoRun::expectAnswer(std::string_view what, std::string_view text, std::string_view wantText,
                           Key wantResult) {
  if (text != wantText || demo.lastResult() != wantResult) {
    fail(std::string(what) + " on tab " + std::to_string(demo.selectedKind()) + " answered \"" +
         std::string(text) + "\" with " + std::to_string(demo.lastResult()) + ", expected \"" +
         std::string(wantText) + "\" with " + std::to_string(wantResult));
  }
}

void DemoRun::add(Key key) {
  const std::string_view text = demo.addKey(key);
  std::multiset<Key>* ref = reference();
  if (ref == nullptr) return expectAnswer("add", text, kKeyNotFoundText, 0);
  ref->insert(key);
  expectAnswer("add", text, kKeyAddedText, key);
}

void DemoRun::findMin() {
  const std::string_view text = demo.findMinKey();
  std::multiset<Key>* ref = reference();
  if (ref == nullptr || ref->empty()) return expectAnswer("find", text, kHeapEmptyText, 0);
  expectAnswer("find", text, kKeyFoundText, *ref->begin());
}

void DemoRun::deleteMin() {
  const std::string_view text = demo.deleteMinKey();
  std::multiset<Key>* ref = reference();
  if (ref == nullptr || ref->empty()) return expectAnswer("delete", text, kHeapEmptyText, 0);
  const Key least = *ref->begin();
  ref->erase(ref->begin());
  expectAnswer("delete", text, kKeyDeletedText, least);
}

void DemoRun::change(bool increase, std::uint32_t position, std::uint32_t delta) {
  const char* what = increase ? "increase" : "decrease";
  auto* heap = dynamic_cast<ArrayHeap*>(demo.selectedHeap());
  const bool inRange = heap != nullptr && position >= 1 && position <= heap->size();
  const Key old = inRange ? heap->keyAt(position) : 0;
  const std::string_view text =
      increase ? demo.increaseKeyAt(position, delta) : demo.decreaseKeyAt(position, delta);
  const bool accepted =
      inRange && (increase ? old <= std::numeric_limits<Key>::max() - delta : old > delta);
  if (!accepted) return expectAnswer(what, text, kKeyNotFoundText, 0);
  std::multiset<Key>* ref = reference();
  const auto it = ref->find(old);
  if (it == ref->end()) fail(std::string(what) + ": key " + std::to_string(old) + " not held");
  ref->erase(it);
  const Key changed = increase ? old + delta : old - delta;
  ref->insert(changed);
  expectAnswer(what, text, kKeyChangedText, changed);
}

void DemoRun::extra(ByteReader& in) {
  switch (in.byte() % 4) {
    case 0: {
      const std::string field = in.text(in.byte() % 16);
      const std::uint32_t value = HeapDemo::fieldValue(field);
      if (value != expectedFieldValue(field)) fail("fieldValue(\"" + field + "\")");
      return add(value);
    }
    case 1: {
      std::vector<Key> keys(in.byte() % 8);
      for (Key& key : keys) key = in.key();
      PriorityHeap* heap = demo.selectedHeap();
      if (heap == nullptr) return;
      heap->insertAll(keys);
      reference()->insert(keys.begin(), keys.end());
      return;
    }
    case 2: {
      const Key key = in.key();
      PriorityHeap* heap = demo.selectedHeap();
      if (heap == nullptr || !isNodeKind(*kind())) return;
      const std::size_t before = elementCount(*heap, *kind());
      const Key result = heap->remove(key);
      const std::size_t after = elementCount(*heap, *kind());
      if (*kind() == HeapKind::Fibonacci) {
        if (result != key || after != before) fail("Fibonacci remove changed something");
        return;
      }
      // Only roots are searched, so a held key may stay; a removal takes exactly one key.
      std::multiset<Key>* ref = reference();
      if (after == before) {
        if (result != 0) fail("binomial remove answered a key but removed nothing");
        return;
      }
      const auto it = ref->find(key);
      if (after + 1 != before || result != key || it == ref->end())
        fail("binomial remove(" + std::to_string(key) + ")");
      ref->erase(it);
      return;
    }
    default: {
      const ControlVisibility row = HeapDemo::visibleControls(demo.selectedKind());
      ControlVisibility want{};
      if (kind()) want.fill(true);
      if (kind() && isNodeKind(*kind())) want[1] = want[5] = want[6] = false;
      if (row != want) fail("visibility row of tab " + std::to_string(demo.selectedKind()));
      return;
    }
  }
}

void DemoRun::checkSelected() {
  const PriorityHeap* heap = demo.selectedHeap();
  if (heap == nullptr) return;
  if (const std::string fault = HeapChecker::check(*heap); !fault.empty()) fail(fault);
  if (elementCount(*heap, *kind()) != reference()->size()) fail("element count differs");
  if (heap->findMin() != expectedMin()) fail("findMin differs");
}

void DemoRun::step(ByteReader& in) {
  const std::uint8_t op = in.byte() % 10;
  switch (op) {
    case 0:
    case 1:
    case 2:
      add(in.key());
      break;
    case 3:
      findMin();
      break;
    case 4:
    case 5:
      deleteMin();
      break;
    case 6:
    case 7: {
      const std::uint32_t position = in.byte();
      change(op == 6, position, in.key());
      break;
    }
    case 8:
      demo.selectKind(static_cast<std::int32_t>(in.byte() % 6) - 1);
      break;
    default:
      extra(in);
      break;
  }
  checkSelected();
}

void DemoRun::drainAll() {
  for (const HeapKind k : kAllHeapKinds) {
    demo.selectKind(static_cast<std::int32_t>(k));
    std::multiset<Key>& ref = references[static_cast<std::size_t>(k)];
    while (!ref.empty()) deleteMin();
    if (demo.deleteMinKey() != kHeapEmptyText) fail("heap not empty after draining");
    checkSelected();
  }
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
