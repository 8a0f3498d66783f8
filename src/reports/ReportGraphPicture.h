// What the report graph pages share: the headings and hidden columns of a
// mode's results table as its model lays them out (no window needed), and
// the drawing of the mode's current graph on an off-screen surface of the
// page's own into the control's picture file, step by step under the page's
// error trap.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ErrorTrap.h"
#include "graphs/results/ResultsGraphContext.h"
#include "reports/modReports.h"

namespace varnel {

struct ReportGraphServices;

// The results table of `mode` (0 resistance, 1 propulsion) for the set's
// options and units, by graph variable code.
class ReportResultsHeadings final : public ResultsHeadingSource {
 public:
  ReportResultsHeadings(const ProjectObjects& objects, int32_t mode);
  std::string Heading(int32_t column) const override;
  bool ColumnHidden(int32_t column) const override;

 private:
  std::vector<std::string> headings_;
  std::vector<bool> hidden_;
};

// A heading on one line: every CR LF pair becomes one blank.
std::string OneLineHeading(const std::string& heading);

class ReportGraphPicture {
 public:
  // A square surface of `sizeTwips`; the y axis from 0 when `yFromZero`.
  ReportGraphPicture(ReportGraphServices& services, IReportControl& control, int32_t mode,
                     double sizeTwips, bool yFromZero);

  // The numbered steps of the drawing, each under `trap`: the variables of
  // the mode's graph shown, the data, the axis titles, the bounds, the
  // surface, the picture file deleted (an earlier picture never stands in
  // for one not drawn), the legend off when `legendOff`, the graph drawn and
  // written, a drawing its labels are legible in, the legend back. False
  // when the handler said leave.
  //
  // Legible: no tick label over another and no text under 7 points on the
  // page. A page too small for the labels at its size gets the graph drawn
  // larger and scaled down to the page, as far as keeps its smallest font
  // at 7 points; where that is still too small, with fewer tick labels.
  bool Draw(ErrorTrap& trap, bool legendOff);
  // The drawn picture's scale on the page: 1, or less for a graph drawn
  // larger than the page holds.
  double Scale() const { return drawnSize_ > 0 ? size_ / drawnSize_ : 1.0; }
  // The picture's height on the page (raises as the picture file's reader).
  double PageHeightTwips() const;
  double PageHeightHimetric() const;
  // Draws the picture no wider than `twips` (the columns it is placed in),
  // so it stays within the margins of a narrow page.
  void FitWithin(double twips) { size_ = std::min(size_, twips); }
  // Draws the picture no taller than a page of the layout holds with the
  // room its row takes beyond it, so a page of tall margins does not print
  // it across the bottom margin.
  void FitWithinPage(const PLPageLayoutGroup& layout);

  const std::string& path() const { return path_; }
  const ResultsHeadingSource& headings() const { return headings_; }

 private:
  // The smallest size from the page's size up to the largest the fonts
  // allow at which the graph's labels stand apart (the largest when none).
  double LegibleDrawingSize(ResultsGraphContext& c, int16_t xCode, int16_t yCode, int16_t count);

  ReportGraphServices& services_;
  IReportControl& control_;
  int32_t mode_;
  // The size on the page, and the size drawn (0 before the drawing).
  double size_;
  double drawnSize_ = 0;
  bool yFromZero_;
  ReportResultsHeadings headings_;
  std::vector<double> x_, y_;
  std::string xTitle_, yTitle_;
  double xMin_ = 0, xMax_ = 0, yMin_ = 0, yMax_ = 0;
  std::string path_;
};

}  // namespace varnel
