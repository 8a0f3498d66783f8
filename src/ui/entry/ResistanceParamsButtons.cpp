// The parameter table's "..." buttons and its paste.
#include <string>
#include <vector>

#include "core/ErrorTrap.h"
#include "core/UserMessages.h"
#include "core/VbFormat.h"
#include "core/modMVBasicDataFunctions.h"
#include "files/FailedImportBox.h"
#include "files/ShipObjectFile.h"
#include "files/modFileImport.h"
#include "model/ProjectLifeCycle.h"
#include "model/ProjectSet.h"
#include "model/clsMVAppendage.h"
#include "model/clsMVITTC78Expansion.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVResistance.h"
#include "platform/AsciiText.h"
#include "platform/DataGridClipboard.h"
#include "platform/modMVControlsPopupList.h"
#include "platform/modMVSystemUtilities.h"
#include "prediction/modEstimate.h"
#include "prediction/modEstimateWindow.h"
#include "prediction/modMethodExpert.h"
#include "ui/entry/EntryWindowPresenter.h"
#include "ui/entry/NeedCalculate.h"
#include "ui/entry/PastedNumberCells.h"
#include "ui/entry/ResistanceParamsTable.h"
#include "ui/entry/modEntryDataAppendage.h"
#include "ui/entry/modEntryDataCommon.h"

namespace varnel {
namespace {

constexpr int32_t kLastHullTypeOneMethod = 31;
constexpr int32_t kLengthMetres = 1;
constexpr char kReferenceShipFilter[] = "Marivolta Common Ship Object (*.ship)\0*.ship\0";

}  // namespace

void ResistanceParamsTable::CellButtonClick() {
  const int32_t row = table_.CurCell().Row();
  ErrorTrap trap("processing Resistance parameters table cell button");
  bool markStale = true;
  trap.Run([&] {
    switch (row) {
      case 2: case 16: case 17: case 18: case 19: MethodExpertButton(row); break;
      case 3: markStale = ReferenceShipButton(); break;
      case 8: case 11: EstimateButton(row); break;
      case 12: RoughnessButton(); break;
      default: break;
    }
  });
  if (markStale) trap.Run([&] { SetNeedCalculate(life_, shell_, true, false); });
}

void ResistanceParamsTable::MethodExpertButton(int32_t row) {
  ProjectObjects& o = Objects();
  clsMVResistance& r = *o.resistance;
  int32_t current = 0;
  switch (row) {
    case 2: current = r.HullDragMethod(); break;
    case 16: current = r.AppendageDragMethod(); break;
    case 17: current = r.WindDragMethod(); break;
    case 18: current = r.SeasDragMethod(); break;
    default: current = r.ChannelDragMethod(); break;
  }
  // One window per press; the result and the chosen index stay with it.
  MethodExpertWindow window(o, 0, static_cast<int16_t>(current));
  window.Load();
  switch (row) {
    case 2: EvaluateHullMethods(window); break;
    case 16: EvaluateAppendageMethods(window); break;
    case 17: EvaluateWindMethods(window); break;
    case 18: EvaluateSeasMethods(window); break;
    default: EvaluateChannelMethods(window); break;
  }
  if (window_.showMethodExpert) window_.showMethodExpert(window);
  if (window.MethodExpertResult() == kMethodExpertOK) {
    const int32_t chosen = window.MethodExpertMethodIndex();
    switch (row) {
      case 2: {
        r.LetHullDragMethod(chosen);
        clsMVITTC78Expansion& x = *o.ittc78Expansion;
        const int32_t type = r.HullDragMethod() <= kLastHullTypeOneMethod ? clsMVITTC78Expansion::kITTC78CT : 2;
        if (x.HullHydrodynamicType() != type) {
          x.LetHullHydrodynamicType(type);
          if (window_.rebuild) window_.rebuild();
        }
        SetParamsValueRows(2);
        break;
      }
      case 16: r.LetAppendageDragMethod(chosen); break;
      case 17: r.LetWindDragMethod(chosen); break;
      case 18: r.LetSeasDragMethod(chosen); break;
      default: r.LetChannelDragMethod(chosen); break;
    }
    if (row != 2) SetParamsValueRows(row);
  }
  // Accepted or not, the appendage method is checked against the appendages.
  if (row == 16) CheckAppendageMethodCompatibility(*o.appendage, r);
}

// The file is read into a fresh reference set; only a complete read
// replaces the window's reference ship and stores its path.
bool ResistanceParamsTable::ReferenceShipButton() {
  ProjectSet& open = life_.Open();
  clsMVResistance& r = *open.objects.resistance;
  std::string folder = GetFolderFromPath(r.HullDragReferenceShip());
  if (r.HullDragReferenceShip().empty())
    folder = GetFolderFromPath(open.objects.propulsion->PropulsionInteractionReferenceShip());
  if (!folder.empty() && !FolderExists(folder)) folder.clear();
  std::string path;
  const int16_t filter = window_.showOpen
                             ? window_.showOpen(path, std::string(kReferenceShipFilter, sizeof kReferenceShipFilter - 1), "Set reference ship",
                                                folder)
                             : int16_t{-1};
  if (path.empty() || filter == -1) return false;
  if (!EqualsIgnoreAsciiCase(GetFileExtension(path), "ship")) return true;
  // A file File > Import refuses (unreadable, not the format, none of its
  // blocks) is refused here in its words.
  ReferenceShipSet fresh = MakeReferenceShipSet();
  const ImportReport read = ReadReferenceShipFile(path, fresh);
  if (read.outcome == ImportOutcome::Failed) {
    ShowFailedImport(read);
    return true;
  }
  fresh.loaded = true;
  open.resistanceReference = std::move(fresh);
  r.LetHullDragReferenceShip(path);
  open.objects.ittc78Expansion->LetModelLengthWL(
      open.resistanceReference.ittc78Expansion->ModelLengthWL(kLengthMetres), kLengthMetres);
  SetParamsValueRows(3);
  SetModelLengthRow(4);
  SetParamsValueRows(8);
  return true;
}

void ResistanceParamsTable::EstimateButton(int32_t row) {
  ProjectSet& open = life_.Open();
  ProjectObjects& o = open.objects;
  clsMVITTC78Expansion& x = *o.ittc78Expansion;
  if (row == 8 && x.HullHydrodynamicType() != clsMVITTC78Expansion::kITTC78CT) return;
  EstimateWindow window;
  window.Load();
  if (row == 8)
    EstimateFormFactor(window, *o.hull, *o.resistance, *open.resistanceReference.hull,
                       *open.resistanceReference.ittc78Expansion);
  else
    EstimateCorrelationAllowance(window, x, *o.resistance, *o.hull);
  if (IEntryWindowPresenter* presenter = EntryWindowPresenter()) presenter->ShowEstimate(window);
  if (EstimateDialogResult() != kEstimateOK) return;
  // Rounded through its text, as shown: three decimals, six for the allowance.
  const double value = GetDoubleFromString(FormatNumber(EstimateDialogValue(), row == 8 ? "0.000" : "0.000000"));
  if (row == 8)
    x.LetHullFormFactor(value);
  else
    x.LetCorrelationAllowance(value);
  SetParamsValueRows(row);
}

void ResistanceParamsTable::RoughnessButton() {
  std::vector<PopupListItem> presets;
  for (const RoughnessPreset& preset : kRoughnessPresets)
    presets.push_back({FormatNumber(preset.millimetres, "0.00"), preset.label});
  const std::string chosen = ShowPopupList(presets);
  if (chosen.empty()) return;
  Objects().ittc78Expansion->LetHullRoughnessMM(GetDoubleFromString(chosen));
  SetParamsValueRows(12);
}

void ResistanceParamsTable::Paste(bool& cancel) {
  std::string first;
  // Nothing to paste: the clipboard stays as it is. An empty field is
  // refused by a number cell below, as any other field that is no number.
  if (!FirstPastedField(ClipboardText(), first) || (first.empty() && !table_.CurCell().NumberCell())) {
    cancel = true;
    return;
  }
  const std::string& choices = table_.Cell(table_.CurCell().Row(), table_.CurCell().Column()).ChoiceList();
  if (!choices.empty() && choices != "...") {
    cancel = true;
    return;
  }
  if (!TakePastedFieldForCurrentCell(table_, first)) {
    cancel = true;
    return;
  }
  SetClipboardText(first);
  BeginPasteEdit(table_);
}

void ResistanceParamsTable::AfterPaste() {
  if (table_.CurCell().Editing()) table_.CurCell().EndEdit();
  RefreshParamsRows();
}

}  // namespace varnel
