#pragma once

#include <QGuiApplication>
#include <filesystem>
#include <memory>
#include <string>

#include "costs_plot/cost_rows_source.h"
#include "heaps/heap_kind.h"
#include "heaps/priority_heap.h"
#include "picture/picture_options.h"

namespace heapdemo {

class OperationTrace;

// Writes picture files for the script runner. Pictures need fonts and so a
// QGuiApplication; it is made on the first picture only, so that scripts without pictures
// start at once and need no display.
class LazyPictureWriter {
 public:
  explicit LazyPictureWriter(char* program);

  // As writeHeapPicture.
  std::string operator()(const std::filesystem::path& path, const PriorityHeap* heap, HeapKind kind,
                         Key lastResult, const PictureOptions& options);
  // As StepsHandout::write.
  std::string handout(const std::filesystem::path& path, OperationTrace& trace, int framesPerPage);
  // The plot of the costs of the tab of kind, its rows from rows, as writeCostsPicture.
  std::string costsPlot(const std::filesystem::path& path, const HeapDemo& demo, std::int32_t kind,
                        const CostRowsSource& rows);
  // Makes the QGuiApplication pictures need, once (offscreen unless QT_QPA_PLATFORM says
  // otherwise). O(1) after the first call.
  void makeApplication();

 private:
  // QGuiApplication keeps references to both for its whole life.
  int argc_ = 1;
  char* argv_[2];
  std::unique_ptr<QGuiApplication> app_;
};

}  // namespace heapdemo
