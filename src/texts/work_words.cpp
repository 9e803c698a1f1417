/*
 * Turns the rows of a WorkingStructures into lines of text, each a name, a colon and the contents.
 * lines() picks the active rows and line() joins name() and contents(), which both switch on the
 * row's WorkName and so must agree on what its cells mean. What a slot's label stands for depends
 * on that name: a degree, a mark shared by a pair, or a position. Words pass through word() in the
 * object's language.
 */
#include "texts/work_words.h"

#include "heaps/translate_marker.h"
#include "texts/catalog.h"

namespace heapdemo::texts {

namespace {

// An empty slot, or a structure with nothing in it: never -1, which names no element.
constexpr const char* kBlank = "\u2014";

}  // namespace

// The context here has to equal the one in the QT_TRANSLATE_NOOP marks below, which tag the
// literals for extraction and return them unchanged.
std::string WorkWords::word(const char* source) const {
  return translate(language_, "Work", source);
}

std::string WorkWords::key(const WorkSlot& slot) const {
  return slot.empty() ? std::string(kBlank) : std::to_string(slot.key);
}

std::string WorkWords::name(const WorkRow& row) const {
  switch (row.name) {
    case WorkName::HeapQueue:
      return word(QT_TRANSLATE_NOOP("Work", "queue of the heap"));
    case WorkName::OtherQueue:
      return word(QT_TRANSLATE_NOOP("Work", "queue of the other heap"));
    case WorkName::Taken:
      return word(QT_TRANSLATE_NOOP("Work", "root taken"));
    case WorkName::Carry:
      return word(QT_TRANSLATE_NOOP("Work", "carry"));
    case WorkName::Result:
      return word(QT_TRANSLATE_NOOP("Work", "result"));
    case WorkName::DegreeArray: {
      // The size is unsigned, so an empty row must not reach the subtraction, where 0 - 1 would
      // wrap to a huge number. Five cells give A[0..4], none gives A[0..0].
      const std::size_t last = row.cells.empty() ? 0 : row.cells.size() - 1;
      return arg(word(QT_TRANSLATE_NOOP("Work", "degree array A[0..%1]")), {std::to_string(last)});
    }
    case WorkName::DegreeTable:
      return word(QT_TRANSLATE_NOOP("Work", "degree table"));
    case WorkName::Pairs:
      return word(QT_TRANSLATE_NOOP("Work", "pairs of pass 1"));
    case WorkName::SecondPass:
      return word(QT_TRANSLATE_NOOP("Work", "melds of pass 2, in order"));
    case WorkName::FirstRightPath:
      return word(QT_TRANSLATE_NOOP("Work", "right path of the first tree"));
    case WorkName::SecondRightPath:
      return word(QT_TRANSLATE_NOOP("Work", "right path of the second tree"));
    case WorkName::MergedPath:
      return word(QT_TRANSLATE_NOOP("Work", "merge path"));
    case WorkName::Hole:
      return word(QT_TRANSLATE_NOOP("Work", "hole"));
    case WorkName::CellZero:
      return "a[0]";
  }
  return {};
}

std::string WorkWords::contents(const WorkRow& row) const {
  std::string out;
  const auto add = [&out](const std::string& part) {
    if (!out.empty()) out += ", ";
    out += part;
  };
  switch (row.name) {
    case WorkName::HeapQueue:
    case WorkName::OtherQueue:
    case WorkName::Taken:
    case WorkName::Carry:
    case WorkName::Result:
      for (const WorkSlot& slot : row.cells)
        add(slot.empty() ? std::string(kBlank)
                         : arg(word(QT_TRANSLATE_NOOP("Work", "%1 (degree %2)")),
                               {key(slot), std::to_string(slot.label)}));
      break;
    case WorkName::DegreeArray:
    case WorkName::DegreeTable:
      // The degree is the cell's index, not its label, and empty cells are listed too: keys 7,
      // none, 3 read "0: 7, 1: —, 2: 3".
      for (std::size_t d = 0; d < row.cells.size(); ++d)
        add(std::to_string(d) + ": " + key(row.cells[d]));
      break;
    case WorkName::Pairs:
      // Neighbours with equal labels share a bracket: keys 5, 8, 3 with labels 0, 0, 1 read "(5,
      // 8), (3)". The outer loop has no step of its own; the inner one begins with ++i, so each
      // round consumes at least one cell.
      for (std::size_t i = 0; i < row.cells.size();) {
        std::string pair = "(" + key(row.cells[i]);
        const std::int64_t label = row.cells[i].label;
        for (++i; i < row.cells.size() && row.cells[i].label == label; ++i)
          pair += ", " + key(row.cells[i]);
        add(pair + ")");
      }
      break;
    case WorkName::SecondPass:
    case WorkName::FirstRightPath:
    case WorkName::SecondRightPath:
    case WorkName::MergedPath:
      for (const WorkSlot& slot : row.cells) add(key(slot));
      break;
    case WorkName::Hole:
      for (const WorkSlot& slot : row.cells)
        add(arg(word(QT_TRANSLATE_NOOP("Work", "position %1, holding %2")),
                {std::to_string(slot.label), key(slot)}));
      break;
    case WorkName::CellZero: {
      // Takes the raw key instead of calling key(), so the number is shown whatever empty() says
      // of the slot; a row without cells shows 0.
      const std::string held = row.cells.empty() ? "0" : std::to_string(row.cells.front().key);
      if (row.detail == static_cast<std::int64_t>(CellZeroReason::Sentinel))
        return arg(
            word(QT_TRANSLATE_NOOP(
                "Work", "%1, the sentinel this add copied there: the climb stops at the root")),
            {held});
      return arg(
          word(QT_TRANSLATE_NOOP(
              "Work", "%1, not part of the heap: an earlier add's sentinel, never read here")),
          {held});
    }
  }
  // Nothing was added if the row has no cells; the dash keeps the line from ending at its colon.
  return out.empty() ? std::string(kBlank) : out;
}

std::string WorkWords::line(const WorkRow& row) const {
  return name(row) + ": " + contents(row);
}

std::vector<std::string> WorkWords::lines(const WorkingStructures& structures) const {
  std::vector<std::string> out;
  for (const WorkRow& row : structures.rows())
    if (row.active) out.push_back(line(row));
  return out;
}

}  // namespace heapdemo::texts
