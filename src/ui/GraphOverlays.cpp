#include "ui/GraphOverlays.h"

#include <algorithm>
#include <vector>

#include "core/ErrorTrap.h"
#include "core/FileRead.h"
#include "core/UserMessages.h"
#include "files/dialect/DocumentFaultsAsLines.h"
#include "files/dialect/FileKinds.h"
#include "files/dialect/clsMVFileJSON.h"
#include "files/modFileImport.h"
#include "graphs/GraphState.h"
#include "graphs/results/modGraphs.h"
#include "model/ProjectFile.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/AsciiText.h"
#include "platform/modMVSystemUtilities.h"

namespace varnel {
namespace {

std::unique_ptr<ProjectObjects>& OverlaySet() {
  static std::unique_ptr<ProjectObjects> set;
  return set;
}

// The heading, then each file: "File n: " its path, and why on the next line.
void AppendCompareFiles(std::string& text, const std::vector<const CompareFileFault*>& files,
                        const char* headingOfOne, const char* headingOfMany) {
  if (files.empty()) return;
  if (!text.empty()) text += "\r\n\r\n";
  text += files.size() == 1 ? headingOfOne : headingOfMany;
  for (const CompareFileFault* file : files) {
    text += "\r\n\r\nFile " + std::to_string(file->slot) + ": " + file->path + "\r\n" + file->why;
  }
}

}  // namespace

ProjectObjects& OverlayObjects() {
  if (!OverlaySet()) ResetOverlayObjects();
  return *OverlaySet();
}

void ResetOverlayObjects() {
  OverlaySet() = std::make_unique<ProjectObjects>(MakeProjectObjects());
  OverlaySet()->speedPerformance->LetCount(1);
}

OverlayFileRead ReadOverlayProjectFile(const std::string& path) {
  const std::string extension = GetFileExtension(path);
  ProjectObjects& overlay = OverlayObjects();
  OverlayFileRead result;
  if (EqualsIgnoreAsciiCase(extension, "mvvl")) {
    RunStep("reading multigraph data from Varnel project file", [&] {
      clsMVFileJSON file;
      file.LetShowLossOfData(false);
      // A value the readers cannot take (a speed list longer than a table
      // holds) is a fault of the file: a line of its reading errors.
      DocumentFaultsAsLines faults(file);
      result.why = WhyNotAProject(path, file);
      if (!result.why.empty()) return;
      result.read = true;
      overlay.units->ReadFileBlock(file);
      overlay.waterProperties->ReadFileBlock(file);
      overlay.speedPerformance->ReadFileBlock(file, nullptr, 0);
      result.why = file.LossOfData();
      if (faults.FaultsFound()) {
        if (!result.why.empty()) result.why += "\r\n";
        result.why += file.GetParserErrors();
      }
    });
    return result;
  }
  if (EqualsIgnoreAsciiCase(extension, "vl5")) {
    result.why = WhyFileNotRead(path, LookAtFileToRead(path, kLegacyProjectFileKind.largest), kLegacyProjectFileKind);
    if (!result.why.empty()) return result;
    const ImportReport report = LegacyVL5ResultsImport(path, overlay);
    // A reading stopped by an error was said in the error window.
    if (report.outcome == ImportOutcome::Failed && !report.stopped) {
      result.why = WithEncodingFound("The file holds no project data.", path);
      return result;
    }
    result.read = true;
    return result;
  }
  result.why = "The file is neither a project file (*.mvvl) nor a legacy project file (*.vl5).";
  return result;
}

std::optional<CompareFileFault> AddGraphOverlay(GraphState& state, clsMVCoordinateGraph& multipleGraph,
                                                const clsMVUnits& projectUnits, int32_t mode, int16_t slot) {
  const CustomGraphSlotSettings& slots = state.CustomGraphSlots[static_cast<size_t>(mode == 1 ? 1 : 0)];
  const size_t s = static_cast<size_t>(slot);
  const std::string& path = slots.SlotFile.at(s);
  if (path.empty()) return std::nullopt;
  ResetOverlayObjects();
  std::vector<double> x, y;
  int16_t count = 0;
  const OverlayFileRead file = ReadOverlayProjectFile(path);
  if (file.read) {
    const ProjectObjects& overlay = OverlayObjects();
    const GraphSelection& selection = state.MultipleGraphSelection[mode == 1 ? 1 : 0];
    if (mode == 1) {
      GetCustomGraphPropulsionData(overlay, projectUnits, selection.XCode, x);
      GetCustomGraphPropulsionData(overlay, projectUnits, selection.YCode, y);
    } else {
      GetCustomGraphResistanceData(overlay, projectUnits, selection.XCode, x);
      GetCustomGraphResistanceData(overlay, projectUnits, selection.YCode, y);
    }
    // A count below 1 (a file's "Count": -5) is no speeds.
    count = std::clamp<int16_t>(overlay.speedPerformance->count(), 0,
                                static_cast<int16_t>(std::min(x.size(), y.size())));
  }
  x.resize(static_cast<size_t>(count));
  y.resize(static_cast<size_t>(count));
  const int32_t on = slots.SlotLineOn[s] == 1 || slots.SlotMarkersOn[s] == 1 ? 1 : 0;
  multipleGraph.SetDataSeriesConfiguration(slot, on, slots.SlotLineOn[s], slots.SlotMarkersOn[s], 0, 0, 1);
  SetCompareSlotPoints(state, multipleGraph, mode, slot, x, y, count);
  // A slot out of use is read all the same but never named.
  if (file.why.empty() || !CompareSlotInUse(slots, slot)) return std::nullopt;
  return CompareFileFault{slot, path, !file.read, file.why};
}

void ShowCompareFileFaults(const std::vector<CompareFileFault>& faults) {
  if (faults.empty()) return;
  std::vector<const CompareFileFault*> leftOut, drawn;
  for (const CompareFileFault& file : faults) (file.leftOut ? leftOut : drawn).push_back(&file);
  std::string text;
  AppendCompareFiles(text, leftOut, "This compare file was not read and is left out of the graph:",
                     "These compare files were not read and are left out of the graph:");
  AppendCompareFiles(text, drawn, "This compare file is in the graph, but values of it were lost in reading:",
                     "These compare files are in the graph, but values of them were lost in reading:");
  ShowMessage("Compare Files", text, MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace varnel
