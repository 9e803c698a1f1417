/*
 * Draws pictures, cost plots and step handouts for a script, to a file or, for a heap picture, to
 * standard output. Each of the three entry points first calls makeApplication, then hands its
 * arguments to a drawing function and returns that function's message, so an empty string means
 * success. The Qt application lives as long as the writer and is shared by all its pictures.
 */
#include "cli/lazy_picture_writer.h"

#include <unistd.h>

#include <QFile>
#include <cstdio>
#include <iostream>

#include "render/costs_picture.h"
#include "render/picture_file.h"
#include "render/steps_handout.h"
#include "texts/translations.h"

namespace heapdemo {

namespace {

// Standard error carries the script's errors; the platform's notes (a missing runtime
// folder, font fallbacks) would only bury them.
void reportSeriousOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::cerr << "heapdemo-cli: " << message.toStdString() << '\n' << std::flush;
}

std::string message(const char* source) {
  return Translations::text("LazyPictureWriter", source).toStdString();
}

}  // namespace

// With argc_ at 1 Qt sees the program name alone and never parses the script's own options; the
// null ends the array as for main.
LazyPictureWriter::LazyPictureWriter(char* program) : argv_{program, nullptr} {}

void LazyPictureWriter::makeApplication() {
  if (app_) return;
  // The platform is picked while QGuiApplication is constructed, so the variable and the message
  // handler must both be set before that.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(reportSeriousOnly);
  app_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

std::string LazyPictureWriter::operator()(const std::filesystem::path& path,
                                          const PriorityHeap* heap, HeapKind kind, Key lastResult,
                                          const PictureOptions& options) {
  makeApplication();
  if (path != "-") return writeHeapPicture(path, heap, kind, lastResult, options);
  // "render -": the PNG bytes on standard output, after whatever was printed there before.
  if (isatty(STDOUT_FILENO))
    return message(QT_TRANSLATE_NOOP(
        "LazyPictureWriter",
        "standard output is a terminal, not a place for a picture; send it to a file, as in "
        "heapdemo-cli SCRIPT > heap.png"));
  // Text still held in std::cout has to leave first, or it could land behind or inside the PNG's
  // bytes.
  std::cout << std::flush;
  QFile output;
  if (!output.open(stdout, QIODevice::WriteOnly))
    return Translations::text("LazyPictureWriter",
                              QT_TRANSLATE_NOOP("LazyPictureWriter",
                                                "cannot write the picture to standard output: %1"))
        .arg(output.errorString())
        .toStdString();
  const std::string problem = writeHeapPng(output, heap, kind, lastResult, options);
  if (!problem.empty()) return problem;
  // A full disk or closed pipe may show only when buffered bytes are pushed out, so success waits
  // for both flushes.
  if (!output.flush() || std::fflush(stdout) != 0)
    return message(
        QT_TRANSLATE_NOOP("LazyPictureWriter", "cannot write the picture to standard output"));
  return "";
}

std::string LazyPictureWriter::costsPlot(const std::filesystem::path& path, const HeapDemo& demo,
                                         std::int32_t kind, const CostRowsSource& rows) {
  makeApplication();
  const auto count = static_cast<std::int32_t>(heapKinds().size());
  // The range check comes before the cast: an index outside the kinds is drawn as Binary with an
  // empty table, and rows is not called for it.
  const HeapKind shown = kind >= 0 && kind < count ? static_cast<HeapKind>(kind) : HeapKind::Binary;
  const std::vector<CostRow> table =
      rows && kind >= 0 && kind < count ? rows(demo, kind) : std::vector<CostRow>{};
  return writeCostsPicture(path, table, shown);
}

std::string LazyPictureWriter::handout(const std::filesystem::path& path, OperationTrace& trace,
                                       int framesPerPage) {
  makeApplication();
  return StepsHandout::write(path, trace, framesPerPage);
}

}  // namespace heapdemo
