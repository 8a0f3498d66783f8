// Texts that may not wrap, made readable whole in the RTF table: a reader
// wraps (and an exact row height then cuts) a text wider than its cell,
// where the other writers let it run over the empty cells beside it. And
// the height a row's letters take in a reader, which an exact height must
// leave them.
#include <QFont>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "viewer/modRTF.h"

namespace varnel {
namespace {

// The cell margins of every row (\trpaddl50, \trpaddr50) in 1/100 mm, twice
// over for the spacing a reader may add, and room for a reader's own glyph
// widths.
constexpr double kCellMargins = 2 * 100 * 2540.0 / 1440;
constexpr double kReaderSlack = 1.1;
constexpr double kBlankWidth = 100;  // a blank of a report's font, at most
// The margins above and below a cell's text (\trpaddt10, \trpaddb12), twips.
constexpr int32_t kVerticalMargins = 10 + 12;

// A cell a text may run into: empty and alone, with no border between the
// two, and with the top and bottom borders of the text's cell. A border on
// its far side stays where it is drawn: the span takes over the borders of
// the cells it covers.
bool FreeFor(const RTFCell& text, const RTFCell& neighbour, bool covered, bool onTheRight) {
  const int16_t between = onTheRight ? neighbour.LeftBorder : neighbour.RightBorder;
  return !covered && neighbour.Text.empty() && neighbour.CellsToSpan == 1 &&
         neighbour.VerticalMerge == RTFVerticalMerge::None && between == 0 &&
         neighbour.TopBorder == text.TopBorder && neighbour.BottomBorder == text.BottomBorder;
}

// The height of one line of a face in points, twips, as a reader lays out
// lines: its ascent and descent, each in whole twips, and a fiftieth of
// its size for the reader's rounding (LibreOffice cuts the descenders of
// 12-point Arial in a cell of ascent and descent alone).
double LineHeight(const PLFontGroup& font, double points) {
  thread_local std::map<std::pair<std::string, bool>, std::pair<double, double>> perPoint;
  const auto key = std::make_pair(font.Name, font.Bold != 0);
  auto it = perPoint.find(key);
  if (it == perPoint.end()) {
    QFont face(QString::fromStdString(font.Name));
    face.setBold(key.second);
    face.setPixelSize(1000);
    const QRawFont raw = QRawFont::fromFont(face);
    const auto metrics = raw.isValid() ? std::make_pair(raw.ascent() / 1000, raw.descent() / 1000)
                                       : std::make_pair(0.95, 0.25);
    it = perPoint.emplace(key, metrics).first;
  }
  const double twips = points * 20;
  return std::ceil(it->second.first * twips) + std::ceil(it->second.second * twips) +
         std::ceil(twips / 50);
}

// The lines of an escaped text: a line end is written as "\line ".
int32_t LineCount(const std::string& escaped) {
  int32_t lines = 1;
  for (size_t at = escaped.find("\\line "); at != std::string::npos;
       at = escaped.find("\\line ", at + 1))
    if (at == 0 || escaped[at - 1] != '\\') ++lines;
  return lines;
}

class RowFit {
 public:
  RowFit(int32_t rowIndex, double columnWidth)
      : rtf_(RtfState()),
        rowIndex_(rowIndex),
        columns_(rtf_.Rows.at(rowIndex).ColumnCount),
        columnWidth_(columnWidth),
        covered_(columns_, false),
        shifts_(columns_, 0.0) {
    for (int32_t c = 0; c < columns_; ++c) {
      const RTFCell& cell = Cell(c);
      for (int32_t k = 1; k < cell.CellsToSpan && c + k < columns_; ++k) covered_[c + k] = true;
    }
  }

  void Fit();

 private:
  RTFCell& Cell(int32_t column) { return GetRTFCell(rowIndex_, column); }
  int32_t LastOf(int32_t first) {
    return std::min(first + std::max(Cell(first).CellsToSpan, 1) - 1, columns_ - 1);
  }
  double Edge(int32_t column) const {  // the right edge of a column
    return column < 0 ? 0 : (column + 1) * columnWidth_ + shifts_[column];
  }
  double Width(int32_t first, int32_t last) const { return Edge(last) - Edge(first - 1); }
  // The width the text of a cell needs on one line; 0 for a cell without one.
  double TextNeed(int32_t first) {
    const RTFCell& placed = Cell(first);
    if (placed.TextWidth <= 0) return 0;
    // The texts of the cells it covers follow it in the cell, a blank apart.
    double textWidth = placed.TextWidth;
    for (int32_t k = first + 1; k <= LastOf(first); ++k) {
      const RTFCell& covered = Cell(k);
      if (!covered.Text.empty()) textWidth += kBlankWidth + covered.TextWidth;
    }
    return textWidth * kReaderSlack + kCellMargins;
  }
  // The room the cells from `first` to `last` can spare: all but the cell
  // margins when empty, all beyond its need for a text on one line, none
  // for a text that wraps, a picture or a merged cell.
  double Spare(int32_t first, int32_t last) {
    const RTFCell& cell = Cell(first);
    if (cell.VerticalMerge != RTFVerticalMerge::None) return 0;
    double need = kCellMargins;
    bool textOnly = true;
    for (int32_t k = first; k <= last; ++k) {
      const RTFCell& part = Cell(k);
      if (!part.Text.empty() && part.TextWidth <= 0) textOnly = false;
    }
    if (!textOnly) return 0;
    need = std::max(need, TextNeed(first));
    return std::max(0.0, Width(first, last) - need);
  }
  bool BorderAfter(int32_t column) {  // between this column and the next
    return Cell(column).RightBorder != 0 || Cell(column + 1).LeftBorder != 0;
  }
  double TakeRight(int32_t last, double wanted, bool apply);
  double TakeLeft(int32_t first, double wanted, bool apply);
  bool Widen(int32_t first, int32_t last, double wanted, int16_t justification);
  int32_t LettersHeight();

  RtfWriterState& rtf_;
  int32_t rowIndex_;
  int32_t columns_;
  double columnWidth_;
  std::vector<bool> covered_;
  std::vector<double> shifts_;
};

// Takes up to `wanted` from the cells right of `last`, group by group, as
// far as no border lies between them; the edges between move right by what
// the groups beyond them give.
double RowFit::TakeRight(int32_t last, double wanted, bool apply) {
  std::vector<std::pair<int32_t, double>> given;  // (the group's first column, its part)
  double taken = 0;
  for (int32_t k = last + 1; taken < wanted && k < columns_ && !covered_[k] && !BorderAfter(k - 1);) {
    const int32_t end = LastOf(k);
    const double part = std::min(Spare(k, end), wanted - taken);
    given.emplace_back(k, part);
    taken += part;
    k = end + 1;
  }
  if (apply) {
    double beyond = 0;
    for (auto it = given.rbegin(); it != given.rend(); ++it) {
      beyond += it->second;
      shifts_[it->first - 1] += beyond;
    }
  }
  return taken;
}

// The same to the left of `first`: the edges move left.
double RowFit::TakeLeft(int32_t first, double wanted, bool apply) {
  std::vector<std::pair<int32_t, double>> given;  // (the group's last column, its part)
  double taken = 0;
  for (int32_t k = first - 1; taken < wanted && k >= 0 && !BorderAfter(k);) {
    int32_t start = k;
    while (start > 0 && covered_[start]) --start;
    const double part = std::min(Spare(start, k), wanted - taken);
    given.emplace_back(k, part);
    taken += part;
    k = start - 1;
  }
  if (apply) {
    double beyond = 0;
    for (auto it = given.rbegin(); it != given.rend(); ++it) {
      beyond += it->second;
      shifts_[it->first] -= beyond;
    }
  }
  return taken;
}

// Widens the cells from `first` to `last` by `wanted` with the room the
// cells beside them can spare, first on the side the text runs to; the
// table keeps its width. False, changing nothing, when they cannot spare
// enough.
bool RowFit::Widen(int32_t first, int32_t last, double wanted, int16_t justification) {
  const bool rightFirst = justification != 2;
  const double onFirstSide = rightFirst ? TakeRight(last, wanted, false) : TakeLeft(first, wanted, false);
  const double other = rightFirst ? TakeLeft(first, wanted, false) : TakeRight(last, wanted, false);
  if (onFirstSide + other < wanted) return false;
  const double taken = std::min(onFirstSide, wanted);
  if (rightFirst) {
    TakeRight(last, taken, true);
    if (taken < wanted) TakeLeft(first, wanted - taken, true);
  } else {
    TakeLeft(first, taken, true);
    if (taken < wanted) TakeRight(last, wanted - taken, true);
  }
  return true;
}

// The height the row's texts take in a reader: their lines in their font,
// the margins, and the top and bottom borders of their cells.
int32_t RowFit::LettersHeight() {
  double height = 0;
  for (int32_t c = 0; c < columns_; ++c) {
    if (covered_[c]) continue;
    const RTFCell& cell = Cell(c);
    if (cell.VerticalMerge != RTFVerticalMerge::None ||
        cell.Text.find("\\pict") != std::string::npos)
      rtf_.Rows.at(rowIndex_).HoldsPicture = true;
    if (cell.Text.empty() || rtf_.Rows.at(rowIndex_).HoldsPicture) continue;
    int16_t top = 0, bottom = 0;
    for (int32_t k = c; k <= LastOf(c); ++k) {
      top = std::max(top, Cell(k).TopBorder);
      bottom = std::max(bottom, Cell(k).BottomBorder);
    }
    const PLFontGroup& font = rtf_.Fonts.at(static_cast<size_t>(cell.FontIndex));
    height = std::max(height, LineCount(cell.Text) * LineHeight(font, cell.FontSize / 2.0) +
                                  kVerticalMargins + top + bottom);
  }
  return static_cast<int32_t>(std::ceil(height));
}

void RowFit::Fit() {
  RTFRow& row = rtf_.Rows.at(rowIndex_);
  for (int32_t c = 0; c < columns_; ++c) {
    if (covered_[c]) continue;
    const RTFCell placed = Cell(c);
    if (placed.TextWidth <= 0) continue;
    const double needed = TextNeed(c);
    int32_t first = c;
    int32_t last = LastOf(c);
    const auto wide = [&] { return Width(first, last) >= needed; };
    // A left text runs to the right, a right one to the left, a centred one
    // both ways, as the page shows them.
    const bool right = placed.Justification != 2;
    const bool left = placed.Justification != 0;
    bool grew = true;
    while (!wide() && grew) {
      grew = false;
      if (right && last + 1 < columns_ && Cell(last).RightBorder == 0 &&
          FreeFor(placed, Cell(last + 1), covered_[last + 1], true)) {
        ++last;
        grew = true;
      }
      if (!wide() && left && first - 1 >= 0 && Cell(first).LeftBorder == 0 &&
          FreeFor(placed, Cell(first - 1), covered_[first - 1], false)) {
        --first;
        grew = true;
      }
    }
    if (!wide() && !Widen(first, last, needed - Width(first, last), placed.Justification))
      row.GrowsToFit = true;
    if (first == c && last == LastOf(c)) continue;
    if (first != c) {
      // The text moves into the first free cell; its own cell, now covered,
      // keeps its borders for the span to take over.
      RTFCell& origin = Cell(c);
      RTFCell& target = Cell(first);
      RTFCell text = origin;
      text.Column = first;
      text.LeftBorder = target.LeftBorder;
      text.RightBorder = target.RightBorder;
      text.TopBorder = target.TopBorder;
      text.BottomBorder = target.BottomBorder;
      target = text;
      origin.Text.clear();
      origin.TextWidth = 0;
      origin.CellsToSpan = 1;
    }
    Cell(first).CellsToSpan = last - first + 1;
    for (int32_t k = first + 1; k <= last; ++k) covered_[k] = true;
    c = last;
  }
  if (std::any_of(shifts_.begin(), shifts_.end(), [](double s) { return s != 0; }))
    row.EdgeShifts = shifts_;
  row.LettersHeight = LettersHeight();
}

}  // namespace

void FitRTFNoWrapTexts(int32_t rowIndex, double columnWidth) { RowFit(rowIndex, columnWidth).Fit(); }

void FitRTFRowHeightsToLetters() {
  std::vector<RTFRow>& rows = RtfState().Rows;
  const auto exact = [](const RTFRow& row) { return row.Height < 0 && !row.GrowsToFit; };
  // A row gives what it has beyond its letters, at most half its height;
  // a row holding a picture gives nothing.
  const auto roomOf = [&](const RTFRow& row) -> int64_t {
    if (!exact(row) || row.HoldsPicture) return 0;
    return std::max(0, -row.Height - std::max(row.LettersHeight, -row.Height / 2));
  };
  int64_t added = 0;
  for (RTFRow& row : rows) {
    if (exact(row) && -row.Height < row.LettersHeight) {
      added += row.LettersHeight + row.Height;
      row.Height = -row.LettersHeight;
    }
  }
  int64_t room = 0;
  for (const RTFRow& row : rows) room += roomOf(row);
  // Each row with room gives its share of what the letters took, the last
  // twips one each from the first rows.
  const int64_t total = std::min(added, room);
  if (total == 0) return;
  int64_t owed = total;
  std::vector<int64_t> shares;
  for (const RTFRow& row : rows) {
    shares.push_back(roomOf(row) * total / room);
    owed -= shares.back();
  }
  for (size_t i = 0; i < rows.size() && owed > 0; ++i) {
    if (shares[i] < roomOf(rows[i])) {
      ++shares[i];
      --owed;
    }
  }
  for (size_t i = 0; i < rows.size(); ++i) rows[i].Height += static_cast<int32_t>(shares[i]);
}

}  // namespace varnel
