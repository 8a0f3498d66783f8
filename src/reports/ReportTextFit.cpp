#include "reports/ReportTextFit.h"

#include <algorithm>
#include <vector>

#include "core/Utf8.h"

namespace varnel {
namespace {

// The least room (mm) between a caption and the bracket text beside it.
constexpr double kCaptionGap = 1.0;

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The text's lines as the control takes them: split at its line feeds.
std::vector<std::string> Paragraphs(const std::string& text) {
  std::vector<std::string> paragraphs;
  size_t start = 0;
  for (;;) {
    const size_t feed = text.find('\n', start);
    paragraphs.push_back(Trimmed(text.substr(start, feed == std::string::npos ? std::string::npos : feed - start)));
    if (feed == std::string::npos) return paragraphs;
    start = feed + 1;
  }
}

}  // namespace

double ReportColumnsWidth(const ReportState& state, int32_t column, int32_t span) {
  double width = 0;
  for (int32_t c = column; c < column + span; ++c)
    width += state.control->PL_GetCellWidth(state.pageIndex, c, idPLUnitsMillimeter);
  return width;
}

double ReportColumnsWidthTwips(const ReportState& state, int32_t column, int32_t span) {
  return ReportColumnsWidth(state, column, span) * 1440 / 25.4;
}

double ReportTextWidth(const ReportState& state, const std::string& text, const PLFontGroup& font) {
  return state.control->PL_GetTextWidth(text, font, idPLUnitsMillimeter);
}

// A line takes the next word at a blank while it stays narrower than
// `available`.
double ReportWrappedWidth(const ReportState& state, const std::string& text, const PLFontGroup& font,
                          double available) {
  double widest = 0;
  for (const std::string& paragraph : Paragraphs(text)) {
    if (paragraph.empty()) continue;
    std::string line;
    size_t start = 0;
    for (;;) {
      const size_t blank = paragraph.find(' ', start);
      const size_t length = blank == std::string::npos ? std::string::npos : blank - start;
      const std::string word = paragraph.substr(start, length);
      if (start == 0) {
        line = word;
      } else if (const std::string longer = line + " " + word;
                 ReportTextWidth(state, longer, font) < available) {
        line = longer;
      } else {
        widest = std::max(widest, ReportTextWidth(state, line, font));
        line = word;
      }
      if (blank == std::string::npos) break;
      start = blank + 1;
    }
    widest = std::max(widest, ReportTextWidth(state, line, font));
  }
  return widest;
}

bool ReportTextOverflows(const ReportState& state, const std::string& text, const PLFontGroup& font,
                         int32_t column, int32_t span) {
  return kReportTextInset + ReportTextWidth(state, text, font) >
         ReportColumnsWidth(state, column, span) - kReportTextInset;
}

const PLFontGroup& ReportFittingFont(const ReportState& state, const std::string& text,
                                     const PLFontGroup& font, int32_t column, int32_t span, bool wraps) {
  const double available = ReportColumnsWidth(state, column, span) - 2 * kReportTextInset;
  const auto fits = [&](const PLFontGroup& candidate) {
    const double width = wraps ? ReportWrappedWidth(state, text, candidate, available)
                               : ReportTextWidth(state, text, candidate);
    return width <= available;
  };
  if (font.Size <= 7 || fits(font)) return font;
  const ReportFontGroups& f = state.fonts;
  const PLFontGroup& seven = font.Bold != 0 ? f.font7Bold : f.font7;
  if (fits(seven)) return seven;
  return f.font5;
}

std::string ReportTextWithinLines(const ReportState& state, const std::string& text, const PLFontGroup& font,
                                  int32_t column, int32_t span, int32_t maxLines) {
  if (!ReportTextOverflows(state, text, font, column, span)) return text;
  const double available = ReportColumnsWidth(state, column, span) - 2 * kReportTextInset;
  const auto fits = [&](const std::string& line) { return ReportTextWidth(state, line, font) < available; };
  std::vector<std::string> lines;
  const auto full = [&] { return lines.size() > static_cast<size_t>(maxLines); };
  // A word too wide alone goes into lines of its own, cut between characters.
  const auto addWord = [&](std::string& line, const std::string& word) {
    if (!line.empty() && fits(line + " " + word)) {
      line += " " + word;
      return;
    }
    if (!line.empty()) lines.push_back(line);
    line.clear();
    if (fits(word)) {
      line = word;
      return;
    }
    for (size_t at = 0; at < word.size() && !full();) {
      size_t next = at;
      NextCodePoint(word, next);
      const std::string longer = line + word.substr(at, next - at);
      if (!line.empty() && !fits(longer)) {
        lines.push_back(line);
        line.clear();
        continue;
      }
      line = longer;
      at = next;
    }
  };
  for (const std::string& paragraph : Paragraphs(text)) {
    if (full()) break;
    std::string line;
    size_t start = 0;
    while (start <= paragraph.size() && !full()) {
      const size_t blank = paragraph.find(' ', start);
      const size_t end = blank == std::string::npos ? paragraph.size() : blank;
      if (end > start) addWord(line, paragraph.substr(start, end - start));
      start = end + 1;
    }
    lines.push_back(line);
  }
  if (full()) {
    lines.resize(static_cast<size_t>(maxLines));
    std::string& last = lines.back();
    while (!last.empty() && !fits(last + "...")) {
      size_t cut = last.size() - 1;
      while (cut > 0 && (static_cast<unsigned char>(last[cut]) & 0xC0) == 0x80) --cut;
      last.erase(cut);
    }
    last += "...";
  }
  std::string joined = lines.front();
  for (size_t i = 1; i < lines.size(); ++i) joined += "\n" + lines[i];
  return joined;
}

ReportTextPlace ReportPlaceText(const ReportState& state, const std::string& text, const PLFontGroup& font,
                                int32_t column, int32_t span, int32_t lastColumn) {
  if (!ReportTextOverflows(state, text, font, column, span)) return {span, false};
  return {std::max(span, lastColumn - column + 1), true};
}

CaptionRowPlaces PlaceCaptionRow(const ReportState& state, int32_t captionColumn, int32_t captionSpan,
                                 int32_t valueColumn, const std::string& caption,
                                 const PLFontGroup& captionFont, const std::string& bracket,
                                 const PLFontGroup& bracketFont) {
  const int32_t beforeValue = valueColumn - captionColumn;
  const double valueStart = ReportColumnsWidth(state, captionColumn, beforeValue);
  // The text's width in its columns: wrapped in them less the insets, or on one line.
  const auto widthIn = [&](const std::string& text, const PLFontGroup& font, int32_t from, int32_t span,
                           bool wraps) {
    return wraps ? ReportWrappedWidth(state, text, font,
                                      ReportColumnsWidth(state, from, span) - 2 * kReportTextInset)
                 : ReportTextWidth(state, text, font);
  };
  const auto captionEnd = [&](const CaptionRowPlaces& places) {
    return kReportTextInset + widthIn(caption, captionFont, captionColumn, places.captionSpan, places.captionWraps);
  };
  if (bracket.empty()) {
    CaptionRowPlaces places{captionSpan, false, 0, 0, false};
    places.captionWraps = ReportTextOverflows(state, caption, captionFont, captionColumn, captionSpan);
    return places;
  }
  const auto bracketStart = [&](const CaptionRowPlaces& places) {
    return valueStart - kReportTextInset -
           widthIn(bracket, bracketFont, places.bracketColumn, places.bracketSpan, places.bracketWraps);
  };
  const auto clear = [&](const CaptionRowPlaces& places) {
    return captionEnd(places) + kCaptionGap <= bracketStart(places);
  };
  const int32_t bracketColumn = valueColumn - 1;
  std::vector<CaptionRowPlaces> choices{{captionSpan, false, bracketColumn, 1, false}};
  for (int32_t span = captionSpan; span >= 1; --span) choices.push_back({span, true, bracketColumn, 1, false});
  for (int32_t bracketSpan = beforeValue; bracketSpan >= 1; --bracketSpan)
    for (int32_t span = captionSpan; span >= 1; --span)
      choices.push_back({span, true, valueColumn - bracketSpan, bracketSpan, true});
  for (const CaptionRowPlaces& places : choices)
    if (clear(places)) return places;
  return choices.back();
}

}  // namespace varnel
