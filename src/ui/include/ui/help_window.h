#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <QWidget>

class QHelpEngine;
class QTabWidget;
class QTextBrowser;
class QToolBar;

namespace heapdemo {

// The help window: table of contents, full-text search and the page browser on one Qt Help
// collection, with Back, Forward and Home (Alt+Left, Alt+Right, Alt+Home). Nothing is loaded before
// the first show, so a window whose collection is missing costs nothing and shows nothing.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QString collectionFile, QWidget* parent = nullptr);
  ~HelpWindow() override;

  // Shows the window on its table of contents with the topic "/index.html" open. False, with
  // nothing shown, when the collection is missing or cannot be opened.
  bool showContents();
  // Shows the window on its table of contents with page (such as "/steps.html") open. False,
  // with nothing shown, when the collection is missing or cannot be opened.
  bool showPage(const QString& page);

  // Shows the window on its search page and searches the full text for text at once; the
  // answer arrives with searchFinished, after the index has been brought up to date, and
  // the best hit opens in the browser. False,
  // with nothing shown, when the collection is missing or cannot be opened.
  bool showSearch(const QString& text);

  // The collection to use: the file named by the environment variable HEAPDEMO_HELP, else the
  // installed one of the interface's language (<executable dir>/../share/heapdemo/help/
  // Vornel.qhc, or Vornel_en.qhc in English), else the one of the build tree. When none
  // exists, the installed location.
  static QString defaultCollectionFile();

  QString collectionFile() const { return collectionFile_; }
  QString currentPageTitle() const;
  QUrl currentUrl() const;
  QString searchText() const { return searchText_; }
  bool isSearchPageShown() const;
  // Pages that the last finished search found, best first.
  QList<QUrl> searchHits() const;

 signals:
  void searchFinished(int hits);

 private:
  bool setUp();
  void buildWidgets();
  QToolBar* buildToolBar();
  void openTopic(const QString& topic);
  // Makes page the current, selected item of Contents, scrolled into view.
  void selectInContents(const QUrl& page);
  void runPendingSearch();
  void present();
  void placeBesideParent();

  QString collectionFile_;
  QHelpEngine* engine_ = nullptr;  // owned as a child once set up
  QString namespaceName_;
  QTabWidget* tabs_ = nullptr;
  QWidget* searchPage_ = nullptr;
  QTextBrowser* browser_ = nullptr;
  QString searchText_;
  QString query_;  // searchText_ in the syntax of the full-text search
  bool indexReady_ = false;
  bool searchPending_ = false;
  bool placed = false;
};

}  // namespace heapdemo
