// The frame the small settings windows share: a fixed-size dialog holding
// one or two grid views laid out in twips and, below them, the button strip
// of a StatusBarStrip (a spacer panel has no text and gets no button). The
// window's logic lives in a plain class; this frame forwards the panel
// clicks to it and closes when the logic asks.
#pragma once

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

#include "platform/modMVControlsStatusBar.h"

class QPushButton;

namespace varnel {

class DataGrid;
class EscapeIsCancel;
class GridView;

class GridStripDialog : public QDialog {
 public:
  GridStripDialog(const char* objectName, const std::string& title, QWidget* parent);

  // A view of `grid` at (left, top) twips, sized by the grid.
  GridView* AddTable(DataGrid& grid, const char* name, int32_t left, int32_t top);
  // The buttons of `strip` at `top` twips; a click on panel n (1 for the
  // leftmost) calls `click(n)`. The dialog is then `innerWidth` by the strip's
  // bottom plus `bottomPad` twips.
  void AddStrip(StatusBarStrip& strip, int32_t top, int32_t innerWidth, int32_t bottomPad,
                std::function<void(int32_t)> click);
  // The button of the panel whose key is `key`; nullptr for none.
  QPushButton* Button(const std::string& key) const;
  // Theme shadows behind the tables.
  void AddShadows();

 protected:
  int32_t X(int32_t twips) const;
  int32_t Y(int32_t twips) const;

 private:
  StatusBarStrip* strip_ = nullptr;
  std::vector<QPushButton*> buttons_;
  std::vector<GridView*> tables_;
  // Esc is Cancel: the strip's Cancel button when it has one, else the
  // window closes; a table that is editing a cell takes Esc for itself.
  EscapeIsCancel* escape_;
};

}  // namespace varnel
