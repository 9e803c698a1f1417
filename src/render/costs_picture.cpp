/*
 * Turns cost rows into a chart and writes it as a picture file. The heap's kind picks the wording:
 * kinds explained without a potential set the actual cost against a worst-case bound, the others
 * against an amortized one. The texts are translated when the labels are built, so a plot keeps
 * the wording in force at that moment. The file writer receives a callback that paints the plot on
 * the canvas it is handed.
 */
#include "render/costs_picture.h"

#include <QString>
#include <cctype>

#include "render/picture_file.h"
#include "texts/translations.h"

namespace heapdemo {

namespace {

// Callers pass a literal wrapped in QT_TRANSLATE_NOOP, which leaves it unchanged at run time but
// lets Qt's extraction tool find it; the context given there must match the one looked up here.
std::string words(const char* source) {
  return Translations::text("CostsPlot", source).toStdString();
}

// The heap's name as a title starts it, in the picture files' words.
QString heapTitle(HeapKind kind) {
  std::string name(heapKindInfo(kind).heapName);
  // The capital goes on before the lookup, so the capitalised spelling is the key in the
  // PictureFile context. toupper is undefined for negative values, hence the cast to unsigned
  // char.
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return Translations::text("PictureFile", name.c_str());
}

}  // namespace

CostsPlotLabels costsPlotLabels(HeapKind kind) {
  CostsPlotLabels labels;
  const QString name = heapTitle(kind);
  switch (kind) {
    case HeapKind::Binary:
    case HeapKind::Dary:
    case HeapKind::Leftist:
      labels.title =
          Translations::text("CostsPlot", QT_TRANSLATE_NOOP("CostsPlot",
                                                            "%1: no potential (Φ = 0), the actual "
                                                            "cost against the worst-case bound"))
              .arg(name)
              .toStdString();
      labels.bound = words(QT_TRANSLATE_NOOP("CostsPlot", "worst-case bound"));
      break;
    case HeapKind::Fibonacci:
      labels.title =
          Translations::text("CostsPlot",
                             QT_TRANSLATE_NOOP("CostsPlot",
                                               "%1: Φ = 0, as its delete-min scans every root and "
                                               "never links them: no potential makes it "
                                               "logarithmic"))
              .arg(name)
              .toStdString();
      labels.bound = words(QT_TRANSLATE_NOOP("CostsPlot", "worst-case bound"));
      break;
    // A kind added to HeapKind without a case of its own lands here and is presented with an
    // amortized bound.
    default:
      labels.title =
          Translations::text("CostsPlot", QT_TRANSLATE_NOOP("CostsPlot",
                                                            "%1: actual and amortized cost per "
                                                            "operation, in units of work"))
              .arg(name)
              .toStdString();
      labels.bound = words(QT_TRANSLATE_NOOP("CostsPlot", "amortized bound"));
      break;
  }
  labels.actual = words(QT_TRANSLATE_NOOP("CostsPlot", "actual cost"));
  labels.amortized = words(QT_TRANSLATE_NOOP("CostsPlot", "amortized cost"));
  labels.potential = words(QT_TRANSLATE_NOOP("CostsPlot", "potential Φ"));
  labels.sums = words(QT_TRANSLATE_NOOP("CostsPlot", "running sums"));
  labels.actualSum = words(QT_TRANSLATE_NOOP("CostsPlot", "Σ actual"));
  labels.amortizedSum = words(QT_TRANSLATE_NOOP("CostsPlot", "Σ amortized"));
  labels.operations = words(QT_TRANSLATE_NOOP("CostsPlot", "operation"));
  labels.noRows = words(QT_TRANSLATE_NOOP("CostsPlot", "No history on this tab yet"));
  return labels;
}

std::string writeCostsPicture(const std::filesystem::path& path, std::span<const CostRow> rows,
                              HeapKind kind, QSize size) {
  // The callback below holds plot by reference, so it may run only while this call lasts.
  const CostsPlot plot(rows, costsPlotLabels(kind), {}, size.width(), size.height());
  return writeDrawing(path, size, QString::fromStdString(costsPlotLabels(kind).title),
                      [&plot](Canvas& canvas) { plot.paint(canvas); });
}

}  // namespace heapdemo
