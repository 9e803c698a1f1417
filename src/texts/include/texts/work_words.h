#pragma once

#include <string>
#include <vector>

#include "demo/working_structures.h"
#include "texts/language.h"

namespace heapdemo::texts {

// The working structures of a frame as text in one language, in UTF-8: one line a
// structure, its name and a colon first ("carry: 7 (degree 1)"), so that no such line reads
// as a heap's text form. Holds only the language; each text costs a catalog lookup or two.
class WorkWords {
 public:
  explicit WorkWords(Language language) : language_(language) {}

  // The name of a row as its line begins: "queue of the heap", "degree array A[0..3]".
  // O(1).
  std::string name(const WorkRow& row) const;
  // What a row holds: "12 (degree 0), 5 (degree 2)"; "—" for an empty slot or row.
  // O(slots).
  std::string contents(const WorkRow& row) const;
  // "name: contents". O(slots).
  std::string line(const WorkRow& row) const;
  // The lines of the rows active at the frame the structures show, in drawing order.
  // O(the structures' size).
  std::vector<std::string> lines(const WorkingStructures& structures) const;

 private:
  std::string word(const char* source) const;
  std::string key(const WorkSlot& slot) const;

  Language language_;
};

}  // namespace heapdemo::texts
