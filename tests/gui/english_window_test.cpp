// The whole window, its About box and its help window in English: no Russian word anywhere,
// the status texts and the help search in English, and Qt's own texts left in English.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <memory>

#include "gui_test_main.h"
#include "texts/translations.h"
#include "ui/help_window.h"
#include "ui/main_dialog.h"

using heapdemo::MainDialog;

namespace {

// The Unicode Cyrillic block. It is searched for anywhere in a text, so a single letter is enough
// to match.
const QRegularExpression kCyrillic(QStringLiteral(u"[\u0400-\u04FF]"));

// Every text a user can see on widget and its children: captions, titles, labels, field
// texts, tab texts and every tooltip; each with where it was found.
QStringList visibleTexts(const QWidget* top) {
  QStringList texts;
  // findChildren goes through all levels below top but leaves out top itself, so top is put in
  // first.
  QList<const QWidget*> widgets{top};
  for (const QWidget* child : top->findChildren<const QWidget*>()) widgets << child;
  for (const QWidget* w : widgets) {
    // The object name leads each entry, giving for instance "aboutDialog: About...", so a failure
    // message points to the widget.
    const QString where = w->objectName() + ": ";
    // Only windows have a title a user sees; a window owned by top counts as well.
    if (w->isWindow()) texts << where + w->windowTitle();
    texts << where + w->toolTip();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) texts << where + b->text();
    if (const auto* l = qobject_cast<const QLabel*>(w)) texts << where + l->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) texts << where + g->title();
    // Tabs are not widgets of their own, so their texts are fetched by index.
    if (const auto* t = qobject_cast<const QTabBar*>(w)) {
      for (int i = 0; i < t->count(); ++i)
        texts << where + t->tabText(i) << where + t->tabToolTip(i);
    }
  }
  return texts;
}

// Gives the whole entry with its object name, or an empty string when there is none. A match holds
// at least one letter, so empty always means nothing was found.
QString firstRussian(const QStringList& texts) {
  for (const QString& text : texts)
    if (kCyrillic.match(text).hasMatch()) return text;
  return {};
}

}  // namespace

// The English texts are installed once, before the first test, and each test then gets a newly
// built dialog. That order matters: the dialog's captions are checked as they stand after
// construction, with no later change of language.
class EnglishWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void everyVisibleTextIsEnglish();
  void statusTextsAreEnglish();
  void helpKeySearchesForTheEnglishKindName_data();
  void helpKeySearchesForTheEnglishKindName();
  void aboutBoxIsEnglish();
  void qtsOwnTextsStayEnglish();

 private:
  // Null when no button has this id; callers use the result without a check, so the id must exist
  // in the dialog.
  QPushButton* button(const char* id) const {
    return dialog->findChild<QPushButton*>(QString::fromLatin1(id));
  }
  QString statusText() const { return dialog->findChild<QLabel*>("statusText")->text(); }

  // A member, so that the translations last through all tests. Declared before dialog, it is also
  // destroyed after it.
  std::unique_ptr<heapdemo::Translations> english;
  std::unique_ptr<MainDialog> dialog;
};

void EnglishWindowTest::initTestCase() {
  english = std::make_unique<heapdemo::Translations>(heapdemo::Language::English);
  english->install(*qApp);
}

void EnglishWindowTest::init() {
  dialog = std::make_unique<MainDialog>();
  dialog->show();
  // A failure here makes Qt Test skip the test function, so tests can count on a window that is on
  // screen.
  QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
}

void EnglishWindowTest::cleanup() {
  // Takes the dialog's children with it, a help window included, so the next test finds none left
  // over.
  dialog.reset();
}

void EnglishWindowTest::everyVisibleTextIsEnglish() {
  QCOMPARE(dialog->windowTitle(), QString("Heap demonstration"));
  const auto* tabs = dialog->findChild<QTabBar*>("tabBar");
  QCOMPARE(tabs->tabText(0), QString("Binary"));
  QCOMPARE(tabs->tabText(1), QString("d-heaps"));
  QCOMPARE(tabs->tabToolTip(3), QString("Fibonacci heaps"));
  QCOMPARE(button("1006")->text(), QString("Add key"));
  // The scan proves only that no Cyrillic is left; the exact captions compared above prove that
  // the expected words are there.
  const QStringList texts = visibleTexts(dialog.get());
  QVERIFY2(firstRussian(texts).isEmpty(), qPrintable(firstRussian(texts)));
  // Every caption still fits its button.
  for (const QPushButton* each : dialog->findChildren<QPushButton*>())
    QVERIFY2(each->sizeHint().width() <= each->width(), qPrintable(each->text()));
}

// The steps build on each other: 5 is added and deleted again, which leaves the heap empty, and
// that is what the last two buttons report on.
void EnglishWindowTest::statusTextsAreEnglish() {
  QCOMPARE(statusText(), QString("Ready"));
  QTest::keyClicks(dialog->findChild<QLineEdit*>("1009"), "5");
  QTest::mouseClick(button("1006"), Qt::LeftButton);
  QCOMPARE(statusText(), QString("Key added"));
  QTest::mouseClick(button("1007"), Qt::LeftButton);
  QCOMPARE(statusText(), QString("Key deleted"));
  QTest::mouseClick(button("1008"), Qt::LeftButton);
  QCOMPARE(statusText(), QString("Heap is empty!"));
  QTest::mouseClick(button("1010"), Qt::LeftButton);
  QCOMPARE(statusText(), QString("Key not found!"));
}

void EnglishWindowTest::helpKeySearchesForTheEnglishKindName_data() {
  // The tab's index and the word the help must then be asked for.
  QTest::addColumn<int>("tab");
  QTest::addColumn<QString>("search");
  QTest::newRow("binary") << 0 << "Binary";
  QTest::newRow("d-heaps") << 1 << "d-heaps";
  QTest::newRow("binomial") << 2 << "Binomial";
  QTest::newRow("fibonacci") << 3 << "Fibonacci";
}

void EnglishWindowTest::helpKeySearchesForTheEnglishKindName() {
  QFETCH(int, tab);
  QFETCH(QString, search);
  auto* tabs = dialog->findChild<QTabBar*>("tabBar");
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
  // Made after the tab click and before F1, so the single request counted comes from the key.
  QSignalSpy searches(dialog.get(), &MainDialog::helpSearchRequested);
  QWidget* key = dialog->findChild<QWidget*>("1009");
  key->setFocus();
  QTest::keyClick(key, Qt::Key_F1);
  QCOMPARE(searches.count(), 1);
  // The first argument of the first signal caught.
  QCOMPARE(searches.at(0).at(0).toString(), search);
  // Looked up below the dialog, which owns it. It must exist as soon as the key press returns;
  // nothing waits for it.
  auto* help = dialog->findChild<heapdemo::HelpWindow*>("helpWindow");
  QVERIFY(help);
  QCOMPARE(help->windowTitle(), QString("Help on heaps"));
  const QStringList texts = visibleTexts(help);
  QVERIFY2(firstRussian(texts).isEmpty(), qPrintable(firstRussian(texts)));
}

void EnglishWindowTest::aboutBoxIsEnglish() {
  QStringList texts;
  // Queued before the click below, because the box is modal and the click does not return until it
  // is closed. The timer fires inside the box's own event loop, reads it and presses its button.
  QTimer::singleShot(0, this, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr) return;
    texts = visibleTexts(box);
    QTest::mouseClick(box->findChild<QPushButton*>("1"), Qt::LeftButton);
  });
  QTest::mouseClick(button("1013"), Qt::LeftButton);
  // An empty list would pass the search for Russian. The box alone gives two entries, title and
  // tooltip, so more than three means its children were read too.
  QVERIFY(texts.size() > 3);
  QVERIFY(texts.contains("aboutDialog: About..."));
  QVERIFY2(firstRussian(texts).isEmpty(), qPrintable(firstRussian(texts)));
}

// The Russian texts installed at start are gone while the English ones are in place.
void EnglishWindowTest::qtsOwnTextsStayEnglish() {
  // translate returns the source text when no installed translator knows it, so a Russian
  // translation still in force would show here.
  QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QString("&Copy"));
  // The same check for the program's own context, whose source texts are the English ones.
  QCOMPARE(QCoreApplication::translate("heapdemo::MainDialog", "Add key"), QString("Add key"));
}

HEAPDEMO_GUI_TEST_MAIN(EnglishWindowTest)
#include "english_window_test.moc"
