#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "demo/heap_demo.h"

class QAction;
class QLineEdit;
class QMenu;
class QWidget;

namespace heapdemo {

class MainDialog;
class PreviewPane;

// The window's tools for preparing and giving a lecture: lists of keys, random fills,
// clearing, undo and redo per tab, the picture saved and copied, demonstrations saved and
// replayed as heapdemo-cli scripts, the last demonstration kept on closing, and the choice
// of language. Each is an action in the window (for its shortcut) and in the picture's
// context menu. The work is the controller's; this only asks, wires and reports.
class LectureTools : public QObject {
  Q_OBJECT

 public:
  LectureTools(MainDialog& window, HeapDemo& demo, PreviewPane& pane, QLineEdit* keyField,
               QLineEdit* deltaField);

  // What the actions run, also callable without their dialogs (for scripts at start and tests).
  // The list's text is read by HeapDemo::readKeyList.
  void addList(const QString& text);
  // The keys of text built bottom-up into the tab's heap (the array kinds), and the heap
  // sort, with the status either gives.
  void buildList(const QString& text);
  void sortHeap();
  // A second heap of the listed keys melded into the tab's heap, read as addList reads.
  void meldList(const QString& text);
  // Shows the actions that only some kinds offer (build, sort, meld) for a kind that offers
  // them.
  void showFor(const KindOffers& offers);
  // Large fills show a progress dialog with a cancel button.
  void fill(std::uint32_t count, std::uint32_t largest, std::uint32_t seed);
  // Asks first when ask is set and the heap is larger than the frame shows.
  void clearHeap(bool ask);
  void undo();
  void redo();
  // The picture as the window shows it (its layout, positions, ranks and selection), as
  // heapdemo-cli render writes it with the same options; "" or a message naming what went
  // wrong.
  QString savePicture(const QString& path);
  // The picture as an image (as savePicture draws it) and the text form as plain text, onto
  // the clipboard.
  void copyPicture();
  // Every tab's standing changes as a script; "" or a message.
  QString saveScript(const QString& path);
  // Replays a script on empty heaps (each tab's clear is a step that can be undone): its
  // tab changes and heap operations only; lines that would write files are skipped and
  // listed. A bad line is reported naming it, and what the lines before it did stands.
  // False when the script could not be read or stopped at a bad line.
  bool replayScript(const QString& path);
  // Keeps the demonstration in the user's data folder, when anything was done.
  void keepDemonstration();
  void openLastDemonstration();

  // The text of the last message shown (for tests); empty when none.
  const QString& lastMessage() const { return lastMessage_; }
  // Remembers what the fields hold after an operation: while they still hold it, they hand
  // the undo keys to the window.
  void noteFields();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* makeAction(const QString& name, const QString& text, const QList<QKeySequence>& keys,
                      void (LectureTools::*handler)());
  void separator();
  void createLanguageMenu();
  void askForList();
  void askForMeld();
  void askForFill();
  void askForBuild();
  void askToClear();
  void askToSavePicture();
  void askToSaveScript();
  void askToOpenScript();
  void chooseLanguage(const QString& code);
  void tell(const QString& title, const QString& text, bool warning);
  void selectDemoTab();

  MainDialog& window;
  HeapDemo& demo;
  PreviewPane& pane;
  QLineEdit* keyField;
  QLineEdit* deltaField;
  QAction* buildAction = nullptr;
  QAction* sortAction = nullptr;
  QAction* meldAction = nullptr;
  QString keyLeft;
  QString deltaLeft;
  QString lastMessage_;
};

}  // namespace heapdemo
