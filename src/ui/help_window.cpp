#include "ui/help_window.h"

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
#include <QTabWidget>
#include <QTextBrowser>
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

  auto* splitter = new QSplitter(Qt::Horizontal);
  splitter->addWidget(tabs_);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({240, 580});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splitter);

  const auto showPage = [this](const QUrl& url) { browser_->setSource(url); };
  connect(contents, &QHelpContentWidget::linkActivated, this, showPage);
  connect(search->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this, showPage);
  connect(search->queryWidget(), &QHelpSearchQueryWidget::search, this, [this, search] {
    searchText_ = search->queryWidget()->searchInput();
    query_ = searchText_;
    searchPending_ = true;
    if (indexReady_) runPendingSearch();
  });
  connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, this,
          &HelpWindow::selectCurrentInContents);
  connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::selectCurrentInContents);
}

void HelpWindow::openTopic(const QString& topic) {
  browser_->setSource(QUrl("qthelp://" + namespaceName_ + kVirtualFolder + topic));
}

void HelpWindow::selectCurrentInContents() {
  QHelpContentWidget* contents = engine_->contentWidget();
  contents->expandToDepth(0);
  const QModelIndex current = contents->indexOf(browser_->source().adjusted(QUrl::RemoveFragment));
  if (current.isValid()) contents->setCurrentIndex(current);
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
