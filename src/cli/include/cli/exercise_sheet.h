#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "exercise/exercise.h"

namespace heapdemo {

// The PDF files of heapdemo-cli exercise for a teacher: a sheet with one exercise a page (its
// number and seed, the task, the starting tree drawn fitted, room to work; A4 portrait), and
// the answer key (each exercise's steps as the steps handout draws them, every page headed by
// the exercise's number, seed, task and solution). Texts in the language installed; a
// QGuiApplication must exist. Exercise i of the list is numbered i + 1.
class ExerciseSheet {
 public:
  using List = std::vector<std::unique_ptr<Exercise>>;
  // An answer key longer than this is refused before anything is drawn, as a steps handout is.
  static constexpr std::size_t kMostPages = 500;
  // The frames of an answer key's page: a 2 x 2 grid, readable on A4.
  static constexpr int kAnswerFramesPerPage = 4;

  // The pages of the answer key of exercises. O(exercises).
  static std::size_t answerPages(const List& exercises);
  // Writes the sheet to path. "" on success, else one line naming the file and what went
  // wrong; nothing is left half written (a file already there stays as it was).
  // O(exercises x picture).
  static std::string writeSheet(const std::filesystem::path& path, List& exercises);
  // Writes the answer key to path; "" or one line as writeSheet. Each trace is left showing
  // its last frame. O(frames x picture).
  static std::string writeAnswers(const std::filesystem::path& path, List& exercises);
};

}  // namespace heapdemo
