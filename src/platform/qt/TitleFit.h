// Windows as wide as their titles: the window manager draws a title in its
// title bar beside the frame's buttons and elides what does not fit, so a
// narrow box would show "Varnel...arning". Every modal window and message
// box of the program is widened to what its title needs.
#pragma once

#include <QFont>
#include <QMessageBox>
#include <QString>

class QWidget;

namespace varnel {

// The font title bars are drawn in: the system's title font, bold as window
// managers draw the active window's title.
QFont TitleBarFont();

// The height of a title bar: the title font's and a little room.
int TitleBarHeight();

// The width of the title bar's parts beside the title text: the window
// menu icon, minimise, maximise and close buttons and their padding.
int TitleBarButtonsWidth();

// The width a window needs for its whole title to show in its title bar
// (no more than the screen's available width).
int TitleBarWidth(const QString& title, const QWidget* window = nullptr);

// Widens the window on the screen to TitleBarWidth of its title when it is
// narrower; a window of fixed width keeps a fixed width, the new one. A
// window is only ever widened: one not shown yet, whose own size Qt sets
// from its size hint when it is shown, one without a title bar (frameless,
// or not a window) and one of a fixed width wide enough are left as they
// are. A widened window keeps its centre once it is placed: shown on the
// screen, or `placed` by the caller.
void WidenToTitle(QWidget& window, bool placed = false);

// Keeps the window widened to its title: when it is shown (at the size Qt
// gave it) and whenever its title changes.
void KeepWideEnoughForTitle(QWidget& window);

// A message box as wide as its title needs and no taller than the screen,
// its text wrapped whole (FitMessageBoxToScreen): a message box sizes itself
// to its text when it is shown and when its style or font changes, so both
// are applied after that. Its size and place are decided before its window
// goes to the screen; the program then leaves it where the window manager
// shows it (what the window system reports of it on the way, late, is never
// answered with a size or place of the program's).
class TitledMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  // A shown box keeps the size it was shown at when its layout is redone.
  bool event(QEvent* event) override;
};

}  // namespace varnel
