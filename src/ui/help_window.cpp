#include "ui/help_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStringList>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <utility>

#include "texts/translations.h"
#include "ui/help_collection_cache.h"

namespace heapdemo {

namespace {

const char kTopic[] = "/index.html";
const char kVirtualFolder[] = "/doc";  // as Vornel.qhp names it
// The collection of the interface's language.
QString collectionName() {
  return Translations::currentLanguage() == Language::English ? QStringLiteral("Vornel_en.qhc")
                                                              : QStringLiteral("Vornel.qhc");
}

// Shows the pages of the collection: every qthelp:// resource comes from the engine.
class HelpBrowser : public QTextBrowser {
 public:
  HelpBrowser(QHelpEngine& engine, QWidget* parent) : QTextBrowser(parent), engine_(engine) {}

  QVariant loadResource(int type, const QUrl& name) override {
    if (name.scheme() == QLatin1String("qthelp")) return engine_.fileData(name);
    return QTextBrowser::loadResource(type, name);
  }

 private:
  QHelpEngine& engine_;
};

// The full-text query syntax reads characters such as '-' as operators, so a word holding one
// (the tab text "d-кучи") is searched as a phrase, as the pages write it.
QString searchQuery(const QString& text) {
  if (text.contains('"')) return text;
  QStringList words = text.split(' ', Qt::SkipEmptyParts);
  for (QString& word : words) {
    const bool plain =
        std::all_of(word.cbegin(), word.cend(), [](QChar c) { return c.isLetterOrNumber(); });
    if (!plain) word = '"' + word + '"';
  }
  return words.join(' ');
}

}  // namespace

HelpWindow::HelpWindow(QString collectionFile, QWidget* parent)
    : QWidget(parent, Qt::Window), collectionFile_(std::move(collectionFile)) {
  setObjectName("helpWindow");
  setWindowTitle(tr("Help on heaps"));
  resize(820, 580);
  for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(tr("Ctrl+W"))}) {
    auto* close = new QShortcut(keys, this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
  }
}

HelpWindow::~HelpWindow() = default;

QString HelpWindow::defaultCollectionFile() {
  const QString override = qEnvironmentVariable("HEAPDEMO_HELP");
  if (!override.isEmpty()) return override;
  const QString installed = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                            "/../share/heapdemo/help/" + collectionName());
  if (QFileInfo::exists(installed)) return installed;
#ifdef HEAPDEMO_HELP_DIR
  const QString buildTree = QStringLiteral(HEAPDEMO_HELP_DIR "/") + collectionName();
  if (QFileInfo::exists(buildTree)) return buildTree;
#endif
  return installed;
}

bool HelpWindow::showContents() {
  return showPage(kTopic);
}

bool HelpWindow::showPage(const QString& page) {
  if (!setUp()) return false;
  tabs_->setCurrentIndex(0);
  openTopic(page);
  present();
  return true;
}

bool HelpWindow::showSearch(const QString& text) {
  if (!setUp()) return false;
  searchText_ = text;
  tabs_->setCurrentWidget(searchPage_);
  query_ = searchQuery(text);
  engine_->searchEngine()->queryWidget()->setSearchInput(query_);
  if (browser_->source().isEmpty()) openTopic(kTopic);
  present();
  searchPending_ = true;
  if (indexReady_) runPendingSearch();
  return true;
}

QString HelpWindow::currentPageTitle() const {
  return browser_ ? browser_->documentTitle() : QString();
}

QUrl HelpWindow::currentUrl() const {
  return browser_ ? browser_->source() : QUrl();
}

bool HelpWindow::isSearchPageShown() const {
  return tabs_ && isVisible() && tabs_->currentWidget() == searchPage_;
}

QList<QUrl> HelpWindow::searchHits() const {
  QList<QUrl> hits;
  if (!engine_) return hits;
  QHelpSearchEngine* search = engine_->searchEngine();
  for (const QHelpSearchResult& result : search->searchResults(0, search->searchResultCount()))
    hits.append(result.url());
  return hits;
}

bool HelpWindow::setUp() {
  if (engine_) return true;
  if (collectionFile_.isEmpty() || !QFileInfo(collectionFile_).isFile()) return false;
  // The engine writes to its collection and beside it, so it works on a copy in the cache,
  // whoever runs the program: the installed collection stays as the package put it.
  const QString usable = HelpCollectionCache::copyFor(collectionFile_);
  if (usable.isEmpty()) return false;
  auto engine = std::make_unique<QHelpEngine>(usable);
  // The copy may bring its record of the documentation up to date; a fresh one has none yet
  // and could show no page without it.
  engine->setReadOnly(false);
  // Creating the search engine before setupData lets the setup start the indexing.
  QHelpSearchEngine* search = engine->searchEngine();
  if (!engine->setupData() || engine->registeredDocumentations().isEmpty()) return false;
  engine_ = engine.release();
  namespaceName_ = engine_->registeredDocumentations().constFirst();
  connect(search, &QHelpSearchEngine::indexingStarted, this, [this] { indexReady_ = false; });
  connect(search, &QHelpSearchEngine::indexingFinished, this, [this] {
    indexReady_ = true;
    runPendingSearch();
  });
  connect(search, &QHelpSearchEngine::searchingFinished, this, [this](int hits) {
    // The best hit opens at once, beside the list of all of them.
    if (hits > 0) {
      const QList<QUrl> found = searchHits();
      if (!found.isEmpty()) browser_->setSource(found.constFirst());
    }
    emit searchFinished(hits);
  });
  buildWidgets();
  // Made a child after the widgets, so that they go before the engine whose models they show.
  engine_->setParent(this);
  return true;
}

void HelpWindow::buildWidgets() {
  QHelpSearchEngine* search = engine_->searchEngine();
  tabs_ = new QTabWidget;
  QHelpContentWidget* contents = engine_->contentWidget();
  tabs_->addTab(contents, tr("Contents"));

  searchPage_ = new QWidget;
  auto* searchLayout = new QVBoxLayout(searchPage_);
  searchLayout->setContentsMargins(4, 4, 4, 4);
  searchLayout->addWidget(search->queryWidget());
  searchLayout->addWidget(search->resultWidget(), 1);
  tabs_->addTab(searchPage_, tr("Search"));

  browser_ = new HelpBrowser(*engine_, this);
  browser_->setObjectName("helpBrowser");
  QToolBar* toolBar = buildToolBar();

  auto* splitter = new QSplitter(Qt::Horizontal);
  splitter->addWidget(tabs_);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({240, 580});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(toolBar);
  layout->addWidget(splitter);

  const auto showPage = [this](const QUrl& url) { browser_->setSource(url); };
  connect(contents, &QHelpContentWidget::linkActivated, this, showPage);
  // One click opens a page, as in a web page's table of contents; Enter and a double click
  // (linkActivated) still do.
  connect(contents, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
    if (const QHelpContentItem* item = engine_->contentModel()->contentItemAt(index))
      browser_->setSource(item->url());
  });
  connect(search->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this, showPage);
  connect(search->queryWidget(), &QHelpSearchQueryWidget::search, this, [this, search] {
    searchText_ = search->queryWidget()->searchInput();
    query_ = searchText_;
    searchPending_ = true;
    if (indexReady_) runPendingSearch();
  });
  connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, this,
          [this] { selectInContents(browser_->source()); });
  // The page from the signal: while a new page is opened the browser's source() still names
  // the one before it.
  connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::selectInContents);
}

// Back, Forward and Home, with the keys of web browsers; they act wherever the focus is in the
// window, the contents and the search field included.
QToolBar* HelpWindow::buildToolBar() {
  auto* toolBar = new QToolBar(this);
  toolBar->setObjectName("helpToolBar");
  toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  toolBar->setFloatable(false);
  toolBar->setMovable(false);
  struct Button {
    const char* name;
    QString text;
    const char* themeIcon;
    QStyle::StandardPixmap styleIcon;
    QList<QKeySequence> keys;
  };
  const Button buttons[] = {
      {"helpBack",
       tr("Back"),
       "go-previous",
       QStyle::SP_ArrowBack,
       {QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Back)}},
      {"helpForward",
       tr("Forward"),
       "go-next",
       QStyle::SP_ArrowForward,
       {QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence(Qt::Key_Forward)}},
      {"helpHome",
       tr("Home"),
       "go-home",
       QStyle::SP_DirHomeIcon,
       {QKeySequence(Qt::ALT | Qt::Key_Home), QKeySequence(Qt::Key_HomePage)}},
  };
  QList<QAction*> actions;
  for (const Button& button : buttons) {
    QAction* action = toolBar->addAction(QIcon::fromTheme(QString::fromLatin1(button.themeIcon),
                                                          style()->standardIcon(button.styleIcon)),
                                         button.text);
    action->setObjectName(QString::fromLatin1(button.name));
    action->setShortcuts(button.keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setToolTip(button.text + " (" +
                       button.keys.constFirst().toString(QKeySequence::NativeText) + ')');
    toolBar->widgetForAction(action)->setObjectName(QString::fromLatin1(button.name) + "Button");
    actions.append(action);
  }
  QAction* back = actions[0];
  QAction* forward = actions[1];
  QAction* home = actions[2];
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
  connect(forward, &QAction::triggered, browser_, &QTextBrowser::forward);
  connect(home, &QAction::triggered, this, [this] { openTopic(kTopic); });
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
  return toolBar;
}

void HelpWindow::openTopic(const QString& topic) {
  browser_->setSource(QUrl("qthelp://" + namespaceName_ + kVirtualFolder + topic));
}

void HelpWindow::selectInContents(const QUrl& page) {
  QHelpContentWidget* contents = engine_->contentWidget();
  contents->expandToDepth(0);
  const QModelIndex current = contents->indexOf(page.adjusted(QUrl::RemoveFragment));
  if (!current.isValid()) return;
  contents->setCurrentIndex(current);
  contents->scrollTo(current);
}

void HelpWindow::runPendingSearch() {
  if (!searchPending_) return;
  searchPending_ = false;
  engine_->searchEngine()->search(query_);
}

void HelpWindow::present() {
  if (!placed) {
    placed = true;
    placeBesideParent();
  }
  show();
  raise();
  activateWindow();
}

// Right of the window that opened it where the screen has room, else left of it, so that it
// does not cover that window's buttons; where neither side has room, as the system puts it.
void HelpWindow::placeBesideParent() {
  const QWidget* opener = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
  if (opener == nullptr || opener == this) return;
  const QScreen* screen = opener->screen();
  if (screen == nullptr) return;
  const QRect room = screen->availableGeometry();
  const QRect beside = opener->frameGeometry();
  const int width = frameGeometry().width();
  const int top =
      std::clamp(beside.top(), room.top(), std::max(room.top(), room.bottom() - height()));
  if (beside.right() + 1 + width <= room.right() + 1) {
    move(beside.right() + 1, top);
  } else if (beside.left() - width >= room.left()) {
    move(beside.left() - width, top);
  }
}

}  // namespace heapdemo
