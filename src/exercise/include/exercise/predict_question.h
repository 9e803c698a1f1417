#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "exercise/exercise_action.h"

namespace heapdemo {

// The decisions predict mode asks about, each before the frame that shows it.
enum class QuestionKind : std::uint8_t {
  LeastRoot,        // a scan of the roots: which root is the least
  LeastChild,       // sift-down: which child of the hole is the least
  RisesPastParent,  // sift-up: whether the held key rises past its parent (yes/no)
  LinkChild,        // a link: which root becomes the child
  NextCut,          // a cut: which node is cut
  MeldWinner,       // a meld: which root stays on top
  CascadeGoesOn,    // after a cut: whether the marked parent is cut in turn (yes/no)
  // Asked in a build, a sort and a meld only, so that the other operations ask as before:
  HeldSinks,   // a build's or sort's sift-down: whether the held key sinks below the
               // least child (yes/no), which says where it lands
  MinToEnd,    // a sort: which key changes places with the heap part's last
  Carry,       // a binomial meld: which root becomes the carry
  NewMinimum,  // a lazy Fibonacci meld: which root is the minimum after the join
};

// One question of predict mode with its right answer.
struct PredictQuestion {
  QuestionKind kind = QuestionKind::LinkChild;
  // Asked while frame - 1 is shown; frame is the first that shows the answer.
  std::size_t frame = 0;
  // The frame whose sentence explains the answer.
  std::size_t explanation = 0;
  // Whether the answer is yes or no (RisesPastParent, CascadeGoesOn) rather than an element.
  bool yesNo = false;
  bool yes = false;
  // The element, named in the heap as frame - 1 shows it, and the other choices the kind's
  // tie rule decided against between equal keys, which count as right as well.
  ActionElement answer;
  std::vector<ActionElement> alsoRight;
};

}  // namespace heapdemo
