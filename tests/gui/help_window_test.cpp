// The help window on a private copy of the built collection, so that parallel test runs never
// share a search index.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngineCore>
#include <QHelpSearchQueryWidget>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>

#include "demo/operation_trace.h"
#include "gui_test_main.h"
#include "test_support/every_pseudocode.h"
#include "texts/step_words.h"
#include "texts/translations.h"
#include "texts/version.h"
#include "ui/help_collection_cache.h"
#include "ui/help_window.h"

using heapdemo::HelpCollectionCache;
using heapdemo::HelpWindow;

// Drives a HelpWindow as a user would, by clicks, keys and calls, and in some tests opens the
// collection with a bare QHelpEngineCore to read its pages. Tests that need a working collection
// take a fresh one from copyCollection(), so a test may change or delete its files without
// touching another's. The copies, the cache folder and the home folder lie under scratch_, and
// initTestCase() has to point the environment there before the first window is made. Page loading,
// the Contents tree and the search index come from the event loop, hence the waits before many
// checks. Slots ending in _data supply the rows for the test of the same name.
class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();

  void contentsOpenOnIndexPage();
  void enterOnContentsItemOpensItsPage();
  void singleClickInContentsOpensItsPage();
  void pageOpenedFromOutsideIsHighlightedInContents_data();
  void pageOpenedFromOutsideIsHighlightedInContents();
  void backForwardAndHomeByButtonsAndKeys();
  void escapeAndCtrlWCloseTheWindow_data();
  void escapeAndCtrlWCloseTheWindow();
  void searchForTabTextFindsItsPage_data();
  void searchForTabTextFindsItsPage();
  void secondSearchRunsOnReadyIndex();
  void searchBeforeContentsShowsIndexBesideResults();
  void everyLinkAndPictureOfThePagesResolves_data();
  void everyLinkAndPictureOfThePagesResolves();
  void englishCollectionHasThePagesOfTheRussianOne();
  void contentsPageNamesTheVersion_data();
  void contentsPageNamesTheVersion();
  void stepPageHasThePseudocodeTheWindowShows_data();
  void stepPageHasThePseudocodeTheWindowShows();
  void collectionFolderStaysAsItWas_data();
  void collectionFolderStaysAsItWas();
  void cacheCopyFollowsTheCollection();
  void unusableCollectionShowsNothing_data();
  void unusableCollectionShowsNothing();
  void defaultCollectionFollowsOverrideElseBuildTree();
  void englishInterfaceUsesTheEnglishCollection();

 private:
  // A private copy of the collection of that name (Vornel, or Vornel_en for English).
  QString copyCollection(const QString& name = QStringLiteral("Vornel"));

  // Owns what the tests write: the numbered collection folders, the cache and the home folder. It
  // is deleted with the test object, so nothing in it may be needed after the run.
  QTemporaryDir scratch_;
  // Number of the last folder handed out. It only grows, so two copies made in one test, as for
  // the Russian and English engines, never meet.
  int copies_ = 0;
};

// Each test gets its own folder with the collection and its documentation file.
QString HelpWindowTest::copyCollection(const QString& name) {
  // Counts up before use: the first call gives folder "1", the second "2".
  const QString folder = scratch_.filePath(QString::number(++copies_));
  QDir().mkpath(folder);
  // Both files are needed: the .qhc only registers the documentation, while the pages themselves
  // are in the .qch, which it looks up by name.
  for (const QString& file : {name + ".qhc", name + ".qch"})
    QFile::copy(QStringLiteral(HEAPDEMO_HELP_DIR "/") + file, folder + "/" + file);
  // The path names the copied .qhc, which is what HelpWindow and QHelpEngineCore are opened with.
  return folder + "/" + name + ".qhc";
}

// QtTest runs this slot before the tests and runs none of them if it fails, so a wrong cache
// folder or an unbuilt collection stops the run here.
void HelpWindowTest::initTestCase() {
  QVERIFY(scratch_.isValid());
  // The cache folder in the scratch folder: XDG_CACHE_HOME for a normal run, the home folder
  // for the standard paths' test mode, which puts it under ~/.qttest.
  qputenv("XDG_CACHE_HOME", scratch_.filePath("cache").toLocal8Bit());
  qputenv("HOME", scratch_.filePath("home").toLocal8Bit());
  // Proves that the variables took effect before any window writes to the cache. The added slash
  // keeps a neighbour with the same beginning from passing: for a scratch folder /tmp/x1, a cache
  // in /tmp/x10 does not count.
  QVERIFY(HelpCollectionCache::folder().startsWith(scratch_.path() + '/'));
  QVERIFY2(QFileInfo::exists(HEAPDEMO_HELP_DIR "/Vornel.qhc"), "build the help collection first");
  QVERIFY2(QFileInfo::exists(HEAPDEMO_HELP_DIR "/Vornel_en.qhc"),
           "build the help collection first");
}

// The plain case: the window opens with its first page loaded, and the same title stands in the
// page and in the current item of Contents.
void HelpWindowTest::contentsOpenOnIndexPage() {
  HelpWindow window(copyCollection());
  QVERIFY(window.showContents());
  QVERIFY(window.isVisible());
  QCOMPARE(window.objectName(), QString("helpWindow"));
  QCOMPARE(window.currentUrl().scheme(), QString("qthelp"));
  QVERIFY(window.currentUrl().path().endsWith("/index.html"));
  QCOMPARE(window.currentPageTitle(), QString::fromUtf8("Кучи: приоритетные очереди"));
  QVERIFY(!window.isSearchPageShown());

  auto* contents = window.findChild<QHelpContentWidget*>();
  QVERIFY(contents);
  QVERIFY(contents->isVisible());
  // The help engine builds the contents model in the background, so the tree can still be empty
  // when showContents() returns; the current item is waited for, not checked at once.
  QTRY_VERIFY(contents->currentIndex().isValid());
  QCOMPARE(contents->currentIndex().data().toString(),
           QString::fromUtf8("Кучи: приоритетные очереди"));
}

void HelpWindowTest::enterOnContentsItemOpensItsPage() {
  HelpWindow window(copyCollection());
  QVERIFY(window.showContents());
  auto* contents = window.findChild<QHelpContentWidget*>();
  QTRY_VERIFY(contents->model()->rowCount() > 0);
  // The first top-level item is the whole documentation and the chapters are its children. The
  // chapter is looked up by title, so the order of chapters may change freely.
  const QModelIndex root = contents->model()->index(0, 0);
  QModelIndex fibonacci;
  for (int row = 0; row < contents->model()->rowCount(root); ++row) {
    const QModelIndex child = contents->model()->index(row, 0, root);
    if (child.data().toString() == QString::fromUtf8("Кучи Фибоначчи")) fibonacci = child;
  }
  // Without this check a renamed chapter would leave an invalid index, and the test would fail
  // later with a misleading timeout.
  QVERIFY(fibonacci.isValid());
  contents->setFocus();
  contents->setCurrentIndex(fibonacci);
  QTest::keyClick(contents, Qt::Key_Return);
  QTRY_VERIFY(window.currentUrl().path().endsWith("/fibonacci.html"));
  QCOMPARE(window.currentPageTitle(), QString::fromUtf8("Кучи Фибоначчи"));
}

namespace {

// The item of Contents titled title, once the contents are built; invalid when there is none.
QModelIndex contentsItem(QHelpContentWidget* contents, const QString& title) {
  // An index taken before the model is filled would be useless, so this spins the event loop until
  // there is a row. On timeout the caller gets an invalid index, not a hang.
  if (!QTest::qWaitFor([contents] { return contents->model()->rowCount() > 0; })) return {};
  // Starts at the top item and descends through all levels, stopping at the first hit. The title
  // must match in full: "Фибоначчи" alone would not find "Кучи Фибоначчи".
  const QModelIndexList found =
      contents->model()->match(contents->model()->index(0, 0), Qt::DisplayRole, title, 1,
                               Qt::MatchExactly | Qt::MatchRecursive);
  // value(0) on an empty list gives a default, invalid index, where at(0) would assert.
  return found.value(0);
}

void clickItem(QHelpContentWidget* contents, const QModelIndex& item) {
  // Scrolling comes first: visualRect() gives the item's place at the current scroll position, and
  // for an item out of view its centre would lie outside the viewport. The rectangle is in
  // viewport coordinates, so the click goes to the viewport and not to the tree widget.
  contents->scrollTo(item);
  QTest::mouseClick(contents->viewport(), Qt::LeftButton, {}, contents->visualRect(item).center());
}

// Contents shows title as its current, selected item, scrolled into view.
bool highlights(QHelpContentWidget* contents, const QString& title) {
  // Current and selected are separate states in Qt's item views, so both are asked for. The item's
  // whole rectangle must fit into the viewport; a row cut off by its edge counts as not shown.
  const QModelIndex current = contents->currentIndex();
  return current.isValid() && current.data().toString() == title &&
         contents->selectionModel()->isSelected(current) &&
         contents->viewport()->rect().contains(contents->visualRect(current));
}

}  // namespace

void HelpWindowTest::singleClickInContentsOpensItsPage() {
  HelpWindow window(copyCollection());
  QVERIFY(window.showContents());
  auto* contents = window.findChild<QHelpContentWidget*>();
  // The index stays usable after the wait because the model is already built; only its place on
  // screen depends on scrolling.
  const QModelIndex binary = contentsItem(contents, QString::fromUtf8("Бинарные кучи"));
  QVERIFY(binary.isValid());
  clickItem(contents, binary);
  QTRY_VERIFY(window.currentUrl().path().endsWith("/binary.html"));
  QCOMPARE(window.currentPageTitle(), QString::fromUtf8("Бинарные кучи"));

  // A double click opens the page once: one step back is the page before it.
  const QModelIndex skew = contentsItem(contents, QString::fromUtf8("Косые кучи"));
  contents->scrollTo(skew);
  // As a real double click arrives: a click, then the double-click event and its release.
  const QPoint skewPoint = contents->visualRect(skew).center();
  // Created after the click on the first item, so it counts only what the double click sets off.
  QSignalSpy activated(contents, &QHelpContentWidget::linkActivated);
  QTest::mouseClick(contents->viewport(), Qt::LeftButton, {}, skewPoint);
  QTest::mouseDClick(contents->viewport(), Qt::LeftButton, {}, skewPoint);
  QTest::mouseRelease(contents->viewport(), Qt::LeftButton, {}, skewPoint);
  QTRY_VERIFY(window.currentUrl().path().endsWith("/skew.html"));
  // Compared once the page is there. A click and a double click that each activated the item would
  // give 2.
  QCOMPARE(activated.count(), 1);
  QTest::keyClick(&window, Qt::Key_Left, Qt::AltModifier);
  QTRY_VERIFY(window.currentUrl().path().endsWith("/binary.html"));
}

// An empty search means that the page is opened with showPage(); otherwise showSearch() is called
// and the page is expected to follow from the results. openedBefore picks the order of events:
// false lets the page arrive while Contents may still be unbuilt, true has the tree ready first.
void HelpWindowTest::pageOpenedFromOutsideIsHighlightedInContents_data() {
  QTest::addColumn<QString>("search");
  QTest::addColumn<QString>("page");
  QTest::addColumn<QString>("title");
  QTest::addColumn<bool>("openedBefore");
  // F1 in the steps window opens its page, F1 on a tab searches for the tab's kind.
  QTest::newRow("steps page") << ""
                              << "/steps.html" << QString::fromUtf8("Пошаговый просмотр") << false;
  QTest::newRow("last page, window open")
      << ""
      << "/lecture.html" << QString::fromUtf8("Подготовка и проведение лекции") << true;
  QTest::newRow("search") << QString::fromUtf8("Фибоначчи") << "/fibonacci.html"
                          << QString::fromUtf8("Кучи Фибоначчи") << false;
  QTest::newRow("search, window open") << QString::fromUtf8("Левосторонние") << "/leftist.html"
                                       << QString::fromUtf8("Левосторонние кучи") << true;
}

void HelpWindowTest::pageOpenedFromOutsideIsHighlightedInContents() {
  QFETCH(QString, search);
  QFETCH(QString, page);
  QFETCH(QString, title);
  QFETCH(bool, openedBefore);
  HelpWindow window(copyCollection());
  // Short, so that the last items need scrolling to.
  window.resize(820, 160);
  if (openedBefore) {
    QVERIFY(window.showContents());
    // Waits for the tree to be built, so that the page opened next meets a ready Contents, which
    // is what the "window open" rows stand for.
    QVERIFY(contentsItem(window.findChild<QHelpContentWidget*>(), title).isValid());
  }
  // Set up before the search starts, as a spy sees only signals sent after its creation.
  QSignalSpy finished(&window, &HelpWindow::searchFinished);
  if (search.isEmpty()) {
    QVERIFY(window.showPage(page));
  } else {
    QVERIFY(window.showSearch(search));
    // The time limit is generous because the first search in a fresh copy has to build the
    // full-text index.
    QVERIFY(finished.wait(20000));
  }
  // In the search rows nothing here opens a hit, so the window itself has to bring up the best
  // one.
  QTRY_VERIFY(window.currentUrl().path().endsWith(page));
  auto* contents = window.findChild<QHelpContentWidget*>();
  // Seen when the user turns to Contents.
  window.findChild<QTabWidget*>()->setCurrentIndex(0);
  // Highlighting may come after the page, so it is waited for. On failure the message gives the
  // title that Contents has as current instead.
  QTRY_VERIFY2(highlights(contents, title), qPrintable(contents->currentIndex().data().toString()));
}

// Back and Forward walk the pages opened, Home opens the contents page; the keys work with
// the focus in Contents and in the page, and each page is highlighted in Contents.
void HelpWindowTest::backForwardAndHomeByButtonsAndKeys() {
  HelpWindow window(copyCollection());
  QVERIFY(window.showContents());
  auto* contents = window.findChild<QHelpContentWidget*>();
  auto* browser = window.findChild<QTextBrowser*>("helpBrowser");
  auto* back = window.findChild<QToolButton*>("helpBackButton");
  auto* forward = window.findChild<QToolButton*>("helpForwardButton");
  auto* home = window.findChild<QToolButton*>("helpHomeButton");
  QVERIFY(back && forward && home);
  QVERIFY(back->isVisible());
  QCOMPARE(back->text(), QString::fromUtf8("Назад"));
  QCOMPARE(forward->text(), QString::fromUtf8("Вперёд"));
  QCOMPARE(home->text(), QString::fromUtf8("Домой"));
  QVERIFY(back->toolTip().contains("Alt+"));
  // Only the index page has been opened so far, so there is nothing to go to in either direction.
  QVERIFY(!back->isEnabled());
  QVERIFY(!forward->isEnabled());

  const QString index = QString::fromUtf8("Кучи: приоритетные очереди");
  const QString binary = QString::fromUtf8("Бинарные кучи");
  const QString dary = QString::fromUtf8("d-кучи");
  // Each page is waited for before the next click, so the history is surely index, binary, dary,
  // with dary shown, when the steps begin.
  clickItem(contents, contentsItem(contents, binary));
  QTRY_COMPARE(window.currentPageTitle(), binary);
  clickItem(contents, contentsItem(contents, dary));
  QTRY_COMPARE(window.currentPageTitle(), dary);
  QVERIFY(back->isEnabled());

  struct Step {
    const char* what;
    QWidget* target;  // the button to click, or the widget with the focus for the key
    Qt::Key key;
    // A reference to one of the three title strings above, which outlive the table; a temporary
    // string must not be put here.
    const QString& title;
    bool backEnabled;
    bool forwardEnabled;
  };
  // The rows depend on their order, as each starts where the last one ended. From index, binary,
  // dary the first four rows go back to binary, back to index, forward to binary and forward to
  // dary. Home is a new visit and not a jump back: the history becomes index, binary, dary, index,
  // so Back is enabled, Forward is not, and Alt+Left leads to dary. The last Home drops the index
  // page ahead and adds a new one.
  const Step steps[] = {
      {"Back button", back, Qt::Key_unknown, binary, true, true},
      {"Alt+Left in Contents", contents, Qt::Key_Left, index, false, true},
      {"Alt+Right in the page", browser, Qt::Key_Right, binary, true, true},
      {"Forward button", forward, Qt::Key_unknown, dary, true, false},
      {"Alt+Home in the page", browser, Qt::Key_Home, index, true, false},
      {"Alt+Left after Home", contents, Qt::Key_Left, dary, true, true},
      {"Home button", home, Qt::Key_unknown, index, true, false},
  };
  for (const Step& step : steps) {
    // Key_unknown marks a row for a button; the other rows send their key with Alt to the widget
    // that has just been given the focus.
    if (step.key == Qt::Key_unknown) {
      QTest::mouseClick(step.target, Qt::LeftButton);
    } else {
      step.target->setFocus();
      QTest::keyClick(step.target, step.key, Qt::AltModifier);
    }
    QTRY_COMPARE_WITH_TIMEOUT(window.currentPageTitle(), step.title, 2000);
    // Only the title is waited for. The highlight and the state of both buttons are checked at
    // once, so they must be up to date as soon as the page shows.
    QVERIFY2(highlights(contents, step.title), step.what);
    QCOMPARE(back->isEnabled(), step.backEnabled);
    QCOMPARE(forward->isEnabled(), step.forwardEnabled);
  }
  QVERIFY(window.isVisible());
}

void HelpWindowTest::escapeAndCtrlWCloseTheWindow_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
  QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
}

void HelpWindowTest::escapeAndCtrlWCloseTheWindow() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  HelpWindow window(copyCollection());
  QVERIFY(window.showContents());
  // Qt runs a window's shortcuts only while that window is active, so a key sent earlier could be
  // lost. The focus then goes to the page, to show that the keys work from a child widget too.
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QWidget* browser = window.findChild<QTextBrowser*>("helpBrowser");
  browser->setFocus();
  QTest::keyClick(browser, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QTRY_VERIFY(!window.isVisible());
}

// Each row gives the collection to copy, the text to search for and the ending of the path that
// the first hit must have. The d-ary rows also put a hyphen into the query.
void HelpWindowTest::searchForTabTextFindsItsPage_data() {
  QTest::addColumn<QString>("collection");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("page");
  QTest::newRow("binary") << "Vornel" << QString::fromUtf8("Бинарные") << "/binary.html";
  QTest::newRow("d-ary") << "Vornel" << QString::fromUtf8("d-кучи") << "/dary.html";
  QTest::newRow("binomial") << "Vornel" << QString::fromUtf8("Биномиальные") << "/binomial.html";
  QTest::newRow("fibonacci") << "Vornel" << QString::fromUtf8("Фибоначчи") << "/fibonacci.html";
  QTest::newRow("en binary") << "Vornel_en"
                             << "Binary"
                             << "/binary.html";
  QTest::newRow("en d-ary") << "Vornel_en"
                            << "d-heaps"
                            << "/dary.html";
  QTest::newRow("en binomial") << "Vornel_en"
                               << "Binomial"
                               << "/binomial.html";
  QTest::newRow("en fibonacci") << "Vornel_en"
                                << "Fibonacci"
                                << "/fibonacci.html";
}

// The best hit is the kind's own page, as F1 on its tab needs.
void HelpWindowTest::searchForTabTextFindsItsPage() {
  QFETCH(QString, collection);
  QFETCH(QString, text);
  QFETCH(QString, page);
  HelpWindow window(copyCollection(collection));
  QSignalSpy finished(&window, &HelpWindow::searchFinished);
  QVERIFY(window.showSearch(text));
  // These checks run before any result is in: showSearch() has to turn to the search page and fill
  // in the query by itself.
  QVERIFY(window.isSearchPageShown());
  QCOMPARE(window.searchText(), text);
  QVERIFY(window.findChild<QHelpSearchQueryWidget*>()->searchInput().contains(text));

  // wait() succeeds only on a signal sent during the wait. Nothing between showSearch() and this
  // line runs the event loop, so the signal cannot have slipped past.
  QVERIFY(finished.wait(20000));
  QVERIFY(finished.constFirst().constFirst().toInt() >= 1);
  QStringList paths;
  // Keeps the order of the hits, since the test is about which one comes first; on failure the
  // whole list is printed.
  for (const QUrl& hit : window.searchHits()) paths << hit.path();
  QVERIFY2(!paths.isEmpty() && paths.constFirst().endsWith(page), qPrintable(paths.join(' ')));
}

// The first search waits for the index; a later one in the same window must not.
void HelpWindowTest::secondSearchRunsOnReadyIndex() {
  HelpWindow window(copyCollection());
  QSignalSpy finished(&window, &HelpWindow::searchFinished);
  QVERIFY(window.showSearch(QString::fromUtf8("Фибоначчи")));
  QVERIFY(finished.wait(20000));
  // Leaves the search page, so that the second search has to bring it back.
  QVERIFY(window.showContents());
  QVERIFY(!window.isSearchPageShown());

  QVERIFY(window.showSearch(QString::fromUtf8("Биномиальные")));
  QVERIFY(window.isSearchPageShown());
  // Counts both searches since the spy was made. Unlike wait(), this also passes if the second
  // one, quick on a ready index, has finished already.
  QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 20000);
  QVERIFY(!window.searchHits().isEmpty());
  // The hits must be those of the second search; hits left over from the first would put the
  // Fibonacci page here.
  QVERIFY(window.searchHits().constFirst().path().endsWith("/binomial.html"));
}

void HelpWindowTest::searchBeforeContentsShowsIndexBesideResults() {
  HelpWindow window(copyCollection());
  QVERIFY(window.showSearch(QString::fromUtf8("Фибоначчи")));
  // Checked straight after showSearch(), without waiting for results: the page area has to hold
  // the index page already.
  QVERIFY(window.currentUrl().path().endsWith("/index.html"));
}

// A broken link or a picture missing from the project file shows only as an empty page or
// a hole; follow every one, anchors included.
void HelpWindowTest::everyLinkAndPictureOfThePagesResolves_data() {
  QTest::addColumn<QString>("collection");
  QTest::newRow("Russian") << "Vornel";
  QTest::newRow("English") << "Vornel_en";
}

void HelpWindowTest::everyLinkAndPictureOfThePagesResolves() {
  QFETCH(QString, collection);
  // Reads the pages through the engine alone; no window is needed to check what they refer to.
  QHelpEngineCore engine(copyCollection(collection));
  QVERIFY(engine.setupData());
  const QString ns = engine.registeredDocumentations().value(0);
  const QList<QUrl> pages = engine.files(ns, QString(), "html");
  // Guards the loop below, which would pass without checking anything if the list were empty.
  QVERIFY(pages.size() >= 6);
  // Group 0 is the whole attribute and tells href from src; group 1 is the address between the
  // double quotes.
  const QRegularExpression reference(R"re((?:href|src)="([^"]+)")re");
  int pictures = 0;
  for (const QUrl& page : pages) {
    const QString html = QString::fromUtf8(engine.fileData(page));
    QVERIFY2(html.contains("<title>"), qPrintable(page.toString()));
    for (const QRegularExpressionMatch& match : reference.globalMatch(html)) {
      // Resolves the address against the page it stands on, as a browser does: on a page
      // /doc/index.html, "dary.html#x" leads to /doc/dary.html with the fragment x, and "#x" to
      // the page itself.
      const QUrl target = page.resolved(QUrl(match.captured(1)));
      const QString where = page.fileName() + " -> " + match.captured(1);
      // The engine stores files without fragments, so the fragment is cut off before the lookup.
      // No bytes means no such file in the collection.
      QVERIFY2(!engine.fileData(target.adjusted(QUrl::RemoveFragment)).isEmpty(),
               qPrintable(where));
      if (target.hasFragment()) {
        const QString text =
            QString::fromUtf8(engine.fileData(target.adjusted(QUrl::RemoveFragment)));
        // The target page must carry the anchor as an id attribute in double quotes, written
        // exactly as in the link.
        QVERIFY2(text.contains("id=\"" + target.fragment() + "\""), qPrintable(where));
      }
      if (match.captured(0).startsWith("src")) {
        // Decoding the bytes goes further than finding them: a damaged picture or one in a format
        // Qt cannot read fails too.
        QVERIFY2(!QImage::fromData(engine.fileData(target)).isNull(), qPrintable(where));
        ++pictures;
      }
    }
  }
  QVERIFY(pictures >= 5);
}

// The same pages, titles translated, anchors kept: a link into either language works in both.
void HelpWindowTest::englishCollectionHasThePagesOfTheRussianOne() {
  QHelpEngineCore russian(copyCollection());
  QHelpEngineCore english(copyCollection("Vornel_en"));
  QVERIFY(russian.setupData());
  QVERIFY(english.setupData());
  const QString ruNs = russian.registeredDocumentations().value(0);
  const QString enNs = english.registeredDocumentations().value(0);
  QVERIFY(ruNs != enNs);
  const QList<QUrl> ruPages = russian.files(ruNs, QString(), "html");
  // Equal counts, together with the loop finding an English page for each Russian one, rule out
  // extra pages on the English side.
  QCOMPARE(english.files(enNs, QString(), "html").size(), ruPages.size());
  const QRegularExpression id(R"re(id="([^"]+)")re");
  const QRegularExpression cyrillic(QStringLiteral(u"[\u0400-\u04FF]"));
  for (const QUrl& ruPage : ruPages) {
    QUrl enPage = ruPage;
    // The host of a qthelp address is the documentation's namespace, so swapping it gives the page
    // with the same path in the other collection.
    enPage.setHost(enNs);
    const QString ruText = QString::fromUtf8(russian.fileData(ruPage));
    const QString enText = QString::fromUtf8(english.fileData(enPage));
    QVERIFY2(!enText.isEmpty(), qPrintable(enPage.toString()));
    QStringList ruIds, enIds;
    for (const QRegularExpressionMatch& m : id.globalMatch(ruText)) ruIds << m.captured(1);
    for (const QRegularExpressionMatch& m : id.globalMatch(enText)) enIds << m.captured(1);
    // Compared as lists, so the anchors must also come in the same order and number.
    QCOMPARE(enIds, ruIds);
    // Looks at the raw HTML, so a single Cyrillic letter fails the page even in an attribute or a
    // comment; the message names the page and the letter.
    QVERIFY2(!cyrillic.match(enText).hasMatch(),
             qPrintable(enPage.fileName() + ": " + cyrillic.match(enText).captured(0)));
  }
}

void HelpWindowTest::contentsPageNamesTheVersion_data() {
  QTest::addColumn<QString>("collection");
  QTest::addColumn<QString>("line");
  QTest::newRow("Russian") << "Vornel" << QString::fromUtf8("Пример работы с кучами, версия %1.");
  QTest::newRow("English") << "Vornel_en"
                           << "Heap demo, version %1.";
}

// The version that --version prints stands under the contents page's title, as shown.
void HelpWindowTest::contentsPageNamesTheVersion() {
  QFETCH(QString, collection);
  QFETCH(QString, line);
  HelpWindow window(copyCollection(collection));
  QVERIFY(window.showContents());
  const QString text = window.findChild<QTextBrowser*>("helpBrowser")->toPlainText();
  const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
  QVERIFY(lines.size() > 2);
  QCOMPARE(lines.at(1).trimmed(), line.arg(QString::fromLatin1(heapdemo::kVersion)));
  QVERIFY(!text.contains('@'));
}

void HelpWindowTest::stepPageHasThePseudocodeTheWindowShows_data() {
  QTest::addColumn<QString>("collection");
  QTest::addColumn<int>("language");
  QTest::newRow("Russian") << "Vornel" << int(heapdemo::Language::Russian);
  QTest::newRow("English") << "Vornel_en" << int(heapdemo::Language::English);
}

// Every line of every algorithm's pseudocode, as the steps window and the handouts show it,
// stands on the help page in the same language.
void HelpWindowTest::stepPageHasThePseudocodeTheWindowShows() {
  QFETCH(QString, collection);
  QFETCH(int, language);
  QHelpEngineCore engine(copyCollection(collection));
  QVERIFY(engine.setupData());
  const QString ns = engine.registeredDocumentations().value(0);
  QString page = QString::fromUtf8(engine.fileData(QUrl("qthelp://" + ns + "/doc/steps.html")));
  QVERIFY(!page.isEmpty());
  // The ampersand comes last on purpose. For a page that shows the text "&lt;", the source has
  // "&amp;lt;": this order gives "&lt;" back, while replacing "&amp;" first would go on to turn it
  // into "<".
  page.replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
  // pseudocode() is given no language below; the row's language enters only through this object,
  // which lives until the loop is over.
  heapdemo::Translations texts(static_cast<heapdemo::Language>(language));
  for (const heapdemo::Pseudocode* code : heapdemo::testing::everyPseudocode()) {
    // Each line has to stand in the page's source in one piece, spaces included; a tag in the
    // middle of a line would break the match.
    for (const QString& line : heapdemo::pseudocode(*code))
      QVERIFY2(page.contains(line), qPrintable(line));
  }
}

namespace {

// Every file and folder under folder, hidden ones included, with its size, time and a hash of
// its bytes: two equal listings mean nothing was created, removed or changed there.
QMap<QString, QString> listing(const QString& folder) {
  QMap<QString, QString> found;
  // Hidden entries matter here, as the search engine keeps its index in a folder whose name starts
  // with a dot. The top folder itself is not listed, only what lies in it.
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo info(it.next());
    // An entry reads "size time hash", with the time in milliseconds. Folders, and files that
    // cannot be read, have no hash and are compared by size and time alone.
    QString entry = QString::number(info.size()) + ' ' +
                    QString::number(info.lastModified().toMSecsSinceEpoch());
    QFile file(info.filePath());
    if (info.isFile() && file.open(QIODevice::ReadOnly))
      entry += ' ' + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
    // The map sorts by path, so the order in which the file system lists entries does not affect a
    // comparison.
    found.insert(info.filePath(), entry);
  }
  return found;
}

// The folder in the cache that holds the copy of collection, found by its file name.
QString cachedCopyOf(const QString& collection) {
  // The file name alone does not settle it, since the copies made by different tests share the
  // name Vornel.qhc.
  QDirIterator it(HelpCollectionCache::folder(), {QFileInfo(collection).fileName()}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString copy = it.next();
    QFile stamp(QFileInfo(copy).absolutePath() + "/source");
    // The first line of the file "source" beside a cached copy is the path of the collection it
    // was made from; trimmed() takes off the line end before the comparison.
    if (stamp.open(QIODevice::ReadOnly) && stamp.readLine().trimmed() == collection.toUtf8())
      return copy;
  }
  return QString();
}

}  // namespace

void HelpWindowTest::collectionFolderStaysAsItWas_data() {
  QTest::addColumn<bool>("readOnly");
  // Writable is the case of root and the installed collection, or of a build tree.
  QTest::newRow("writable folder") << false;
  QTest::newRow("read-only folder") << true;
}

// Opening the contents and searching, which builds the full-text index, creates, changes and
// removes nothing beside the collection; the index lies in the cache folder.
void HelpWindowTest::collectionFolderStaysAsItWas() {
  QFETCH(bool, readOnly);
  const QString collection = copyCollection();
  const QString folder = QFileInfo(collection).absolutePath();
  // Done after the files are copied in. Without the write permission no entry can be created or
  // removed in the folder; the execute permission stays, as it is needed to reach the files
  // inside.
  if (readOnly) QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
  const QMap<QString, QString> before = listing(folder);
  {
    // The window lives in its own block, so it is destroyed before the second listing, and
    // anything it might write while closing is seen as well.
    HelpWindow window(collection);
    QSignalSpy finished(&window, &HelpWindow::searchFinished);
    QVERIFY(window.showContents());
    QCOMPARE(window.currentPageTitle(), QString::fromUtf8("Кучи: приоритетные очереди"));
    QVERIFY(window.showSearch(QString::fromUtf8("Фибоначчи")));
    QVERIFY(finished.wait(20000));
    QVERIFY(!window.searchHits().isEmpty());
  }
  const QMap<QString, QString> after = listing(folder);
  // Comes before the comparisons, because a failed QCOMPARE returns at once and a folder left
  // read-only could not be emptied when scratch_ is removed.
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // The names are compared first, so a failure here means something was added or removed, and one
  // on the next line that something was changed.
  QCOMPARE(after.keys(), before.keys());
  QCOMPARE(after, before);

  const QString copy = cachedCopyOf(collection);
  QVERIFY2(!copy.isEmpty(), qPrintable(HelpCollectionCache::folder()));
  QVERIFY(copy.startsWith(scratch_.path() + '/'));
  // The full-text index: a database that the engine names after the collection.
  const QFileInfo index(QFileInfo(copy).absolutePath() + "/.Vornel/fts");
  // Shows that the search did build its index in the cache; otherwise an unchanged collection
  // folder would prove little.
  QVERIFY(index.isFile());
  QVERIFY(index.size() > 0);
}

// A new version of the collection, or an older one put back, shows its own pages, not the
// cached copy's; the copy of a collection that is gone is removed.
void HelpWindowTest::cacheCopyFollowsTheCollection() {
  const QString collection = copyCollection();
  const QString folder = QFileInfo(collection).absolutePath();
  {
    // The first window fills the cache; the block closes it before the files underneath are
    // exchanged.
    HelpWindow window(collection);
    QVERIFY(window.showContents());
    QCOMPARE(window.currentPageTitle(), QString::fromUtf8("Кучи: приоритетные очереди"));
  }
  const QString firstCopy = cachedCopyOf(collection);
  QVERIFY(!firstCopy.isEmpty());

  // The English collection under the Russian one's name, dated a day earlier.
  QVERIFY(QFile::remove(collection));
  // QFile::copy() does not overwrite, hence the removal above. Only the .qhc takes the old name:
  // it refers to its documentation as Vornel_en.qch, so that file is copied under its own name.
  QVERIFY(QFile::copy(QStringLiteral(HEAPDEMO_HELP_DIR "/Vornel_en.qhc"), collection));
  QVERIFY(
      QFile::copy(QStringLiteral(HEAPDEMO_HELP_DIR "/Vornel_en.qch"), folder + "/Vornel_en.qch"));
  {
    QFile replaced(collection);
    QVERIFY(replaced.open(QIODevice::ReadWrite));
    // With the date set back, a cache that refreshed only for a newer collection would keep
    // showing the Russian pages.
    QVERIFY(replaced.setFileTime(QDateTime::currentDateTime().addDays(-1),
                                 QFileDevice::FileModificationTime));
  }
  {
    HelpWindow window(collection);
    QVERIFY(window.showContents());
    // The English title proves that the pages come from the exchanged files, although the path is
    // the same as before.
    QCOMPARE(window.currentPageTitle(), QString("Heaps: priority queues"));
  }
  // The cache folder belongs to the collection's path, so the new copy takes the old one's place
  // and no second one is added.
  QCOMPARE(cachedCopyOf(collection), firstCopy);

  QVERIFY(QDir(folder).removeRecursively());
  {
    // Any other collection will do: opening it is what makes the cache drop the copy whose source
    // is gone.
    HelpWindow other(copyCollection());
    QVERIFY(other.showContents());
  }
  // The folder as a whole must go, with the index and the source note, not just the .qhc.
  QVERIFY(!QFileInfo::exists(QFileInfo(firstCopy).absolutePath()));
}

void HelpWindowTest::unusableCollectionShowsNothing_data() {
  QTest::addColumn<QString>("kind");
  QTest::newRow("missing file") << "missing";
  QTest::newRow("empty name") << "empty name";
  QTest::newRow("a folder") << "folder";
  QTest::newRow("empty file") << "empty file";
  QTest::newRow("not a collection") << "garbage";
}

void HelpWindowTest::unusableCollectionShowsNothing() {
  QFETCH(QString, kind);
  const QString folder = scratch_.filePath("unusable-" + kind);
  QDir().mkpath(folder);
  // For the kind "missing" the path stays like this and no file is created; the lines below adapt
  // it for the other kinds.
  QString file = folder + "/Vornel.qhc";
  if (kind == "empty name") file.clear();
  if (kind == "folder") file = folder;
  // Opening for writing creates the file, and for "empty file" nothing more is done. That is a
  // case of its own, because SQLite, the format of help collections, accepts a file of zero bytes
  // as an empty database.
  if (kind == "empty file" || kind == "garbage") {
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    if (kind == "garbage") out.write("this is no help collection\n");
  }

  HelpWindow window(file);
  // Both ways in must report failure by returning false, and neither may leave a half-open window:
  // the checks below ask for no visible window, no search page, no address and no hits.
  QVERIFY(!window.showContents());
  QVERIFY(!window.showSearch(QString::fromUtf8("Фибоначчи")));
  QVERIFY(!window.isVisible());
  QVERIFY(!window.isSearchPageShown());
  QVERIFY(window.currentUrl().isEmpty());
  QVERIFY(window.searchHits().isEmpty());
}

void HelpWindowTest::defaultCollectionFollowsOverrideElseBuildTree() {
  const QByteArray saved = qgetenv("HEAPDEMO_HELP");
  qputenv("HEAPDEMO_HELP", "/somewhere/else/Other.qhc");
  // The path does not exist, so this also shows that the override is returned as it stands,
  // without a look at the disk.
  QCOMPARE(HelpWindow::defaultCollectionFile(), QString("/somewhere/else/Other.qhc"));
  qunsetenv("HEAPDEMO_HELP");
  const QString found = HelpWindow::defaultCollectionFile();
  // The variable is put back before the comparison, which would return early on failure. If it was
  // empty or not set, it stays unset.
  if (!saved.isEmpty()) qputenv("HEAPDEMO_HELP", saved);
  // An installed collection beside this executable wins over the build tree's.
  const QString installed =
      QCoreApplication::applicationDirPath() + "/../share/heapdemo/help/Vornel.qhc";
  const QString expected =
      QFileInfo::exists(installed) ? installed : QStringLiteral(HEAPDEMO_HELP_DIR "/Vornel.qhc");
  // Canonical paths, since the installed one contains ".." and either may pass through a symbolic
  // link.
  QCOMPARE(QFileInfo(found).canonicalFilePath(), QFileInfo(expected).canonicalFilePath());
}

void HelpWindowTest::englishInterfaceUsesTheEnglishCollection() {
  const QByteArray saved = qgetenv("HEAPDEMO_HELP");
  // The override would win over the choice by language, so it has to be out of the way.
  qunsetenv("HEAPDEMO_HELP");
  QString found;
  QString title;
  {
    heapdemo::Translations english(heapdemo::Language::English);
    // Comes before the file is asked for, because defaultCollectionFile() goes by the language in
    // use at the time of the call.
    english.install(*qApp);
    found = HelpWindow::defaultCollectionFile();
    HelpWindow window(found);
    QVERIFY(window.showContents());
    // Kept in a variable because the window and the English texts end with the block; the title is
    // compared after the environment has been restored.
    title = window.windowTitle();
    QCOMPARE(window.currentPageTitle(), QString("Heaps: priority queues"));
  }
  if (!saved.isEmpty()) qputenv("HEAPDEMO_HELP", saved);
  QCOMPARE(QFileInfo(found).fileName(), QString("Vornel_en.qhc"));
  QCOMPARE(title, QString("Help on heaps"));
}

// Supplies main(). The test object is made after the application and the texts and is destroyed
// before them, so its windows always have both. The include below brings in the moc output that
// Q_OBJECT needs for a class defined in a .cpp file.
HEAPDEMO_GUI_TEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
