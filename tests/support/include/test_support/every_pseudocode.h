/*
 * Joins the pseudocode lists of the eight heap kinds into one vector of raw pointers, which the
 * caller does not own.
 */
#pragma once

#include <vector>

#include "heaps/kinds/binary/binary_pseudocode.h"
#include "heaps/kinds/binomial/binomial_pseudocode.h"
#include "heaps/kinds/dary/dary_pseudocode.h"
#include "heaps/kinds/fibonacci/fibonacci_pseudocode.h"
#include "heaps/kinds/lazy_fibonacci/lazy_fibonacci_pseudocode.h"
#include "heaps/kinds/leftist/leftist_pseudocode.h"
#include "heaps/kinds/pairing/pairing_pseudocode.h"
#include "heaps/kinds/skew/skew_pseudocode.h"

namespace heapdemo::testing {

// Every pseudocode of every kind, kind by kind in tab order.
inline std::vector<const Pseudocode*> everyPseudocode() {
  std::vector<const Pseudocode*> out;
  // The braces make one std::initializer_list, so all eight calls must return the same type. A new
  // kind has to be added here by hand, at its tab position; nothing fails to compile if it is left
  // out.
  for (const auto kind :
       {binary_pseudocode::pseudocodes(), dary_pseudocode::pseudocodes(),
        binomial_pseudocode::pseudocodes(), fibonacci_pseudocode::pseudocodes(),
        lazy_fibonacci_pseudocode::pseudocodes(), pairing_pseudocode::pseudocodes(),
        skew_pseudocode::pseudocodes(), leftist_pseudocode::pseudocodes()})
    out.insert(out.end(), kind.begin(), kind.end());
  return out;
}

}  // namespace heapdemo::testing
