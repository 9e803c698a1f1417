#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "heaps/heap_kind.h"
#include "heaps/priority_heap.h"

namespace heapdemo {

// The seven input controls whose visibility depends on the kind, in column order of the
// visibility table.
enum class InputControl : std::int32_t {
  KeyField = 0,
  DeltaField = 1,
  AddButton = 2,
  FindMinButton = 3,
  DeleteMinButton = 4,
  IncreaseButton = 5,
  DecreaseButton = 6,
};

// Resource identifiers of the input controls, indexed by InputControl.
inline constexpr std::array<std::int32_t, 7> kInputControlIds = {1009, 1012, 1006, 1008,
                                                                 1007, 1010, 1011};

// The whole vocabulary of the status bar (UTF-8).
inline constexpr std::string_view kReadyText = "Готов к работе";
inline constexpr std::string_view kKeyAddedText = "Ключ добавлен";
inline constexpr std::string_view kKeyFoundText = "Ключ найден";
inline constexpr std::string_view kKeyDeletedText = "Ключ удалён";
inline constexpr std::string_view kHeapEmptyText = "Куча пуста!";
inline constexpr std::string_view kKeyChangedText = "Ключ изменён";
inline constexpr std::string_view kKeyNotFoundText = "Ключ не найден!";

// Tab texts, indexed by HeapKind.
inline constexpr std::array<std::string_view, 4> kTabTexts = {"Бинарные", "d-кучи", "Биномиальные",
                                                              "Фибоначчи"};

using ControlVisibility = std::array<bool, 7>;

// Owns one heap of each kind, knows the selected kind, runs the five user operations on
// it, remembers the key to highlight and chooses the status texts.
class HeapDemo {
 public:
  // Creates the four heaps in HeapKind order; no kind selected, lastResult 0.
  HeapDemo();
  HeapDemo(const HeapDemo&) = delete;
  HeapDemo& operator=(const HeapDemo&) = delete;
  ~HeapDemo();

  // Stores the tab strip's selection (-1: none).
  void selectKind(std::int32_t index);
  std::int32_t selectedKind() const { return selectedKind_; }
  // The heap of the selected kind, null when none is selected or the slot is empty.
  PriorityHeap* selectedHeap() const;
  // The key the latest operation returned; 0 means nothing.
  Key lastResult() const { return lastResult_; }

  // The kind's row of the visibility table, in InputControl order; all hidden for an
  // index outside 0 to 3.
  static ControlVisibility visibleControls(std::int32_t kind);

  // The five operations: exactly one heap operation each on the selected heap; the answer
  // becomes lastResult; the result is the status text. The text reports what happened,
  // also for a stored key 0: "Куча пуста!" only when the heap had no element, "Ключ не
  // найден!" only when the change was refused. With no heap selected, and for increase
  // or decrease on a node kind (which has no such operation), nothing is called and
  // lastResult becomes 0; find and delete answer "Куча пуста!", the others "Ключ не
  // найден!". Costs are those of the heap operation.
  std::string_view addKey(std::uint32_t key);
  std::string_view findMinKey();
  std::string_view deleteMinKey();
  std::string_view increaseKeyAt(std::uint32_t position, std::uint32_t delta);
  std::string_view decreaseKeyAt(std::uint32_t position, std::uint32_t delta);

  // Destroys every present heap, slots 0 to 3, and leaves the slots empty.
  void releaseHeaps();

  // The number a field's text yields: leading blanks skipped, an optional minus, digits
  // up to the first other character; no digit or a value outside the signed 32-bit range
  // gives 0; the signed result is used as unsigned (-1 gives 4294967295).
  static std::uint32_t fieldValue(std::string_view text);

 private:
  // Answers an operation that calls no heap operation.
  std::string_view refuse(std::string_view text);

  std::array<std::unique_ptr<PriorityHeap>, 4> heaps;
  std::int32_t selectedKind_ = -1;
  Key lastResult_ = 0;
};

}  // namespace heapdemo
