#include "prediction/FreeRunWarnings.h"

#include <cctype>
#include <utility>

#include "core/UserMessages.h"
#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "prediction/SpeedListText.h"

namespace varnel {
namespace {

class SpeedText {
 public:
  explicit SpeedText(const clsMVSpeedPerformance& speeds)
      : speeds_(speeds), separator_(ListSeparator()) {}

  const std::string& Separator() const { return separator_; }

  // "12.00, 14.00 kt"
  template <class Rows, class RowOf>
  std::string Speeds(const Rows& rows, RowOf&& rowOf) const {
    std::vector<int16_t> list;
    for (const auto& item : rows) list.push_back(rowOf(item));
    return SpeedListText(speeds_, list);
  }

  // "P/D 1.54 (20.00, 22.00 kt), P/D 0.81 (12.00 kt)": the rows grouped by
  // pitch ratio as shown, in the order of their first row.
  template <class Rows>
  std::string PitchRatioGroups(const Rows& rows) const {
    std::vector<std::pair<std::string, std::vector<int16_t>>> groups;
    for (const auto& item : rows) {
      const std::string shown = PitchRatio(item.pitchRatio);
      auto group = groups.begin();
      while (group != groups.end() && group->first != shown) ++group;
      if (group == groups.end()) {
        groups.push_back({shown, {}});
        group = groups.end() - 1;
      }
      group->second.push_back(item.row);
    }
    std::string text;
    for (const auto& [shown, groupRows] : groups) {
      if (!text.empty()) text += separator_;
      text += "P/D " + shown + " (" + Speeds(groupRows, [](int16_t row) { return row; }) + ")";
    }
    return text;
  }

  static std::string PitchRatio(double value) { return FormatNumber(value, "0.00"); }

 private:
  const clsMVSpeedPerformance& speeds_;
  std::string separator_;
};

const auto kRowOf = [](const auto& item) { return item.row; };

std::string PitchRatioRange(const FreeRunNotes& notes) {
  return SpeedText::PitchRatio(notes.seriesPitchRatioLow) + "-" +
         SpeedText::PitchRatio(notes.seriesPitchRatioHigh) + " P/D";
}

// Clauses after a heading's colon, the later ones as sentences of their own.
std::string JoinClauses(const std::vector<std::string>& clauses) {
  std::string text;
  for (std::string clause : clauses) {
    if (!text.empty()) {
      clause[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(clause[0])));
      text += ". ";
    }
    text += clause;
  }
  return text + ".";
}

// " P/D 1.54 lies outside the series' range of 0.50-1.40 P/D.": the pitch
// ratios kept at the rows that lie outside the range, each once; "" when none.
template <class Rows>
std::string KeptOutsideRangeSentence(const Rows& rows, const FreeRunNotes& notes,
                                     const SpeedText& t) {
  std::vector<std::string> outside;
  for (const auto& at : rows) {
    const std::string shown = SpeedText::PitchRatio(at.pitchRatio);
    bool listed = false;
    for (const std::string& o : outside) listed = listed || o == shown;
    if (notes.OutsideSeriesRange(at.pitchRatio) && !listed) outside.push_back(shown);
  }
  if (outside.empty()) return "";
  std::string list;
  for (const std::string& o : outside) list += (list.empty() ? "" : t.Separator()) + o;
  return " P/D " + list + (outside.size() == 1 ? " lies" : " lie") +
         " outside the series' range of " + PitchRatioRange(notes) + ".";
}

// "The pitch the fixed engine RPM needs lies outside ...": the rows run at
// a pitch outside the series' range, each with its pitch ratio.
std::string PitchOutsideRangeParagraph(const std::string& what,
                                       const std::vector<PitchRatioAtRow>& rows,
                                       const FreeRunNotes& notes, const SpeedText& t) {
  return "The pitch the " + what + " needs lies outside the series' range of " +
         PitchRatioRange(notes) + " at " + t.Speeds(rows, kRowOf) + ": " +
         t.PitchRatioGroups(rows) + ".";
}

template <class Keep>
std::vector<DefinedLoadNotHeld> DefinedLoadRows(const FreeRunNotes& notes, Keep&& keep) {
  std::vector<DefinedLoadNotHeld> rows;
  for (const DefinedLoadNotHeld& row : notes.definedLoadNotHeld) {
    if (keep(row)) rows.push_back(row);
  }
  return rows;
}

std::string DefinedLoadParagraph(const FreeRunNotes& notes, const SpeedText& t) {
  std::vector<std::string> clauses;
  const auto onLimit = DefinedLoadRows(notes, [](const auto& r) { return r.pitchOnLimit; });
  if (!onLimit.empty()) {
    clauses.push_back("the pitch it needs lies beyond the pitch limits of the sizing at " +
                      t.Speeds(onLimit, kRowOf) + ", where it is kept at " +
                      t.PitchRatioGroups(onLimit) +
                      " and the RPM is the one that delivers the required thrust with it");
  }
  const auto beyond = DefinedLoadRows(
      notes, [](const auto& r) { return r.beyondCurvePoints && !r.pitchOnLimit; });
  if (!beyond.empty()) {
    clauses.push_back("the brake power lies beyond the points of the engine's defined-load curve "
                      "at " + t.Speeds(beyond, kRowOf) +
                      ", where the engine RPM comes from the curve's straight extension");
  }
  const auto keptBeyond = DefinedLoadRows(
      notes, [](const auto& r) { return r.beyondCurvePoints && r.pitchOnLimit; });
  if (!keptBeyond.empty()) {
    clauses.push_back("the brake power at the kept pitch lies beyond the points of the engine's "
                      "defined-load curve at " + t.Speeds(keptBeyond, kRowOf));
  }
  const auto open = DefinedLoadRows(notes, [](const auto& r) { return r.notConverged; });
  if (!open.empty()) {
    clauses.push_back("no engine RPM on the curve was found at " + t.Speeds(open, kRowOf) +
                      ", where the last RPM tried is kept");
  }
  return "The defined engine load is not held at " + t.Speeds(notes.definedLoadNotHeld, kRowOf) +
         ": " + JoinClauses(clauses) + KeptOutsideRangeSentence(onLimit, notes, t);
}

std::string BestPitchOnRangeEndParagraph(const FreeRunNotes& notes, const SpeedText& t) {
  return "The most efficient pitch within the series' range of " + PitchRatioRange(notes) +
         " lies on an end of the range at " + t.Speeds(notes.bestPitchOnRangeEnd, kRowOf) +
         ": the pitch is held there, at " + t.PitchRatioGroups(notes.bestPitchOnRangeEnd) +
         ", and the RPM is the one that delivers the required thrust with it.";
}

std::string FixedRPMNotHeldParagraph(const FreeRunNotes& notes, const SpeedText& t) {
  return "The fixed engine RPM is not held at " + t.Speeds(notes.fixedRPMNotHeld, kRowOf) +
         ": the pitch it needs lies beyond the pitch limits of the sizing. The pitch is "
         "kept at " + t.PitchRatioGroups(notes.fixedRPMNotHeld) +
         " and the RPM is the one that delivers the required thrust with it." +
         KeptOutsideRangeSentence(notes.fixedRPMNotHeld, notes, t);
}

std::string BeyondUserDataParagraph(const FreeRunNotes& notes, const SpeedText& t) {
  return "The advance coefficient lies outside the KT-KQ data's range of J " +
         FormatNumber(notes.dataFirstJ, "0.00##") + "-" + FormatNumber(notes.dataLastJ, "0.00##") +
         " at " + t.Speeds(notes.beyondUserData, [](int16_t row) { return row; }) +
         ": KT and KQ there come from the straight extension of the data.";
}

}  // namespace

std::vector<WarningParagraph> ComposeFreeRunWarnings(const FreeRunNotes& notes,
                                                     const clsMVSpeedPerformance& speeds) {
  const SpeedText t(speeds);
  std::vector<WarningParagraph> paragraphs;
  if (!notes.definedLoadNotHeld.empty()) {
    paragraphs.push_back({"Defined engine load", DefinedLoadParagraph(notes, t)});
  }
  if (!notes.definedLoadPitchOutsideRange.empty()) {
    paragraphs.push_back({"Defined engine load",
                          PitchOutsideRangeParagraph("defined engine load",
                                                     notes.definedLoadPitchOutsideRange, notes, t)});
  }
  if (!notes.bestPitchOnRangeEnd.empty()) {
    paragraphs.push_back({"Propeller P/D ratio", BestPitchOnRangeEndParagraph(notes, t)});
  }
  if (!notes.fixedRPMNotHeld.empty()) {
    paragraphs.push_back({"Fixed engine RPM", FixedRPMNotHeldParagraph(notes, t)});
  }
  if (!notes.fixedRPMPitchOutsideRange.empty()) {
    paragraphs.push_back({"Fixed engine RPM",
                          PitchOutsideRangeParagraph("fixed engine RPM",
                                                     notes.fixedRPMPitchOutsideRange, notes, t)});
  }
  if (!notes.beyondUserData.empty()) {
    paragraphs.push_back({"KT-KQ data", BeyondUserDataParagraph(notes, t)});
  }
  return paragraphs;
}

void ShowFreeRunWarnings(const FreeRunNotes& notes, const clsMVSpeedPerformance& speeds) {
  const std::vector<WarningParagraph> paragraphs = ComposeFreeRunWarnings(notes, speeds);
  if (paragraphs.empty()) return;
  std::string message, location;
  for (const WarningParagraph& p : paragraphs) {
    if (!message.empty()) message += "\r\n\r\n";
    message += p.text;
    // A location named by two paragraphs is named once.
    if (location.find(p.location) == std::string::npos) {
      location += (location.empty() ? "" : ", ") + p.location;
    }
  }
  ShowWarningMessage(WarningKind::Warning, message, location, -1, -1);
}

}  // namespace varnel
