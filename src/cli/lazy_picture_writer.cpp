#include "cli/lazy_picture_writer.h"

#include <iostream>

#include "render/picture_file.h"

namespace heapdemo {

namespace {

// Standard error carries the script's errors; the platform's notes (a missing runtime
// folder, font fallbacks) would only bury them.
void reportSeriousOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::cerr << "heapdemo-cli: " << message.toStdString() << '\n' << std::flush;
}

}  // namespace

LazyPictureWriter::LazyPictureWriter(char* program) : argv_{program, nullptr} {}

std::string LazyPictureWriter::operator()(const std::filesystem::path& path,
                                          const PriorityHeap* heap, HeapKind kind, Key lastResult) {
  if (!app_) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(reportSeriousOnly);
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
  }
  return writeHeapPicture(path, heap, kind, lastResult);
}

}  // namespace heapdemo
