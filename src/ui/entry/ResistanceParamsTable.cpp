#include "ui/entry/ResistanceParamsTable.h"

#include <vector>

#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "core/modMVBasicDataFunctions.h"
#include "model/ProjectLifeCycle.h"
#include "model/ProjectObjects.h"
#include "model/ProjectSet.h"
#include "model/UserEnteredResults.h"
#include "core/ErrorTrap.h"
#include "prediction/modMVResistance.h"
#include "model/clsMVHull.h"
#include "model/clsMVITTC78Expansion.h"
#include "model/clsMVResistance.h"
#include "platform/modMVKeyPress.h"
#include "platform/modMVSystemUtilities.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/EntryTableShell.h"
#include "ui/entry/ModeTableGuards.h"
#include "ui/entry/NeedCalculate.h"
#include "ui/entry/modModeResistance.h"

namespace varnel {
namespace {

constexpr int32_t kStyleEditable = 0;
constexpr int32_t kStyleNotApplicable = 1;
constexpr int32_t kStyleLocked = 2;
constexpr int32_t kPlaning = clsMVITTC78Expansion::kPlaning;
constexpr int32_t kLastMethod = 35;
constexpr int32_t kFirstPlaningMethod = 32;
const char* const kIndent = "  ";

const std::string& OffOnChoices() {
  static const std::string choices = JoinChoices({"Off", "On"});
  return choices;
}
const std::string& AddedDragChoices() {
  static const std::string choices = JoinChoices({"Off", "Calc", "Lock", "Enter"});
  return choices;
}
std::string OffOnLabel(int32_t value) { return value == 0 ? "Off" : "On"; }
std::string AddedDragLabel(int32_t value) {
  static const char* const labels[] = {"Off", "Calc", "Lock", "Enter"};
  return value >= 0 && value < 4 ? labels[value] : std::string();
}

GridFont InterfaceFont(bool bold) {
  const DataTableTheme& theme = CurrentDataTableTheme();
  return GridFont{theme.interfaceFontName, theme.interfaceFontSize, bold};
}

// An option or value cell after its style: not applicable empties list and
// text, locked empties the list.
void FinishOptionCell(DataGrid& table, int32_t row, int32_t styleCode, bool valueCell) {
  DataGridCell cell = table.Cell(row, 2);
  if (styleCode == kStyleNotApplicable) {
    cell.LetChoiceList("");
    cell.LetText("");
  } else if (styleCode == kStyleLocked) {
    cell.LetChoiceList("");
  } else if (valueCell) {
    cell.LetChoiceList(kEstimateButton);
  }
  SetEntryRowStyle(table, row, 2, styleCode);
}

}  // namespace

void SetEntryRowStyle(DataGrid& table, int32_t row, int32_t column, int32_t styleCode,
                      const DataTableTheme& theme) {
  ApplyEntryCellStyle(table, row, column, styleCode, theme);
}

ResistanceParamsTable::ResistanceParamsTable(DataGrid& table, ProjectLifeCycle& life, IEntryTableShell& shell)
    : table_(table), numberCells_(table, [](int32_t row, int32_t) { return NumberRow(row); }), life_(life),
      shell_(shell) {}

ProjectObjects& ResistanceParamsTable::Objects() { return life_.Objects(); }

void ResistanceParamsTable::FillParamsTable() {
  RunStep("filling resistance entry table parameters", [&] {
    const DataTableTheme& theme = CurrentDataTableTheme();
    if (table_.ColumnCount() < 3) table_.LetColumnCount(3);
    table_.LetRowCount(kParamsRowCount);
    // Captions, group rows and empty cells take no entry and keep the keys
    // off: only the row fillers' cell styles unlock a cell.
    for (int32_t row = 0; row < kParamsRowCount; ++row)
      for (int32_t column = 0; column < table_.ColumnCount(); ++column) table_.Cell(row, column).LetLocked(true);
    table_.LetBackColor(theme.tableBackColor);
    table_.LetOutsideBackColor(theme.tableBackColor);
    table_.LetGridLineColor(theme.gridGrey);
    const clsMVResistance& resistance = *Objects().resistance;
    DataGridCell heading = table_.Cell(0, 0);
    heading.LetText(resistance.HullDragEnabledFieldName());
    heading.LetFont(InterfaceFont(true));
    for (int32_t column : {0, 2}) {
      SetCellStyle(table_, 0, column, theme.headingTextColor, theme.headingBackColor, true);
      table_.Cell(0, column).LetPicture(kEntryHeadingPicture);
    }
    table_.Cell(15, 0).LetText("Added drag");
    table_.Cell(15, 0).LetFont(InterfaceFont(true));
    for (int32_t column = 0; column < 3; ++column) {
      SetCellStyle(table_, 15, column, theme.headingTextColor, theme.headingBackColor, true);
      table_.Cell(15, column).LetPicture(kEntryHeadingPicture);
    }
    RefreshParamsRows();
    table_.CurCell().LetRow(1);
    table_.CurCell().LetColumn(1);
  });
}

void ResistanceParamsTable::RefreshParamsRows() {
  SetParamsEnabledRows(0);
  for (int32_t row = 1; row <= 20; ++row) {
    if (row == 15) continue;
    SetParamsCaptionRows(row);
    switch (row) {
      case 1: case 6: case 7: SetParamsMethodRows(row); break;
      case 2: SetParamsMethodRows(row); SetParamsValueRows(row); break;
      case 3: case 11: SetParamsValueRows(row); break;
      case 4: SetModelLengthRow(row); break;
      case 8:
        SetParamsEnabledRows(row); SetParamsValueRows(row); SetParamsMethodRows(row);
        break;
      case 9: case 10: SetParamsEnabledRows(row); SetParamsMethodRows(row); break;
      case 12: case 16: case 17: case 18: case 19:
        SetParamsEnabledRows(row); SetParamsValueRows(row);
        break;
      case 14: SetParamsEnabledRows(row); break;
      case 20: SetParamsEnabledRows(row); SetMarginRows(row); break;
      default: break;
    }
  }
}

void ResistanceParamsTable::SetParamsCaptionRows(int32_t row) {
  const DataTableTheme& theme = CurrentDataTableTheme();
  const clsMVResistance& r = *Objects().resistance;
  const clsMVITTC78Expansion& x = *Objects().ittc78Expansion;
  const int32_t E = r.HullDragEnabled(), T = r.HullDragTechnique(), H = x.HullHydrodynamicType();
  const int32_t V = r.HullDragITTC78ExpansionEnabled(), C = Objects().hull->HullConfigType();
  std::string caption;
  bool grey = false, bold = false;
  switch (row) {
    case 1: caption = r.HullDragTechniqueFieldName(); grey = E != 1; break;
    case 2:
      caption = T == 3 ? r.HullDragDefinedSourceFieldName() : r.HullDragMethodFieldName();
      grey = E != 1 || T == 2 || T == 3;
      break;
    case 3: caption = r.HullDragReferenceShipFieldName(); grey = E != 1 || T == 0 || T == 3; break;
    case 4:
      caption = std::string(kIndent) + kIndent + "Model LWL:";
      grey = E != 1 || T == 0;
      table_.Cell(4, 1).LetText("[" + Objects().units->GetUnitLengthLabel(-1) + "]");
      break;
    case 5: caption = std::string("  ") + (H != kPlaning ? "Viscous" : "Options"); grey = E != 1; bold = true; break;
    case 6: caption = r.HullDragExpansionDetailFieldName(); grey = E != 1; break;
    case 7: caption = x.HullFrictionLineFieldName(); grey = E != 1; break;
    case 8:
      caption = H != kPlaning ? r.HullDragITTC78ExpansionEnabledFieldName()
                              : r.HullDragPlaningHumpMultiplierEnabledFieldName();
      grey = E != 1 || (H == kPlaning && T == 3);
      break;
    case 9:
      caption = H != kPlaning ? r.HullDragFormFactorKMultEnabledFieldName()
                              : r.HullDragPlaningPropulsorLiftCorrEnabledFieldName();
      grey = E != 1 || (H != kPlaning && V == 0) || (H == kPlaning && T == 3);
      break;
    case 10: caption = r.HullDragSprayCorrEnabledFieldName(); grey = E != 1 || T == 3; break;
    case 11: caption = x.CorrelationAllowanceFieldName(); grey = E != 1; break;
    case 12: caption = r.HullDragRoughnessEnabledFieldName(); grey = E != 1 || H == kPlaning; break;
    case 13: caption = "  Catamaran"; grey = E != 1; bold = true; break;
    case 14: caption = r.HullDragCatamaranInterferenceEnabledFieldName(); grey = C != 1 || E != 1 || T == 3; break;
    case 16: caption = r.AppendageDragEnabledFieldName(); break;
    case 17: caption = r.WindDragEnabledFieldName(); break;
    case 18: caption = r.SeasDragEnabledFieldName(); grey = C == 1; break;
    case 19: caption = r.ChannelDragEnabledFieldName(); grey = H == kPlaning || C == 1; break;
    case 20: caption = r.MarginDragEnabledFieldName(); break;
    default:
      table_.Cell(row, 0).LetForeColor(theme.headingTextColor);
      return;
  }
  DataGridCell cell = table_.Cell(row, 0);
  cell.LetText(caption);
  if (bold) cell.LetFont(InterfaceFont(true));
  if (grey) {
    cell.LetForeColor(theme.lockedTextColor);
    table_.Cell(row, 1).LetForeColor(theme.lockedTextColor);
  } else {
    cell.LetForeColor(theme.headingTextColor);
  }
}

void ResistanceParamsTable::SetParamsEnabledRows(int32_t row) {
  clsMVResistance& r = *Objects().resistance;
  const int32_t E = r.HullDragEnabled(), T = r.HullDragTechnique();
  const int32_t H = Objects().ittc78Expansion->HullHydrodynamicType();
  const int32_t V = r.HullDragITTC78ExpansionEnabled(), C = Objects().hull->HullConfigType();
  DataGridCell cell = table_.Cell(row, 1);
  cell.LetBackColor(CurrentDataTableTheme().editableBackColor);
  std::string choices = OffOnChoices();
  int32_t value = 0;
  bool lockOff = false, lockKeep = false;
  switch (row) {
    case 0:
      choices = Choices(clsMVResistance::kHullDragEnabledChoiceCount,
                        [&](int32_t i) { return r.HullDragEnabledLabel(i); });
      cell.LetChoiceList(choices);
      cell.LetText(r.HullDragEnabledLabel(E));
      SetEntryRowStyle(table_, row, 1, kStyleEditable);
      return;
    case 8:
      if (H != kPlaning) {
        if (E == 1 && r.HullDragExpansionDetail() == 0) {
          r.LetHullDragITTC78ExpansionEnabled(1);
          lockKeep = true;
        }
        value = r.HullDragITTC78ExpansionEnabled();
        lockOff = E == 0;
        lockKeep = lockKeep || E == 2;
      } else {
        value = r.HullDragPlaningHumpMultiplierEnabled();
        lockOff = E != 1 || T != 0;
      }
      break;
    case 9:
      if (H != kPlaning) {
        value = r.HullDragFormFactorKMultEnabled();
        lockOff = V == 0;
      } else {
        value = r.HullDragPlaningPropulsorLiftCorrEnabled();
        lockOff = T == 3;
      }
      lockKeep = E != 1;
      break;
    case 10: value = r.HullDragSprayCorrEnabled(); lockOff = E != 1 || T == 3; break;
    case 12:
      value = r.HullDragRoughnessEnabled();
      if (H == kPlaning) {
        cell.LetText("Off");
        cell.LetChoiceList("");
        SetEntryRowStyle(table_, row, 1, kStyleNotApplicable);
        cell.LetText("Off");
        return;
      }
      lockOff = E != 1;
      break;
    case 14: value = r.HullDragCatamaranInterferenceEnabled(); lockOff = C != 1 || E != 1 || T == 3; break;
    case 16: case 17: case 18: case 19: case 20: {
      choices = AddedDragChoices();
      const int32_t values[] = {r.AppendageDragEnabled(), r.WindDragEnabled(), r.SeasDragEnabled(),
                                r.ChannelDragEnabled(), r.MarginDragEnabled()};
      value = values[row - 16];
      lockOff = (row == 18 && C == 1) || (row == 19 && (H == kPlaning || C == 1));
      cell.LetChoiceList(choices);
      cell.LetText(AddedDragLabel(value));
      if (lockOff) {
        cell.LetChoiceList("");
        cell.LetText("Off");
      }
      SetEntryRowStyle(table_, row, 1, lockOff ? kStyleNotApplicable : kStyleEditable);
      if (lockOff) cell.LetText("Off");
      return;
    }
    default:
      SetEntryRowStyle(table_, row, 1, kStyleEditable);
      return;
  }
  cell.LetChoiceList(choices);
  cell.LetText(OffOnLabel(value));
  if (lockOff || lockKeep) {
    cell.LetChoiceList("");
    if (lockOff) cell.LetText("Off");
    SetEntryRowStyle(table_, row, 1, kStyleNotApplicable);
    // The cell shows "Off" or keeps its label; the style must not empty it.
    cell.LetText(lockOff ? std::string("Off") : OffOnLabel(value));
  } else {
    SetEntryRowStyle(table_, row, 1, kStyleEditable);
  }
}

void ResistanceParamsTable::SetParamsMethodRows(int32_t row) {
  const DataTableTheme& theme = CurrentDataTableTheme();
  const clsMVResistance& r = *Objects().resistance;
  const clsMVITTC78Expansion& x = *Objects().ittc78Expansion;
  const int32_t E = r.HullDragEnabled(), T = r.HullDragTechnique(), H = x.HullHydrodynamicType();
  const int32_t V = r.HullDragITTC78ExpansionEnabled();
  DataGridCell cell = table_.Cell(row, 2);
  if (row == 8 && H != kPlaning) {
    const bool open = E == 1 && V != 0;
    SetCellStyle(table_, row, 2, open ? theme.editableTextColor : theme.lockedTextColor,
                 open ? theme.editableBackColor : theme.lockedBackColor, !open);
    return;
  }
  if (row == 9 && H != kPlaning) {
    SetCellStyle(table_, row, 2, theme.lockedTextColor, theme.lockedBackColor, true);
    cell.LetText("");
    return;
  }
  cell.LetBackColor(kColorWhite);
  int32_t style = kStyleEditable;
  switch (row) {
    case 1:
      cell.LetChoiceList(Choices(4, [&](int32_t i) { return r.HullDragTechniqueLabel(i); }));
      cell.LetText(r.HullDragTechniqueLabel(T));
      style = E != 1 ? kStyleNotApplicable : kStyleEditable;
      break;
    case 6:
      cell.LetChoiceList(Choices(2, [&](int32_t i) { return r.HullDragExpansionDetailLabel(i); }));
      cell.LetText(r.HullDragExpansionDetailLabel(r.HullDragExpansionDetail()));
      style = E == 0 ? kStyleNotApplicable : E == 2 ? kStyleLocked : kStyleEditable;
      break;
    case 7:
      cell.LetChoiceList(Choices(6, [&](int32_t i) { return x.HullFrictionLineLabel(i); }));
      cell.LetText(x.HullFrictionLineLabel(x.HullFrictionLine()));
      style = E == 0 ? kStyleNotApplicable
              : E == 2 ? kStyleLocked
              : r.HullDragExpansionDetail() == 0 ? kStyleLocked : kStyleEditable;
      break;
    case 8:
      cell.LetChoiceList(JoinChoices({"Apply full", "Apply half (std)"}));
      cell.LetText(r.HullDragPlaningHumpMultiplierApplyFactor() == 0 ? "Apply full" : "Apply half (std)");
      style = E == 1 && r.HullDragPlaningHumpMultiplierEnabled() != 0 && T != 3 ? kStyleEditable
                                                                              : kStyleNotApplicable;
      if (style == kStyleNotApplicable) cell.LetBackColor(theme.lockedBackColor);
      break;
    case 9:
      cell.LetChoiceList(JoinChoices({"Apply full (std)", "Apply half"}));
      cell.LetText(r.HullDragPlaningPropulsorLiftCorrApplyFactor() == 0 ? "Apply full (std)" : "Apply half");
      style = E == 1 && r.HullDragPlaningPropulsorLiftCorrEnabled() != 0 && T != 3 ? kStyleEditable
                                                                                 : kStyleNotApplicable;
      break;
    case 10:
      cell.LetChoiceList(JoinChoices({"Apply full (no deflector)", "Apply half (with deflector)"}));
      cell.LetText(r.HullDragSprayCorrApplyFactor() == 0 ? "Apply full (no deflector)"
                                                         : "Apply half (with deflector)");
      style = E == 1 && r.HullDragSprayCorrEnabled() != 0 && T != 3 ? kStyleEditable : kStyleNotApplicable;
      break;
    default:
      SetEntryRowStyle(table_, row, 2, kStyleEditable);
      return;
  }
  FinishOptionCell(table_, row, style, false);
}

void ResistanceParamsTable::SetParamsValueRows(int32_t row) {
  clsMVResistance& r = *Objects().resistance;
  clsMVITTC78Expansion& x = *Objects().ittc78Expansion;
  const int32_t E = r.HullDragEnabled(), T = r.HullDragTechnique();
  const int32_t V = r.HullDragITTC78ExpansionEnabled(), C = Objects().hull->HullConfigType();
  const int32_t X = r.HullDragExpansionDetail();
  DataGridCell cell = table_.Cell(row, 2);
  int32_t style = kStyleEditable;
  switch (row) {
    case 2: {
      const int32_t M = r.HullDragMethod();
      cell.LetText(M >= 0 && M <= kLastMethod ? r.HullDragMethodLabel(M) : std::string());
      if (M >= 0 && M < kFirstPlaningMethod) {
        x.LetHullHydrodynamicType(clsMVITTC78Expansion::kITTC78CT);
        table_.Cell(0, 2).LetText("ITTC-78 (CT)");
      } else if (M >= kFirstPlaningMethod && M <= kLastMethod) {
        x.LetHullHydrodynamicType(kPlaning);
        table_.Cell(0, 2).LetText("Planing");
      }
      if (E == 1 && T == 3) cell.LetText(EncloseInBrackets(r.HullDragDefinedSource()));
      style = E == 1 && T == 3 ? kStyleLocked : (E != 1 || T == 2) ? kStyleNotApplicable : kStyleEditable;
      break;
    }
    case 3:
      cell.LetText(GetFileNameFromPath(r.HullDragReferenceShip()));
      style = E != 1 || T == 0 || T == 3 ? kStyleNotApplicable : kStyleEditable;
      break;
    case 8:
      if (x.HullHydrodynamicType() != clsMVITTC78Expansion::kITTC78CT) return;
      cell.LetText(FormatNumber(x.HullFormFactor(), "0.000"));
      style = E == 0 || V == 0 ? kStyleNotApplicable : E == 2 ? kStyleLocked : kStyleEditable;
      break;
    case 11: {
      const bool standard = X == 0 && x.HullHydrodynamicType() == clsMVITTC78Expansion::kITTC78CT;
      cell.LetText(standard ? std::string("ITTC-78 (v2008)") : FormatNumber(x.CorrelationAllowance(), "0.000000"));
      style = standard ? kStyleLocked : E == 0 ? kStyleNotApplicable : E == 2 ? kStyleLocked : kStyleEditable;
      break;
    }
    case 12: {
      const int32_t on = r.HullDragRoughnessEnabled();
      cell.LetText(FormatNumber(x.HullRoughnessMM(), "General Number"));
      style = E == 0 || on == 0 || x.HullHydrodynamicType() == kPlaning ? kStyleNotApplicable
              : E == 2 ? kStyleLocked
                       : kStyleEditable;
      break;
    }
    case 16:
      cell.LetText(r.AppendageDragMethodLabel(r.AppendageDragMethod()));
      style = r.AppendageDragEnabled() != 1 ? kStyleNotApplicable : kStyleEditable;
      break;
    case 17:
      cell.LetText(r.WindDragMethodLabel(r.WindDragMethod()));
      style = r.WindDragEnabled() != 1 ? kStyleNotApplicable : kStyleEditable;
      break;
    case 18:
      cell.LetText(r.SeasDragMethodLabel(r.SeasDragMethod()));
      style = r.SeasDragEnabled() != 1 || C == 1 ? kStyleNotApplicable : kStyleEditable;
      break;
    case 19:
      cell.LetText(r.ChannelDragMethodLabel(r.ChannelDragMethod()));
      style = r.ChannelDragEnabled() != 1 || x.HullHydrodynamicType() == kPlaning || C == 1 ? kStyleNotApplicable
                                                                                         : kStyleEditable;
      break;
    default:
      break;
  }
  FinishOptionCell(table_, row, style, true);
}

void ResistanceParamsTable::SetModelLengthRow(int32_t row) {
  if (row != 4) {
    SetEntryRowStyle(table_, row, 2, kStyleEditable);
    return;
  }
  const clsMVResistance& r = *Objects().resistance;
  const int32_t E = r.HullDragEnabled(), T = r.HullDragTechnique();
  DataGridCell cell = table_.Cell(4, 2);
  cell.LetText(FormatNumber(Objects().ittc78Expansion->ModelLengthWL(-1), "0.0##"));
  int32_t style = kStyleNotApplicable;
  if (E == 1 && T != 0) style = T == 3 ? kStyleEditable : kStyleLocked;
  if (style == kStyleNotApplicable) cell.LetText("");
  SetEntryRowStyle(table_, 4, 2, style);
}

void ResistanceParamsTable::SetMarginRows(int32_t row) {
  if (row != 20) {
    SetEntryRowStyle(table_, row, 2, kStyleEditable);
    return;
  }
  const clsMVResistance& r = *Objects().resistance;
  DataGridCell cell = table_.Cell(20, 2);
  cell.LetChoiceList("");
  if (r.MarginDragEnabled() == 1 && r.HullDragEnabled() == 1) {
    cell.LetText(r.MarginDragBasisLabel(r.MarginDragBasis()) + " [" +
                 FormatNumber(r.MarginDragPercentage(), "General Number") + "%]");
    SetEntryRowStyle(table_, 20, 2, kStyleLocked);
  } else {
    cell.LetText("");
    SetEntryRowStyle(table_, 20, 2, kStyleNotApplicable);
  }
}

// ---- Handlers ---------------------------------------------------------------

void ResistanceParamsTable::EndEdit(const std::string& text) {
  RunStep("processing Resistance parameters end edit", [&] {
    const int32_t row = table_.CurCell().Row();
    const int32_t column = table_.CurCell().Column();
    clsMVITTC78Expansion& x = *Objects().ittc78Expansion;
    const double value = GetDoubleFromString(text);
    switch (row) {
      case 4: x.LetModelLengthWL(value, -1); break;
      case 8:
        if (x.HullHydrodynamicType() == clsMVITTC78Expansion::kITTC78CT && column == 2) x.LetHullFormFactor(value);
        SetParamsValueRows(8);
        break;
      case 11: x.LetCorrelationAllowance(value); SetParamsValueRows(11); break;
      case 12: x.LetHullRoughnessMM(value); break;
      default: break;
    }
    MarkResultsStale(life_, shell_, true, false);
  });
}

void ResistanceParamsTable::ListSelection(int32_t i) {
  if (busy_) return;
  RunStep("processing Resistance parameters table list selection", [&] {
    const int32_t row = table_.CurCell().Row();
    const int32_t column = table_.CurCell().Column();
    clsMVResistance& r = *Objects().resistance;
    clsMVITTC78Expansion& x = *Objects().ittc78Expansion;
    const int32_t H = x.HullHydrodynamicType();
    switch (row) {
      case 0:
        r.LetHullDragEnabled(i);
        RefreshParamsRows();
        if (r.HullDragEnabled() == 0) {
          // The guard stays up from the prediction to the last completion step.
          busy_ = true;
          RunResistancePrediction(life_.Open());
          if (window_.pumpEvents) window_.pumpEvents();
          if (window_.fillResultsTable) window_.fillResultsTable();
          CompletionSteps();
          busy_ = false;
          return;
        }
        break;
      case 1:
        r.LetHullDragTechnique(i);
        if (r.HullDragMethod() > kLastMethod) r.LetHullDragMethod(0);
        RefreshParamsRows();
        break;
      case 6:
        r.LetHullDragExpansionDetail(i);
        SetParamsMethodRows(6);
        if (r.HullDragExpansionDetail() == 0) {
          x.LetHullFrictionLine(0);
          if (H == clsMVITTC78Expansion::kITTC78CT)
            r.LetHullDragITTC78ExpansionEnabled(1);
          else
            x.LetCorrelationAllowance(0.00025);
        }
        RefreshParamsRows();
        break;
      case 7: x.LetHullFrictionLine(i); SetParamsMethodRows(7); break;
      case 8:
        if (column == 1) {
          if (H == kPlaning) r.LetHullDragPlaningHumpMultiplierEnabled(i);
          else r.LetHullDragITTC78ExpansionEnabled(i);
          RefreshParamsRows();
        } else if (column == 2 && H == kPlaning) {
          r.LetHullDragPlaningHumpMultiplierApplyFactor(i);
        }
        break;
      case 9:
        if (column == 1) {
          if (H == kPlaning) r.LetHullDragPlaningPropulsorLiftCorrEnabled(i);
          else r.LetHullDragFormFactorKMultEnabled(i);
          SetParamsMethodRows(9);
        } else if (column == 2 && H == kPlaning) {
          r.LetHullDragPlaningPropulsorLiftCorrApplyFactor(i);
        }
        break;
      case 10:
        if (column == 1) {
          r.LetHullDragSprayCorrEnabled(i);
          SetParamsMethodRows(10);
        } else if (column == 2) {
          r.LetHullDragSprayCorrApplyFactor(i);
        }
        break;
      case 12:
        if (H != kPlaning) {
          r.LetHullDragRoughnessEnabled(i);
          SetParamsValueRows(12);
        }
        break;
      case 14: r.LetHullDragCatamaranInterferenceEnabled(i); SetParamsEnabledRows(14); break;
      case 16: r.LetAppendageDragEnabled(i); SetParamsValueRows(16); break;
      case 17: r.LetWindDragEnabled(i); SetParamsValueRows(17); break;
      case 18: r.LetSeasDragEnabled(i); SetParamsValueRows(18); break;
      case 19:
        if (H != kPlaning) {
          r.LetChannelDragEnabled(i);
          SetParamsValueRows(19);
        }
        break;
      case 20: r.LetMarginDragEnabled(i); SetMarginRows(20); break;
      default: break;
    }
    CompletionSteps();
  });
}

void ResistanceParamsTable::CompletionSteps() {
  MarkResultsStale(life_, shell_, true, false);
  const clsMVResistance& r = *Objects().resistance;
  const bool anyEntered = EnteredResultsOf(Objects()).AnyResistance();
  if (!anyEntered && window_.setViewEditModeEnabled) window_.setViewEditModeEnabled(false);
  if (window_.setEditResultsEnabled) window_.setEditResultsEnabled(anyEntered);
  if (window_.setViewEditColumns) window_.setViewEditColumns();
  const bool offered = r.HullDragEnabled() == 1 && (r.HullDragTechnique() == 0 || r.HullDragTechnique() == 1);
  const bool enabled = offered && !life_.NeedCalcResistance();
  shell_.EnableSensitivityButton(enabled);
  shell_.EnableSensitivityMenuItem(enabled);
}

bool ResistanceParamsTable::CellEnterable(int32_t row, int32_t column) const {
  return !ClickRefused(table_, row, column);
}

namespace {
bool ListRow(int32_t row) {
  switch (row) {
    case 0: case 1: case 6: case 7: case 9: case 10: case 14:
    case 16: case 17: case 18: case 19: case 20:
      return true;
    default:
      return false;
  }
}
}  // namespace

bool ResistanceParamsTable::NumberRow(int32_t row) {
  return !ListRow(row) && row != 3 && row != 5 && row != 13 && row != 15;
}

void ResistanceParamsTable::FilterKey(int16_t& key) {
  if (ListRow(table_.CurCell().Row())) key = 0;
  else FilterNumericKeyPress(&table_, key);  // the value rows; the texts pass
}

std::string ResistanceParamsTable::ToolTipAt(int32_t row, int32_t column) const {
  if (row == 3 && column == 2) return life_.Objects().resistance->HullDragReferenceShip();
  return {};
}

}  // namespace varnel
