#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "texts/language.h"

namespace heapdemo {

// heapdemo-cli's "exercise KIND TASK [ARGS] [--keys N] [--seed S] [--count C] [--sheet FILE]
// [--answers FILE] [--solution] [--answer "A1 A2 ..."]": prints exercises drawn from a seed,
// their solutions, or the grading of one exercise's typed actions, and writes a printable sheet
// and answer key of them; "exercise --help" prints the command's section of the help.
class ExerciseCommand {
 public:
  // The exit status of a grading with a wrong or missing action.
  static constexpr int kNotAllRight = 4;

  // args: the words after "exercise"; --lang and its value are skipped (the program has
  // chosen the language already).
  ExerciseCommand(std::vector<std::string_view> args, Language language)
      : args(std::move(args)), language(language) {}
  // 0 done (and, with --answer, every action right), 1 the output, the sheet or the answer key
  // could not be written (the files are written first: a failure prints nothing on out), 2
  // bad input (with a message on err), 4 a grading with an action wrong or missing.
  // O(count * one exercise).
  int run(std::ostream& out, std::ostream& err) const;
  // The help text's section on the command, in the language.
  static std::string usage(Language language);

 private:
  std::vector<std::string_view> args;
  Language language;
};

}  // namespace heapdemo
