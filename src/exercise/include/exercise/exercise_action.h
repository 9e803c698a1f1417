#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "exercise/action_name.h"
#include "heaps/priority_heap.h"

namespace heapdemo {

// What a student does at one step of an operation, the same for every kind, read from the
// step the engine reports (OperationActions says which steps are actions):
enum class ActionKind : std::uint8_t {
  LastToRoot,    // TakeLast: the last element takes the root's place (array delete-min)
  ChildUp,       // Move after CompareHeld: the child that takes the hole's place (sift-down)
  ParentDown,    // Move after CompareParent: the parent that takes the hole's place (sift-up)
  RootLeaves,    // CutRoot, DropRoot, RemoveRoot: the root that leaves the heap
  LinkChild,     // Link, LinkAt, LinkUnder: the root that becomes the child
  Cut,           // Cut: the node cut from its parent
  CascadeCut,    // CascadeCut: the marked parent cut in turn
  MeldWinner,    // MeldStep: the root that stays on top, whose right path is taken
  SwapChildren,  // SwapChildren: the node whose children change places
  EqualKeyMove,  // no step: the move the tie rule left out between equal keys (optional)
  MinToEnd,      // SortSwap: the least key, at the root, that changes places with the last
  NewMinimum,    // after JoinRoots: the root the minimum names once the root lists are joined
};

// One element of an action, named as the steps window's model names it (OperationTrace::
// structure().element()) and as a student types it, both in the heap as it stands before the
// action.
struct ActionElement {
  NodeRef element = 0;
  ActionName name;
};

// One action of an operation with its right answer.
struct ExerciseAction {
  ActionKind kind = ActionKind::ChildUp;
  // The frame of the operation's trace that shows the action done; the heap before the
  // action is the one frame - 1 shows.
  std::size_t frame = 0;
  ActionElement expected;
  // The choices the kind's tie rule decided against between equal keys: right as well, with a
  // note naming the rule; the engine's choice is carried out all the same.
  std::vector<ActionElement> alsoRight;
  // An action the engine did not take because of its tie rule (EqualKeyMove): right when
  // typed here, and nothing is missing when it is not.
  bool optional = false;
};

}  // namespace heapdemo
