#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "demo/heap_change.h"
#include "demo/heap_demo.h"
#include "heaps/heap_kind.h"
#include "heaps/priority_heap.h"
#include "picture/picture_options.h"
#include "texts/language.h"

namespace heapdemo {

// Writes the picture of a heap with lastResult highlighted, showing what options name, to a
// file; answers "" on success, else a one-line message naming the file and what went wrong.
using PictureWriter =
    std::function<std::string(const std::filesystem::path& path, const PriorityHeap* heap,
                              HeapKind kind, Key lastResult, const PictureOptions& options)>;

class OperationTrace;
// Writes the frames of an operation as a PDF handout of framesPerPage frames a page, or as one
// SVG file a frame when the path ends in .svg; "" or a one-line message, as above.
using HandoutWriter = std::function<std::string(const std::filesystem::path& path,
                                                OperationTrace& trace, int framesPerPage)>;

class CostTable;
// Writes the cost table of a tab's history to a file, as CSV, SVG or PDF by its extension
// (.csv, .svg, .pdf in any case); "" or a one-line message, as above.
using CostsWriter =
    std::function<std::string(const std::filesystem::path& path, const CostTable& table)>;
// Writes the plot of the costs of a tab's standing history (kind: the tab's HeapKind as a
// number) to a file, SVG or PDF by its name; "" or a one-line message, as above.
using CostsPlotWriter = std::function<std::string(const std::filesystem::path& path,
                                                  const HeapDemo& demo, std::int32_t kind)>;

// Runs script lines against one HeapDemo, each command acting like the window's control
// of the same purpose and printing what the status bar would show, in the language it was
// made with. The first bad line ends the script: a message naming its number goes to err.
// A command this program does not know, in a script whose first line names a later version
// of the format (script_version.h), is refused with a message naming that version. Without a
// picture writer the lines that write a picture file are skipped, and likewise the handout lines
// without a handout writer, so the window can replay a script without writing anything.
class ScriptRunner {
 public:
  // The blank-separated words of one line.
  using Words = std::vector<std::string_view>;

  static constexpr int kSuccess = 0;
  // A picture file could not be written.
  static constexpr int kWriteFailed = 1;
  // Anything wrong with the script itself: unknown command, wrong arguments, unreadable.
  static constexpr int kBadInput = 2;
  // Longer lines are refused rather than held in memory.
  static constexpr std::size_t kMaxLineLength = 65536;
  // steps prints the whole heap at every frame up to this many elements; beyond, only at
  // the first and the last frame, and the frames between name what their step moved, each
  // with kElided in the text form's column.
  static constexpr std::size_t kFullTextElements = 1000;
  static constexpr std::string_view kElided = "\u2026";
  // The most pages (or SVG files) "steps FILE" writes unless --all is given.
  static constexpr std::size_t kMostHandoutPages = 500;
  // The most frames a page of "steps FILE.pdf FRAMES-PER-PAGE" holds.
  static constexpr int kMostFramesPerPage = 6;

  // Runs the lines against a HeapDemo of its own; the Binary tab is selected, as in a
  // newly shown window.
  ScriptRunner(std::ostream& out, std::ostream& err, Language language, PictureWriter writePicture,
               HandoutWriter writeHandout = {});
  // Runs the lines against demo, which must outlive the runner; its selected tab is left as
  // it is. Lines that need a heap while none is selected are bad lines.
  ScriptRunner(HeapDemo& demo, std::ostream& out, std::ostream& err, Language language,
               PictureWriter writePicture, HandoutWriter writeHandout = {});

  // Runs the lines of in until its end or the first bad line, writing prompt to out before
  // each line when it is not empty. Returns kSuccess, kWriteFailed or kBadInput. O(lines).
  int run(std::istream& in, std::string_view prompt = {});
  // Runs one line (without its line break) as the next line of the script; kSuccess
  // when the script may go on.
  int runLine(std::string_view line);
  // Runs the lines of a whole script held in memory, as run() runs those of a stream.
  int runText(std::string_view text);

  // From now on "costs FILE" writes through writer; without one (the default) such lines are
  // skipped, as a picture line is without a picture writer.
  void setCostsWriter(CostsWriter writer) { writeCosts_ = std::move(writer); }

  // Whether every printed line is flushed at once (the default) or left to the stream's
  // buffer, which is flushed before a prompt, before an error message and at the end.
  void setFlushEachLine(bool flush) { flushEachLine_ = flush; }
  // Where "costs FILE.svg" and "costs FILE.pdf" write; without one, as without a picture
  // writer, those lines are skipped.
  void setCostsPlotWriter(CostsPlotWriter writer) { writeCostsPlot_ = std::move(writer); }
  // The number of the line run last, 1-based; 0 before the first.
  std::size_t lineNumber() const { return lineNumber_; }
  // The numbers of the lines skipped for want of a writer (render FILE, steps FILE), in
  // order, 1-based.
  const std::vector<std::size_t>& skippedLines() const { return skipped_; }
  // The message of the latest bad line as err shows it, without the program's name, in the
  // runner's language; "" when there was none. run() forgets it when it starts.
  std::string lastError() const { return lastError_; }
  // What the latest status line printed reported; Ready before the first.
  Outcome lastOutcome() const { return lastOutcome_; }

  // The blank-separated words of a line, as the runner reads them. O(line).
  static Words splitWords(std::string_view line);
  // The same into words, whose storage is kept: a reader of many lines allocates once.
  // O(line).
  static void splitWords(std::string_view line, Words& words);
  // A command word as the runner compares it: ASCII letters in lower case.
  static std::string lowerAscii(std::string_view word);

  // The fill that "fill N [MAX [SEED]]" makes (its count, largest key in delta, and seed):
  // plain digits within their bounds, MAX 99 and SEED the given one when missing; none when
  // a word is out of bounds, with the message naming it in error, in language. O(words).
  static std::optional<HeapChange> readFill(std::span<const std::string_view> args,
                                            std::uint32_t seed, std::string& error,
                                            Language language);
  // The seed of a fill that names none: the clock's ticks folded to 32 bits, so that fills a
  // moment apart differ.
  static std::uint32_t clockSeed();
  // The text of --help in language.
  static std::string usage(Language language);

  // A word from a script fit for a one-line message, in double quotes: control bytes,
  // quotes, backslashes and bytes that are not UTF-8 shown as \xNN, a long word cut short.
  // O(word).
  static std::string quoted(std::string_view word);
  // A whole message fit for one terminal line: control bytes and bytes that are not UTF-8
  // shown as \xNN, the rest kept, nothing cut. For messages that carry a script's words
  // unquoted, such as a file name inside a writer's message. O(text).
  static std::string printable(std::string_view text);
  // A kind as the tab command reads it: its index, its word (any case), its alias or its
  // tab text in language; none for anything else. O(kinds).
  static std::optional<HeapKind> kindFromWord(std::string_view word, Language language);
  // The kinds' words as messages list them, in language: "0 to 7, binary, dary, ...".
  // O(kinds).
  static std::string kindWords(Language language);
  // Whether name (in lower case) is one of the commands a script may hold. O(commands).
  static bool isCommand(std::string_view name);

 private:
  // The demo is owned when external is null.
  ScriptRunner(std::unique_ptr<HeapDemo> owned, HeapDemo* external, std::ostream& out,
               std::ostream& err, Language language, PictureWriter writePicture,
               HandoutWriter writeHandout);

  // The words after the command word.
  using Args = std::span<const std::string_view>;
  using Handler = int (ScriptRunner::*)(Args args);
  struct Command {
    std::string_view name;
    std::string_view arguments;  // as shown in the usage
    std::size_t minArgs;
    std::size_t maxArgs;
    Handler handler;
  };
  static const std::vector<Command>& commands();

  int tab(Args args);
  int add(Args args);
  int meld(Args args);
  int fill(Args args);
  int clear(Args args);
  int undo(Args args);
  int redo(Args args);
  int findMin(Args args);
  int deleteMin(Args args);
  int increase(Args args);
  // The bottom-up build of the keys, and the heap sort, whose status line is followed by
  // the sorted keys as "array" prints them.
  int build(Args args);
  int sort(Args args);
  int decrease(Args args);
  int select(Args args);
  int remove(Args args);
  // Whether the selected kind's increase and decrease take a position (the course's forms)
  // rather than change the selected element.
  bool changesByPosition() const;
  int show(Args args);
  int array(Args args);
  int render(Args args);
  // Refuses a file name that holds a NUL byte; returns the status of the line.
  int refuseNul(std::string_view command, std::string_view file);
  int steps(Args args);
  int costs(Args args);

  // runLine without its guard against a failed allocation.
  int runCommand(std::string_view line);
  HeapKind selectedKind() const;
  // Reads the optional position and delta words of a change, refusing kinds that offer no
  // such control. None when the change may go on; otherwise the status of the line, which
  // has been dealt with (a bad line reported, or "no number" printed).
  std::optional<int> changeFields(std::string_view command, Args args, std::uint32_t& position,
                                  std::uint32_t& delta);
  // Prints the status bar's text for outcome, with the demo's latest detail where the text
  // names one.
  int print(Outcome outcome);
  // Prints one line of the status bar or of a listing.
  int print(std::string_view text);
  // Reports what was wrong with the current line; returns status.
  int fail(const std::string& text, int status = kBadInput);
  // The end of a script's lines: the buffered output flushed, and kWriteFailed (with a
  // message) when it could not be written, else kSuccess.
  int finish();

  // Null when the demo is the caller's; declared first, so demo_ can refer to it.
  std::unique_ptr<HeapDemo> owned_;
  HeapDemo& demo_;
  std::ostream& out_;
  std::ostream& err_;
  Language language_;
  PictureWriter writePicture_;
  HandoutWriter writeHandout_;
  CostsWriter writeCosts_;
  CostsPlotWriter writeCostsPlot_;
  // The outcomes' texts in the current language, made once.
  std::array<std::string, std::size(kAllOutcomes)> outcomeTexts_;
  std::size_t lineNumber_ = 0;
  bool flushEachLine_ = true;
  // The words of the current line; kept so that its memory serves every line.
  Words words_;
  std::vector<std::size_t> skipped_;
  std::string lastError_;
  Outcome lastOutcome_ = Outcome::Ready;
  // The version the script's first line names, when it is a version comment.
  std::optional<std::uint32_t> declaredVersion_;
};

}  // namespace heapdemo
