// What the window-size tests share: every text a grid view would cut short
// (measured with the font metrics of the font the cell or heading draws
// with, against the room the view gives it), and screenshots into the
// build tree (<build>/display-screenshots/, beside the real-display tier's).
#pragma once

#include <QString>
#include <QWidget>

#include <string>
#include <vector>

namespace varnel {
class GridView;
}

namespace varnel::test {

// One text the view cuts: where, what, and the room it needs and has.
struct CutText {
  std::string where;  // "row 3, column 0" or "heading 2"
  std::string text;
  int needed = 0;     // pixels
  int available = 0;  // pixels
};

// Every caption (a text of the first column, the caption column of every
// table, all rows, scrolled into view or not) whose width in the cell's
// font is wider than the room the view's item style leaves for it in the
// cell, or which the view would elide; and every heading line wider than
// its section, or headings taller than their strip; and in a table that
// never scrolls sideways, every column reaching past its right edge.
std::vector<CutText> CutTextsOf(GridView& view);
// The same for the grids of a window (every GridView in it that is shown).
std::vector<CutText> CutTextsIn(QWidget& window);
// Readable lines for a failure message.
std::string Describe(const std::vector<CutText>& cuts);

// <build>/display-screenshots/<name>, the folder made on first use; the
// widget as it paints itself (QWidget::grab).
QString SaveWindowShot(QWidget& widget, const QString& name);

}  // namespace varnel::test
