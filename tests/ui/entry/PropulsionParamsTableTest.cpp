// The propulsion parameter table: rows and locks by the settings, typed
// values, list choices with their follow-ups, presets, the reference ship
// and the key filter.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EntryFixture.h"
#include "platform/DataGridEvents.h"
#include "ScriptedPopup.h"
#include "core/VbFormat.h"
#include "files/modFileExport.h"
#include "files/ShipObjectFile.h"
#include "files/modFileImport.h"
#include "model/ProjectSet.h"
#include "model/clsMVEngine.h"
#include "model/clsMVHull.h"
#include "model/clsMVITTC78Expansion.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVResistance.h"
#include "prediction/modMethodExpert.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/PropulsionParamsTable.h"

namespace varnel {
namespace {

using testing_entry::EntryFixture;
using testing_entry::ExpectLockFollowsColours;
using testing_entry::ScriptedPopup;
using P = PropulsionParamsTable;

struct ParamsFixture : EntryFixture {
  DataGrid params{"dtbParams", 0, 3};
  PropulsionParamsTable table{params, life, shell};
  std::vector<std::string> calls;
  std::string fileAnswer;
  std::vector<std::string> dialogFolders;
  int expertAnswer = -1;  // -1: cancel the Method Expert, else choose this method

  ParamsFixture() {
    table.SetWindow({
        [this](bool on) { calls.push_back(on ? "mode on" : "mode off"); },
        [this](bool on) { calls.push_back(on ? "edit results on" : "edit results off"); },
        [this] { calls.push_back("columns"); },
        [this] { calls.push_back("setup results"); },
        [this](MethodExpertWindow& window) {
          calls.push_back("expert");
          if (expertAnswer < 0) return;
          for (int32_t r = 0; r < window.dtbMethods.RowCount(); ++r)
            if (window.dtbMethods.Cell(r, MethodExpertWindow::kColPosition).Text() == std::to_string(expertAnswer))
              window.dtbMethods.CurCell().LetRow(r);
          window.PanelClick(MethodExpertWindow::kPanelOK);
        },
        [this](const std::string&, const std::string&, const std::string&, const std::string& folder) {
          dialogFolders.push_back(folder);
          return fileAnswer;
        },
    });
  }
  clsMVPropulsion& p() { return *objects().propulsion; }
  clsMVITTC78Expansion& x() { return *objects().ittc78Expansion; }
  std::string Text(int32_t row, int32_t column) { return params.Cell(row, column).Text(); }
  bool Editable(int32_t row, int32_t column) { return EntryCellShowsEditable(params, row, column); }
  bool Grey(int32_t row) { return params.Cell(row, 0).ForeColor() == CurrentDataTableTheme().lockedTextColor; }
  void At(int32_t row, int32_t column) {
    params.CurCell().LetRow(row);
    params.CurCell().LetColumn(column);
  }
  void Choose(int32_t row, int32_t column, int32_t index) {
    At(row, column);
    bool cancel = false;
    table.ListSelection(index, cancel);
    EXPECT_FALSE(cancel);
  }
  void Type(int32_t row, const std::string& text) {
    At(row, 2);
    table.EndEdit(text);
  }
  void Stale(bool resistance, bool propulsion) {
    life.SetNeedCalcResistance(resistance);
    life.SetNeedCalcPropulsion(propulsion);
  }
};

// One state of the settings and what some cells show.
struct CellExpectation {
  int32_t row, column;
  bool editable;
  const char* text;  // nullptr: not checked
  int list;          // 0 none, 1 list, 2 button, -1 not checked
};
struct StyleCase {
  const char* name;
  int32_t interaction, technique, viscous, method, roughness, tunnel, analysis, propellerType, cpp, control;
  std::vector<CellExpectation> cells;
  std::vector<int32_t> greyCaptions, blackCaptions;
};

TEST(PropulsionParamsTableTest, RowsAndLocksFollowTheSettings) {
  const StyleCase cases[] = {
      {"interaction off", 0, 0, 1, 0, 1, 0, 0, 0, 0, 0,
       {{0, 1, true, "Off", 1}, {1, 2, false, "", 0}, {2, 2, false, "", 0}, {3, 2, false, "", 0},
        {4, 2, false, "", 0}, {6, 1, false, "On", 0}, {6, 2, false, "", 0}, {7, 2, false, "", 0},
        {9, 2, false, "", 0}, {10, 2, false, "", 0}, {12, 1, true, "Off", 1}, {13, 1, true, "Off", 1},
        {17, 2, true, nullptr, 1}, {18, 2, true, "Free run", 1}},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {17, 18, 19}},
      {"calc, defined", 1, 3, 1, 0, 1, 0, 0, 0, 0, 0,
       {{1, 2, true, "Defined", 1}, {2, 2, false, "[Manual]", 0}, {3, 2, false, "", 0}, {4, 2, true, nullptr, 0},
        {6, 1, true, "On", 1}, {9, 2, true, nullptr, 2}, {10, 2, true, "0.000000", 2}, {11, 2, true, nullptr, 2}},
       {2, 3}, {1, 4, 6, 7, 8, 9, 10, 11}},
      {"calc, aligned", 1, 1, 1, 0, 0, 0, 0, 0, 0, 0,
       {{2, 2, true, "Simple Ship", 2}, {3, 2, true, "", 2}, {11, 2, false, "", 0}}, {}, {2, 3}},
      {"calc, scale from test", 1, 2, 1, 0, 0, 0, 0, 0, 0, 0,
       {{2, 2, false, "", 0}, {3, 2, true, "", 2}}, {2}, {3}},
      {"calc, prediction", 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, {{3, 2, false, "", 0}}, {3}, {2}},
      {"standard scaling", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0,
       {{7, 2, false, "Behind propeller", 0}, {8, 2, false, "ITTC-57", 0}, {9, 2, true, nullptr, 2},
        {10, 2, false, "ITTC-78 (v2008)", 0}, {11, 1, false, "Off", 0}, {11, 2, false, "", 0}},
       {}, {7, 8, 10}},
      {"standard, interaction off", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, {{10, 2, false, "ITTC-78 (v2008)", 0}}, {10}, {}},
      {"viscous off", 1, 0, 0, 0, 1, 0, 0, 0, 0, 0,
       {{6, 2, false, "", 0}, {7, 2, false, "", 0}, {9, 2, false, "", 0}, {11, 1, false, "On", 0}},
       {7, 8, 9, 10, 11}, {6}},
      {"tunnel on", 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, {{14, 2, true, nullptr, 0}, {15, 2, true, nullptr, 0}}, {}, {14, 15}},
      {"tunnel off", 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, {{14, 2, false, "", 0}, {15, 2, false, "", 0}}, {14, 15}, {}},
      {"fixed engine RPM", 1, 0, 1, 0, 0, 0, 2, 0, 0, 0,
       {{20, 2, true, nullptr, 2}, {21, 2, false, "", 0}, {22, 2, false, "", 0}, {19, 2, false, "Fixed RPM", 0}},
       {21, 22, 23}, {19, 20}},
      {"CPP, fixed RPM", 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, {{19, 2, true, "Fixed RPM", 1}, {20, 2, true, nullptr, 2}},
       {}, {19, 20}},
      {"CPP, variable RPM", 1, 0, 1, 0, 0, 0, 0, 1, 1, 0, {{20, 2, false, "", 0}}, {20}, {}},
      {"acceleration, no limit", 1, 0, 1, 0, 0, 0, 3, 0, 0, 0,
       {{21, 2, true, nullptr, 2}, {22, 2, true, "None", 1}, {23, 2, false, "", 0}}, {23}, {21, 22}},
      {"acceleration, limit", 1, 0, 1, 0, 0, 0, 3, 0, 0, 1, {{23, 2, true, nullptr, 2}}, {}, {23}},
  };
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(c.name);
    ParamsFixture f;
    f.p().LetPropulsionInteractionEnabled(c.interaction);
    f.p().LetPropulsionInteractionTechnique(c.technique);
    f.p().LetViscousScaleCorrEnabled(c.viscous);
    f.p().LetViscousScaleCorrMethod(c.method);
    f.p().LetRoughnessEnabled(c.roughness);
    f.p().LetPropellerTunnelCorrEnabled(c.tunnel);
    f.p().LetAnalysisTypeMethod(c.analysis);
    f.objects().propeller->LetPropellerType(c.propellerType);
    f.p().LetCPPMethod(c.cpp);
    f.p().LetEngineControlEnabled(c.control);
    // Each state also after a refresh from another state: nothing stays behind.
    f.table.FillParamsTable();
    f.table.RefreshParamsRows();
    EXPECT_EQ(f.params.RowCount(), 24);
    ExpectLockFollowsColours(f.params);
    for (const CellExpectation& e : c.cells) {
      SCOPED_TRACE("row " + std::to_string(e.row) + " column " + std::to_string(e.column));
      EXPECT_EQ(f.Editable(e.row, e.column), e.editable);
      if (e.text) {
        EXPECT_EQ(f.Text(e.row, e.column), e.text);
      }
      if (e.list == 0) {
        EXPECT_EQ(f.params.Cell(e.row, e.column).ChoiceList(), "");
      } else if (e.list == 1) {
        EXPECT_TRUE(f.params.Cell(e.row, e.column).HasList());
      } else if (e.list == 2) {
        EXPECT_TRUE(f.params.Cell(e.row, e.column).HasButton());
      }
    }
    for (int32_t row : c.greyCaptions) EXPECT_TRUE(f.Grey(row)) << "caption " << row;
    for (int32_t row : c.blackCaptions) EXPECT_FALSE(f.Grey(row)) << "caption " << row;
  }
}

TEST(PropulsionParamsTableTest, FillWritesGroupsCaptionsAndCurrentCell) {
  ParamsFixture f;
  f.p().LetPropulsionInteractionEnabled(1);
  f.p().LetPropulsionInteractionTechnique(3);
  f.p().LetCavCriteriaMethod(3);
  f.table.FillParamsTable();
  const DataTableTheme& theme = CurrentDataTableTheme();
  EXPECT_EQ(f.Text(0, 0), "Hull-propulsor");
  EXPECT_EQ(f.Text(16, 0), "System analysis");
  for (int32_t row : {0, 16}) {
    EXPECT_TRUE(f.params.Cell(row, 0).Font().bold);
    EXPECT_EQ(f.params.Cell(row, 0).BackColor(), theme.headingBackColor);
    EXPECT_EQ(f.params.Cell(row, 2).Picture(), 1);
  }
  EXPECT_EQ(f.params.Cell(16, 1).BackColor(), theme.headingBackColor);
  EXPECT_NE(f.params.Cell(0, 1).BackColor(), theme.headingBackColor);  // the switch
  EXPECT_EQ(f.Text(5, 0), "  Corrections");
  EXPECT_TRUE(f.params.Cell(5, 0).Font().bold);
  EXPECT_EQ(f.Text(2, 0), "  Source:");
  EXPECT_EQ(f.Text(7, 0), "    Rudder location:");
  EXPECT_EQ(f.Text(4, 1), "[" + f.objects().units->GetUnitPropLengthLabel(-1) + "]");
  EXPECT_EQ(f.Text(17, 2), " 5% cav line");  // the leading blank stays
  EXPECT_EQ(f.params.CurCell().Row(), 1);
  EXPECT_EQ(f.params.CurCell().Column(), 1);
}

TEST(PropulsionParamsTableTest, TypedValuesAreStoredByRow) {
  ParamsFixture f;
  f.p().LetPropulsionInteractionEnabled(1);
  f.p().LetAnalysisTypeMethod(2);
  f.table.FillParamsTable();
  f.Stale(false, false);
  f.Type(4, "2.5");
  EXPECT_DOUBLE_EQ(f.p().PropellerDiameterMax(-1), 2.5);
  EXPECT_TRUE(f.life.NeedCalcResistance());
  f.Type(20, "1200");
  EXPECT_DOUBLE_EQ(f.p().FixedEngineRPM(), 1200);
  EXPECT_EQ(f.Text(20, 2), f.p().FixedEngineRPMFormatted());  // row 20 rewritten at once
  f.p().LetAnalysisTypeMethod(3);
  f.params.Cell(21, 2).LetText("1.0700");
  f.Type(21, "1.0700");
  EXPECT_DOUBLE_EQ(f.p().AddedMassMult(), 1.07);
  EXPECT_EQ(f.Text(21, 2), "1.0700");  // kept until the next refresh
  const std::pair<int32_t, double> others[] = {{9, 1.2}, {10, 0.0004}, {11, 0.2}, {14, 3}, {15, 0.5}, {23, 40}};
  for (const auto& typed : others) f.Type(typed.first, FormatGeneral(typed.second));
  EXPECT_DOUBLE_EQ(f.x().HullFormFactor(), 1.2);
  EXPECT_DOUBLE_EQ(f.x().CorrelationAllowance(), 0.0004);
  EXPECT_DOUBLE_EQ(f.x().HullRoughnessMM(), 0.2);
  EXPECT_DOUBLE_EQ(f.p().PropellerTunnelEffectiveDiameter(-1), 3);
  EXPECT_DOUBLE_EQ(f.p().PropellerTunnelRecessDepth(-1), 0.5);
  EXPECT_DOUBLE_EQ(f.p().EngineLimitToRPMPerSec(), 40);
  // Text that is no number stores its leading number or 0.
  f.Type(4, "abc");
  EXPECT_DOUBLE_EQ(f.p().PropellerDiameterMax(-1), 0);
  f.Type(4, "3.1 ft");
  EXPECT_DOUBLE_EQ(f.p().PropellerDiameterMax(-1), 3.1);
  // An edit never clears a flag set before.
  f.Stale(false, true);
  f.Type(4, "2");
  EXPECT_TRUE(f.life.NeedCalcPropulsion());
  EXPECT_TRUE(f.life.NeedCalcResistance());
}

TEST(PropulsionParamsTableTest, ListChoicesAndTheirFollowUps) {
  ParamsFixture f;
  f.p().LetPropulsionInteractionEnabled(1);
  f.p().LetViscousScaleCorrEnabled(1);
  f.x().LetRudderLocation(1);
  f.x().LetHullFrictionLine(2);
  f.p().LetRoughnessEnabled(1);
  f.table.FillParamsTable();
  f.Stale(false, false);
  f.Choose(6, 2, 1);  // "Standard"
  EXPECT_EQ(f.x().RudderLocation(), 0);
  EXPECT_EQ(f.x().HullFrictionLine(), 0);
  EXPECT_EQ(f.p().RoughnessEnabled(), 0);
  EXPECT_FALSE(f.Editable(7, 2));
  EXPECT_EQ(f.Text(10, 2), "ITTC-78 (v2008)");
  EXPECT_EQ(f.Text(11, 2), "");
  EXPECT_TRUE(f.life.NeedCalcResistance());
  EXPECT_EQ(f.calls, (std::vector<std::string>{"mode off", "edit results off", "columns"}));

  f.calls.clear();
  f.Choose(1, 2, 3);  // technique "Defined"
  EXPECT_EQ(f.calls, (std::vector<std::string>{"edit results on", "columns"}));
  f.calls.clear();
  f.Choose(1, 2, 0);
  f.Choose(18, 2, 4);  // analysis "Defined": the results layout comes before the flags
  EXPECT_EQ(f.calls, (std::vector<std::string>{"mode off", "edit results off", "columns", "setup results",
                                               "edit results on", "columns"}));
  EXPECT_EQ(f.p().AnalysisTypeMethod(), 4);

  f.Choose(12, 1, 1);
  EXPECT_EQ(f.p().DuctedPropCorrEnabled(), 1);
}

// The grid's list choice reaches the table as the window wires it.
struct WiredParams : ParamsFixture {
  DataGridCallbacks events;
  WiredParams() {
    events.onListSelect = [this](DataGrid&, int32_t index, const std::string&, bool& cancel) {
      table.ListSelection(index, cancel);
    };
    params.AddEvents(&events);
  }
  ~WiredParams() { params.RemoveEvents(&events); }
};

TEST(PropulsionParamsTableTest, DefinedLoadNeedsTheEngineCurve) {
  for (int32_t before : {0, 1}) {
    SCOPED_TRACE(before);
    WiredParams f;
    f.objects().propeller->LetPropellerType(1);
    f.p().LetCPPMethod(before);
    f.table.FillParamsTable();
    f.Stale(false, false);
    f.At(19, 2);
    f.params.UserSelectListItem(2);  // "Defined load", as the grid delivers it
    ASSERT_EQ(f.services.messages.messages.size(), 1u);
    EXPECT_EQ(f.services.messages.messages[0].text, "Engine defined load curve required.");
    EXPECT_EQ(f.p().CPPMethod(), 0);
    EXPECT_EQ(f.Text(19, 2), "Fixed RPM");
    EXPECT_TRUE(f.life.NeedCalcResistance());
  }
  WiredParams f;
  f.objects().propeller->LetPropellerType(1);
  f.objects().engine->LetDefinedLoadCount(2);
  f.table.FillParamsTable();
  f.At(19, 2);
  f.params.UserSelectListItem(2);
  EXPECT_EQ(f.p().CPPMethod(), 2);
  EXPECT_TRUE(f.services.messages.messages.empty());
}

TEST(PropulsionParamsTableTest, PresetsAreStoredAsFormatted) {
  ParamsFixture f;
  f.p().LetPropulsionInteractionEnabled(1);
  f.p().LetViscousScaleCorrEnabled(1);
  f.p().LetRoughnessEnabled(1);
  f.p().LetAnalysisTypeMethod(3);
  f.p().LetEngineControlEnabled(1);
  f.table.FillParamsTable();
  ScriptedPopup popup("Clean 2 yr");
  f.At(11, 2);
  f.table.CellButton();
  EXPECT_DOUBLE_EQ(f.x().HullRoughnessMM(), 0.3);
  EXPECT_EQ(f.Text(11, 2), "0.3");
  EXPECT_EQ(popup.offered.size(), 7u);
  popup.Choose("Typical");
  f.At(23, 2);
  f.table.CellButton();
  EXPECT_DOUBLE_EQ(f.p().EngineLimitToRPMPerSec(), 50);
  // Cancelled: nothing stored, the results still marked stale.
  f.Stale(false, false);
  popup.Choose("");
  f.At(21, 2);
  const double before = f.p().AddedMassMult();
  f.table.CellButton();
  EXPECT_DOUBLE_EQ(f.p().AddedMassMult(), before);
  EXPECT_TRUE(f.life.NeedCalcResistance());
  EXPECT_EQ(popup.ValueOf("Displ/semi hull"), "1.05");  // no hull yet
  EXPECT_EQ(popup.ValueOf("Planing hull"), "1.00");
}

TEST(PropulsionParamsTableTest, MassMultiplierFromTheHullInEitherUnits) {
  for (int32_t units : {0, 1}) {
    SCOPED_TRACE(units);
    ParamsFixture f;
    f.objects().units->LetLengthIndex(units);  // ft or m
    f.objects().units->LetAreaIndex(units);
    clsMVHull& hull = *f.objects().hull;
    hull.LetLengthWL(100, 0);
    hull.LetBeamWLMax(10, 0);
    hull.LetDraftSubmergedMax(5, 0);
    hull.LetAreaSectMax(45, 0);
    f.p().LetAnalysisTypeMethod(3);
    f.table.FillParamsTable();
    ScriptedPopup popup("Displ/semi hull");
    f.At(21, 2);
    f.table.CellButton();
    EXPECT_EQ(popup.ValueOf("Displ/semi hull"), "1.35");
    EXPECT_DOUBLE_EQ(f.p().AddedMassMult(), 1.35);
  }
}

TEST(PropulsionParamsTableTest, MethodExpertSetsTheInteractionMethod) {
  ParamsFixture f;
  f.p().LetPropulsionInteractionEnabled(1);
  f.table.FillParamsTable();
  f.Stale(false, false);
  f.At(2, 2);
  f.table.CellButton();  // cancelled
  EXPECT_EQ(f.p().PropulsionInteractionMethod(), 0);
  EXPECT_TRUE(f.life.NeedCalcResistance());
  f.expertAnswer = 6;
  f.table.CellButton();
  EXPECT_EQ(f.p().PropulsionInteractionMethod(), 6);
  EXPECT_EQ(f.Text(2, 2), "Holtrop");
}

TEST(PropulsionParamsTableTest, ReferenceShipOutcomes) {
  test::TempDir dir;
  ParamsFixture f;
  f.p().LetPropulsionInteractionEnabled(1);
  f.p().LetPropulsionInteractionTechnique(1);
  f.objects().hull->LetLengthWL(321, 0);
  const std::filesystem::path good = dir.path() / "Reference.ship";
  ASSERT_EQ(ExportShipObjectFile(good, f.objects()), 1);
  f.objects().hull->LetLengthWL(100, 0);
  // The ship reader takes what it can from any readable file; a broken file
  // is one whose reading fails (the reader reports 0 after a run-time error).
  const std::filesystem::path broken = dir.path() / "Broken.ship";
  f.table.SetShipReader([&](const std::string& path, ReferenceShipSet& set) {
    if (path == broken.string()) {
      set.hull->LetLengthWL(999, 0);  // a half-read set must not become the reference
      return ImportReport{0, ImportOutcome::Failed, {}, true};
    }
    return ReadReferenceShipFile(path, set);
  });
  f.table.FillParamsTable();
  ReferenceShipSet& reference = f.life.Open().propulsionReference;
  const clsMVHull* firstHull = reference.hull.get();

  // Cancel: nothing changes, nothing is stale.
  f.Stale(false, false);
  f.At(3, 2);
  f.table.CellButton();
  EXPECT_FALSE(f.life.NeedCalcResistance());
  EXPECT_EQ(f.dialogFolders.back(), "");
  // Another extension: stale, nothing stored.
  f.fileAnswer = (dir.path() / "Reference.txt").string();
  f.table.CellButton();
  EXPECT_TRUE(f.life.NeedCalcResistance());
  EXPECT_EQ(f.p().PropulsionInteractionReferenceShip(), "");
  // A broken file: File > Import's box, the set and the path as they were.
  f.Stale(false, false);
  f.fileAnswer = broken.string();
  f.table.CellButton();
  ASSERT_FALSE(f.services.messages.messages.empty());
  EXPECT_EQ(f.services.messages.messages.back().title, "File Import Error");
  EXPECT_EQ(f.services.messages.messages.back().text,
            "The file was not imported: an error stopped its reading. The open project was not changed.");
  EXPECT_EQ(reference.hull.get(), firstHull);
  EXPECT_EQ(f.p().PropulsionInteractionReferenceShip(), "");
  EXPECT_TRUE(f.life.NeedCalcResistance());
  // A good file: read into the reference set, path stored, row rewritten.
  f.fileAnswer = good.string();
  f.table.CellButton();
  EXPECT_DOUBLE_EQ(f.life.Open().propulsionReference.hull->LengthWL(0), 321);
  EXPECT_EQ(f.p().PropulsionInteractionReferenceShip(), good.string());
  EXPECT_EQ(f.Text(3, 2), "Reference.ship");
  EXPECT_EQ(f.table.ToolTipAt(3, 2), "Reference.ship");
  EXPECT_EQ(f.table.ToolTipAt(4, 2), "");
  // The next dialog starts in the reference ship's folder.
  f.fileAnswer.clear();
  f.table.CellButton();
  EXPECT_EQ(std::filesystem::path(f.dialogFolders.back()), std::filesystem::path(dir.path().string() + "/"));
}

TEST(PropulsionParamsTableTest, KeyFilterByRow) {
  ParamsFixture f;
  f.table.FillParamsTable();
  for (int32_t row : {0, 1, 2, 6, 7, 8, 12, 13, 17, 18, 19, 22}) {
    f.At(row, 2);
    int16_t key = '5';
    f.table.FilterKey(key);
    EXPECT_EQ(key, 0) << row;
  }
  for (int32_t row : {3, 5, 16}) {
    f.At(row, 2);
    int16_t key = 'x';
    f.table.FilterKey(key);
    EXPECT_EQ(key, 'x') << row;
  }
  for (int32_t row : {4, 9, 20}) {
    f.At(row, 2);
    int16_t digit = '7', letter = 'x';
    f.table.FilterKey(digit);
    f.table.FilterKey(letter);
    EXPECT_EQ(digit, '7') << row;
    EXPECT_EQ(letter, 0) << row;
  }
}

}  // namespace
}  // namespace varnel
