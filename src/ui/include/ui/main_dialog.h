#pragma once

#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "demo/heap_demo.h"
#include "picture/pixel_rect.h"
#include "picture/preview_surface.h"
#include "picture/resize_rule.h"
#include "ui/image_strip.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QStatusBar;

namespace heapdemo {

class HelpWindow;
class PreviewView;
class TabControl;

// The main window: the four heap kinds on a tab strip, the input fields and operation
// buttons, the scrollable preview of the selected heap's tree and a status bar. It wires
// the controls to the controller and to the preview; drawing is the picture's business.
// Every control carries its resource identifier as its object name.
class MainDialog : public QDialog {
  Q_OBJECT

 public:
  explicit MainDialog(QWidget* parent = nullptr);
  ~MainDialog() override;

  const HeapDemo& demo() const { return heapDemo; }
  const PreviewSurface& surface() const { return previewSurface; }
  // The off-screen picture the preview shows a block of.
  const QImage& surfacePicture() const { return picture; }

  // Shows text in the status bar and redraws the selected heap into the off-screen
  // picture, then repaints the preview; leaves the key field focused with its text
  // selected, ready for the next key. O(n + picture pixels).
  void refreshView(std::string_view text);
  // Makes the off-screen picture anew at the current client size (white), sets both
  // scroll ranges from it and refreshes with the ready text. The offsets stay. first is
  // the build during the window's initialisation; the painter sets the picture's font and
  // text mode on every pass, so nothing else differs.
  void rebuildSurface(bool first);
  // Repaints the interior of rect (window coordinates): 4 pixels in at the sides and the
  // bottom, 16 at the top.
  void invalidatePreview(const PixelRect& rect);
  // The preview frame's rectangle in window coordinates, read afresh.
  PixelRect frameRect() const;

 signals:
  // The help button, Enter in a field and F1 on the help button ask for the contents.
  void helpContentsRequested();
  // F1 anywhere else asks for a search on the selected tab's text.
  void helpSearchRequested(const QString& text);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  enum class Axis { Horizontal, Vertical };

  // The controls of the dialog template, placed at its pixel rectangles, in tab order.
  void createControls();
  // The platform's dialog font, made smaller step by step while a caption does not fit
  // its button: the template's sizes are for a smaller font than most desktops use.
  void fitFont();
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
  std::uint32_t fieldValue(const QLineEdit* field) const;

  // A new client size: refused sizes move nothing; an accepted one moves the edge-bound
  // controls by the change against the last accepted size and rebuilds the picture.
  void onSize(std::int32_t cx, std::int32_t cy);
  QWidget* resizedControl(ResizedControl control) const;

  // Translates a scroll bar action into a scroll code and handles it.
  void onScrollAction(Axis axis, int action);
  void onScrollReleased(Axis axis);
  // The move a scroll code asks for, if any: store the offset, repaint, set the thumb.
  void scroll(Axis axis, std::int32_t code, std::int32_t position);

  // The exit button and the window's close request: release the heaps and the images and
  // end with Accepted.
  void closeHandler();
  void helpContents();
  void helpSearch();
  void onHelpKey();
  void about();
  // The help window, made on first use.
  HelpWindow* helpWindow();

  QPushButton* exitButton = nullptr;
  TabControl* tabControl = nullptr;
  QPushButton* helpButton = nullptr;
  QGroupBox* previewFrame = nullptr;
  QScrollBar* verticalBar = nullptr;
  QScrollBar* horizontalBar = nullptr;
  QPushButton* addButton = nullptr;
  QPushButton* deleteMinButton = nullptr;
  QPushButton* findMinButton = nullptr;
  QLineEdit* keyField = nullptr;
  QPushButton* increaseButton = nullptr;
  QPushButton* decreaseButton = nullptr;
  QLineEdit* deltaField = nullptr;
  QPushButton* aboutButton = nullptr;
  PreviewView* previewView = nullptr;
  QStatusBar* statusBar = nullptr;
  QLabel* statusIcon = nullptr;
  QLabel* statusText = nullptr;
  // The input controls in InputControl order.
  std::array<QWidget*, 7> inputControls{};

  std::optional<ImageStrip> imageStrip;
  HeapDemo heapDemo;
  PreviewSurface previewSurface;
  QImage picture;
  // Set once the controls are bound; size changes before that are the window's creation.
  bool initialised = false;
  // A thumb set from a scroll handler must not come back as a new action.
  bool scrolling = false;
  QPointer<HelpWindow> help;
};

}  // namespace heapdemo
