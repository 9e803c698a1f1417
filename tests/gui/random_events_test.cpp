// Thousands of seeded random events on the main window: clicks on every control through the
// window, typing, the window's keys, wheel turns and drags on the picture, resizes, the
// lecture tools, the help and steps windows coming and going. After every event every
// invariant is checked: each heap's structure, its keys against a model of every tab with
// its undo history, what each operation reported, the status text, the picture, the scroll
// bars and the zoom. A failure names its seed, the event and the events before it;
// HEAPDEMO_RANDOM_SEED=N runs seed N alone.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "demo/heap_demo.h"
#include "demo/operation_trace.h"
#include "demo/outcome.h"
#include "demo/random_keys.h"
#include "gui_test_main.h"
#include "heaps/array_heap.h"
#include "heaps/heap_kind.h"
#include "heaps/heap_text.h"
#include "picture/preview_surface.h"
#include "picture/resize_rule.h"
#include "test_support/heap_checker.h"
#include "texts/translations.h"
#include "texts/vocabulary.h"
#include "ui/help_window.h"
#include "ui/lecture_tools.h"
#include "ui/main_dialog.h"
#include "ui/preview_pane.h"
#include "ui/script_file.h"
#include "ui/steps_window.h"

using heapdemo::HeapDemo;
using heapdemo::HeapKind;
using heapdemo::Key;
using heapdemo::MainDialog;
using heapdemo::Outcome;
using heapdemo::PriorityHeap;

namespace {

// Enough events per seed to grow heaps of a few thousand keys, undo deep histories and
// visit every control many times, and few enough for the sanitizer build.
constexpr int kEventsPerSeed = 1500;
// The element type is unsigned and 32 bits wide because the last seed, 4000000007, does not fit a
// signed int; the same type goes through the test's data column into Dice.
constexpr std::uint32_t kSeeds[] = {1, 20240917, 314159, 4000000007u};
// Every so often each tab is clicked in turn, so that every heap is checked.
constexpr int kSweepEvery = 250;
// How many log lines a failure report carries. Both event() and sweep() drop the oldest line once
// the log grows past this.
constexpr std::size_t kLogLength = 20;
// The size of the model array, which is indexed by the window's kind number. start() refuses a
// window with another number of tabs, and check() and apply() refuse a kind outside 0 to 3 before
// they index with it.
constexpr int kTabs = 4;

// Draws of std::mt19937 reduced by hand: the library's distributions differ between standard
// libraries, and a seed must replay the same events everywhere.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine(seed) {}
  // The result lies in 0 to n - 1. For n = 0 it is 0 and nothing is drawn from the engine, which
  // also avoids a remainder by zero.
  std::uint32_t below(std::uint32_t n) { return n == 0 ? 0 : engine() % n; }
  // Both ends can come up: between(-40, 40) draws one of 81 values, 0 to 80, and shifts it down by
  // 40. The caller must keep high at or above low.
  int between(int low, int high) {
    return low + static_cast<int>(below(static_cast<std::uint32_t>(high - low + 1)));
  }
  // True for the draws 0 to p - 1 out of 100, so 0 is never true and 100 always is. One draw is
  // used either way, which keeps the sequence of a seed independent of the answer.
  bool percent(std::uint32_t p) { return below(100) < p; }
  std::uint32_t word() { return engine(); }
  // Picks evenly among the entries, so callers weight a choice by writing it several times. The
  // list must not be empty, since the result is read from it without a check.
  template <class T>
  T pick(std::initializer_list<T> choices) {
    return *(choices.begin() + below(static_cast<std::uint32_t>(choices.size())));
  }

 private:
  std::mt19937 engine;
};

// The number a field's text stands for, as the window reads it: blanks and tabs skipped, an
// optional minus, digits up to the first other character; 0 for an empty field; a negative
// number wraps round as unsigned; nothing for no digit or a number out of range.
std::optional<Key> fieldNumber(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
  // A field of nothing but blanks ends here as well and counts as 0, just as an empty one does.
  if (i == text.size()) return Key{0};
  const bool negative = text[i] == u'-';
  if (negative) ++i;
  std::uint64_t magnitude = 0;
  bool digit = false;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    digit = true;
    // The cap keeps a long run of digits from overflowing 64 bits: 2^40 times ten plus nine still
    // fits. It lies above both limits tested below, so a capped number is still refused.
    magnitude = std::min<std::uint64_t>(magnitude * 10 + (text[i].unicode() - u'0'), 1ull << 40);
  }
  // A lone minus, "abc" and "+5" stop here, while "12abc" has already given 12 and goes on.
  if (!digit) return std::nullopt;
  // The two ranges differ: 4294967295 is the largest number without a minus, and -2147483648 the
  // lowest with one. Either bound itself is accepted, the next number beyond it is not.
  if (magnitude > (negative ? (1ull << 31) : 0xFFFFFFFFull)) return std::nullopt;
  // Subtracting from 2^32 gives the wrapped value: "-5" becomes 4294967296 - 5 = 4294967291.
  return static_cast<Key>(negative ? (1ull << 32) - magnitude : magnitude);
}

// The comma counts as one more blank, so runs such as ",," or ", " separate two items without
// making an empty one between them.
bool isListSeparator(QChar c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u',';
}

// A list as the window reads it: the keys, or the first item that is no number.
struct ListReading {
  std::vector<Key> keys;
  // When this is set, keys is empty: a list is taken whole or not at all.
  std::optional<QString> badItem;
};

// Splits at separators and reads each item as a field would. "5, 7abc" gives the keys 5 and 7,
// whereas "5, x1" gives no key and the bad item "x1".
ListReading readList(const QString& text) {
  ListReading reading;
  qsizetype i = 0;
  while (i < text.size()) {
    while (i < text.size() && isListSeparator(text[i])) ++i;
    const qsizetype start = i;
    while (i < text.size() && !isListSeparator(text[i])) ++i;
    // No item was found, which happens only when the text ends in separators; without this the end
    // of such a list would be read as an empty item, that is, as the key 0.
    if (i == start) break;
    const QString item = text.mid(start, i - start);
    const std::optional<Key> key = fieldNumber(item);
    // The keys read before the bad item are dropped, because apply() expects such a list to leave
    // the heap as it was.
    if (!key) return {{}, item};
    reading.keys.push_back(*key);
  }
  return reading;
}

// What a field is expected to keep of typed text: typeInField() works on the view that other
// characters are refused one by one, so "12a3" leaves "123".
QString digitsOf(const QString& text) {
  QString digits;
  for (const QChar c : text)
    if (c >= u'0' && c <= u'9') digits += c;
  return digits;
}

// The keys of a heap: by position for the array kinds, in walk order for the others.
std::vector<Key> keysOf(const PriorityHeap& heap, HeapKind kind) {
  // The heap must have passed HeapChecker first: the walk below follows child and sibling links
  // with no guard against a broken ring. The callers read the keys only when the checker reported
  // no fault.
  std::vector<Key> keys;
  if (const auto* array = dynamic_cast<const heapdemo::ArrayHeap*>(&heap)) {
    // Positions count from 1, so the key at position p lands at index p - 1 of the result. apply()
    // relies on that when it looks up the key an increase or decrease works on.
    for (std::uint32_t p = 1; p <= array->size(); ++p) keys.push_back(array->keyAt(p));
    return keys;
  }
  // An explicit stack instead of recursion, so the depth of a heap's trees does not matter to the
  // call stack.
  std::vector<heapdemo::NodeRef> work;
  // Siblings form a ring, which is why the loop ends on coming back to the first child and not on
  // a null link. For children a, b, c it pushes b, c, a, so a is taken off first; an only child is
  // its own neighbour and is pushed once.
  const auto pushChildren = [&](heapdemo::NodeRef x) {
    const heapdemo::NodeRef first = heap.firstChild(x);
    if (first == 0) return;
    heapdemo::NodeRef c = heap.nextSibling(first);
    for (;;) {
      work.push_back(c);
      if (c == first) break;
      c = heap.nextSibling(c);
    }
  };
  const heapdemo::NodeRef root = heap.root();
  if (root == 0) return keys;
  // In a kind with a header node the root holds no key of the heap, so the walk starts from its
  // children. Counting the header would add a key the model does not know.
  if (heapdemo::heapKindInfo(kind).rootIsHeader) {
    pushChildren(root);
  } else {
    work.push_back(root);
  }
  while (!work.empty()) {
    const heapdemo::NodeRef x = work.back();
    work.pop_back();
    keys.push_back(heap.keyAt(x));
    pushChildren(x);
  }
  return keys;
}

// Keeps a failure message readable with heaps of hundreds of keys: 15 keys print as the first 12
// followed by the total.
QString listOf(const std::vector<Key>& keys, std::size_t most = 12) {
  QStringList words;
  for (std::size_t i = 0; i < keys.size() && i < most; ++i) words << QString::number(keys[i]);
  if (keys.size() > most) words << QString("… (%1 in all)").arg(keys.size());
  return "{" + words.join(' ') + "}";
}

// Where two sorted key lists first differ.
QString difference(const std::vector<Key>& expected, const std::vector<Key>& found) {
  // Walks the common beginning. For {1, 3, 5} and {1, 4, 5} it stops at index 1 and reports 3
  // against 4; when one list is the beginning of the other, it stops at the shorter one's length
  // and that side reads "none".
  std::size_t i = 0;
  while (i < expected.size() && i < found.size() && expected[i] == found[i]) ++i;
  return QString(
             "expected %1 keys, found %2; first difference at sorted index %3: expected %4, "
             "found %5")
      .arg(expected.size())
      .arg(found.size())
      .arg(i)
      .arg(i < expected.size() ? QString::number(expected[i]) : QString("none"))
      .arg(i < found.size() ? QString::number(found[i]) : QString("none"));
}

// A pattern of a status text with numbers: each %n of the translated text becomes what
// that place may hold.
QRegularExpression statusPattern(const char* source, const QStringList& places,
                                 const char* context = "Outcome") {
  // The source text is translated first, so that the pattern fits whatever language the window
  // shows its status in.
  const QString text = heapdemo::Translations::text(context, source);
  QString pattern;
  qsizetype from = 0;
  // Matches a percent sign and one digit; the digit, not the order of appearance, selects the
  // entry of places, so a translation may put %2 before %1.
  static const QRegularExpression marker(QStringLiteral("%(\\d)"));
  for (auto it = marker.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    // The words between two markers are escaped, since brackets, dots or quotes in a translation
    // must match as themselves and not as pattern syntax.
    pattern += QRegularExpression::escape(text.mid(from, m.capturedStart() - from));
    // Marker %1 is entry 0. A marker beyond the given places adds nothing to the pattern, because
    // value() returns an empty string there.
    pattern += places.value(m.captured(1).toInt() - 1);
    from = m.capturedEnd();
  }
  // The tail after the last marker, or the whole text when it has no marker. The pattern is then
  // anchored at both ends, so a status that merely contains such a text does not match.
  pattern += QRegularExpression::escape(text.mid(from));
  return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                            QRegularExpression::DotMatchesEverythingOption);
}

// These outcomes carry values in their text, so statusIsAnOutcome() cannot compare them with a
// fixed string and uses the patterns built in start() instead. An outcome that gains a number
// needs an entry in both places.
bool isNumbered(Outcome outcome) {
  return outcome == Outcome::KeysAdded || outcome == Outcome::BadListItem ||
         outcome == Outcome::KeysFilled;
}

// What one signal of the window said was done, with the window's state right after it.
enum class What { Add, FindMin, DeleteMin, Increase, Decrease, Undo, Redo, Clear, List, Fill, Tab };

// check() compares the operations run and expected by these names, so two values must not share
// one.
const char* nameOf(What what) {
  switch (what) {
    case What::Add:
      return "add";
    case What::FindMin:
      return "find-min";
    case What::DeleteMin:
      return "delete-min";
    case What::Increase:
      return "increase";
    case What::Decrease:
      return "decrease";
    case What::Undo:
      return "undo";
    case What::Redo:
      return "redo";
    case What::Clear:
      return "clear";
    case What::List:
      return "list";
    case What::Fill:
      return "fill";
    case What::Tab:
      return "tab change";
  }
  return "?";
}

// A snapshot taken inside the slot, at the moment of the operation. check() judges it only after
// the event is over, when the window may already show the effect of something later.
struct Observed {
  What what;
  // The heap kind selected after the operation; for a tab change this is the tab arrived at. The
  // value -1 stands for none.
  std::int32_t kind = -1;
  QString keyText;
  QString deltaText;
  QString status;
  Key lastResult = 0;
  std::vector<Key> keys;
  // The checker's complaint, empty for a sound heap. When there is one, keys stays empty, because
  // the heap's links cannot be followed.
  std::string fault;
  // What a list or fill was given; declined when its dialog or question was answered no.
  QString list;
  std::uint32_t count = 0;
  std::uint32_t largest = 0;
  std::uint32_t seed = 0;
  bool declined = false;
};

// What an event must have done: exactly these operations, in this order.
struct Expect {
  // Empty by default, which is itself an expectation: the event must run no operation at all.
  std::vector<What> ops;
};

// One tab's heap as the model knows it: its keys, the heap after each standing change (the
// first is the empty heap), and the array of an array kind as the heap last showed it.
struct TabModel {
  // A multiset, since equal keys may stand in a heap several times and each copy counts.
  std::multiset<Key> keys;
  std::vector<std::vector<Key>> states{{}};
  // The index in states of the heap as it is now. At 0 nothing is left to undo; at the last index
  // nothing is left to redo.
  std::size_t standing = 0;
  // Position p is at index p - 1. The model does not predict how a heap arranges its array;
  // checkHeap() copies the arrangement from the heap, and the next increase or decrease finds its
  // key here.
  std::vector<Key> positions;

  // Called after keys has been altered. A new change discards the undone ones: with four states
  // and standing 1, the list is cut to two, the new state is appended as the third, and standing
  // becomes 2.
  void changed() {
    states.resize(standing + 1);
    states.emplace_back(keys.begin(), keys.end());
    ++standing;
  }
  // The caller moves standing first; the keys then follow from the state it points to.
  void restore() { keys = std::multiset<Key>(states[standing].begin(), states[standing].end()); }
};

// Hands every event of the watched object to a callback before the object sees it.
class EventTap : public QObject {
 public:
  EventTap(QObject* watched, std::function<void(QEvent*)> tap) : tap(std::move(tap)) {
    // Qt drops a filter when the filter object is destroyed, so resetting or destroying the tap
    // ends the watching.
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    tap(event);
    // False lets the event go on to the object; true would swallow it and the window would not see
    // its own resize.
    return false;
  }

 private:
  std::function<void(QEvent*)> tap;
};

// What the key and delta fields held at some moment.
struct FieldTexts {
  QString key;
  QString delta;
};

// Which help the window asked for: the contents so many times, and the searches' texts.
struct HelpRequests {
  int contents = 0;
  QStringList searches;

  // Both sorts of request together. check() compares this with the number it had already dealt
  // with to tell whether the last event asked for help.
  int count() const { return contents + static_cast<int>(searches.size()); }
  // The searches are compared in order, so two requests in the wrong order count as a failure.
  bool operator==(const HelpRequests& other) const {
    return contents == other.contents && searches == other.searches;
  }
  QString text() const {
    return QString("contents %1 times, searches [%2]").arg(contents).arg(searches.join(", "));
  }
};

// Drives one seeded run. Each step draws its parameters, states in expect, after and helpExpected
// what must follow, and sends the input. Slots connected by watch() append a snapshot to seen for
// each operation. check() then compares the two sides, replays the snapshots on the model through
// apply(), and looks at the window as a whole. start() comes first, as it connects the slots and
// builds the status patterns.
class Run {
 public:
  Run(std::uint32_t seed, MainDialog& dialog) : seed(seed), dice(seed), d(dialog) {}
  // The window outlives the run: nothing of the window may call back into it afterwards.
  ~Run();

  QString start();
  // Runs one random event and checks everything; "" or the failure.
  QString event(int number);
  // Clicks every tab in turn and back, checking each heap.
  QString sweep();
  // Undoes every standing change of every tab down to the empty heaps, then makes them all
  // again.
  QString unwind();
  QString report(const QString& failure) const;

 private:
  // ---- the controls ----
  QWidget* w(const char* id) const { return d.findChild<QWidget*>(QString::fromLatin1(id)); }
  // The field also holds the position for increase and decrease on the array kinds, and a click on
  // an element of the picture writes into it.
  QLineEdit* keyField() const { return d.findChild<QLineEdit*>("1009"); }
  QLineEdit* deltaField() const { return d.findChild<QLineEdit*>("1012"); }
  QTabBar* tabBar() const { return d.findChild<QTabBar*>("tabBar"); }
  QWidget* view() const { return d.findChild<QWidget*>("preview"); }
  QScrollBar* bar(const char* id) const { return d.findChild<QScrollBar*>(id); }
  QLabel* label(const char* name) const { return d.findChild<QLabel*>(name); }
  const heapdemo::PreviewPane& pane() const { return d.preview(); }
  // Null as long as the window has no such child, so callers test it before asking whether it is
  // visible.
  heapdemo::HelpWindow* help() const { return d.findChild<heapdemo::HelpWindow*>("helpWindow"); }
  QWidget* focused() const;
  std::int32_t kind() const { return d.demo().selectedKind(); }
  // True for the kinds whose keys are changed by position. An index that names no kind gives
  // false.
  bool arrayKind() const {
    const auto k = heapdemo::heapKindFromIndex(kind());
    return k && heapdemo::heapKindInfo(*k).changesByPosition;
  }

  // ---- watching ----
  void watch();
  void observe(What what, Observed extra = {});
  // The fields' texts at a refresh of the window, by an operation or not.
  void noteFields(bool byOperation);
  void noteSize(QEvent* event);
  // What help F1 asks for where the focus is now.
  void expectHelpKey();
  void watchdog();
  QString ensureMainActive();

  // ---- the events ----
  // Line breaks and tabs written out, so that the log keeps one event a line.
  void describe(QString text) {
    description = text.replace('\n', QLatin1String("\\n"))
                      .replace('\r', QLatin1String("\\r"))
                      .replace('\t', QLatin1String("\\t"));
  }
  void clickInWindow(QWidget* target, QPoint local);
  // What a click at a point of the window reaches; false when it must not be sent there.
  bool expectClickAt(QPoint windowPoint, QString& hit);
  QPoint randomPointIn(const QWidget* widget);
  void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  QString typedText();
  QString listText();

  void clickButton();
  void clickTab();
  void clickField();
  void typeInField();
  void editField();
  void ctrlEnter();
  void enterOrSpace();
  void undoKeys();
  void tabKeys();
  void zoomKeys();
  void optionKeys();
  void stepsKey();
  void stepsWindowKeys();
  void closeSteps();
  void pictureKeys();
  void focusKeys();
  void wheel();
  void drag();
  void clickPicture();
  void scrollBar();
  void resize();
  void minimiseAndRestore();
  void helpKey();
  void closeHelp();
  void copyPicture();
  void lectureList();
  void lectureFill();
  void lectureClear();
  void lectureUndoRedo();
  void clearKeys();
  void listDialog();
  void fillDialog();
  void aboutBox();

  // ---- the checks ----
  QString check();
  QString apply(const Observed& o);
  QString checkHeap(const Observed& o, TabModel& tab);
  QString checkOtherHeaps();
  QString statusIsAnOutcome(const QString& text) const;
  QString checkView();

  std::uint32_t seed;
  Dice dice;
  MainDialog& d;
  // Indexed by kind number, which equals the tab's index in the tab bar; check() verifies that the
  // two agree.
  TabModel tabs[kTabs];
  // One value for all tabs, like the controller's: changing the tab leaves it alone, and the next
  // operation on any heap may replace it.
  Key lastResult = 0;
  // The status after the last check. A dialog answered no must leave the status at this text.
  QString lastStatus;
  // Filled by observe() in the order in which the operations ran, and emptied by check().
  std::vector<Observed> seen;
  Expect expect;
  // Checks an event asks for once it is over; "" or a failure.
  std::vector<std::function<QString()>> after;
  // Both sets of requests grow over the whole run and are not reset between events, so a request
  // that arrives late still unbalances the next comparison.
  HelpRequests helpAsked;
  HelpRequests helpExpected;
  // How many requests had been checked, and whether the help collection can show them.
  int helpChecked = 0;
  bool helpAvailable = false;
  // What the fields held when an operation last refreshed the window: while a field still
  // holds it, the undo keys in that field undo operations, else the typing.
  FieldTexts operationLeft;
  std::unique_ptr<EventTap> sizeTap;
  // Kept so that the destructor can cut each one; the lambdas behind them hold a pointer to this
  // run.
  std::vector<QMetaObject::Connection> connections;
  QString noted;  // a failure seen by a slot or the watchdog
  QString description;
  std::deque<QString> log;
  // The number of the current event, 0 while the window is only being started. A sweep logs its
  // clicks under the number of the event it follows.
  int number = 0;
  // The answer to a modal dialog an event opens on purpose; true once answered.
  std::function<bool(QWidget*)> answer;
  // Makes an answer good for one dialog only: the watchdog reports a second modal window, or one
  // that stays open after its answer, as unexpected.
  bool answered = false;
  // Set by answers: what the dialog was given or whether it was declined.
  Observed answerDetail;
  QTimer* timer = nullptr;
  std::vector<QRegularExpression> numbered;
};

// ---- watching ----

void Run::watch() {
  // Qt calls slots in the order they were connected. These are connected after the window has been
  // built, so they run behind any slot its constructor connected to the same signal, and observe()
  // reads the state the operation left.
  const std::pair<const char*, What> buttons[] = {{"1006", What::Add},
                                                  {"1007", What::DeleteMin},
                                                  {"1008", What::FindMin},
                                                  {"1010", What::Increase},
                                                  {"1011", What::Decrease}};
  for (const auto& [id, what] : buttons) {
    // A plain copy, because C++17 does not let a lambda capture a structured binding.
    const What op = what;
    connections.push_back(QObject::connect(qobject_cast<QPushButton*>(w(id)), &QPushButton::clicked,
                                           &d, [this, op] { observe(op); }));
  }
  // Only shortcuts that are direct children of the window are looked at. Ctrl with the main Enter
  // key and with the keypad's are separate key sequences, and both count as an add.
  for (QShortcut* shortcut : d.findChildren<QShortcut*>(Qt::FindDirectChildrenOnly)) {
    const QKeySequence key = shortcut->key();
    if (key == QKeySequence(Qt::CTRL | Qt::Key_Return) ||
        key == QKeySequence(Qt::CTRL | Qt::Key_Enter))
      connections.push_back(
          QObject::connect(shortcut, &QShortcut::activated, &d, [this] { observe(What::Add); }));
  }
  const std::pair<const char*, What> actions[] = {{"undoAction", What::Undo},
                                                  {"redoAction", What::Redo},
                                                  {"clearAction", What::Clear},
                                                  {"addListAction", What::List},
                                                  {"fillAction", What::Fill}};
  for (const auto& [name, what] : actions) {
    const What op = what;
    connections.push_back(
        QObject::connect(d.findChild<QAction*>(name), &QAction::triggered, &d, [this, op] {
          // The dialog's answer was stored here by the watchdog while the action's own slot was
          // still waiting for the dialog. It is cleared at once so that a later operation does not
          // inherit a list or a refusal.
          observe(op, answerDetail);
          answerDetail = {};
        }));
  }
  connections.push_back(
      QObject::connect(tabBar(), &QTabBar::currentChanged, &d, [this] { observe(What::Tab); }));
  connections.push_back(QObject::connect(&d, &MainDialog::helpContentsRequested, &d,
                                         [this] { ++helpAsked.contents; }));
  connections.push_back(
      QObject::connect(&d, &MainDialog::helpSearchRequested, &d,
                       [this](const QString& text) { helpAsked.searches << text; }));
  sizeTap = std::make_unique<EventTap>(&d, [this](QEvent* event) { noteSize(event); });
  // The timer keeps ticking inside the event loop a modal dialog runs. That is what lets a key
  // press that blocks on a dialog be answered from within the same thread.
  timer = new QTimer(&d);
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, &d, [this] { watchdog(); });
  timer->start();
}

Run::~Run() {
  // The timer belongs to the window and would go on ticking into a run that no longer exists. The
  // size tap needs no line here, as it is destroyed along with the members.
  delete timer;
  for (const QMetaObject::Connection& connection : connections) QObject::disconnect(connection);
}

void Run::noteFields(bool byOperation) {
  // A refresh that is not an operation leaves the remembered texts alone, so a field edited before
  // a resize or a tab change still counts as edited afterwards.
  if (byOperation) operationLeft = {keyField()->text(), deltaField()->text()};
}

// An accepted client size rebuilds the picture, and so does the window's return from its
// icon, at its own size; the rebuild refreshes the window, which notes the fields. Seen
// before the window handles the event, against the last accepted size.
void Run::noteSize(QEvent* event) {
  std::optional<QSize> size;
  if (event->type() == QEvent::Resize) size = static_cast<QResizeEvent*>(event)->size();
  // This event is sent after the state has changed, so the old state tells that the window was an
  // icon and the window itself tells that it no longer is.
  if (event->type() == QEvent::WindowStateChange &&
      static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowMinimized) &&
      !d.isMinimized())
    size = d.size();
  if (size && heapdemo::ResizeRule::accept(pane().surface().clientRect, size->width(),
                                           size->height(), pane().horizontalBarRect()))
    noteFields(false);
}

void Run::observe(What what, Observed extra) {
  // Every operation refreshes the window, and so does a tab change; a list, fill or clear
  // declined runs nothing.
  if (!extra.declined) noteFields(what != What::Tab);
  // The extra part brings the list, the fill's numbers or the refusal; the lines below add what is
  // read from the window and would overwrite these fields if a caller had set them.
  Observed o = std::move(extra);
  o.what = what;
  o.kind = kind();
  o.keyText = keyField()->text();
  o.deltaText = deltaField()->text();
  o.status = label("statusText")->text();
  o.lastResult = d.demo().lastResult();
  if (const PriorityHeap* heap = d.demo().selectedHeap()) {
    o.fault = heapdemo::HeapChecker::check(*heap);
    // The keys are read only from a heap the checker accepts, since keysOf() would lose its way in
    // broken links.
    if (o.fault.empty()) o.keys = keysOf(*heap, static_cast<HeapKind>(o.kind));
  } else {
    o.fault = "no heap is selected";
  }
  // Nothing is judged here. A failure raised inside a slot could not stop the event, so check()
  // does it when control is back in the run.
  seen.push_back(std::move(o));
}

// Answers the modal dialog an event opened on purpose; any other modal dialog or popup is a
// failure, and is closed so that the run goes on to report it.
void Run::watchdog() {
  // A popup comes before modal windows because it holds the input while it is open. None of the
  // steps opens one on purpose.
  if (QWidget* popup = QApplication::activePopupWidget()) {
    if (noted.isEmpty())
      noted = QString("a popup opened: %1").arg(popup->metaObject()->className());
    popup->close();
    return;
  }
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr) return;
  // Called again on each tick until it returns true. An answer returns false for a window it was
  // not written for, and that window is then reported and closed below.
  if (answer && !answered && answer(modal)) {
    answered = true;
    return;
  }
  // Only the first failure is kept, since later ones are often just its consequences.
  if (noted.isEmpty())
    noted = QString("an unexpected modal window opened: %1 \"%2\" (%3)")
                .arg(modal->metaObject()->className(), modal->objectName(), modal->windowTitle());
  // Rejecting ends the dialog's own event loop as a cancel would, which gives control back to the
  // step that opened it.
  if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    dialog->reject();
  } else {
    modal->close();
  }
}

// A window of the program's own counts as active through the window it belongs to, so
// qWaitForWindowActive answers at once: wait for the application's active window instead.
// The activation arrives as a queued window-system event; until it is delivered, the
// shortcuts of the window asked for do not match.
bool activate(QWidget* window) {
  if (QApplication::activeWindow() == window) return true;
  // This is only a request. The wait below runs the event loop until the window is active or two
  // seconds have passed, and the caller must look at the result.
  window->activateWindow();
  return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000);
}

// Called before each random event, since the steps or help window may have been activated by the
// event before, and keys meant for the main window would then miss its shortcuts.
QString Run::ensureMainActive() {
  return activate(&d) ? QString() : QString("the main window could not be activated");
}

QWidget* Run::focused() const {
  QWidget* focus = QApplication::focusWidget();
  // The application's focus may lie in the help or steps window; for the run that counts as no
  // focus, and press() then sends to the window itself.
  return focus != nullptr && focus->window() == &d ? focus : nullptr;
}

// ---- the events ----

void Run::clickInWindow(QWidget* target, QPoint local) {
  // The click goes to the window as a whole and not to the target widget, so Qt finds the receiver
  // by position. A control that is covered or hidden therefore does not get a click it could not
  // get from a user.
  QTest::mouseClick(d.windowHandle(), Qt::LeftButton, {}, target->mapTo(&d, local));
}

QPoint Run::randomPointIn(const QWidget* widget) {
  // The last pixel is width - 1, and a widget of no size gives 0. Within braces the two draws are
  // made left to right, which a replay of the seed depends on.
  return {dice.between(0, std::max(0, widget->width() - 1)),
          dice.between(0, std::max(0, widget->height() - 1))};
}

// Besides answering, it records what the click must cause: the operation in expect, a help request
// in helpExpected, or a check in after. It is therefore asked once for each click about to be
// sent, with the same point.
bool Run::expectClickAt(QPoint windowPoint, QString& hit) {
  if (!d.rect().contains(windowPoint)) {
    hit = "outside the window";
    return false;
  }
  // The innermost visible child at the point, or null when the point lies on the window's own
  // ground.
  QWidget* reached = d.childAt(windowPoint);
  hit = reached == nullptr ? QString("the window") : reached->objectName();
  const std::pair<const char*, What> buttons[] = {{"1006", What::Add},
                                                  {"1007", What::DeleteMin},
                                                  {"1008", What::FindMin},
                                                  {"1010", What::Increase},
                                                  {"1011", What::Decrease}};
  // Climbs from that child towards the window, so a click on a part inside a control counts as a
  // click on the control.
  for (QWidget* x = reached; x != nullptr && x != &d; x = x->parentWidget()) {
    // Exit closes the window; About is opened on purpose only, with its answer ready; the
    // menu button's menu would wait for a choice.
    if (x->objectName() == "1" || x->objectName() == "1013" || x->objectName() == "menuButton")
      return false;
    for (const auto& [id, what] : buttons) {
      if (x->objectName() == id) {
        hit = id;
        // The expectation follows the button really reached, which need not be the one the step
        // was aiming at.
        expect = {{what}};
        return true;
      }
    }
    if (x->objectName() == "9") {
      hit = "9";
      ++helpExpected.contents;
      return true;
    }
    if (x == tabBar()) {
      const QPoint at = tabBar()->mapFrom(&d, windowPoint);
      // The index is -1 where the bar has no tab.
      const int index = tabBar()->tabAt(at);
      hit = QString("tab %1").arg(index);
      // The bar's scroll buttons are its children; they move the row of tabs but select none, so
      // no tab change is expected.
      if (reached != tabBar()) {
        hit = "the tab bar's scroll buttons";
      } else if (index >= 0 && index != tabBar()->currentIndex()) {
        // A click on the tab already selected emits no change, so only another index makes one
        // expected.
        expect = {{What::Tab}};
        after.push_back([this, index] {
          return tabBar()->currentIndex() == index
                     ? QString()
                     : QString("a click on tab %1 left tab %2 selected")
                           .arg(index)
                           .arg(tabBar()->currentIndex());
        });
      }
      return true;
    }
  }
  // Fields, scroll bars, the picture and bare ground end up here: the click may be sent, and
  // expect stays empty because it must not run an operation.
  return true;
}

void Run::press(int key, Qt::KeyboardModifiers modifiers) {
  // The focus is looked up anew for each key, since an earlier key or click of the same event may
  // have moved it.
  QWidget* target = focused() != nullptr ? focused() : &d;
  QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

QString Run::typedText() {
  // With low = 0 the text may be empty, so the letters in the mixed case below can stand at the
  // start, the end or alone.
  const auto digits = [this](int low, int high) {
    QString text;
    const int n = dice.between(low, high);
    for (int i = 0; i < n; ++i) text += QChar(u'0' + dice.below(10));
    return text;
  };
  const std::uint32_t r = dice.below(100);
  // The bounds are cumulative: 55 in 100 texts are short numbers, the next 8 are longer ones that
  // reach the upper limit of a key, and so on down to the 3 oddities at the end.
  if (r < 55) return digits(1, 3);
  if (r < 63) return digits(4, 10);
  // More digits than the ten of 4294967295, to fill a field up and to go out of range.
  if (r < 70) return digits(11, 25);
  if (r < 78) return digits(0, 2) + dice.pick({"a", "xyz", "e", "Q"}) + digits(0, 2);
  // The minus is meant to be refused on typing, so digitsOf() expects only the digits in the
  // field.
  if (r < 85) return "-" + digits(1, 4);
  // No tab: typed, it would move the focus on.
  if (r < 91) return dice.pick({" ", "  "}) + digits(1, 3) + dice.pick({"", " ", " 7"});
  if (r < 97) return digits(1, 2) + "," + digits(1, 2);
  return dice.pick({"+5", "--", " ", "0"});
}

QString Run::listText() {
  QString text;
  if (dice.percent(15)) text += dice.pick({" ", ",", "\n", "\t "});
  const int items = dice.between(0, 12);
  for (int i = 0; i < items; ++i) {
    if (i > 0) text += dice.pick({" ", ",", ", ", "\t", "\n", "  ", ",,", "\r\n"});
    const std::uint32_t r = dice.below(100);
    if (r < 65) {
      text += QString::number(dice.below(1000));
    } else if (r < 72) {
      // The full 32 bits, so that keys near the top of the range occur and an increase can
      // overflow.
      text += QString::number(dice.word());
    } else if (r < 78) {
      text += "-" + QString::number(dice.below(100));
    } else if (r < 83) {
      // The last number accepted and the first one refused, at the upper and at the lower end.
      text += dice.pick({"4294967295", "4294967296", "-2147483648", "-2147483649"});
    } else if (r < 88) {
      // Starts with a digit, so it reads as the number before the rest: "12abc" is 12 and the list
      // stays good.
      text += QString::number(dice.below(100)) + dice.pick({"abc", "e3", "x", "."});
    } else if (r < 93) {
      text += "0";
    } else {
      // None of these starts with a number, so one of them makes the whole list fail. The bytes
      // are read as UTF-8 because one entry is not ASCII.
      text += QString::fromUtf8(dice.pick({"abc", "+5", "ключ", "-", "x1"}));
    }
  }
  if (dice.percent(15)) text += dice.pick({" ", ",", "\n"});
  return text;
}

void Run::clickButton() {
  // Of the twelve entries four add and two delete the least key, so heaps grow over a run instead
  // of hovering near empty.
  const char* id = dice.pick({"1006", "1006", "1006", "1006", "1007", "1007", "1008", "1010",
                              "1010", "1011", "1011", "9"});
  QWidget* button = w(id);
  const QPoint local = dice.percent(50) ? button->rect().center() : randomPointIn(button);
  QString hit;
  // A button that the current kind hides, or that a small window cuts off, is still aimed at; the
  // hit test then finds whatever lies at that place, and the click is judged by that.
  if (!expectClickAt(button->mapTo(&d, local), hit)) {
    describe(QString("click on %1 skipped: it reaches %2").arg(id, hit));
    return;
  }
  describe(QString("click on %1 at (%2, %3), reaching %4")
               .arg(id)
               .arg(local.x())
               .arg(local.y())
               .arg(hit));
  clickInWindow(button, local);
}

void Run::clickTab() {
  QTabBar* tabs = tabBar();
  const int index = dice.between(0, kTabs - 1);
  // When the bar has scrolled, the centre of a tab may lie outside it or under a scroll button.
  // The hit test decides what the click means, not the index drawn here.
  const QPoint local = dice.percent(80) ? tabs->tabRect(index).center() : randomPointIn(tabs);
  QString hit;
  if (!expectClickAt(tabs->mapTo(&d, local), hit)) {
    describe(QString("click on the tab bar skipped: it reaches %1").arg(hit));
    return;
  }
  describe(QString("click on the tab bar at (%1, %2), reaching %3")
               .arg(local.x())
               .arg(local.y())
               .arg(hit));
  clickInWindow(tabs, local);
}

// A click in a field only moves the focus and the caret, so expect stays empty unless something
// else lies over the field.
void Run::clickField() {
  QLineEdit* field = dice.percent(70) ? keyField() : deltaField();
  const QPoint local = randomPointIn(field);
  QString hit;
  if (!expectClickAt(field->mapTo(&d, local), hit)) {
    describe(QString("click on %1 skipped: it reaches %2").arg(field->objectName(), hit));
    return;
  }
  describe(QString("click on %1 at (%2, %3), reaching %4")
               .arg(field->objectName())
               .arg(local.x())
               .arg(local.y())
               .arg(hit));
  clickInWindow(field, local);
}

void Run::typeInField() {
  QLineEdit* field = dice.percent(75) ? keyField() : deltaField();
  QString how;
  // A field that already has the focus is not clicked, so its caret and selection from earlier
  // events stay in play.
  if (focused() != field) {
    const QPoint local = randomPointIn(field);
    QString hit;
    if (!expectClickAt(field->mapTo(&d, local), hit) || hit != field->objectName()) {
      describe(QString("typing into %1 skipped: a click there reaches %2")
                   .arg(field->objectName(), hit));
      expect = {};
      return;
    }
    clickInWindow(field, local);
    how = "clicked, ";
  }
  if (focused() != field) {
    const QString owner = focused() ? focused()->objectName() : QString("nothing");
    describe(QString("click on %1 left the focus on %2").arg(field->objectName(), owner));
    // The check fails whatever the window does by then. Handing the failure to check() lets it go
    // the usual way, with this event in the log.
    after.push_back([owner] { return QString("a click on a field left the focus on ") + owner; });
    return;
  }
  // Replace the whole text, append to it, or, for 2, type wherever the caret or selection happens
  // to be.
  const std::uint32_t mode = dice.below(3);
  if (mode == 0) {
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    how += "Ctrl+A, ";
  } else if (mode == 1) {
    QTest::keyClick(field, Qt::Key_End);
    how += "End, ";
  }
  const QString text = typedText();
  describe(QString("type \"%1\" into %2 (%3)").arg(text, field->objectName(), how + "typed"));
  // Taken after the keys that place the caret, together with the selection and the caret read
  // below; typing changes all three.
  const QString before = field->text();
  const QString digits = digitsOf(text);
  QString expected = before;
  if (!digits.isEmpty()) {
    // The first digit replaces the selection and the rest follow it. With "23" selected in "1234",
    // typing "a9b8" must leave "1984". Text without a digit must leave even the selected part as
    // it was.
    if (field->hasSelectedText()) {
      expected.replace(field->selectionStart(), field->selectedText().size(), digits);
    } else {
      expected.insert(field->cursorPosition(), digits);
    }
  }
  QTest::keyClicks(field, text);
  // Only a result shorter than the field's limit is compared. At the limit the field cuts what is
  // typed, and this simple expectation no longer holds.
  if (expected.size() < field->maxLength()) {
    after.push_back([field, expected, text] {
      return field->text() == expected
                 ? QString()
                 : QString("typing \"%1\" left \"%2\" in %3, not \"%4\"")
                       .arg(text, field->text(), field->objectName(), expected);
    });
  }
}

void Run::editField() {
  // The cast also gives null when the focus is on something other than a field.
  auto* field = qobject_cast<QLineEdit*>(focused());
  if (field == nullptr) {
    describe("field editing skipped: no field has the focus");
    return;
  }
  const auto [key, modifiers] =
      dice.pick<std::pair<Qt::Key, Qt::KeyboardModifiers>>({{Qt::Key_Backspace, Qt::NoModifier},
                                                            {Qt::Key_Backspace, Qt::NoModifier},
                                                            {Qt::Key_Delete, Qt::NoModifier},
                                                            {Qt::Key_Left, Qt::NoModifier},
                                                            {Qt::Key_Right, Qt::NoModifier},
                                                            {Qt::Key_Home, Qt::NoModifier},
                                                            {Qt::Key_End, Qt::ShiftModifier},
                                                            {Qt::Key_A, Qt::ControlModifier},
                                                            {Qt::Key_C, Qt::ControlModifier},
                                                            {Qt::Key_X, Qt::ControlModifier},
                                                            {Qt::Key_V, Qt::ControlModifier}});
  describe(
      QString("key %1 in %2").arg(QKeySequence(modifiers | key).toString(), field->objectName()));
  // The resulting text is not predicted. Operations are judged by the field text that observe()
  // reads at the time, so whatever a cut or paste leaves is covered there; here it only matters
  // that no operation runs.
  QTest::keyClick(field, key, modifiers);
}

void Run::ctrlEnter() {
  const Qt::Key key = dice.pick({Qt::Key_Return, Qt::Key_Enter});
  describe(QString("key %1 to %2")
               .arg(QKeySequence(Qt::CTRL | key).toString(),
                    focused() ? focused()->objectName() : QString("the window")));
  // Expected whatever has the focus and whatever the field holds: a text that is no number still
  // counts as an add, reported as an invalid number.
  expect = {{What::Add}};
  press(key, Qt::ControlModifier);
}

void Run::enterOrSpace() {
  const Qt::Key key = dice.pick({Qt::Key_Return, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space});
  QWidget* focus = focused();
  const QString name = focus ? focus->objectName() : QString("the window");
  // The same three controls that expectClickAt() keeps clicks away from, since a key would press
  // them just as well.
  if (name == "1" || name == "1013" || name == "menuButton") {
    describe(QString("key %1 skipped: the focus is on %2").arg(QKeySequence(key).toString(), name));
    return;
  }
  describe(QString("key %1 to %2").arg(QKeySequence(key).toString(), name));
  const std::pair<const char*, What> buttons[] = {{"1006", What::Add},
                                                  {"1007", What::DeleteMin},
                                                  {"1008", What::FindMin},
                                                  {"1010", What::Increase},
                                                  {"1011", What::Decrease}};
  // Enter on an operation's button presses that button and asks for no help, so the help request
  // below depends on this.
  bool onButton = false;
  for (const auto& [id, what] : buttons) {
    if (name == id) {
      expect = {{what}};
      onButton = true;
    }
  }
  // Enter anywhere but on a button, and either key on the help button, asks for help.
  if (name == "9" || (!onButton && key != Qt::Key_Space)) ++helpExpected.contents;
  press(key);
}

void Run::undoKeys() {
  // Redo has two key combinations; undo is listed twice to keep the two directions level.
  const auto [key, modifiers, what] = dice.pick<std::tuple<Qt::Key, Qt::KeyboardModifiers, What>>(
      {{Qt::Key_Z, Qt::ControlModifier, What::Undo},
       {Qt::Key_Z, Qt::ControlModifier, What::Undo},
       {Qt::Key_Y, Qt::ControlModifier, What::Redo},
       {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, What::Redo}});
  QWidget* focus = focused();
  describe(QString("key %1 to %2")
               .arg(QKeySequence(modifiers | key).toString(),
                    focus ? focus->objectName() : QString("the window")));
  // A field hands the keys to the window while it holds what the last operation left there;
  // once edited, the keys undo the typing instead.
  const auto* field = qobject_cast<QLineEdit*>(focus);
  // Compares the focused field with its own remembered text; it is called only when a field has
  // the focus.
  const auto holds = [this, field](const FieldTexts& left) {
    return field->text() == (field == keyField() ? left.key : left.delta);
  };
  // Undo with nothing to undo is still expected as an operation, since apply() knows an outcome
  // for it. With an edited field in focus the heap must stay untouched.
  expect = field == nullptr || holds(operationLeft) ? Expect{{what}} : Expect{};
  press(key, modifiers);
}

void Run::tabKeys() {
  const auto [key, modifiers, step] = dice.pick<std::tuple<Qt::Key, Qt::KeyboardModifiers, int>>(
      {{Qt::Key_Tab, Qt::ControlModifier, 1},
       {Qt::Key_PageDown, Qt::ControlModifier, 1},
       {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, -1},
       {Qt::Key_PageUp, Qt::ControlModifier, -1}});
  describe(QString("key %1 to %2")
               .arg(QKeySequence(modifiers | key).toString(),
                    focused() ? focused()->objectName() : QString("the window")));
  // The tabs are cyclic. Adding kTabs before the remainder keeps it from going negative: from tab
  // 0 one step back is (0 - 1 + 4) % 4 = 3.
  const int next = (tabBar()->currentIndex() + step + kTabs) % kTabs;
  expect = {{What::Tab}};
  after.push_back([this, next] {
    return tabBar()->currentIndex() == next
               ? QString()
               : QString("tab %1 is selected, not %2").arg(tabBar()->currentIndex()).arg(next);
  });
  press(key, modifiers);
}

void Run::zoomKeys() {
  const auto [key, modifiers] =
      dice.pick<std::pair<Qt::Key, Qt::KeyboardModifiers>>({{Qt::Key_Plus, Qt::ControlModifier},
                                                            {Qt::Key_Equal, Qt::ControlModifier},
                                                            {Qt::Key_Minus, Qt::ControlModifier},
                                                            {Qt::Key_Minus, Qt::ControlModifier},
                                                            {Qt::Key_0, Qt::ControlModifier},
                                                            {Qt::Key_F, Qt::ControlModifier}});
  describe(QString("key %1 to %2")
               .arg(QKeySequence(modifiers | key).toString(),
                    focused() ? focused()->objectName() : QString("the window")));
  const double before = pane().zoom();
  press(key, modifiers);
  // Comparing doubles for equality works because the expected value comes from the same functions
  // of PreviewSurface that define the zoom steps and the fitting zoom, with no arithmetic of its
  // own.
  const double expected = key == Qt::Key_0   ? 1.0
                          : key == Qt::Key_F ? pane().surface().fittingZoom(pane().frameRect())
                          : key == Qt::Key_Plus || key == Qt::Key_Equal
                              ? heapdemo::PreviewSurface::steppedZoom(before, true)
                              : heapdemo::PreviewSurface::steppedZoom(before, false);
  after.push_back([this, expected, before] {
    return pane().zoom() == expected ? QString()
                                     : QString("the zoom went from %1 to %2, not %3")
                                           .arg(before)
                                           .arg(pane().zoom())
                                           .arg(expected);
  });
}

void Run::optionKeys() {
  const bool positions = dice.percent(50);
  describe(QString("key %1").arg(positions ? "Ctrl+I" : "Ctrl+L"));
  const heapdemo::PreviewPane::Options before = pane().options();
  press(positions ? Qt::Key_I : Qt::Key_L, Qt::ControlModifier);
  after.push_back([this, before, positions] {
    // Only the one option is flipped in the copy, and the whole set is compared, so a key that
    // also disturbed the other option would fail.
    heapdemo::PreviewPane::Options expected = before;
    (positions ? expected.positions : expected.textbook) ^= true;
    if (!(pane().options() == expected)) return QString("the view option did not change");
    const QAction* action = d.findChild<QAction*>(positions ? "positionsAction" : "textbookAction");
    if (action->isChecked() != (positions ? expected.positions : expected.textbook))
      return QString("the option's menu entry does not show it");
    return QString();
  });
}

void Run::stepsKey() {
  describe("key Ctrl+T");
  press(Qt::Key_T, Qt::ControlModifier);
  // The check holds for a window that was open already too: the key shows it and must not toggle
  // it away.
  after.push_back([this] {
    return d.stepsWindow() != nullptr && d.stepsWindow()->isVisible()
               ? QString()
               : QString("Ctrl+T did not show the steps window");
  });
}

void Run::stepsWindowKeys() {
  heapdemo::StepsWindow* steps = d.stepsWindow();
  // With no steps window to type into, the event becomes the one that opens it; closeSteps() does
  // the same.
  if (steps == nullptr || !steps->isVisible()) return stepsKey();
  QStringList names;
  if (!activate(steps)) {
    describe("keys in the steps window");
    after.push_back([] { return QString("the steps window could not be activated"); });
    return;
  }
  const int n = dice.between(1, 4);
  for (int i = 0; i < n; ++i) {
    const Qt::Key key =
        dice.pick({Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Space});
    names << QKeySequence(key).toString();
    // The window's own focus widget gets the key, as it would from the keyboard. No operation is
    // expected from these keys, and checkView() verifies that the frame stays within the trace.
    QWidget* target = steps->focusWidget() != nullptr ? steps->focusWidget() : steps;
    QTest::keyClick(target, key);
  }
  describe("keys in the steps window: " + names.join(' '));
}

void Run::closeSteps() {
  heapdemo::StepsWindow* steps = d.stepsWindow();
  if (steps == nullptr || !steps->isVisible()) return stepsKey();
  // Hidden from outside, closed with Escape, or closed with Ctrl+W.
  const std::uint32_t how = dice.below(3);
  if (how == 0) {
    describe("steps window hidden");
    steps->hide();
  } else {
    const bool active = activate(steps);
    describe(how == 1 ? "key Escape in the steps window" : "key Ctrl+W in the steps window");
    if (!active) {
      after.push_back([] { return QString("the steps window could not be activated"); });
      return;
    }
    QWidget* target = steps->focusWidget() != nullptr ? steps->focusWidget() : steps;
    QTest::keyClick(target, how == 1 ? Qt::Key_Escape : Qt::Key_W,
                    how == 1 ? Qt::NoModifier : Qt::ControlModifier);
  }
  // The pointer is read after the closing, so this relies on the window being hidden and kept, not
  // deleted on close.
  after.push_back(
      [steps] { return steps->isVisible() ? QString("the steps window stayed open") : QString(); });
}

void Run::pictureKeys() {
  if (focused() != view() && dice.percent(70)) {
    // A click on the picture's ground focuses it; on an element of an array kind it picks
    // the position into the key field.
    const QPoint local = randomPointIn(view());
    QString hit;
    if (expectClickAt(view()->mapTo(&d, local), hit)) clickInWindow(view(), local);
  }
  QStringList names;
  const int n = dice.between(1, 3);
  for (int i = 0; i < n; ++i) {
    const Qt::Key key = dice.pick({Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                                   Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End});
    names << QKeySequence(key).toString();
    press(key);
  }
  // Written after the keys so that it names where the focus ended up.
  describe(QString("keys %1 to %2")
               .arg(names.join(' '), focused() ? focused()->objectName() : QString("the window")));
}

void Run::focusKeys() {
  const bool back = dice.percent(40);
  describe(QString("key %1 to %2")
               .arg(back ? "Shift+Tab" : "Tab",
                    focused() ? focused()->objectName() : QString("the window")));
  // Moving the focus must run no operation, wherever it lands, so expect stays empty.
  press(Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
}

void Run::wheel() {
  const QPoint at = randomPointIn(view());
  // 120 units are one notch of an ordinary wheel; 15 and 60 stand for the fractions a fine wheel
  // or touch pad sends.
  const int amount = dice.pick({120, 120, 240, 360, 15, 60, -120, -120, -240, -15, -60, -360});
  const QPoint angle = dice.percent(75) ? QPoint(0, amount) : QPoint(amount, 0);
  const Qt::KeyboardModifiers modifiers = dice.pick(
      {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::NoModifier),
       Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
       Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)});
  describe(QString("wheel (%1, %2)%3 at (%4, %5)")
               .arg(angle.x())
               .arg(angle.y())
               .arg(modifiers == Qt::NoModifier        ? QString()
                    : modifiers == Qt::ControlModifier ? QString(" with Ctrl")
                    : modifiers == Qt::ShiftModifier   ? QString(" with Shift")
                                                       : QString(" with Ctrl+Shift"))
               .arg(at.x())
               .arg(at.y()));
  const double before = pane().zoom();
  // Built by hand to combine angle, keys and position freely, and sent straight to the picture
  // without a hit test.
  QWheelEvent event(at, view()->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(view(), &event);
  if (modifiers & Qt::ControlModifier) {
    // Whole notches only, cut towards zero: 360 gives 3, -240 gives -2, 60 and 15 give 0. A
    // horizontal turn has no vertical part, so with Ctrl held it must leave the zoom as it is.
    const int notches = angle.y() / 120;
    double expected = before;
    for (int i = 0; i < std::abs(notches); ++i)
      expected = heapdemo::PreviewSurface::steppedZoom(expected, notches > 0);
    after.push_back([this, expected, before] {
      return pane().zoom() == expected ? QString()
                                       : QString("the wheel took the zoom from %1 to %2, not %3")
                                             .arg(before)
                                             .arg(pane().zoom())
                                             .arg(expected);
    });
  }
}

void Run::drag() {
  const QPoint start = randomPointIn(view());
  // The point is not kept inside the picture: six moves of up to 40 pixels can lead well outside
  // it, as with a real drag that holds the mouse.
  QPoint at = start;
  const int moves = dice.between(1, 6);
  const QPoint step(dice.between(-40, 40), dice.between(-40, 40));
  QTest::mousePress(view(), Qt::LeftButton, {}, start);
  for (int i = 0; i < moves; ++i) {
    at += step;
    // Made by hand so that it states the left button as held during the move. No operation is
    // expected from a drag; the offsets it leaves are checked against the scroll bars in
    // checkView().
    QMouseEvent move(QEvent::MouseMove, QPointF(at), view()->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view(), &move);
  }
  QTest::mouseRelease(view(), Qt::LeftButton, {}, at);
  describe(QString("drag on the picture from (%1, %2) to (%3, %4) in %5 moves")
               .arg(start.x())
               .arg(start.y())
               .arg(at.x())
               .arg(at.y())
               .arg(moves));
}

void Run::clickPicture() {
  QPoint local = randomPointIn(view());
  const heapdemo::TreeLayout& layout = pane().layout();
  // Random points seldom hit an element of a small tree, so most clicks aim at the centre of one,
  // provided that centre is in view.
  if (!layout.empty() && dice.percent(65)) {
    const QPoint centre = pane().viewPointOf(dice.below(std::uint32_t(layout.elements.size())));
    if (view()->rect().contains(centre)) local = centre;
  }
  QString hit;
  if (!expectClickAt(view()->mapTo(&d, local), hit)) {
    describe(QString("click on the picture skipped: it reaches %1").arg(hit));
    return;
  }
  describe(QString("click on the picture at (%1, %2), reaching %3")
               .arg(local.x())
               .arg(local.y())
               .arg(hit));
  // Asked before the click, as is the field's text, because the click may change both what lies
  // there and what the field says.
  const std::optional<std::uint32_t> element = pane().elementAt(local);
  const QString keyBefore = keyField()->text();
  // A position is picked only on the array kinds and only when the click really reaches the
  // picture. On other kinds a click on an element counts as one on the ground.
  const bool picks = hit == "preview" && element && arrayKind();
  // For the array kinds an element's node number is its position, which is the text the key field
  // must show.
  const QString position =
      picks ? QString::number(pane().layout().elements[*element].node) : QString();
  clickInWindow(view(), local);
  // The click went to a control lying over the picture, and expectClickAt() has already recorded
  // what that must do.
  if (hit != "preview") return;
  after.push_back([this, picks, position, keyBefore] {
    if (picks) {
      if (keyField()->text() != position || !keyField()->hasFocus())
        return QString("a click on the element at position %1 left \"%2\" in the key field")
            .arg(position, keyField()->text());
    } else if (keyField()->text() != keyBefore || !view()->hasFocus()) {
      return QString("a click on the picture's ground changed the key field or left it unfocused");
    }
    return QString();
  });
}

void Run::scrollBar() {
  QScrollBar* scroll = bar(dice.percent(50) ? "1004" : "1005");
  // A bar may be hidden, or squeezed to almost nothing by a small window, and then offers no point
  // worth pressing.
  if (!scroll->isVisible() || scroll->width() < 2 || scroll->height() < 2) {
    describe(QString("scroll bar %1 skipped: not shown").arg(scroll->objectName()));
    return;
  }
  const QPoint local = randomPointIn(scroll);
  if (dice.percent(60)) {
    QString hit;
    if (!expectClickAt(scroll->mapTo(&d, local), hit)) {
      describe(
          QString("click on scroll bar %1 skipped: it reaches %2").arg(scroll->objectName(), hit));
      return;
    }
    describe(QString("click on scroll bar %1 at (%2, %3), reaching %4")
                 .arg(scroll->objectName())
                 .arg(local.x())
                 .arg(local.y())
                 .arg(hit));
    clickInWindow(scroll, local);
    return;
  }
  QPoint at = local;
  const int moves = dice.between(1, 5);
  const int shift = dice.between(-60, 60);
  QTest::mousePress(scroll, Qt::LeftButton, {}, local);
  for (int i = 0; i < moves; ++i) {
    // The slider is moved along the bar only. Up to five moves of 60 pixels go past the ends of a
    // short bar, where the value must stay within its range.
    at += scroll->orientation() == Qt::Horizontal ? QPoint(shift, 0) : QPoint(0, shift);
    QMouseEvent move(QEvent::MouseMove, QPointF(at), scroll->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(scroll, &move);
  }
  QTest::mouseRelease(scroll, Qt::LeftButton, {}, at);
  describe(QString("drag on scroll bar %1 from (%2, %3) to (%4, %5)")
               .arg(scroll->objectName())
               .arg(local.x())
               .arg(local.y())
               .arg(at.x())
               .arg(at.y()));
}

void Run::resize() {
  const std::uint32_t r = dice.below(100);
  QSize size;
  // Mostly ordinary sizes, with some far too small for the controls and some large enough for the
  // picture to fit whole. The resulting size is not checked, only that the window's state stays
  // consistent.
  if (r < 15) {
    size = QSize(dice.between(1, 120), dice.between(1, 120));
  } else if (r < 80) {
    size = QSize(dice.between(200, 1100), dice.between(150, 850));
  } else {
    size = QSize(dice.between(1200, 2600), dice.between(900, 1800));
  }
  describe(QString("resize from %1x%2 to %3x%4")
               .arg(d.width())
               .arg(d.height())
               .arg(size.width())
               .arg(size.height()));
  d.resize(size);
  // Delivers the resize now, so the checks after it see the new layout.
  QCoreApplication::processEvents();
}

void Run::minimiseAndRestore() {
  describe("minimise and restore");
  d.showMinimized();
  // Between the two calls the queued events are run, so that the window goes through both changes
  // and not just the last.
  QCoreApplication::processEvents();
  d.showNormal();
  QCoreApplication::processEvents();
}

// F1 on the help button opens the contents, anywhere else a search for the tab's kind.
void Run::expectHelpKey() {
  // Asked before the key is sent, because the help window may take the focus and the answer
  // depends on where it was.
  if (focused() == w("9")) {
    ++helpExpected.contents;
  } else if (const auto k = heapdemo::heapKindFromIndex(kind())) {
    helpExpected.searches << heapdemo::kindDisplayName(*k);
  }
}

void Run::helpKey() {
  describe(
      QString("key F1 to %1").arg(focused() ? focused()->objectName() : QString("the window")));
  expectHelpKey();
  press(Qt::Key_F1);
}

void Run::closeHelp() {
  heapdemo::HelpWindow* window = help();
  // Without an open help window there is nothing to close, so the event asks for help instead and
  // a later one can close it.
  if (window == nullptr || !window->isVisible()) return helpKey();
  const std::uint32_t how = dice.below(3);
  if (how == 0) {
    describe("help window hidden");
    window->hide();
  } else {
    const bool active = activate(window);
    describe(how == 1 ? "key Escape in the help window" : "key Ctrl+W in the help window");
    if (!active) {
      after.push_back([] { return QString("the help window could not be activated"); });
      return;
    }
    QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
    QTest::keyClick(target, how == 1 ? Qt::Key_Escape : Qt::Key_W,
                    how == 1 ? Qt::NoModifier : Qt::ControlModifier);
  }
  // As with the steps window, the pointer must still be good after the closing: the window is
  // expected to hide, not to go away.
  after.push_back([window] {
    return window->isVisible() ? QString("the help window stayed open") : QString();
  });
}

void Run::copyPicture() {
  if (focused() != view()) {
    const QPoint local = randomPointIn(view());
    QString hit;
    if (expectClickAt(view()->mapTo(&d, local), hit)) clickInWindow(view(), local);
  }
  // Read after the click, which may have landed on an element and sent the focus to the key field
  // instead.
  const bool onPicture = focused() == view();
  describe(
      QString("key Ctrl+C to %1").arg(focused() ? focused()->objectName() : QString("the window")));
  press(Qt::Key_C, Qt::ControlModifier);
  // With the focus elsewhere, Ctrl+C belongs to the control that has it, and the clipboard's
  // content is not predicted.
  if (!onPicture || d.demo().selectedHeap() == nullptr) return;
  const QString text = QString::fromStdString(
      heapdemo::heapText(*d.demo().selectedHeap(), static_cast<HeapKind>(kind())));
  after.push_back([text] {
    return QApplication::clipboard()->text() == text
               ? QString()
               : QString("the clipboard does not hold the heap's text form");
  });
}

// Goes past the dialog to the lecture tools directly, so the list may hold line breaks, tabs and
// letters that listDialog() cannot type into its field.
void Run::lectureList() {
  const QString text = listText();
  describe(QString("lecture: add the list \"%1\"").arg(text));
  Observed o;
  o.list = text;
  expect = {{What::List}};
  d.lecture().addList(text);
  // No action is triggered by a direct call, so none of the connected slots runs and the step
  // records the operation itself.
  observe(What::List, o);
}

void Run::lectureFill() {
  Observed o;
  const std::uint32_t r = dice.below(100);
  // 3 in 100 ask for no keys, which must be refused as an invalid number; 72 ask for up to 30, and
  // the remaining 25 for up to 300 to make the heap deep.
  o.count = r < 3 ? 0 : r < 75 ? dice.between(1, 30) : dice.between(31, 300);
  o.largest = dice.pick<std::uint32_t>({0, 1, 9, 99, 999, 99999, 4294967295u, dice.word()});
  // Kept in the snapshot so that apply() can draw the same keys again from the same generator.
  o.seed = dice.word();
  describe(
      QString("lecture: fill %1 keys up to %2, seed %3").arg(o.count).arg(o.largest).arg(o.seed));
  expect = {{What::Fill}};
  d.lecture().fill(o.count, o.largest, o.seed);
  observe(What::Fill, o);
}

void Run::lectureClear() {
  describe("lecture: clear the heap without asking");
  expect = {{What::Clear}};
  d.lecture().clearHeap(false);
  // No details are passed, so the snapshot counts as not declined and apply() expects a cleared
  // heap.
  observe(What::Clear);
}

void Run::lectureUndoRedo() {
  // Undo comes up a little more often than redo, as a redo has something to do only after an undo.
  const bool undo = dice.percent(60);
  describe(undo ? "lecture: undo" : "lecture: redo");
  expect = {{undo ? What::Undo : What::Redo}};
  if (undo) {
    d.lecture().undo();
  } else {
    d.lecture().redo();
  }
  observe(undo ? What::Undo : What::Redo);
}

void Run::clearKeys() {
  const heapdemo::PreviewSurface& surface = pane().surface();
  const heapdemo::PixelRect frame = pane().frameRect();
  // Worked out before the key is sent: clearing empties the tree, and the question depends on how
  // large it was.
  const bool larger = surface.treeWidth > heapdemo::PreviewSurface::visibleWidth(frame) ||
                      surface.treeHeight > heapdemo::PreviewSurface::visibleHeight(frame);
  const bool yes = dice.percent(60);
  describe(
      QString("key Ctrl+Shift+Del to %1 (%2)")
          .arg(focused() ? focused()->objectName() : QString("the window"),
               larger ? QString("the tree is larger than the frame: answer ") + (yes ? "yes" : "no")
                      : QString("the tree fits the frame")));
  // Set before the key press, because that call returns only after the question has been answered.
  // The watchdog runs this from inside it.
  answer = [yes, this](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) return false;
    answerDetail.declined = !yes;
    QTest::mouseClick(box->button(yes ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
    return true;
  };
  // Also expected when the answer is no: the action is triggered all the same, and the declined
  // mark makes apply() expect an unchanged heap and status.
  expect = {{What::Clear}};
  press(Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
  const bool asked = answered;
  after.push_back([asked, larger] {
    // The question must come exactly when the tree is larger than the frame, so the two must be
    // equal.
    if (asked == larger) return QString();
    return QString(larger ? "the tree is larger than the frame, but clearing did not ask"
                          : "the tree fits the frame, but clearing asked");
  });
}

void Run::listDialog() {
  // Typed into a one-line field: no line breaks, no tabs (they move the focus), and only
  // what QTest can type.
  QString text;
  for (const QChar c : listText()) text += c == u'\n' || c == u'\r' || c == u'\t' ? QChar(u' ') : c;
  // Dropping the letters outside ASCII can leave an item empty; as the separators around it then
  // run together, the list simply has one item fewer.
  text.removeIf([](QChar c) { return c.unicode() > 127; });
  const bool accept = dice.percent(80);
  describe(QString("key Ctrl+Shift+A, answered %1").arg(accept ? "\"" + text + "\"" : "Cancel"));
  answer = [this, text, accept](QWidget* modal) {
    auto* input = qobject_cast<QInputDialog*>(modal);
    if (input == nullptr) return false;
    auto* edit = input->findChild<QLineEdit*>();
    QTest::keyClicks(edit, text);
    // Read back from the field rather than taken from the text sent, so the model works on what
    // the dialog really holds.
    answerDetail.list = edit->text();
    answerDetail.declined = !accept;
    QTest::keyClick(edit, accept ? Qt::Key_Return : Qt::Key_Escape);
    return true;
  };
  expect = {{What::List}};
  press(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  after.push_back(
      [this] { return answered ? QString() : QString("Ctrl+Shift+A did not ask for a list"); });
}

void Run::fillDialog() {
  const bool accept = dice.percent(70);
  const int count = dice.between(1, 60);
  const std::uint32_t largest = dice.pick<std::uint32_t>({9, 99, 1000, 4294967295u});
  const std::uint32_t fillSeed = dice.word();
  describe(accept ? QString("key Ctrl+R, answered %1 keys up to %2, seed %3")
                        .arg(count)
                        .arg(largest)
                        .arg(fillSeed)
                  : QString("key Ctrl+R, answered Cancel"));
  answer = [this, accept, count, largest, fillSeed](QWidget* modal) {
    if (modal->objectName() != "fillDialog") return false;
    auto* box = modal->findChild<QSpinBox*>("fillCount");
    auto* top = modal->findChild<QLineEdit*>("fillLargest");
    auto* seedField = modal->findChild<QLineEdit*>("fillSeed");
    // The spin box is given the focus first, so that the selected number is replaced by the typed
    // one.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(count));
    top->selectAll();
    QTest::keyClicks(top, QString::number(largest));
    seedField->selectAll();
    QTest::keyClicks(seedField, QString::number(fillSeed));
    // Read back because a spin box keeps its value within its own range. The other two are plain
    // text fields and are taken as typed.
    answerDetail.count = static_cast<std::uint32_t>(box->value());
    answerDetail.largest = largest;
    answerDetail.seed = fillSeed;
    answerDetail.declined = !accept;
    QTest::keyClick(seedField, accept ? Qt::Key_Return : Qt::Key_Escape);
    return true;
  };
  expect = {{What::Fill}};
  press(Qt::Key_R, Qt::ControlModifier);
  after.push_back(
      [this] { return answered ? QString() : QString("Ctrl+R did not ask for a fill"); });
}

void Run::aboutBox() {
  QWidget* about = w("1013");
  // The centre must be the button itself: in a small window another control may lie over it, and
  // the click would go there with an answer waiting for a box that does not come.
  if (!about->isVisible() || d.childAt(about->mapTo(&d, about->rect().center())) != about) {
    describe("click on 1013 skipped: the button is covered");
    return;
  }
  describe("click on 1013 (About), answered Close");
  answer = [](QWidget* modal) {
    if (modal->objectName() != "aboutDialog") return false;
    QTest::mouseClick(modal->findChild<QPushButton*>("1"), Qt::LeftButton);
    return true;
  };
  clickInWindow(about, about->rect().center());
  after.push_back(
      [this] { return answered ? QString() : QString("the About button opened no box"); });
}

// ---- the checks ----

QString Run::statusIsAnOutcome(const QString& text) const {
  // Texts without numbers are compared as a whole; the numbered ones are skipped here and tried as
  // patterns below. An empty return means the text was recognised.
  for (const Outcome outcome : heapdemo::kAllOutcomes)
    if (!isNumbered(outcome) && text == heapdemo::outcomeText(outcome)) return {};
  for (const QRegularExpression& pattern : numbered)
    if (pattern.match(text).hasMatch()) return {};
  return QString("the status text \"%1\" is no outcome's text").arg(text);
}

QString Run::checkHeap(const Observed& o, TabModel& tab) {
  if (!o.fault.empty())
    return QString("after the %1 the heap is broken: %2")
        .arg(nameOf(o.what), QString::fromStdString(o.fault));
  // A copy, because sorting it loses the order of the array, which the model has to keep as
  // positions.
  std::vector<Key> found = o.keys;
  if (heapdemo::heapKindInfo(static_cast<HeapKind>(o.kind)).changesByPosition)
    tab.positions = o.keys;
  std::sort(found.begin(), found.end());
  // A multiset runs in ascending order, so this list is sorted already and can be compared with
  // the sorted keys directly, copies of equal keys included.
  const std::vector<Key> expected(tab.keys.begin(), tab.keys.end());
  if (found != expected)
    return QString("after the %1 the heap of tab %2 holds other keys: %3; expected %4, found %5")
        .arg(nameOf(o.what))
        .arg(o.kind)
        .arg(difference(expected, found), listOf(expected), listOf(found));
  return {};
}

// The heaps of the tabs not selected, which no event may change. The controller offers only
// the selected heap, and its selection is a stored index and nothing more, so each other
// heap is looked at by selecting its index and back, between events: the window never
// sees it.
QString Run::checkOtherHeaps() {
  auto& demo = const_cast<HeapDemo&>(d.demo());
  // Remembered so that the selection is put back below. The loop has no early return, since a
  // failure that left another heap selected would falsify the checks after it.
  const std::int32_t selected = demo.selectedKind();
  QString failure;
  for (std::int32_t k = 0; k < kTabs && failure.isEmpty(); ++k) {
    if (k == selected) continue;
    demo.selectKind(k);
    Observed o;
    o.what = What::Tab;
    o.kind = k;
    if (const PriorityHeap* heap = demo.selectedHeap()) {
      o.fault = heapdemo::HeapChecker::check(*heap);
      if (o.fault.empty()) o.keys = keysOf(*heap, static_cast<HeapKind>(k));
    } else {
      o.fault = "the tab has no heap";
    }
    // The same comparison as for the selected heap; it also renews the positions of that tab's
    // model.
    if (const QString fault = checkHeap(o, tabs[k]); !fault.isEmpty())
      failure = QString("tab %1, not selected: %2").arg(k).arg(fault);
  }
  demo.selectKind(selected);
  return failure;
}

// Checks what one operation did against the model and moves the model on.
QString Run::apply(const Observed& o) {
  const std::int32_t k = o.kind;
  if (!heapdemo::heapKindFromIndex(k)) return QString("the %1 ran with no tab").arg(nameOf(o.what));
  // Tested before the model array is indexed.
  if (k >= kTabs)
    return QString("the %1 ran on tab %2, past the course kinds").arg(nameOf(o.what)).arg(k);
  TabModel& tab = tabs[k];
  const bool empty = tab.keys.empty();
  // Taken before the model changes. For an empty heap it is 0, which is also the last result
  // expected from find-min and delete-min there.
  const Key least = empty ? 0 : *tab.keys.begin();
  const bool array = heapdemo::heapKindInfo(static_cast<HeapKind>(k)).changesByPosition;
  // The switch works out what the window should have reported and moves the model; the comparison
  // with the snapshot follows below it in one place.
  Outcome outcome = Outcome::Ready;
  HeapDemo::Detail detail;
  // Set for a declined dialog: the expected status is then the one from before the event.
  bool statusStays = false;
  switch (o.what) {
    // Changing the tab resets the status to the ready text but leaves the last result and the
    // model alone.
    case What::Tab:
      outcome = Outcome::Ready;
      break;
    case What::Add:
      // An empty field adds the key 0. A text that is no number changes neither the heap nor the
      // last result.
      if (const auto key = fieldNumber(o.keyText)) {
        outcome = Outcome::KeyAdded;
        tab.keys.insert(*key);
        tab.changed();
        lastResult = *key;
      } else {
        outcome = Outcome::InvalidNumber;
      }
      break;
    case What::FindMin:
      outcome = empty ? Outcome::HeapEmpty : Outcome::KeyFound;
      lastResult = least;
      break;
    case What::DeleteMin:
      outcome = empty ? Outcome::HeapEmpty : Outcome::KeyDeleted;
      lastResult = least;
      if (!empty) {
        // Erasing by iterator removes a single copy; erasing by value would take all keys equal to
        // the least one.
        tab.keys.erase(tab.keys.begin());
        tab.changed();
      }
      break;
    case What::Increase:
    case What::Decrease: {
      const auto position = fieldNumber(o.keyText);
      const auto delta = fieldNumber(o.deltaText);
      // Unreadable fields come first and leave the last result as it was, unlike the refusals
      // below, which set it to 0.
      if (!position || !delta) {
        outcome = Outcome::InvalidNumber;
        break;
      }
      outcome = Outcome::KeyNotFound;
      lastResult = 0;
      // Refused for kinds without positions, for position 0, and for a position past the end of
      // the array. The upper test also covers an empty heap.
      if (!array || *position < 1 || *position > tab.positions.size()) break;
      const Key old = tab.positions[*position - 1];
      const bool up = o.what == What::Increase;
      // An increase must not pass the largest key, and the test is turned round so that it does
      // not overflow itself. A decrease must leave at least 1: from 5, a delta of 4 gives 1 and is
      // done, while a delta of 5 is refused.
      if (up ? old > std::numeric_limits<Key>::max() - *delta : old <= *delta) break;
      const Key now = up ? old + *delta : old - *delta;
      outcome = Outcome::KeyChanged;
      lastResult = now;
      // Removes one copy of the old key, as only the element at that position changes. Even a
      // delta of 0 goes this way and makes a new state to undo.
      tab.keys.erase(tab.keys.find(old));
      tab.keys.insert(now);
      tab.changed();
      break;
    }
    case What::Undo:
      if (tab.standing == 0) {
        outcome = Outcome::NothingToUndo;
      } else {
        outcome = Outcome::Undone;
        // The step back comes before the restore, which reads the state at the new index. With
        // nothing to undo the last result is kept.
        --tab.standing;
        tab.restore();
        lastResult = 0;
      }
      break;
    case What::Redo:
      // At the newest state there is no undone change left to make again.
      if (tab.standing + 1 == tab.states.size()) {
        outcome = Outcome::NothingToRedo;
      } else {
        outcome = Outcome::Redone;
        ++tab.standing;
        tab.restore();
        lastResult = 0;
      }
      break;
    case What::Clear:
      if (o.declined) {
        statusStays = true;
        break;
      }
      outcome = Outcome::HeapCleared;
      lastResult = 0;
      // Clearing an empty heap is reported as cleared but adds no state, so the next undo takes
      // back the change before it.
      if (!empty) {
        tab.keys.clear();
        tab.changed();
      }
      break;
    case What::List: {
      if (o.declined) {
        statusStays = true;
        break;
      }
      const ListReading reading = readList(o.list);
      // One bad item refuses the whole list. The status names that item, and the keys, the history
      // and the last result stay as they were.
      if (reading.badItem) {
        outcome = Outcome::BadListItem;
        detail.item = reading.badItem->toStdString();
        break;
      }
      outcome = Outcome::KeysAdded;
      detail.count = reading.keys.size();
      // A list without items is reported as 0 keys added and leaves no state to undo.
      if (reading.keys.empty()) break;
      tab.keys.insert(reading.keys.begin(), reading.keys.end());
      // The whole list is one change, so a single undo takes all of its keys back.
      tab.changed();
      lastResult = reading.keys.back();
      break;
    }
    case What::Fill: {
      if (o.declined) {
        statusStays = true;
        break;
      }
      if (o.count == 0) {
        outcome = Outcome::InvalidNumber;
        break;
      }
      // The program's own generator, started with the same seed and limit, gives the same keys;
      // the last one drawn becomes the last result.
      heapdemo::RandomKeys keys(o.seed, o.largest);
      for (std::uint32_t i = 0; i < o.count; ++i) {
        lastResult = keys.next();
        tab.keys.insert(lastResult);
      }
      // Called once after the loop, since a fill is undone as a whole.
      tab.changed();
      outcome = Outcome::KeysFilled;
      detail.count = o.count;
      detail.seed = o.seed;
      break;
    }
  }
  const QString expected = statusStays ? lastStatus : heapdemo::outcomeText(outcome, detail);
  if (o.status != expected)
    return QString("the %1 on tab %2 reported \"%3\", not \"%4\"")
        .arg(nameOf(o.what))
        .arg(k)
        .arg(o.status, expected);
  // Updated after each operation, not only at the end of the event, so that a declined one later
  // in the same event is compared with the right text.
  lastStatus = o.status;
  if (o.lastResult != lastResult)
    return QString("after the %1 on tab %2 the last result is %3, not %4")
        .arg(nameOf(o.what))
        .arg(k)
        .arg(o.lastResult)
        .arg(lastResult);
  // The heap comes last: a wrong report names the cause more plainly than the differing keys that
  // would follow from it.
  return checkHeap(o, tab);
}

QString Run::checkView() {
  const heapdemo::PreviewSurface& surface = pane().surface();
  for (const auto& [id, offset] :
       {std::pair{"1005", surface.hOffset}, std::pair{"1004", surface.vOffset}}) {
    const QScrollBar* scroll = bar(id);
    // The bar and the picture keep the offset separately, so both must agree, and the offset must
    // lie in the range the bar offers.
    if (scroll->value() != offset || offset < scroll->minimum() || offset > scroll->maximum())
      return QString("scroll bar %1 stands at %2 in [%3, %4], the picture at offset %5")
          .arg(id)
          .arg(scroll->value())
          .arg(scroll->minimum())
          .arg(scroll->maximum())
          .arg(offset);
  }
  const double zoom = pane().zoom();
  // Written as a negated condition so that a zoom that is not a number fails as well.
  if (!(zoom > 0 && zoom <= 4.0)) return QString("the zoom is %1").arg(zoom);
  // The zoom text is to be seen only away from the ordinary size. isVisibleTo() asks about the
  // label within the window, whatever the state of the window itself.
  if (label("zoomText")->isVisibleTo(&d) != (zoom != 1.0))
    return QString("the zoom text shows \"%1\" %2 at zoom %3")
        .arg(label("zoomText")->text(), label("zoomText")->isVisibleTo(&d) ? "shown" : "hidden")
        .arg(zoom);
  // The picture shows the selected heap, every key once.
  std::vector<Key> shown;
  for (const heapdemo::PlacedElement& e : pane().layout().elements) shown.push_back(e.key);
  std::sort(shown.begin(), shown.end());
  // The index is good because check() has already tested the kind against kTabs.
  const TabModel& tab = tabs[kind()];
  const std::vector<Key> expected(tab.keys.begin(), tab.keys.end());
  if (shown != expected)
    return QString("the picture shows other keys than the heap holds: %1")
        .arg(difference(expected, shown));
  // The kind's controls and no others.
  const heapdemo::KindOffers offers = HeapDemo::offers(kind());
  const std::pair<const char*, bool> controls[] = {{"1006", offers.add},
                                                   {"1007", offers.deleteMin},
                                                   {"1008", offers.findMin},
                                                   {"1009", true},
                                                   {"1010", offers.increase},
                                                   {"1011", offers.decrease},
                                                   {"1012", offers.increase || offers.decrease}};
  // The message names the state found, the opposite of the one wanted: a control that should be
  // shown is reported as hidden.
  for (const auto& [id, shownFor] : controls)
    if (w(id)->isVisibleTo(&d) != shownFor)
      return QString("control %1 is %2 on tab %3")
          .arg(id, shownFor ? "hidden" : "shown")
          .arg(kind());
  if (const heapdemo::StepsWindow* steps = d.stepsWindow(); steps && steps->isVisible()) {
    if (const heapdemo::OperationTrace* trace = steps->trace()) {
      // Frames count from 0, so the last valid one is frameCount() - 1.
      if (steps->frame() >= trace->frameCount())
        return QString("the steps window shows frame %1 of %2")
            .arg(steps->frame())
            .arg(trace->frameCount());
      if (static_cast<std::int32_t>(trace->kind()) != kind())
        return QString("the steps window shows an operation of tab %1 on tab %2")
            .arg(static_cast<int>(trace->kind()))
            .arg(kind());
    }
  }
  return {};
}

QString Run::check() {
  // Queued events and the slots they lead to run now, so that their operations still count for
  // this event.
  QCoreApplication::processEvents();
  // The snapshots are taken out before anything can return, so a new event starts with an empty
  // list. A vector that was moved from need not be empty, hence the clear.
  const std::vector<Observed> observed = std::move(seen);
  seen.clear();
  // A failure seen by the watchdog comes first, as a stray dialog explains most of what would fail
  // after it.
  if (!noted.isEmpty()) return noted;
  if (!d.isVisible()) return "the window closed";
  // The step's own checks come before the model, since their messages say most directly what went
  // wrong.
  for (const auto& afterwards : after)
    if (const QString failure = afterwards(); !failure.isEmpty()) return failure;
  // Which operations the event ran.
  QStringList ran;
  for (const Observed& o : observed) ran << nameOf(o.what);
  QStringList wanted;
  for (const What what : expect.ops) wanted << nameOf(what);
  // Both the operations and their order must agree. This is settled before apply(), so that an
  // operation nobody expected does not move the model along.
  if (ran != wanted)
    return QString("the event ran [%1], expected [%2]").arg(ran.join(", "), wanted.join(", "));
  if (!(helpAsked == helpExpected))
    return QString("help was asked for %1, expected %2").arg(helpAsked.text(), helpExpected.text());
  // Help asked for opens; the next event's activation of the window keeps it open behind.
  if (helpAsked.count() > helpChecked && helpAvailable &&
      (help() == nullptr || !help()->isVisible()))
    return "help was asked for, but the help window is not shown";
  helpChecked = helpAsked.count();
  // In the order they ran, since each one is judged against the model the one before it left.
  for (const Observed& o : observed) {
    if (const QString failure = apply(o); !failure.isEmpty()) return failure;
  }
  // The window as it stands now.
  if (tabBar()->currentIndex() != kind())
    return QString("tab %1 is selected, but the controller works on %2")
        .arg(tabBar()->currentIndex())
        .arg(kind());
  if (kind() < 0 || kind() >= kTabs) return QString("tab %1 is past the course kinds").arg(kind());
  const PriorityHeap* heap = d.demo().selectedHeap();
  if (heap == nullptr) return "no heap is selected";
  // A fresh look beside the snapshots: it catches a heap that changed after its operation was
  // observed, or during an event that ran none.
  Observed now;
  now.what = What::Tab;
  now.kind = kind();
  now.fault = heapdemo::HeapChecker::check(*heap);
  if (now.fault.empty()) now.keys = keysOf(*heap, static_cast<HeapKind>(kind()));
  if (const QString failure = checkHeap(now, tabs[kind()]); !failure.isEmpty())
    return "the window as it stands: " + failure;
  if (const QString failure = checkOtherHeaps(); !failure.isEmpty()) return failure;
  if (d.demo().lastResult() != lastResult)
    return QString("the last result is %1, not %2").arg(d.demo().lastResult()).arg(lastResult);
  const QString status = label("statusText")->text();
  if (const QString failure = statusIsAnOutcome(status); !failure.isEmpty()) return failure;
  // The status may change without an operation, as when a click puts a position into the key
  // field. A dialog declined later must leave that text standing.
  lastStatus = status;
  if (const QString failure = checkView(); !failure.isEmpty()) return failure;
  // The watchdog deals with modal dialogs only; this finds any other dialog still showing once the
  // event is over.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top != &d && top->isVisible() && qobject_cast<QDialog*>(top) != nullptr)
      return QString("a dialog stayed open: %1 \"%2\"")
          .arg(top->metaObject()->className(), top->objectName());
  }
  return {};
}

// ---- the run ----

QString Run::start() {
  // Built before the first check, which already needs them to recognise the status text.
  numbered.push_back(statusPattern("Keys added: %1", {"\\d+"}));
  numbered.push_back(statusPattern("Invalid number in the list: \"%1\"; no key added", {".*"}));
  numbered.push_back(statusPattern("Random keys added: %1, seed %2", {"\\d+", "\\d+"}));
  // The window's own word on a click that puts a position into the key field.
  numbered.push_back(statusPattern("Position %1 selected", {"\\d+"}, "heapdemo::MainDialog"));
  watch();
  // The fields as first shown count as left by an operation, so the undo keys go to the window
  // until something is typed.
  noteFields(true);
  helpAvailable = QFileInfo::exists(heapdemo::HelpWindow::defaultCollectionFile());
  lastStatus = label("statusText")->text();
  // The model is sized for exactly this many kinds, and the wrapping of the tab keys and of the
  // sweep counts on it too.
  if (tabBar()->count() != kTabs)
    return QString("the window shows %1 tabs, not the %2 course kinds")
        .arg(tabBar()->count())
        .arg(kTabs);
  log.push_back("the window shown");
  return check();
}

QString Run::event(int n) {
  number = n;
  // Each event starts with no expectations and no answer left over. The help counts are kept, as
  // they run over the whole seed.
  expect = {};
  after.clear();
  answer = nullptr;
  answered = false;
  answerDetail = {};
  description.clear();
  using Step = void (Run::*)();
  struct Weighted {
    int weight;
    Step step;
  };
  // The weights are relative and need no round sum; they add up to 932. Reordering the entries or
  // changing a weight changes what each seed replays.
  static const Weighted table[] = {
      {140, &Run::typeInField},      {170, &Run::clickButton},    {45, &Run::clickTab},
      {15, &Run::clickField},        {30, &Run::editField},       {50, &Run::ctrlEnter},
      {25, &Run::enterOrSpace},      {45, &Run::undoKeys},        {25, &Run::tabKeys},
      {35, &Run::zoomKeys},          {12, &Run::optionKeys},      {8, &Run::stepsKey},
      {12, &Run::stepsWindowKeys},   {8, &Run::closeSteps},       {35, &Run::pictureKeys},
      {20, &Run::focusKeys},         {45, &Run::wheel},           {20, &Run::drag},
      {45, &Run::clickPicture},      {30, &Run::scrollBar},       {25, &Run::resize},
      {2, &Run::minimiseAndRestore}, {4, &Run::helpKey},          {14, &Run::closeHelp},
      {4, &Run::copyPicture},        {20, &Run::lectureList},     {14, &Run::lectureFill},
      {5, &Run::lectureClear},       {14, &Run::lectureUndoRedo}, {5, &Run::clearKeys},
      {5, &Run::listDialog},         {3, &Run::fillDialog},       {2, &Run::aboutBox},
  };
  int total = 0;
  for (const Weighted& entry : table) total += entry.weight;
  // The number is walked down the table, less each weight passed. For 200 the first entry takes
  // off 140 and leaves 60, which is below the 170 of the second, so a button is clicked. As r is
  // below the total, the walk ends within the table.
  int r = static_cast<int>(dice.below(static_cast<std::uint32_t>(total)));
  const Weighted* chosen = table;
  while (r >= chosen->weight) r -= (chosen++)->weight;
  // Before the step, because keys sent to an inactive window would not set off its shortcuts and
  // the event would fail for no fault of the heap.
  if (const QString failure = ensureMainActive(); !failure.isEmpty()) {
    description = "activating the window";
    return failure;
  }
  (this->*chosen->step)();
  // Logged after the step, which writes its description as it goes, and before the check, so that
  // the failing event stands last in the report.
  log.push_back(QString("%1: %2").arg(n).arg(description));
  if (log.size() > kLogLength) log.pop_front();
  const QString failure = check();
  // Dropped so that a dialog opening during a sweep is reported rather than answered.
  answer = nullptr;
  return failure;
}

QString Run::sweep() {
  const int from = tabBar()->currentIndex();
  // Steps 1 to 4 end on the tab they started from: from tab 2 the order is 3, 0, 1, 2. Each step
  // leaves the current tab, so each expects one tab change.
  for (int step = 1; step <= kTabs; ++step) {
    const int index = (from + step) % kTabs;
    expect = {{What::Tab}};
    after.clear();
    QTabBar* tabs = tabBar();
    const QPoint centre = tabs->tabRect(index).center();
    // A narrow window scrolls its tab bar, and a tab may lie outside it. Such a tab is selected
    // through the window instead, so the sweep still reaches its heap.
    if (tabs->rect().contains(centre)) {
      description = QString("sweep: click on tab %1").arg(index);
      QTest::mouseClick(tabs, Qt::LeftButton, {}, centre);
    } else {
      description = QString("sweep: tab %1 selected (scrolled out of the bar)").arg(index);
      d.selectTab(index);
    }
    log.push_back(QString("%1: %2").arg(number).arg(description));
    if (log.size() > kLogLength) log.pop_front();
    if (const QString failure = check(); !failure.isEmpty()) return failure;
  }
  return {};
}

QString Run::unwind() {
  for (int index = 0; index < kTabs; ++index) {
    if (tabBar()->currentIndex() != index) {
      expect = {{What::Tab}};
      after.clear();
      description = QString("unwinding: tab %1 selected").arg(index);
      d.selectTab(index);
      if (const QString failure = check(); !failure.isEmpty()) return failure;
    }
    // Undo first, down to the empty heap, then redo through all states. Changes that had been
    // undone when the unwinding began are made again too, so a tab may end with more changes
    // standing than before.
    for (const bool undo : {true, false}) {
      // Fixed before the loop, since apply() moves standing with each check.
      const std::size_t changes = undo ? tabs[index].standing : tabs[index].states.size() - 1;
      // One round more than there are changes: with three standing, the fourth undo must report
      // that nothing is left to undo, and likewise for redo.
      for (std::size_t i = 0; i <= changes; ++i) {
        after.clear();
        description =
            QString("unwinding tab %1: %2 %3").arg(index).arg(undo ? "undo" : "redo").arg(i);
        if (undo) {
          d.lecture().undo();
        } else {
          d.lecture().redo();
        }
        // As with the other direct calls to the lecture tools, no slot sees this, so it is
        // recorded by hand. The expectation may follow afterwards because only check() reads it.
        observe(undo ? What::Undo : What::Redo);
        expect = {{undo ? What::Undo : What::Redo}};
        if (const QString failure = check(); !failure.isEmpty()) return failure;
      }
      // A test of the model itself: its state 0 is the empty heap, and the window has just been
      // compared with it step by step.
      if (undo && !tabs[index].keys.empty()) return "undoing every change left keys in the model";
    }
  }
  return {};
}

// Puts together what is needed to replay a failure: the seed, the number and words of the event,
// the reason, and the last log lines.
QString Run::report(const QString& failure) const {
  QString text = QString("seed %1, event %2 (%3): %4\nthe last events:")
                     .arg(seed)
                     .arg(number)
                     .arg(description, failure);
  for (const QString& line : log) text += "\n  " + line;
  return text;
}

}  // namespace

// Runs the events once for each seed as a row of its own, so a failing seed does not keep the
// others from running.
class RandomEventsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void everyEventKeepsTheWindowSound_data();
  void everyEventKeepsTheWindowSound();

 private:
  QTemporaryDir helpCopy;
  // A member and not a local, so that cleanup() destroys the window even when a failure leaves the
  // test function early.
  std::unique_ptr<MainDialog> dialog;
};

void RandomEventsTest::initTestCase() {
#ifdef HEAPDEMO_HELP_DIR
  // A private copy of the help collection, so that parallel runs share no search index.
  QVERIFY(helpCopy.isValid());
  for (const char* name : {"Vornel.qhc", "Vornel.qch"}) {
    QFile::copy(QStringLiteral(HEAPDEMO_HELP_DIR "/") + name, helpCopy.filePath(name));
  }
  // Set before the first window is built. The path lies in the temporary directory, which lasts as
  // long as the test object.
  qputenv("HEAPDEMO_HELP", helpCopy.filePath("Vornel.qhc").toLocal8Bit());
#endif
}

// Runs after each seed, failed or not. The window goes first, so that anything it stores while
// closing is cleared by the lines after it.
void RandomEventsTest::cleanup() {
  dialog.reset();
  QFile::remove(heapdemo::ScriptFile::lastDemonstrationPath());
  QSettings().clear();
}

void RandomEventsTest::everyEventKeepsTheWindowSound_data() {
  QTest::addColumn<std::uint32_t>("seed");
  bool ok = false;
  // With the variable unset or holding no number the conversion fails, and the built-in seeds run
  // instead.
  const std::uint32_t chosen = qEnvironmentVariable("HEAPDEMO_RANDOM_SEED").toUInt(&ok);
  if (ok) {
    QTest::newRow(qPrintable(QString("seed %1").arg(chosen))) << chosen;
    return;
  }
  for (const std::uint32_t seed : kSeeds)
    QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
}

void RandomEventsTest::everyEventKeepsTheWindowSound() {
  QFETCH(std::uint32_t, seed);
  // Each seed starts as a new user would: no remembered view options or window places.
  QSettings().clear();
  dialog = std::make_unique<MainDialog>();
  dialog->show();
  // Exposure and activation are waited for before the run begins, as its clicks need a window on
  // the screen and its keys an active one.
  QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
  dialog->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
  // Declared after the window exists and local to this function, so it is gone, with its slots and
  // timer, before cleanup() destroys the window.
  Run run(seed, *dialog);
  if (const QString failure = run.start(); !failure.isEmpty())
    QFAIL(qPrintable(run.report(failure)));
  for (int n = 1; n <= kEventsPerSeed; ++n) {
    if (const QString failure = run.event(n); !failure.isEmpty())
      QFAIL(qPrintable(run.report(failure)));
    // With 1500 events this comes to six sweeps a seed, the last one right before the unwinding.
    if (n % kSweepEvery == 0) {
      if (const QString failure = run.sweep(); !failure.isEmpty())
        QFAIL(qPrintable(run.report(failure)));
    }
  }
  // Comes last, when the histories are longest, and walks each of them down to the empty heap and
  // back.
  if (const QString failure = run.unwind(); !failure.isEmpty())
    QFAIL(qPrintable(run.report(failure)));
}

HEAPDEMO_GUI_TEST_MAIN(RandomEventsTest)
#include "random_events_test.moc"
