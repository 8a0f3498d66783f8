// Construction, series configuration, the start of a drawing and the titles.
#include "graphs/clsMVCoordinateGraph.h"

#include <algorithm>

#include "core/ErrorTrap.h"
#include "core/VbError.h"
#include "graphs/GraphInterfaceFont.h"

namespace varnel {

std::string LocationNumber(int32_t value) {
  return (value >= 0 ? " " : "") + std::to_string(value);
}

namespace {

struct DefaultStyle {
  int32_t markerStyle;
  int32_t color;
};
constexpr DefaultStyle kDefaultStyles[5] = {
    {0, 0x8B0000}, {3, 0x26368B}, {1, 0x148030}, {2, 0xED9564}, {0, 0xFF}};

std::string FontNameOr(const std::string& name) {
  return name.empty() ? GraphInterfaceFontName() : name;
}
double FontSizeOr(double size) { return size == -1 ? GraphInterfaceFontSize() : size; }

}  // namespace

clsMVCoordinateGraph::clsMVCoordinateGraph() : gdip_(std::make_unique<clsMVGraphicsLineGDIpAA>()) {
  legendPosition_ = 1;
  if (gdip_->Token() != 0) {
    gdipUnavailable_ = false;
    gdip_->AttachTokenClass();
    smoothingMode_ = 4;
    interpolationMode_ = pixelOffsetMode_ = compositingQuality_ = 0;
  } else {
    gdipUnavailable_ = true;
  }
  ClearAllDataSeries();
}

clsMVCoordinateGraph::~clsMVCoordinateGraph() {
  if (hGraphics_ != 0) gdip_->DestroyHGraphics(hGraphics_);
}

void clsMVCoordinateGraph::ClearErrorStack() {
  errorText_.clear();
  errorFlag_ = false;
}

bool clsMVCoordinateGraph::ErrorsFound() {
  const bool found = errorFlag_;
  errorFlag_ = false;
  return found;
}

std::string clsMVCoordinateGraph::Errors() {
  std::string text = std::move(errorText_);
  errorText_.clear();
  return text;
}

void clsMVCoordinateGraph::LetErrors(const std::string& message) {
  errorText_ += "\t" + message + "\r\n";
  errorFlag_ = true;
}

DataSeries& clsMVCoordinateGraph::Grow(int16_t index) {
  if (index < 0) RaiseError(kErrSubscriptOutOfRange, "clsMVCoordinateGraph");
  if (size_t(index) >= series_.size()) series_.resize(size_t(index) + 1);
  return series_[size_t(index)];
}

void clsMVCoordinateGraph::ClearDataSeries(int16_t index) {
  if (index >= 0 && index < DataSeriesCount()) series_[size_t(index)] = DataSeries{};
}

void clsMVCoordinateGraph::ApplyDefaultStyles() {
  for (int16_t i = 0; i < 5; ++i) {
    const DefaultStyle& style = kDefaultStyles[i];
    SetLineStyle(i, 1, 0, 2, style.color);
    SetMarkerStyle(i, style.markerStyle, 0, 1, style.color, 0, 2, "", -1, -1);
    SetAreaStyle(i, 1, 100, style.color);
  }
}

void clsMVCoordinateGraph::ClearAllDataSeries() {
  series_.assign(5, DataSeries{});
  ApplyDefaultStyles();
}

void clsMVCoordinateGraph::SetLineLabelData(int16_t index, const std::string& text, double x,
                                            double y, int32_t position,
                                            const std::string& fontName, double fontSize,
                                            int32_t fontColor) {
  DataSeries& s = Grow(index);
  s.LineLabel = text;
  s.LineLabelX = x;
  s.LineLabelY = y;
  s.LineLabelPosition = position;
  s.LineLabelFontName = FontNameOr(fontName);
  s.LineLabelFontSize = FontSizeOr(fontSize);
  s.LineLabelFontColor = fontColor;
}

void clsMVCoordinateGraph::SetDataSeriesConfiguration(int16_t index, int32_t seriesOn,
                                                      int32_t lineOn, int32_t markersOn,
                                                      int32_t areaOn, int32_t lineLabelOn,
                                                      int32_t legendOn) {
  DataSeries& s = Grow(index);
  s.SeriesOn = seriesOn;
  s.LineOn = lineOn;
  s.MarkersOn = markersOn;
  s.AreaOn = areaOn;
  s.LineLabelOn = lineLabelOn;
  s.LegendOn = legendOn;
}

void clsMVCoordinateGraph::SetGraphConfiguration(int32_t legendEnabled, int32_t legendPosition) {
  legendEnabled_ = legendEnabled;
  legendPosition_ = legendPosition;
}

void clsMVCoordinateGraph::SetLineStyle(int16_t index, int32_t lineType, int32_t drawStyle,
                                        int16_t width, int32_t color) {
  DataSeries& s = Grow(index);
  s.LineType = lineType;
  s.LineDrawStyle = drawStyle;
  s.LineWidth = width;
  s.LineColor = color;
}

void clsMVCoordinateGraph::SetMarkerStyle(int16_t index, int32_t markerStyle, int32_t drawStyle,
                                          int16_t size, int32_t color, int32_t labelsOn,
                                          int32_t labelPosition, const std::string& fontName,
                                          double fontSize, int32_t fontColor) {
  DataSeries& s = Grow(index);
  s.MarkerStyle = markerStyle;
  s.MarkerDrawStyle = drawStyle;
  s.MarkerSize = size;
  s.MarkerColor = color;
  s.MarkerLabelsOn = labelsOn;
  s.MarkerLabelPosition = labelPosition;
  s.MarkerLabelFontName = FontNameOr(fontName);
  s.MarkerLabelFontSize = FontSizeOr(fontSize);
  s.MarkerLabelFontColor = fontColor == -1 ? color : fontColor;
}

void clsMVCoordinateGraph::SetAreaStyle(int16_t index, int32_t areaType, int16_t opacity,
                                        int32_t color) {
  DataSeries& s = Grow(index);
  s.AreaType = areaType;
  s.AreaOpacity = opacity;
  s.AreaColor = color;
}

void clsMVCoordinateGraph::SetLegendData(int16_t index, const std::string& label,
                                         const std::string& fontName, double fontSize,
                                         int32_t fontColor) {
  DataSeries& s = Grow(index);
  s.LegendLabel = label.empty() ? "Series " + std::to_string(index + 1) : label;
  s.LegendFontName = FontNameOr(fontName);
  s.LegendFontSize = FontSizeOr(fontSize);
  s.LegendFontColor = fontColor;
}

namespace {

// Sizes both arrays to the count (erased for 0 or less) and copies the points.
void StorePoints(std::vector<double>& x, std::vector<double>& y, int16_t& storedCount,
                 const std::vector<double>& fromX, const std::vector<double>& fromY,
                 int16_t count) {
  const size_t n = count > 0 ? size_t(count) : 0;
  x.resize(n);
  y.resize(n);
  storedCount = count > 0 ? count : 0;
  for (size_t i = 0; i < n; ++i) {
    x[i] = fromX.at(i);
    y[i] = fromY.at(i);
  }
}

}  // namespace

void clsMVCoordinateGraph::SetLineData(int16_t index, const std::vector<double>& x,
                                       const std::vector<double>& y, int16_t count) {
  RunStep("setting line data for series " + LocationNumber(index + 1), [&] {
    DataSeries& s = Grow(index);
    StorePoints(s.LineX, s.LineY, s.LinePointCount, x, y, count);
  });
}

void clsMVCoordinateGraph::SetMarkerData(int16_t index, const std::vector<double>& x,
                                         const std::vector<double>& y, int16_t count,
                                         const std::vector<std::string>* labels,
                                         int32_t labelsLowerBound) {
  RunStep("setting marker data for series " + LocationNumber(index + 1), [&] {
    DataSeries& s = Grow(index);
    StorePoints(s.MarkerX, s.MarkerY, s.MarkerPointCount, x, y, count);
    s.MarkerLabels.resize(size_t(s.MarkerPointCount));
    if (!labels) return;
    for (size_t i = 0; i < labels->size(); ++i) {
      const int64_t label = labelsLowerBound + int64_t(i);
      if (label >= 0 && label < s.MarkerPointCount) s.MarkerLabels[size_t(label)] = (*labels)[i];
    }
  });
}

void clsMVCoordinateGraph::SetAreaData(int16_t index, const std::vector<double>& x,
                                       const std::vector<double>& y, int16_t count) {
  RunStep("setting area data for series " + LocationNumber(index + 1), [&] {
    DataSeries& s = Grow(index);
    StorePoints(s.AreaX, s.AreaY, s.AreaPointCount, x, y, count);
  });
}

std::string clsMVCoordinateGraph::GetLegendLabel(int16_t index) const {
  return series_.at(size_t(index)).LegendLabel;
}

std::string clsMVCoordinateGraph::MarkerLabel(int16_t index, int16_t point) const {
  return series_.at(size_t(index)).MarkerLabels.at(size_t(point));
}

void clsMVCoordinateGraph::LetMarkerLabel(int16_t index, int16_t point, const std::string& text) {
  series_.at(size_t(index)).MarkerLabels.at(size_t(point)) = text;
}

void clsMVCoordinateGraph::CreateGraph(GraphSurface* picture, int32_t& drawingMode) {
  ErrorTrap trap("creating graph");
  const int32_t previous = hGraphics_;
  if (!trap.Run([&] {
        picture_ = picture;
        if (!picture_) RaiseError(kErrObjectNotSet, "clsMVCoordinateGraph");
        picture_->Clear();
      }))
    return;
  if (drawingMode == 1 && gdipUnavailable_) drawingMode = 0;
  drawingMode_ = drawingMode;
  if (drawingMode_ != 1) return;
  trap.Run([&] {
    hGraphics_ = gdip_->CreateHGraphicsFromHDC(picture_);
    gdip_->EraseHGraphics(hGraphics_, clsMVGraphicsLineGDIpAA::RGBtoARGB(0xFFFFFF, 255));
    if (previous != 0 && previous != hGraphics_) gdip_->DestroyHGraphics(previous);
  });
}

void clsMVCoordinateGraph::TitleGraph(const std::string& text, int32_t position,
                                      const std::string& fontName, double fontSize,
                                      int32_t color, bool bold) {
  ErrorTrap trap("setting graph title (" + text + ")");
  if (!picture_) return;
  const std::string name = FontNameOr(fontName);
  const double size = FontSizeOr(fontSize);
  std::string keptName;
  int32_t keptSize = 0;
  if (!trap.Run([&] {
        keptName = picture_->FontName;
        keptSize = CheckedInt32(picture_->FontSize);
        picture_->FontName = name;
        picture_->FontSize = CheckedInt32(size);
        picture_->ForeColor = color;
        picture_->FontBold = bold;
      }))
    return;
  if (!trap.Run([&] {
        const WorldRect& p = plotWorld_;
        const WorldRect& w = windowWorld_;
        switch (position) {
          case 0:
            MoveToWorld(p.X1 / 3 + 2 * w.X1 / 3, (p.Y1 + p.Y2) / 2);
            PrintGraphText(text, 0, 0, 1);
            break;
          case 1:
            MoveToWorld((w.X2 + p.X2) / 2, (p.Y1 + p.Y2) / 2);
            PrintGraphText(text, 1, 0, 1);
            break;
          case 2:
            MoveToWorld((p.X1 + p.X2) / 2, 5 * w.Y1 / 9 + 4 * p.Y1 / 9);
            PrintGraphText(text, 0, 4, 0);
            break;
          case 3:  // centred on the plot, as position 2
            MoveToWorld((p.X1 + p.X2) / 2, (w.Y2 + p.Y2) / 2);
            PrintGraphText(text, 0, 4, 0);
            break;
          case 4:
            MoveToWorld((p.X1 + p.X2) / 2, w.Y2);
            PrintGraphText(text, 0, 4, 0);
            break;
          default:
            break;
        }
      }))
    return;
  trap.Run([&] {
    picture_->ForeColor = 0;
    picture_->FontBold = false;
    picture_->FontName = keptName;
    picture_->FontSize = keptSize;
  });
}

void clsMVCoordinateGraph::PlotDataSeries(int16_t index) {
  if (index < 0 || index >= DataSeriesCount()) return;
  PlotArea(index);
  PlotLine(index);
  PlotMarker(index);
}

void clsMVCoordinateGraph::PlotAll() {
  for (int16_t i = 0; i < DataSeriesCount(); ++i) PlotDataSeries(i);
}

void clsMVCoordinateGraph::Refresh() {
  if (hGraphics_ != 0) gdip_->DestroyHGraphics(hGraphics_);
  hGraphics_ = 0;
  if (picture_) picture_->KeepPicture();
}

}  // namespace varnel
