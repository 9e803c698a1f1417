/*
 * Replays the current tab's history on the heap kinds and shows their answers, work counts and
 * times side by side. The constructor does it all in order: it picks the operations that can be
 * compared, runs them, then builds the introduction, the table and the verdict from the results.
 * The run is synchronous, so the dialog appears only after it has ended, and the figures are not
 * refreshed later.
 */
#include "ui/compare_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "demo/heap_demo.h"
#include "demo/kind_comparison.h"
#include "texts/vocabulary.h"

namespace heapdemo {

namespace {

// The flags leave out Qt::ItemIsEditable, so a cell can be selected but not changed. The caller
// passes the item to setItem(), and the table then owns it.
QTableWidgetItem* cell(const QString& text, bool number) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

// The number in brackets is the total, not the remainder: twelve answers show the first eight and
// then "… (12)". Eight or fewer are shown in full.
QString answersText(const std::vector<Key>& answers) {
  // A long history's answers would make the row unreadable: the first few, then the count.
  constexpr std::size_t kShown = 8;
  QStringList words;
  for (std::size_t i = 0; i < answers.size() && i < kShown; ++i)
    words << QString::number(answers[i]);
  if (answers.size() > kShown) words << QStringLiteral("… (%1)").arg(answers.size());
  return words.join(' ');
}

}  // namespace

CompareDialog::CompareDialog(const HeapDemo& demo, QWidget* parent) : QDialog(parent) {
  setObjectName("compareDialog");
  setWindowTitle(tr("Compare the kinds"));
  std::size_t leftOut = 0;
  // The selected index may name no heap kind; the history is then not asked for, and the
  // comparison runs on an empty list with a count of 0.
  const std::int32_t kind = demo.selectedKind();
  std::vector<HeapChange> operations;
  if (heapKindFromIndex(kind))
    operations = comparedOperations(demo.history(kind).standing(), &leftOut);
  // Counted before the move below, after which the vector's size can no longer be relied on.
  const std::size_t count = operations.size();
  KindComparison comparison(std::move(operations));
  // Override cursors form a stack, so this call needs exactly one matching restore once the run is
  // over.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  comparison.run(true);
  QApplication::restoreOverrideCursor();

  auto* layout = new QVBoxLayout(this);
  QString intro =
      tr("This tab's history: %n operation(s) that every kind offers, each kind running them "
         "on a fresh heap.",
         nullptr, static_cast<int>(count));
  if (leftOut > 0)
    intro += ' ' + tr("%n operation(s) on a single key left out: not every kind offers them.",
                      nullptr, static_cast<int>(leftOut));
  auto* introLabel = new QLabel(intro, this);
  introLabel->setObjectName("compareIntro");
  introLabel->setWordWrap(true);
  layout->addWidget(introLabel);

  const QStringList headers = {tr("Kind"),  tr("Answers"), tr("Comparisons"), tr("Moves"),
                               tr("Links"), tr("Cuts"),    tr("Time, ms")};
  // The row count is fixed here from the same results the loop walks, so each row index it uses
  // exists.
  auto* table = new QTableWidget(static_cast<int>(comparison.results().size()),
                                 static_cast<int>(headers.size()), this);
  table->setObjectName("comparisonTable");
  table->setHorizontalHeaderLabels(headers);
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  int row = 0;
  for (const KindResult& result : comparison.results()) {
    const WorkCounts& w = result.work;
    // The count is in nanoseconds: 1500000 becomes 1.5 and is shown as 1.500. A result without a
    // time shows 0.000.
    const double ms = result.time ? static_cast<double>(result.time->count()) / 1e6 : 0.0;
    table->setItem(row, 0, cell(kindDisplayName(result.kind), false));
    table->setItem(row, 1, cell(answersText(result.answers), false));
    table->setItem(row, 2, cell(QString::number(w.comparisons), true));
    table->setItem(row, 3, cell(QString::number(w.moves), true));
    table->setItem(row, 4, cell(QString::number(w.links), true));
    table->setItem(row, 5, cell(QString::number(w.cuts), true));
    table->setItem(row, 6, cell(QString::number(ms, 'f', 3), true));
    ++row;
  }
  // Widths are measured from the contents, so this has to follow the filling of the rows.
  table->resizeColumnsToContents();
  layout->addWidget(table);

  QString verdict;
  if (const auto d = comparison.disagreement()) {
    // Answers are indexed from 0 and shown from 1. Each arg() fills the lowest placeholder left,
    // so the calls must keep the order %1 to %5.
    verdict = tr("Fault: answer %1 differs: %2 gave %3, %4 gave %5.")
                  .arg(d->answer + 1)
                  .arg(kindDisplayName(d->first))
                  .arg(d->firstAnswer)
                  .arg(kindDisplayName(d->other))
                  .arg(d->otherAnswer);
  } else {
    verdict = tr("Every kind gave the same answers.");
  }
  auto* verdictLabel = new QLabel(verdict, this);
  verdictLabel->setObjectName("verdict");
  layout->addWidget(verdictLabel);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The Close button has the reject role, so a click arrives as rejected, not accepted.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(720, 360);
}

}  // namespace heapdemo
