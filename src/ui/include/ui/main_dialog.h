#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "costs_plot/cost_rows_source.h"
#include "demo/heap_demo.h"
#include "picture/pixel_rect.h"
#include "picture/resize_rule.h"
#include "ui/costs_window.h"
#include "ui/exercise_window.h"
#include "ui/image_strip.h"
#include "ui/large_text.h"
#include "ui/preview_pane.h"
#include "ui/steps_window.h"

class QAction;
class QKeySequence;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;

namespace heapdemo {

class HelpWindow;
class LectureTools;
class PreviewPane;
class StepsWindow;

class TabControl;

// The main window: the heap kinds on a tab strip, the input fields and operation buttons,
// the preview pane with the selected heap's tree and a status bar. It only wires: the
// controller runs the operations, the pane draws and scrolls. Every control carries its
// resource identifier as its object name.
class MainDialog : public QDialog {
  Q_OBJECT

 public:
  explicit MainDialog(QWidget* parent = nullptr);
  ~MainDialog() override;

  const HeapDemo& demo() const { return heapDemo; }
  const PreviewPane& preview() const { return *previewPane; }
  // The steps window, null until it is first opened.
  StepsWindow* stepsWindow() const { return steps.data(); }
  // Opens the steps window, or raises it, on the selected tab's latest operation.
  void openSteps();
  // The exercise window, null until it is first opened.
  ExerciseWindow* exerciseWindow() const { return exercise.data(); }
  // Opens the exercise window, or raises it, on the selected tab's kind when first opened.
  void openExercise();
  // The costs view, null until it is first opened.
  CostsWindow* costsWindow() const { return costs.data(); }
  // Opens the costs view, or raises it, on the selected tab's history.
  void openCosts();
  // Where the costs view gets its rows; by default none, and the view says there is no
  // history. The view open takes the new rows at once.
  void setCostRowsSource(CostRowsSource source);
  // Lists, fills, undo and redo, pictures and scripts.
  LectureTools& lecture() const { return *lectureTools; }
  // Selects the tab of a kind index, as a click on it would.
  void selectTab(std::int32_t index);
  // Replays a script once the window is shown (heapdemo SCRIPT).
  void openAtStart(const QString& path);
  // Adds the tabs of the kinds beyond the course's, or takes them away; remembered for later
  // starts only when remember is set (the user's choice, not a script's).
  void showMoreKinds(bool on, bool remember);

  // Shows the outcome's text in the status bar and redraws the selected heap, then
  // repaints the preview; leaves the key field focused with all its text selected, ready
  // for the next key. O(n + picture pixels).
  void refreshView(Outcome outcome, PreviewPane::Refresh why = PreviewPane::Refresh::Operation);
  // Shows a text of the window's own (what a file or a click did) in the status bar in place
  // of the last outcome's, until the next refresh. O(1).
  void showStatus(const QString& text);
  // After an operation ran out of memory: redraws the selected heap as the controller holds
  // it and says so in the status bar. Memory may still be short, so a redraw that fails
  // leaves the picture as it was. O(n + picture pixels).
  void showOutOfMemory();
  // Makes the off-screen picture anew at the current client size, sets both scroll ranges
  // from it and refreshes with the ready text. The offsets stay.
  void rebuildSurface();
  // Repaints the interior of rect (window coordinates): 4 pixels in at the sides and the
  // bottom, 16 at the top.
  void invalidatePreview(const PixelRect& rect);

 signals:
  // The help button, Enter in a field and F1 on the help button ask for the contents.
  void helpContentsRequested();
  // F1 anywhere else asks for a search on the selected kind's name.
  void helpSearchRequested(const QString& text);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Escape closes at once, as the close box does; the demonstration is kept first.
  void reject() override;
  // A script file dropped on the window is opened.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  struct Control;
  static const std::vector<Control>& controls();

  // The controls of the control table, placed at its pixel rectangles, in tab order.
  void createControls();
  QWidget* createControl(const Control& control);
  // The platform's dialog font, made smaller step by step while a caption does not fit
  // its button: the template's sizes are for a smaller font than most desktops use.
  void fitFont();
  // The menu button at the right end of the top row: the picture's menu for those who never
  // right-click, sized to its caption at the font fitFont chose, so it never shrinks the font.
  void createMenuButton();
  // Fills the button's menu with the picture's menu entries, as they stand now.
  void fillMenu();
  // What follows the controls' creation once: icons, tabs, status bar, surface, tooltips.
  void initDialog();
  void insertTabs();
  void createStatusBar();
  void addToolTips();

  void onTabChanged();
  void addKey();
  void findMinKey();
  void deleteMinKey();
  void increaseKeyAt();
  void decreaseKeyAt();
  void deleteSelectedKey();
  // Shows the controls the selected kind's offers call for, hides the others.
  void showKindControls();
  void addKindTab(const HeapKindInfo& info);
  // The comparison of every kind on the selected tab's history.
  void compareKinds();
  // A click on an element of a kind that changes a selected key selects it.
  void pickNode(NodeRef node);
  std::optional<std::uint32_t> fieldValue(const QLineEdit* field) const;

  // A new client size: refused sizes move nothing; an accepted one moves the edge-bound
  // controls by the change against the last accepted size and rebuilds the picture.
  void onSize(std::int32_t cx, std::int32_t cy);

  // The exit button and the window's close request: release the heaps and the images and
  // end with Accepted.
  void closeHandler();
  void helpContents();
  void helpSearch();
  void onHelpKey();
  void about();
  // The help window, made on first use.
  HelpWindow* helpWindow();
  // The menu entries and shortcuts beyond the template's controls.
  void createActions();
  QAction* addAction(const QString& name, const QString& text, const QList<QKeySequence>& keys,
                     void (MainDialog::*handler)());
  void switchTab(int step);
  void toggleOption(bool PreviewPane::Options::*option);
  void showZoom(double zoom);
  void pickPosition(std::uint32_t position);
  // Names every control for screen readers from its caption or tooltip.
  void nameControls();
  // Shows the selected tab's latest operation in the steps window when it is open.
  void followOperation();
  // Shows the selected tab's rows in the costs view when it is open.
  void followCosts();
  // The steps window, made and wired on first use.
  StepsWindow* makeSteps();
  // The steps window on the exercise's task, from its first frame.
  void showExerciseSolution();
  // The large text option: remembered, checked in the menu, followed by the status line and
  // the steps window.
  void setLargeText(bool on);
  // Sets the status line in large text or back; the bar takes its room from the picture.
  void largeStatusLine(bool on);

  QPushButton* exitButton = nullptr;
  TabControl* tabControl = nullptr;
  QPushButton* helpButton = nullptr;
  QPushButton* menuButton = nullptr;
  QMenu* menu = nullptr;
  PreviewPane* previewPane = nullptr;
  QLineEdit* keyField = nullptr;
  QLineEdit* deltaField = nullptr;
  QStatusBar* statusBar = nullptr;
  QLabel* statusIcon = nullptr;
  QLabel* statusText = nullptr;
  QLabel* zoomText = nullptr;
  QAction* positionsAction = nullptr;
  QAction* textbookAction = nullptr;
  QAction* ranksAction = nullptr;
  QAction* moreKindsAction = nullptr;
  QAction* largeTextAction = nullptr;
  LargeText largeText;
  int statusBarHeight = 0;
  LectureTools* lectureTools = nullptr;
  // The controls of the table that the kinds show or hide, each with its row.
  std::vector<std::pair<QWidget*, const Control*>> kindControls;

  std::optional<ImageStrip> imageStrip;
  HeapDemo heapDemo;
  // Set once the controls are bound; size changes before that are the window's creation.
  bool initialised = false;
  QPointer<HelpWindow> help;
  QPointer<StepsWindow> steps;
  QPointer<ExerciseWindow> exercise;
  QPointer<CostsWindow> costs;
  CostRowsSource costRows;
};

}  // namespace heapdemo
