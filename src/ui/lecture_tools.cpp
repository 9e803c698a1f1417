/*
 * Builds the lecture commands as actions on the window and the picture pane, and carries them out
 * on the demo. A command that needs input has an asking method, which runs a dialog, and a working
 * method, which takes the answer as arguments and can run without the dialog. The working methods
 * change the demo first and then hand its outcome to the window to be shown. Saved pictures and
 * scripts report by an error text that is empty on success. Two remembered field texts decide
 * whether the undo and redo keys act on the heap or on the typing.
 */
#include "ui/lecture_tools.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QSettings>
#include <QStandardPaths>
#include <sstream>
#include <string>

#include "heaps/heap_text.h"
#include "render/picture_file.h"
#include "script/demonstration_script.h"
#include "script/script_runner.h"
#include "texts/translations.h"
#include "ui/fill_dialog.h"
#include "ui/list_dialog.h"
#include "ui/main_dialog.h"
#include "ui/preview_pane.h"
#include "ui/script_file.h"

namespace heapdemo {

namespace {

// Fills at least this large show a progress dialog.
constexpr std::uint32_t kProgressFrom = 100'000;
// The copied image is the whole picture up to this many pixels, else what the view shows.
constexpr qint64 kLargestCopy = 64LL * 1024 * 1024;
const char kLanguageKey[] = "language";
const QString kScriptFilter = QStringLiteral("*.heap");

bool isUndoKey(const QKeyEvent& key) {
  return key.matches(QKeySequence::Undo);
}

// The platform may bind redo to only one of the two combinations that redoAction offers, so both
// are also tested by hand. Otherwise the field would keep the other one for itself.
bool isRedoKey(const QKeyEvent& key) {
  const QKeyCombination combination = key.keyCombination();
  return key.matches(QKeySequence::Redo) ||
         combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
         combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

}  // namespace

// The order of the calls below is the order of the entries among the pane's actions. Both fields
// must exist already, since they are used here without a null check. The window, as parent,
// deletes this object, and the demo and the pane must live as long as it does.
LectureTools::LectureTools(MainDialog& window, HeapDemo& demo, PreviewPane& pane,
                           QLineEdit* keyField, QLineEdit* deltaField)
    : QObject(&window),
      window(window),
      demo(demo),
      pane(pane),
      keyField(keyField),
      deltaField(deltaField) {
  separator();
  makeAction("undoAction", tr("Undo"), {QKeySequence(tr("Ctrl+Z"))}, &LectureTools::undo);
  makeAction("redoAction", tr("Redo"),
             {QKeySequence(tr("Ctrl+Y")), QKeySequence(tr("Ctrl+Shift+Z"))}, &LectureTools::redo);
  separator();
  makeAction("addListAction", tr("Add a list of keys…"), {QKeySequence(tr("Ctrl+Shift+A"))},
             &LectureTools::askForList);
  // Only on the kinds that offer them: hidden until a tab of one is chosen (showFor).
  buildAction =
      makeAction("buildListAction", tr("Build from a list…"), {}, &LectureTools::askForBuild);
  sortAction = makeAction("sortAction", tr("Sort the heap"), {}, &LectureTools::sortHeap);
  meldAction =
      makeAction("meldAction", tr("Meld with a new heap of keys…"), {}, &LectureTools::askForMeld);
  for (QAction* action : {buildAction, sortAction, meldAction}) action->setVisible(false);
  makeAction("fillAction", tr("Fill with random keys…"), {QKeySequence(tr("Ctrl+R"))},
             &LectureTools::askForFill);
  makeAction("clearAction", tr("Clear the heap"), {QKeySequence(tr("Ctrl+Shift+Del"))},
             &LectureTools::askToClear);
  separator();
  // Ctrl+C belongs to the fields everywhere else: only the focused picture copies.
  QAction* copy = makeAction("copyPictureAction", tr("Copy picture"), {QKeySequence(tr("Ctrl+C"))},
                             &LectureTools::copyPicture);
  copy->setShortcutContext(Qt::WidgetShortcut);
  // makeAction has put the action on the window as well. A widget shortcut answers only when a
  // widget holding the action has the focus, so the action is taken off the window and put on the
  // view.
  static_cast<QWidget&>(window).removeAction(copy);
  if (QWidget* view = pane.findChild<QWidget*>("preview")) view->addAction(copy);
  makeAction("savePictureAction", tr("Save picture…"), {QKeySequence(tr("Ctrl+Shift+S"))},
             &LectureTools::askToSavePicture);
  separator();
  makeAction("openScriptAction", tr("Open script…"), {QKeySequence(tr("Ctrl+O"))},
             &LectureTools::askToOpenScript);
  makeAction("saveScriptAction", tr("Save script…"), {QKeySequence(tr("Ctrl+S"))},
             &LectureTools::askToSaveScript);
  makeAction("openLastAction", tr("Open the last demonstration"), {},
             &LectureTools::openLastDemonstration);
  separator();
  createLanguageMenu();
  keyField->installEventFilter(this);
  deltaField->installEventFilter(this);
  noteFields();
}

// The action goes to the window, so that its keys work there, and to the pane, so that it is
// listed there. An empty key list gives an action without a shortcut. The action belongs to the
// window, and the connection ends with this object.
QAction* LectureTools::makeAction(const QString& name, const QString& text,
                                  const QList<QKeySequence>& keys,
                                  void (LectureTools::*handler)()) {
  auto* action = new QAction(text, &window);
  action->setObjectName(name);
  action->setShortcuts(keys);
  connect(action, &QAction::triggered, this, handler);
  static_cast<QWidget&>(window).addAction(action);
  pane.addAction(action);
  return action;
}

// Added to the pane only: a line has no shortcut, so the window has no use for it.
void LectureTools::separator() {
  auto* line = new QAction(&window);
  line->setSeparator(true);
  pane.addAction(line);
}

void LectureTools::createLanguageMenu() {
  auto* menu = new QMenu(tr("Language"), &window);
  menu->setObjectName("languageMenu");
  // An action group is exclusive by default, so checking one language unchecks the other.
  auto* group = new QActionGroup(menu);
  const QString current = QString::fromUtf8(languageCode(Translations::currentLanguage()).data());
  // Each language in its own words, as language menus show them.
  for (const auto& [code, name] : {std::pair{QStringLiteral("ru"), QStringLiteral("Русский")},
                                   std::pair{QStringLiteral("en"), QStringLiteral("English")}}) {
    QAction* choice = menu->addAction(name);
    choice->setObjectName(code + "LanguageAction");
    choice->setCheckable(true);
    choice->setChecked(code == current);
    group->addAction(choice);
    // The lambda needs a string of its own: a structured binding cannot be captured in C++17, and
    // the list it refers to is gone by the time the action is triggered.
    const QString chosen = code;
    connect(choice, &QAction::triggered, this, [this, chosen] { chooseLanguage(chosen); });
  }
  QAction* entry = menu->menuAction();
  entry->setObjectName("languageAction");
  pane.addAction(entry);
}

// The choice is stored even when it is the running language, because it may take back an earlier
// one. With English running, choosing Russian stores "ru" and tells of the restart; choosing
// English again stores "en" and says nothing.
void LectureTools::chooseLanguage(const QString& code) {
  QSettings().setValue(kLanguageKey, code);
  if (code != QString::fromUtf8(languageCode(Translations::currentLanguage()).data()))
    tell(tr("Language"), tr("The language changes when heapdemo is next started."), false);
}

// ---- the fields and the undo keys ----

void LectureTools::noteFields() {
  // eventFilter compares the fields with these texts. Code that sets a field after an operation
  // has to call this afterwards, or the new text counts as the user's typing and the undo keys
  // stay with the field.
  keyLeft = keyField->text();
  deltaLeft = deltaField->text();
}

// Qt first offers a shortcut key to the focused widget as a ShortcutOverride; a widget that
// accepts it gets the key press and the shortcut does not run. With "17" left in the field, Ctrl+Z
// undoes an operation; after the user makes it "175" it undoes typing, until the field reads "17"
// again.
bool LectureTools::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
    return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool undoKey = isUndoKey(*key);
  const bool redoKey = !undoKey && isRedoKey(*key);
  if (!undoKey && !redoKey) return QObject::eventFilter(watched, event);
  // While a field holds what the last operation left there, the keys undo operations;
  // once the text was edited, they undo the typing.
  const bool untouched =
      watched == keyField ? keyField->text() == keyLeft : deltaField->text() == deltaLeft;
  if (!untouched) return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::ShortcutOverride) {
    // Not taken by the field: the window's shortcut runs.
    event->ignore();
    return true;
  }
  // A key press that still reaches an untouched field is swallowed, so that the field's own undo
  // does not bring back text from before the operation.
  return true;
}

// ---- lists, fills, clearing, undo and redo ----

void LectureTools::askForList() {
  bool ok = false;
  const QString text = QInputDialog::getText(&window, tr("Add a list of keys"),
                                             tr("Keys, separated by blanks or commas:"),
                                             QLineEdit::Normal, QString(), &ok);
  // Cancelling leaves ok false. An empty text confirmed with OK does go on to addList.
  if (ok) addList(text);
}

// The list is taken whole or not at all: with one unreadable item, addKeys is not called and the
// outcome shown is the one for that item. buildList and meldList follow the same rule.
void LectureTools::addList(const QString& text) {
  const HeapDemo::KeyList list = HeapDemo::readKeyList(text.toStdString());
  window.refreshView(list.badItem ? demo.badListItem(*list.badItem) : demo.addKeys(list.keys));
}

void LectureTools::askForBuild() {
  ListDialog dialog(&window);
  if (dialog.exec() != QDialog::Accepted) return;
  // The dialog offers both ways of building; without bottom-up the keys go through addList, just
  // as from the plain list command.
  if (!dialog.buildsBottomUp()) return addList(dialog.text());
  buildList(dialog.text());
}

void LectureTools::buildList(const QString& text) {
  const HeapDemo::KeyList list = HeapDemo::readKeyList(text.toStdString());
  window.refreshView(list.badItem ? demo.badListItem(*list.badItem) : demo.buildFrom(list.keys));
}

void LectureTools::sortHeap() {
  window.refreshView(demo.sortHeap());
}

void LectureTools::askForMeld() {
  bool ok = false;
  const QString text = QInputDialog::getText(&window, tr("Meld with a new heap of keys"),
                                             tr("Keys of the second heap, separated by blanks "
                                                "or commas:"),
                                             QLineEdit::Normal, QString(), &ok);
  if (ok) meldList(text);
}

void LectureTools::meldList(const QString& text) {
  const HeapDemo::KeyList list = HeapDemo::readKeyList(text.toStdString());
  window.refreshView(list.badItem ? demo.badListItem(*list.badItem) : demo.meldKeys(list.keys));
}

// To be called when another kind is selected, since these three actions follow the kind and not
// the heap's contents.
void LectureTools::showFor(const KindOffers& offers) {
  buildAction->setVisible(offers.build);
  sortAction->setVisible(offers.sort);
  meldAction->setVisible(offers.meld);
}

void LectureTools::askForFill() {
  FillDialog dialog(&window);
  if (dialog.exec() == QDialog::Accepted) fill(dialog.count(), dialog.largest(), dialog.seed());
}

// A count of 99,999 is filled in one go; from 100,000 on, the progress dialog appears and the fill
// can be cancelled.
void LectureTools::fill(std::uint32_t count, std::uint32_t largest, std::uint32_t seed) {
  if (count < kProgressFrom) {
    window.refreshView(demo.fill(count, largest, seed));
    return;
  }
  QProgressDialog progress(tr("Adding random keys…"), tr("Cancel"), 0, static_cast<int>(count),
                           &window);
  progress.setObjectName("fillProgress");
  // The callback below processes events in the middle of the fill. Window modality keeps the
  // user's input away from the main window meanwhile, so no second command can be started there on
  // the half-filled heap.
  progress.setWindowModality(Qt::WindowModal);
  // Without this the dialog would wait out Qt's default delay of four seconds before it shows.
  progress.setMinimumDuration(0);
  const Outcome outcome = demo.fill(count, largest, seed, [&progress](std::uint64_t done) {
    progress.setValue(static_cast<int>(done));
    QApplication::processEvents();
    return !progress.wasCanceled();
  });
  // Takes the dialog down also when the fill ended before reaching count, where the dialog does
  // not reset by itself.
  progress.reset();
  window.refreshView(outcome);
}

void LectureTools::askToClear() {
  clearHeap(true);
}

// Asks only when ask is set and the tree exceeds the view in width or height, so a tree seen whole
// goes without a question. Closing the question without choosing Yes keeps the heap.
void LectureTools::clearHeap(bool ask) {
  const PreviewSurface& surface = pane.surface();
  const PixelRect frame = pane.frameRect();
  const bool larger = surface.treeWidth > PreviewSurface::visibleWidth(frame) ||
                      surface.treeHeight > PreviewSurface::visibleHeight(frame);
  if (ask && larger &&
      QMessageBox::question(&window, tr("Clear the heap"),
                            tr("Remove every key of this heap? Undo brings them back.")) !=
          QMessageBox::Yes)
    return;
  window.refreshView(demo.clear(), PreviewPane::Refresh::DeleteMin);
}

void LectureTools::undo() {
  window.refreshView(demo.undo(), PreviewPane::Refresh::DeleteMin);
}

void LectureTools::redo() {
  window.refreshView(demo.redo(), PreviewPane::Refresh::DeleteMin);
}

// ---- the picture ----

void LectureTools::askToSavePicture() {
  QString filter = tr("PNG image (*.png)");
  const QString filters = tr("PNG image (*.png)") + ";;" + tr("SVG drawing (*.svg)") + ";;" +
                          tr("PDF document (*.pdf)");
  // The dialog writes the type the user picked back into filter, which the choice of the ending
  // below relies on.
  QString path = QFileDialog::getSaveFileName(&window, tr("Save picture"),
                                              QStringLiteral("heap.png"), filters, &filter);
  if (path.isEmpty()) return;
  // A name without a known ending gets the one of the chosen type.
  const QString suffix = QFileInfo(path).suffix().toLower();
  // "heap" with the SVG type becomes "heap.svg", and "heap.v2" with the PNG type becomes
  // "heap.v2.png", as "v2" is no known ending. The test looks for "svg" and "pdf" inside the
  // filter text, so translations must keep the patterns.
  if (suffix != "png" && suffix != "svg" && suffix != "pdf")
    path += filter.contains("svg") ? ".svg" : filter.contains("pdf") ? ".pdf" : ".png";
  const QString error = savePicture(path);
  if (!error.isEmpty()) {
    tell(tr("Save picture"), error, true);
    return;
  }
  window.showStatus(tr("Picture saved to %1").arg(QFileInfo(path).fileName()));
}

// The type chosen in the dialog is not passed on, which is why askToSavePicture settles the ending
// of the path first.
QString LectureTools::savePicture(const QString& path) {
  const auto kind = heapKindFromIndex(demo.selectedKind());
  if (!kind) return tr("No tab is selected.");
  // What the window shows: its layout, positions, ranks and selection.
  const std::string error =
      writeHeapPicture(std::filesystem::path(path.toStdString()), demo.selectedHeap(), *kind,
                       demo.lastResult(), pane.pictureOptions());
  return QString::fromStdString(error);
}

void LectureTools::copyPicture() {
  const auto kind = heapKindFromIndex(demo.selectedKind());
  // The null check is needed for heapText below, which gets the heap by reference.
  if (!kind || demo.selectedHeap() == nullptr) return;
  auto* data = new QMimeData;
  const PreviewSurface& surface = pane.surface();
  QImage image;
  // The product is taken in 64 bits: 50,000 by 50,000 is 2,500,000,000, more than a 32-bit int
  // holds. A tree of 8192 by 8192 is exactly at the limit and is still copied whole.
  if (qint64{surface.treeWidth} * surface.treeHeight <= kLargestCopy)
    image = renderHeapImage(demo.selectedHeap(), *kind, demo.lastResult(), pane.pictureOptions());
  // Too large to hold whole: what the view shows.
  if (image.isNull()) image = pane.findChild<QWidget*>("preview")->grab().toImage();
  data->setImageData(image);
  // The clipboard carries both forms, so a text editor can paste the keys where an image would not
  // fit.
  data->setText(QString::fromStdString(heapText(*demo.selectedHeap(), *kind)));
  // The clipboard takes ownership of data, so it is not deleted here.
  QApplication::clipboard()->setMimeData(data);
}

// ---- scripts ----

void LectureTools::askToSaveScript() {
  QString path =
      QFileDialog::getSaveFileName(&window, tr("Save script"), QStringLiteral("demonstration.heap"),
                                   tr("heapdemo scripts (%1)").arg(kScriptFilter));
  if (path.isEmpty()) return;
  // Unlike with pictures, any ending the user typed is kept: "demo" becomes "demo.heap", while
  // "demo.txt" stays.
  if (QFileInfo(path).suffix().isEmpty()) path += ".heap";
  const QString error = saveScript(path);
  if (!error.isEmpty()) {
    tell(tr("Save script"), error, true);
    return;
  }
  window.showStatus(tr("Script saved to %1").arg(QFileInfo(path).fileName()));
}

QString LectureTools::saveScript(const QString& path) {
  const std::string savedAt =
      QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
  QString error;
  if (!ScriptFile::write(path, QByteArray::fromStdString(demonstrationScript(demo, savedAt)),
                         &error))
    return error;
  return {};
}

void LectureTools::askToOpenScript() {
  const QString path = QFileDialog::getOpenFileName(
      &window, tr("Open script"), QString(),
      tr("heapdemo scripts (%1)").arg(kScriptFilter) + ";;" + tr("All files (*)"));
  if (!path.isEmpty()) replayScript(path);
}

bool LectureTools::replayScript(const QString& path) {
  QString error;
  // Read before the heaps are cleared, so that a file that cannot be read leaves the demonstration
  // as it was.
  const std::optional<QByteArray> text = ScriptFile::read(path, &error);
  if (!text) {
    tell(tr("Open script"), error, true);
    return false;
  }
  // The script rebuilds the heaps from empty ones, as heapdemo-cli starts, on the Binary tab.
  for (const HeapKindInfo& info : heapKinds()) {
    // clear works on the selected heap, so each kind has to be selected before it.
    demo.selectKind(static_cast<std::int32_t>(info.kind));
    demo.clear();
  }
  demo.selectKind(static_cast<std::int32_t>(HeapKind::Binary));
  std::ostringstream out;
  std::ostringstream errors;
  // No writers: a script opened in the window never writes a file.
  ScriptRunner runner(demo, out, errors, Translations::textLanguage(), PictureWriter{},
                      HandoutWriter{});
  std::istringstream in(text->toStdString());
  const int status = runner.run(in);
  // A script that worked on a further kind's tab brings those tabs, wherever it ended; for
  // this run only, since a file from outside never changes the user's settings.
  for (const HeapKindInfo& info : heapKinds())
    if (!info.course && !demo.history(info.index()).standing().empty())
      window.showMoreKinds(true, false);
  // The script moved the demo's selection without the window knowing. This comes after
  // showMoreKinds because the script may have ended on one of the tabs it brings.
  selectDemoTab();
  window.refreshView(runner.lastOutcome());
  const QString name = QFileInfo(path).fileName();
  // The highlight stays the last line's; the status names what was opened.
  window.showStatus(status == ScriptRunner::kSuccess
                        ? tr("Script %1 opened").arg(name)
                        : tr("Script %1 opened up to a bad line").arg(name));
  // Both notes can apply to one run and then share one message, which is a warning only when the
  // script stopped early.
  QStringList notes;
  if (status != ScriptRunner::kSuccess)
    notes << tr("%1 stopped at a bad line: %2. What the lines before it did stands.")
                 .arg(name, QString::fromStdString(runner.lastError()));
  if (!runner.skippedLines().empty()) {
    QStringList lines;
    for (const std::size_t line : runner.skippedLines()) lines << QString::number(line);
    notes << tr("Lines that would write files were skipped: %1.").arg(lines.join(", "));
  }
  if (!notes.isEmpty())
    tell(tr("Open script"), notes.join("\n\n"), status != ScriptRunner::kSuccess);
  return status == ScriptRunner::kSuccess;
}

void LectureTools::selectDemoTab() {
  const std::int32_t kind = demo.selectedKind();
  window.selectTab(kind);
}

void LectureTools::keepDemonstration() {
  bool anything = false;
  for (const HeapKindInfo& info : heapKinds())
    anything = anything || !demo.history(static_cast<std::int32_t>(info.kind)).standing().empty();
  // With no standing change in any heap nothing is written, so closing an unused window keeps the
  // demonstration saved before.
  if (!anything) return;
  const QString path = ScriptFile::lastDemonstrationPath();
  // The folder may not exist yet on a first run, and the script could not be written without it.
  QDir().mkpath(QFileInfo(path).path());
  // Closing stays immediate: a failure to keep the demonstration is not worth a question.
  saveScript(path);
}

void LectureTools::openLastDemonstration() {
  const QString path = ScriptFile::lastDemonstrationPath();
  // Checked here so that a demonstration never kept gives a plain notice and not the reading error
  // of replayScript.
  if (!QFileInfo::exists(path)) {
    tell(tr("Open the last demonstration"), tr("No demonstration has been kept yet."), false);
    return;
  }
  replayScript(path);
}

// open returns at once, so callers go on without waiting for the user. The box therefore lives on
// the heap and deletes itself when closed, and the text stays readable in lastMessage_.
void LectureTools::tell(const QString& title, const QString& text, bool warning) {
  lastMessage_ = text;
  auto* box = new QMessageBox(warning ? QMessageBox::Warning : QMessageBox::Information, title,
                              text, QMessageBox::Ok, &window);
  box->setObjectName("lectureMessage");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace heapdemo
