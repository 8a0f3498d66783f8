// The propulsor table's events: the key filter, the end of an edit, the
// list choices, the cell buttons and the cell-change reactions of rows 6
// and 13.
#include <string>
#include <vector>

#include "core/ErrorTrap.h"
#include "core/FileRead.h"
#include "core/UserMessages.h"
#include "core/VbFormat.h"
#include "core/modMVBasicDataFunctions.h"
#include "files/dialect/FileKinds.h"
#include "model/HullConverterInputs.h"
#include "model/ProjectLifeCycle.h"
#include "model/ProjectUnitsConversion.h"
#include "platform/modMVControlsPopupList.h"
#include "platform/modMVKeyPress.h"
#include "prediction/modEstimate.h"
#include "prediction/modMVPropellerSeries.h"
#include "prediction/OpenProjectHooks.h"
#include "prediction/modMVReferenceSetup.h"
#include "ui/entry/DuctedCorrectionWarning.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/EntryWindowPresenter.h"
#include "ui/entry/KTKQDataWindow.h"
#include "ui/entry/PropulsorTableLinks.h"
#include "ui/entry/ReferenceWindows.h"
#include "ui/entry/UnitsNotConvertedMessage.h"
#include "ui/entry/modEntryDataPropulsor.h"

namespace varnel {

namespace {

using P = PropulsorEntryTable;
using Series = clsMVPropellerSeries;

IPropulsionWindowLink* gWindowLink = nullptr;
IPropulsorTablePresenter* gPresenter = nullptr;

bool IsListRow(int32_t row) {
  switch (row) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 13: case 20: case 24: case 25: case 30:
      return true;
    default:
      return false;
  }
}

bool IsNumericRow(int32_t row) {
  switch (row) {
    case 8: case 9: case 10: case 11: case 16: case 17: case 18: case 21: case 22: case 23: case 26: case 27:
    case 28: case 29: case 31:
      return true;
    default:
      return false;
  }
}

void WarnOutOfRange(int32_t ok, const std::string& text, const char* location) {
  if (!ok) ShowWarningMessage(WarningKind::Warning, text, location, -1, -1);
}

void CheckAreaRatio(const ProjectObjects& o) {
  std::string text;
  const int32_t ok = GetSeriesEARRangeText(*o.propellerSeries, o.propeller->ExpAreaRatio(), o.propeller->BladeCount(), text);
  WarnOutOfRange(ok, text, "Propeller EAR");
}

void CheckPitchRatio(const ProjectObjects& o) {
  const double diameter = o.propeller->Diameter(-1);
  if (diameter <= 0) return;
  std::string text;
  WarnOutOfRange(GetSeriesPDRangeText(*o.propellerSeries, o.propeller->PitchMean(-1) / diameter, text), text,
                 "Propeller P/D ratio");
}

void CheckImmersion(const ProjectObjects& o) {
  std::string text;
  WarnOutOfRange(GetSeriesImmersionRangeText(*o.propellerSeries, o.propeller->HubImmersion(-1),
                                             o.propeller->Diameter(-1), text),
                 text, "Propeller hub immersion");
}

}  // namespace

void SetPropulsionWindowLink(IPropulsionWindowLink* link) { gWindowLink = link; }
IPropulsionWindowLink* PropulsionWindowLink() { return gWindowLink; }
void SetPropulsorTablePresenter(IPropulsorTablePresenter* presenter) { gPresenter = presenter; }
IPropulsorTablePresenter* PropulsorTablePresenter() { return gPresenter; }

void PropulsorEntryTable::KeyPress(DataGrid& table, int16_t& key) {
  const int32_t row = table.CurCell().Row();
  if (IsListRow(row)) key = 0;
  else FilterNumericKeyPress(&table, key);
}

bool PropulsorEntryTable::NumberRow(int32_t row) const { return IsNumericRow(row); }

void PropulsorEntryTable::EndEdit(DataGrid& table, bool& refused) {
  if (dispatcher_.EntryDataType() != kEntryPropulsor) return;
  ProjectObjects& o = dispatcher_.Life().Objects();
  ProjectSet& set = dispatcher_.Life().Open();
  ErrorTrap trap(kEndEditLocation);
  double value = 0;
  int32_t row = -1;
  if (!trap.Run([&] { value = GetDoubleFromString(table.CurCell().EditValue()); })) return;
  if (!trap.Run([&] { row = table.CurCell().Row(); })) return;
  clsMVPropulsion& propulsion = *o.propulsion;
  clsMVPropeller& propeller = *o.propeller;
  Series& series = *o.propellerSeries;
  const int32_t type = propulsion.PropulsorCalcType();
  const bool propellerTypes = type == clsMVPropulsion::kPropellerSeries || type == clsMVPropulsion::kAlignedSeries;
  // A ratio to the diameter is refused while there is no diameter: it would
  // store 0, not the length it stands for.
  const auto refuseWithoutDiameter = [&](const std::string& symbol, const std::string& target) {
    if (!ShowAsCoefs() || propeller.Diameter(-1) > 0) return false;
    ShowWarningMessage(WarningKind::DataError,
                       MissingHullInputsMessage({CaptionOfFieldName(propeller.DiameterFieldName())}, symbol,
                                                table.CurCell().EditValue(), CaptionOfFieldName(target)),
                       kEndEditLocation);
    refused = true;
    return true;
  };
  trap.Run([&] {
    switch (row) {
      case kRowAreaRatio:
        if (propellerTypes) {
          propeller.LetExpAreaRatio(value);
          CheckAreaRatio(o);
        } else if (type == clsMVPropulsion::kKTKQData && set.referencePropeller.propeller) {
          propeller.LetExpAreaRatio(set.referencePropeller.propeller->ExpAreaRatio());
        }
        break;
      case kRowDiameter:
        if (type != clsMVPropulsion::kWaterjetData) propeller.LetDiameter(value, -1);
        break;
      case kRowPitch:
        if (!propellerTypes || refuseWithoutDiameter("P/D", propeller.PitchMeanFieldName())) break;
        propeller.LetPitchMean(ShowAsCoefs() ? value * propeller.Diameter(-1) : value, -1);
        CheckPitchRatio(o);
        break;
      case kRowHubImmersion: {
        if (refuseWithoutDiameter(series.Series() == Series::kSPSeries ? "%D" : "I/D",
                                  propeller.HubImmersionFieldName()))
          break;
        const double diameter = propeller.Diameter(-1);
        double immersion = value;
        if (ShowAsCoefs())
          immersion = series.Series() == Series::kSPSeries ? (value / 100 - 0.5) * diameter : value * diameter;
        propeller.LetHubImmersion(immersion, -1);
        CheckImmersion(o);
        break;
      }
      case kRowGearEfficiency: propulsion.LetGearEfficiency(value); break;
      case kRowGearRatio: propulsion.LetGearRatio(value); break;
      case kRowShaftEfficiency: propulsion.LetShaftEfficiency(value); break;
      case kRowShaftAngle: propulsion.LetAngleShaftDeg(value); break;
      case kRowRiseOfRun: propulsion.LetAngleRiseOfRunDeg(value); break;
      case kRowCup: propeller.LetCupDrop(value, -1); break;
      case kRowKTMultiplier: series.LetKTMultiplier(value); break;
      case kRowKQMultiplier: series.LetKQMultiplier(value); break;
      case kRowThickness: propeller.LetTCRatio07R(value); break;
      case kRowRoughness: propeller.LetBladeRoughnessMM(value); break;
      case kRowNozzle: series.LetNozzleLengthDiameterRatio(value); break;
      default: break;
    }
  });
}

void PropulsorEntryTable::ListSelection(DataGrid& table, int16_t index, bool&) {
  if (dispatcher_.EntryDataType() != kEntryPropulsor) return;
  ProjectObjects& o = dispatcher_.Life().Objects();
  const int32_t row = table.CurCell().Row();
  ErrorTrap trap(kListLocation);
  const auto step = [&](auto&& body) { return trap.Run(body); };
  clsMVPropulsion& propulsion = *o.propulsion;
  Series& series = *o.propellerSeries;
  switch (row) {
    case kRowPropulsorCount:
      if (!step([&] { propulsion.LetPropulsorCountPerHull(index); })) return;
      if (!step([&] {
            if (index >= 2 && o.appendage->RudderType() == 2) {
              o.appendage->LetRudderType(0);
              ShowMessage("Appendage Data",
                          "For vessels with multiple propulsors, the previously selected appendage rudder type "
                          "\"Aft of Skeg\" is invalid. The rudder type has been set to \"Balanced Foil\".",
                          MessageButtons::Ok, MessageIcon::None);
            }
          }))
        return;
      step([&] { RefreshPropulsorRows(table); });
      return;
    case kRowPropulsorType:
      if (!step([&] { propulsion.LetPropulsorCalcType(index); })) return;
      if (!step([&] { WarnPropulsorTypeMismatch(propulsion, *o.hull); })) return;
      if (!step([&] { RefreshPropulsorRows(table); })) return;
      step([&] { RelayoutPropulsionWindow(false); });
      return;
    case kRowPropellerType:
      if (!step([&] { o.propeller->LetPropellerType(index); })) return;
      if (!step([&] { RefreshPropulsorRows(table); })) return;
      step([&] { RelayoutPropulsionWindow(true); });
      return;
    case kRowSeries:
      if (!step([&] { series.LetSeries(index); })) return;
      if (!step([&] { SelectSeries(index); })) return;
      if (!step([&] { WarnDuctedCorrectionMismatch(propulsion, series); })) return;
      step([&] { RefreshPropulsorRows(table); });
      return;
    case kRowSizing:
      if (!step([&] {
            dispatcher_.Life().SetPropulsionSizingChanged(true);
            o.propellerSizing->LetPropellerSizingIdentity(index);
          }))
        return;
      step([&] { RefreshPropulsorRows(table); });
      return;
    case kRowDataSet:
    case kRowEngine: {
      std::string& shown = row == kRowEngine ? shownEngine_ : shownDataSet_;
      const std::string shownBefore = shown;
      if (!step([&] {
            if (row == kRowEngine) propulsion.LetEngineFileIndex(index);
            else if (propulsion.PropulsorCalcType() == clsMVPropulsion::kWaterjetData)
              propulsion.LetWaterjetFileIndex(index);
            else
              propulsion.LetKTKQFileIndex(index);
          }))
        return;
      if (row == kRowDataSet) step([&] { PublishKTKQData(dispatcher_.Life().Open()); });
      // The reaction follows in the cell change; a choice that leaves the
      // text as it was raises none, so it runs here.
      pendingReaction_ = row;
      shown = table.Cell(row, kEntryValueColumn).Text();
      if (shown == shownBefore) CellChange(table, row, kEntryValueColumn);
      return;
    }
    case kRowBladeCount:
      if (!step([&] {
            const int32_t type = propulsion.PropulsorCalcType();
            if (type == clsMVPropulsion::kPropellerSeries || type == clsMVPropulsion::kAlignedSeries)
              SelectBladeCount(table, index);
            else if (type == clsMVPropulsion::kKTKQData)
              TakeReferenceBladeCount(dispatcher_.Life().Open());
            else if (type == clsMVPropulsion::kWaterjetData)
              o.waterjet->LetImpellerIndex(index);
          }))
        return;
      step([&] { RefreshPropulsorRows(table); });
      return;
    case kRowOblique:
    case kRowCorrections:
    case kRowScaleCorrection:
    case kRowCavBreakdown:
      if (!step([&] {
            if (row == kRowOblique) series.LetObliqueAngleCorrEnabled(index);
            else if (row == kRowScaleCorrection) series.LetScaleCorrection(index);
            else if (row == kRowCavBreakdown) series.LetCavBreakdownEnabled(index);
            else series.LetKTKQCorrection(index);
          }))
        return;
      if (row == kRowCorrections && series.KTKQCorrection() == 0) {
        if (!step([&] {
              series.LetCavBreakdownEnabled(0);
              series.LetKQMultiplier(1.0);
              series.LetKTMultiplier(1.0);
              series.LetScaleCorrection(4);
              series.LetNozzleLengthDiameterRatio(0.5);
            }))
          return;
      }
      step([&] { RefreshPropulsorRows(table); });
      return;
    default:
      return;
  }
}

void PropulsorEntryTable::SelectBladeCount(DataGrid& table, int16_t index) {
  ProjectObjects& o = dispatcher_.Life().Objects();
  int16_t count = static_cast<int16_t>(index + 2);
  std::string text;
  if (!GetSeriesBladeCountLimitText(*o.propellerSeries, count, text)) {
    // The grid would give a cancelled choice its old text back, so the
    // corrected count is written instead of cancelling.
    table.Cell(table.CurCell().Row(), kEntryValueColumn).LetText(std::to_string(count));
    ShowWarningMessage(WarningKind::DataError, text, "Propeller blade count", -1, -1);
  }
  o.propeller->LetBladeCount(count);
}

void PropulsorEntryTable::SelectSeries(int16_t index) {
  ProjectObjects& o = dispatcher_.Life().Objects();
  int16_t count = o.propeller->BladeCount();
  std::string text;
  const int32_t ok = GetSeriesBladeCountLimitText(*o.propellerSeries, count, text);
  o.propeller->LetBladeCount(count);
  if (!ok) ShowWarningMessage(WarningKind::DataError, text, "Propeller blade count", -1, -1);
  if (index != Series::kBSeries && index != Series::kGawnAEW && index != Series::kGawnKCA)
    o.propellerSeries->LetScaleCorrection(0);
}

void PropulsorEntryTable::RelayoutPropulsionWindow(bool refillParams) {
  IPropulsionWindowLink* link = PropulsionWindowLink();
  if (!link || !link->PropulsionWindowExists()) return;
  if (refillParams) link->FillParamsTable();
  link->SetupResultsTable();
}

void PropulsorEntryTable::CellChange(DataGrid& table, int32_t row, int32_t) {
  if (dispatcher_.EntryDataType() != kEntryPropulsor) return;
  if (row != pendingReaction_) return;  // entering or retyping a cell runs nothing
  pendingReaction_ = -1;
  if (row == kRowEngine) EditEngine(table);
  else if (row == kRowDataSet) DefineDataSet(table);
}

void PropulsorEntryTable::EditEngine(DataGrid& table) {
  ProjectObjects& o = dispatcher_.Life().Objects();
  if (o.propulsion->EngineFileIndex() != 1) return;
  std::shared_ptr<clsMVProject> projectCopy = o.project->CopyClass();
  std::shared_ptr<clsMVEngine> engineCopy = o.engine->CopyClass();
  engineCopy->Units()->LetUnitsFormReturn(2);
  if (IPropulsorTablePresenter* presenter = PropulsorTablePresenter()) presenter->EditEngine(projectCopy, engineCopy);
  if (engineCopy->Units()->UnitsFormReturn() == 1) TakeEditedEngine(engineCopy);
  FillPropulsorSelectionRow(table, kRowEngine);
  FillPropulsorTypedRow(table, kRowRatedRPM);
  FillPropulsorTypedRow(table, kRowRatedPower);
  if (IPropulsionWindowLink* link = PropulsionWindowLink(); link && link->PropulsionWindowExists())
    link->SetupResultsTable();
}

void PropulsorEntryTable::TakeEditedEngine(const std::shared_ptr<clsMVEngine>& edited) {
  ProjectObjects& o = dispatcher_.Life().Objects();
  const clsMVUnits& editorUnits = *edited->Units();
  if (const std::optional<UnitsNotConverted> refusal = ConvertEngineBetweenUnits(edited, *o.units, editorUnits)) {
    ShowEngineNotTaken(*refusal, editorUnits, *o.units);
    return;
  }
  // The project's units object stays: every other object is linked to it.
  std::shared_ptr<clsMVEngine> engine = edited->CopyClass();
  engine->SetLinkedClasses(o.units);
  o.engine = engine;
  clsMVPropulsion::SetCurrentDataSets(o.engine, o.waterjet, dispatcher_.Life().Open().referencePropeller.propeller);
  o.propulsion->LetEngineRatedRPM(o.engine->MaxRatedRPM());
  o.propulsion->LetEngineRatedPower(o.engine->MaxRatedPower(-1), -1);
}

void PropulsorEntryTable::DefineDataSet(DataGrid& table) {
  const clsMVPropulsion& propulsion = *dispatcher_.Life().Objects().propulsion;
  if (propulsion.PropulsorCalcType() == clsMVPropulsion::kWaterjetData) {
    if (propulsion.WaterjetFileIndex() == 1) ImportWaterjetFile(table);
  } else if (propulsion.KTKQFileIndex() == 1) {
    EditKTKQData(table);
  }
}

void PropulsorEntryTable::ImportWaterjetFile(DataGrid& table) {
  IPropulsorTablePresenter* presenter = PropulsorTablePresenter();
  const std::string path = presenter ? presenter->ChooseWaterjetFile() : std::string();
  if (path.empty()) return;
  ProjectObjects& o = dispatcher_.Life().Objects();
  clsMVWaterjet imported;
  imported.SetLinkedClasses(o.units);
  // The chosen impeller stays chosen when the file names it too.
  imported.LetImpellerIndex(o.waterjet->ImpellerIndex());
  const FileReadResult look = LookAtFileToRead(path, kLegacyDataFileKind.largest);
  if (look.fault == FileReadFault::TooLarge) {
    ShowMessage("Waterjet Data",
                "The waterjet file was not read and not used. " +
                    FileTooLargeText(look.size, "waterjet file", kLegacyDataFileKind.largest) + "\r\n" + path,
                MessageButtons::Ok, MessageIcon::Exclamation);
    return;
  }
  if (imported.ImportLegacyWaterjetFile(path) != 1) {
    ShowMessage("Waterjet Data",
                "The waterjet file could not be read completely and was not used:\r\n" + path,
                MessageButtons::Ok, MessageIcon::Exclamation);
    return;
  }
  // Copied into the project's waterjet, so every link to it stays.
  *o.waterjet = imported;
  o.propulsion->LetWaterjetFileIndex(1);
  // The impeller, its definition and the rated values all come from the file.
  RefreshPropulsorRows(table);
}

void PropulsorEntryTable::EditKTKQData(DataGrid& table) {
  ProjectSet& set = dispatcher_.Life().Open();
  KTKQDataWindow window;
  window.Load(set.referencePropeller);
  if (IPropulsorTablePresenter* presenter = PropulsorTablePresenter()) presenter->ShowKTKQData(window);
  if (window.Result() != KTKQDataWindow::kOK) return;
  window.ApplyTo(set.referencePropeller);
  PublishKTKQData(set);
  RefreshPropulsorRows(table);
}

void PropulsorEntryTable::CellButton(DataGrid& table, int32_t row) {
  if (dispatcher_.EntryDataType() != kEntryPropulsor) return;
  RunStep(kCellButtonLocation, [&] {
    switch (row) {
      case kRowGearEfficiency:
      case kRowShaftEfficiency:
      case kRowKTMultiplier:
      case kRowKQMultiplier:
      case kRowNozzle:
        ShowPresets(table, row);
        return;
      case kRowHubImmersion:
      case kRowShaftAngle:
      case kRowRiseOfRun:
        ShowReferenceWindow(table, row);
        return;
      default:
        return;
    }
  });
}

void PropulsorEntryTable::ShowPresets(DataGrid& table, int32_t row) {
  ProjectObjects& o = dispatcher_.Life().Objects();
  const auto item = [](double value, const char* label) { return PopupListItem{FormatNumber(value, "0.00"), label}; };
  std::vector<PopupListItem> presets;
  switch (row) {
    case kRowGearEfficiency: presets = {item(1.0, "Direct drive"), item(0.97, "Commercial")}; break;
    case kRowShaftEfficiency:
      if (o.propulsion->PropulsorCalcType() == clsMVPropulsion::kWaterjetData) presets = {item(1.0, "Waterjet")};
      else presets = {item(0.97, "Single-screw"), item(0.98, "Multi-screw")};
      break;
    case kRowKTMultiplier:
      presets = {item(1.0, "Series spec"), item(0.97, "Commercial"),  item(0.95, "Heavy duty"),
                 item(0.99, "CPP 30% hub"), item(0.97, "CPP 35% hub"), item(0.96, "CPP 40% hub")};
      break;
    case kRowKQMultiplier:
      presets = {item(1.0, "Series spec"), item(1.03, "Commercial"), item(1.05, "Heavy duty")};
      break;
    default: presets = {item(0.5, "Standard"), item(0.7, "Optimized for bollard")}; break;
  }
  const std::string choice = ShowPopupList(presets);
  if (choice.empty()) return;
  const double value = GetDoubleFromString(choice);
  switch (row) {
    case kRowGearEfficiency: o.propulsion->LetGearEfficiency(value); break;
    case kRowShaftEfficiency: o.propulsion->LetShaftEfficiency(value); break;
    case kRowKTMultiplier: o.propellerSeries->LetKTMultiplier(value); break;
    case kRowKQMultiplier: o.propellerSeries->LetKQMultiplier(value); break;
    default: o.propellerSeries->LetNozzleLengthDiameterRatio(value); break;
  }
  table.Cell(row, kEntryValueColumn).LetText(choice);
}

void PropulsorEntryTable::ShowReferenceWindow(DataGrid& table, int32_t row) {
  ProjectObjects& o = dispatcher_.Life().Objects();
  IEntryWindowPresenter* presenter = EntryWindowPresenter();
  // The apply procedures copy the window's hull into the project's hull
  // object, then store the value, so the hull is never replaced.
  if (row == kRowHubImmersion) {
    VerticalReferenceWindow window;
    window.Load();
    SetupHubImmersionReference(window, o);
    if (presenter) presenter->ShowVerticalReference(window);
    if (EstimateDialogResult() == kEstimateOK) {
      ApplyHubImmersionReference(window, o);
      CheckImmersion(o);
    }
  } else {
    AngleReferenceWindow window;
    window.Load();
    if (row == kRowShaftAngle) SetupShaftAngleReference(window, o);
    else SetupRiseOfRunAngleReference(window, o);
    if (presenter) presenter->ShowAngleReference(window);
    if (EstimateDialogResult() == kEstimateOK) {
      if (row == kRowShaftAngle) ApplyShaftAngleReference(window, o);
      else ApplyRiseOfRunAngleReference(window, o);
    }
  }
  Fill(table);
}

}  // namespace varnel
