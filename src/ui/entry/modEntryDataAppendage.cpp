// The appendage table's layout: headings, the rows in their fixed order and
// which rows apply.
#include "ui/entry/modEntryDataAppendage.h"

#include <string>
#include <utility>
#include <vector>

#include "core/ErrorTrap.h"
#include "core/modMVAllData.h"
#include "model/ProjectLifeCycle.h"
#include "ui/entry/AppendageRowTable.h"
#include "ui/entry/EntryTableRows.h"

namespace varnel {

namespace {

using Table = AppendageEntryTable;
constexpr int32_t kIttcDataSet = 1;
constexpr int32_t kCatamaran = 1;

// The heading rows in the order they are written, with their group's rule
// for the heading colours (none: always coloured).
enum class HeadingRule { Always, NotPercentage, Component };
struct Heading {
  int32_t row;
  const char* name;
  HeadingRule rule;
};
constexpr Heading kHeadings[] = {
    {Table::kRowAppendageHeading, "Appendage", HeadingRule::Always},
    {Table::kRowPlaningHeading, "Planing influence", HeadingRule::Always},
    {Table::kRowRudderHeading, "Rudder", HeadingRule::Component},
    {Table::kRowSkegKeelHeading, "Skeg/Keel", HeadingRule::Component},
    {Table::kRowShaftingHeading, "Shafting", HeadingRule::NotPercentage},
    {Table::kRowStrutHeading, "Strut (per shaft line)", HeadingRule::NotPercentage},
    {Table::kRowStabilizerHeading, "Stabilizer", HeadingRule::Component},
    {Table::kRowBilgeKeelHeading, "Bilge keel", HeadingRule::Component},
    {Table::kRowTunnelHeading, "Tunnel thruster", HeadingRule::Component},
    {Table::kRowSonarHeading, "Sonar dome", HeadingRule::Component},
    {Table::kRowMiscHeading, "Miscellaneous", HeadingRule::Component},
};

// The writers of the refresh, in their fixed order.
enum class Writer { List, Value, Estimate, Caption };
constexpr std::pair<Writer, int32_t> kRefreshOrder[] = {
    {Writer::List, 1}, {Writer::Value, 4}, {Writer::Estimate, 5}, {Writer::Estimate, 2},
    {Writer::List, 30}, {Writer::List, 31}, {Writer::List, 32}, {Writer::Value, 33}, {Writer::Value, 34},
    {Writer::Value, 35}, {Writer::Estimate, 36}, {Writer::Value, 36}, {Writer::Value, 37},
    {Writer::Estimate, 38}, {Writer::Estimate, 39}, {Writer::List, 42}, {Writer::List, 41},
    {Writer::Value, 43}, {Writer::Value, 44}, {Writer::Value, 47}, {Writer::Value, 46}, {Writer::Value, 45},
    {Writer::Value, 48}, {Writer::Value, 49}, {Writer::Value, 50}, {Writer::Estimate, 51},
    {Writer::Estimate, 52}, {Writer::Value, 53}, {Writer::Value, 54}, {Writer::Estimate, 55},
    {Writer::Estimate, 56}, {Writer::List, 7}, {Writer::Value, 9}, {Writer::Value, 8}, {Writer::Value, 10},
    {Writer::Value, 11}, {Writer::Estimate, 12}, {Writer::Value, 13}, {Writer::Value, 14},
    {Writer::Estimate, 15}, {Writer::Value, 16}, {Writer::Value, 17}, {Writer::Estimate, 18},
    {Writer::List, 20}, {Writer::Value, 21}, {Writer::Value, 22}, {Writer::Value, 23},
    {Writer::Estimate, 24}, {Writer::Estimate, 25}, {Writer::Estimate, 26}, {Writer::Value, 27},
    {Writer::Value, 28}, {Writer::List, 58}, {Writer::Value, 59}, {Writer::Value, 60}, {Writer::Value, 61},
    {Writer::Estimate, 62}, {Writer::Estimate, 63}, {Writer::Estimate, 64}, {Writer::Estimate, 65},
    {Writer::Estimate, 66}, {Writer::List, 68}, {Writer::Value, 69}, {Writer::Value, 70},
    {Writer::Value, 71}, {Writer::Estimate, 72}, {Writer::List, 74}, {Writer::Value, 75},
    {Writer::List, 77}, {Writer::Value, 78}, {Writer::List, 80}, {Writer::Value, 81},
    {Writer::Estimate, 82}, {Writer::Caption, 0}, {Writer::Caption, 3}, {Writer::Caption, 67},
    {Writer::Caption, 79}, {Writer::Caption, 29}, {Writer::Caption, 6}, {Writer::Caption, 57},
    {Writer::Caption, 73}, {Writer::Caption, 40}, {Writer::Caption, 19}, {Writer::Caption, 76},
};

std::string UnitLabel(const clsMVUnits& units, AppendageUnit unit) {
  switch (unit) {
    case AppendageUnit::Length: return units.GetUnitLengthLabel();
    case AppendageUnit::Area: return units.GetUnitAreaLabel();
    case AppendageUnit::PropLength: return units.GetUnitPropLengthLabel();
    case AppendageUnit::Degrees: return "deg";
    case AppendageUnit::Percent: return "%";
    case AppendageUnit::None: break;
  }
  return {};
}

// The current choice of a count row: its digit, or nothing outside the list.
std::string CountDigit(int16_t count, int32_t lastChoice) {
  return count >= 0 && count <= lastChoice ? std::to_string(count) : std::string();
}

std::vector<std::string> Digits(int32_t lastChoice) {
  std::vector<std::string> digits;
  for (int32_t i = 0; i <= lastChoice; ++i) digits.push_back(std::to_string(i));
  return digits;
}

}  // namespace

ProjectObjects& AppendageEntryTable::Objects() { return dispatcher_.Life().Objects(); }

bool AppendageEntryTable::Applies(int32_t rule) {
  const ProjectObjects& o = Objects();
  const clsMVAppendage& a = *o.appendage;
  const int32_t definition = a.AppendageDefinition();
  const bool component = definition == clsMVAppendage::kComponent;
  switch (static_cast<AppendageRule>(rule)) {
    case AppendageRule::Percentage: return definition == clsMVAppendage::kPercentage;
    case AppendageRule::HullDataSet: return o.hull->HullHydrodynamicDataSet() != kIttcDataSet;
    case AppendageRule::ShaftLine:
      return definition == clsMVAppendage::kSimple || (component && a.PropulsorCountPerHull() != 0);
    case AppendageRule::Shafting: return component && a.PropulsorCountPerHull() != 0;
    case AppendageRule::Strut: return component && a.StrutCount() != 0;
    case AppendageRule::Rudder: return component && a.RudderCount() != 0;
    case AppendageRule::SkegKeel: return component && a.SkegKeelCount() != 0;
    case AppendageRule::Skeg:
      return component && a.SkegKeelCount() != 0 && a.SkegKeelType() != clsMVAppendage::kKeel;
    case AppendageRule::Keel:
      return component && a.SkegKeelCount() != 0 && a.SkegKeelType() != clsMVAppendage::kSkeg;
    case AppendageRule::Stabilizer: return component && a.StabilizerCount() != 0;
    case AppendageRule::BilgeKeel: return component && a.BilgeKeelCount() != 0;
    case AppendageRule::Tunnel: return component && a.TunnelThrusterCount() != 0;
    case AppendageRule::Sonar: return component && a.SonarDomeCount() != 0;
    case AppendageRule::Misc: return component && a.MiscAppendageCount() != 0;
  }
  return false;
}

void AppendageEntryTable::FillAppendageEntryTable(DataGrid& table) {
  ErrorTrap trap(kFillLocation);
  if (!trap.Run([&] { ClearEntryTableCellObjects(table, kLastRow); })) return;
  for (const Heading& h : kHeadings) {
    if (!trap.Run([&] {
          const int32_t definition = Objects().appendage->AppendageDefinition();
          const bool applies = h.rule == HeadingRule::Always ||
                               (h.rule == HeadingRule::NotPercentage && definition != clsMVAppendage::kPercentage) ||
                               (h.rule == HeadingRule::Component && definition == clsMVAppendage::kComponent);
          WriteEntryHeadingRow(table, h.row, h.name, applies);
        }))
      return;
  }
  RefreshAppendageTableRows(table);
}

void AppendageEntryTable::RefreshAppendageTableRows(DataGrid& table) {
  // Each row is a step of its own: "go on" after a bad stored value skips that row only.
  ErrorTrap trap(kFillLocation);
  for (const auto& step : kRefreshOrder) {
    // Named copies: not every compiler lets a lambda capture structured bindings.
    const auto writer = step.first;
    const auto row = step.second;
    const bool goOn = trap.Run([&] {
      switch (writer) {
        case Writer::List: SetAppendageListRow(table, row); break;
        case Writer::Value: SetAppendageValueRow(table, row); break;
        case Writer::Estimate: SetAppendageEstimateRow(table, row); break;
        case Writer::Caption: SetAppendageDemihullCaption(table, row); break;
      }
    });
    if (!goOn) return;
  }
}

void AppendageEntryTable::SetAppendageEstimateRow(DataGrid& table, int32_t row) {
  const AppendageNumberRow* r = FindAppendageNumberRow(row, true);
  if (!r) return;
  const clsMVAppendage& a = *Objects().appendage;
  std::string caption = r->caption(a);
  if (row == kRowSkegKeelProjectedArea || row == kRowSkegKeelWettedSurface) {
    const bool keel = a.SkegKeelType() != clsMVAppendage::kSkeg;
    caption = FieldNameIndent() + (keel ? "Keel " : "Skeg ") +
              (row == kRowSkegKeelProjectedArea ? "projected area:" : "wetted surface:");
  }
  const int32_t style = Applies(static_cast<int32_t>(r->rule)) ? kRowStyleEditable : kRowStyleNotApplicable;
  WriteEntryEstimateRow(table, row, caption, r->text(a), UnitLabel(*Objects().units, r->unit), style);
}

void AppendageEntryTable::SetAppendageValueRow(DataGrid& table, int32_t row) {
  const AppendageNumberRow* r = FindAppendageNumberRow(row, false);
  if (!r) return;
  const clsMVAppendage& a = *Objects().appendage;
  // Row 36 is the plate thickness only for a plate rudder; else the t/c
  // estimate written just before stays as it is.
  if (row == kRowRudderThickness && a.RudderType() != clsMVAppendage::kBalancedPlate) return;
  const int32_t style = Applies(static_cast<int32_t>(r->rule)) ? kRowStyleEditable : kRowStyleNotApplicable;
  WriteEntryValueRow(table, row, r->caption(a), r->text(a), UnitLabel(*Objects().units, r->unit), style);
  if (row == kRowRudderThickness) table.Cell(row, kEntryValueColumn).LetChoiceList("");
}

void AppendageEntryTable::SetAppendageListRow(DataGrid& table, int32_t row) {
  const ProjectObjects& o = Objects();
  const clsMVAppendage& a = *o.appendage;
  const int32_t definition = a.AppendageDefinition();
  const bool component = definition == clsMVAppendage::kComponent;
  const auto labels = [](int32_t n, const auto& label) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < n; ++i) out.push_back(label(i));
    return out;
  };
  const auto count = [&](const std::string& caption, int16_t value, int32_t last, bool applies) {
    WriteEntryListRow(table, row, caption, Digits(last), CountDigit(value, last),
                      applies ? kRowStyleEditable : kRowStyleNotApplicable);
  };
  switch (row) {
    case kRowDefinition:
      WriteEntryListRow(table, row, a.AppendageDefinitionFieldName(),
                        labels(3, [&](int32_t i) { return a.AppendageDefinitionLabel(i); }),
                        a.AppendageDefinitionLabel(definition), kRowStyleEditable);
      break;
    case kRowShaftCount:
      count(a.PropulsorCountPerHullFieldName(), a.PropulsorCountPerHull(), 4,
            definition != clsMVAppendage::kPercentage);
      break;
    case kRowStrutCount:
      // The cell shows the plain digit; the list names the arrangement.
      WriteEntryListRow(table, row, a.StrutCountFieldName(), {"0 (None)", "1 (Single)", "2 (V)"},
                        CountDigit(a.StrutCount(), 2),
                        definition != clsMVAppendage::kPercentage ? kRowStyleEditable : kRowStyleNotApplicable);
      break;
    case kRowRudderCount: count(a.RudderCountFieldName(), a.RudderCount(), 4, component); break;
    case kRowRudderLocation:
      // The field name carries no indent of its own; the row takes the one
      // every other caption of the table has.
      WriteEntryListRow(table, row, FieldNameIndent() + a.RudderLocationFieldName(),
                        labels(2, [&](int32_t i) { return a.RudderLocationLabel(i); }),
                        a.RudderLocationLabel(a.RudderLocation()),
                        component && a.RudderCount() != 0 ? kRowStyleEditable : kRowStyleNotApplicable);
      break;
    case kRowRudderType: {
      // With more than one propulsor per hull a rudder cannot sit aft of a skeg.
      std::vector<std::string> choices = labels(4, [&](int32_t i) { return a.RudderTypeLabel(i); });
      if (o.propulsion->PropulsorCountPerHull() >= 2) choices.erase(choices.begin() + clsMVAppendage::kAftOfSkeg);
      WriteEntryListRow(table, row, a.RudderTypeFieldName(), choices, a.RudderTypeLabel(a.RudderType()),
                        component && a.RudderCount() != 0 ? kRowStyleEditable : kRowStyleNotApplicable);
      break;
    }
    case kRowSkegKeelCount: count(a.SkegKeelCountFieldName(), a.SkegKeelCount(), 4, component); break;
    case kRowSkegKeelType:
      WriteEntryListRow(table, row, a.SkegKeelTypeFieldName(),
                        labels(2, [&](int32_t i) { return a.SkegKeelTypeLabel(i); }),
                        a.SkegKeelTypeLabel(a.SkegKeelType()),
                        component && a.SkegKeelCount() != 0 ? kRowStyleEditable : kRowStyleNotApplicable);
      break;
    case kRowStabilizerCount: count(a.StabilizerCountFieldName(), a.StabilizerCount(), 4, component); break;
    case kRowBilgeKeelCount: count(a.BilgeKeelCountFieldName(), a.BilgeKeelCount(), 2, component); break;
    case kRowTunnelCount: count(a.TunnelThrusterCountFieldName(), a.TunnelThrusterCount(), 4, component); break;
    case kRowSonarCount: count(a.SonarDomeCountFieldName(), a.SonarDomeCount(), 1, component); break;
    case kRowMiscCount: count(a.MiscAppendageCountFieldName(), a.MiscAppendageCount(), 4, component); break;
    default:
      ApplyEntryRowStyle(table, row, kRowStyleEditable);
      break;
  }
}

void AppendageEntryTable::SetAppendageDemihullCaption(DataGrid& table, int32_t row) {
  const clsMVHull& hull = *Objects().hull;
  if (row == kRowPlaningHeading) {
    const DataTableTheme& theme = CurrentDataTableTheme();
    table.Cell(row, kEntryLabelColumn)
        .LetForeColor(hull.HullHydrodynamicDataSet() == kIttcDataSet ? theme.lockedTextColor
                                                                      : theme.editableTextColor);
    return;
  }
  for (const Heading& h : kHeadings)
    if (h.row == row)
      table.Cell(row, kEntryValueColumn).LetText(hull.HullConfigType() == kCatamaran ? "(per demi-hull)" : "");
}

}  // namespace varnel
