// The parameter table's "..." buttons (Method Expert, reference ship,
// estimates, roughness presets) and its paste, with the user's part played.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "EntryFixture.h"
#include "ScriptedPopup.h"
#include "core/modMVAllData.h"
#include "files/modFileExport.h"
#include "model/ProjectSet.h"
#include "model/clsMVAppendage.h"
#include "model/clsMVITTC78Expansion.h"
#include "model/clsMVResistance.h"
#include "platform/DataGridClipboard.h"
#include "platform/DataGridEvents.h"
#include "prediction/modEstimate.h"
#include "prediction/modEstimateWindow.h"
#include "prediction/modMethodExpert.h"
#include "ui/entry/EntryWindowPresenter.h"
#include "ui/entry/ResistanceParamsTable.h"
#include "ui/entry/modEntryDataAppendage.h"

namespace varnel {
namespace {

using testing_entry::EntryFixture;
using testing_entry::ScriptedPopup;

// Accepts every estimate window with a given value, or cancels it.
class ScriptedEstimate final : public IEntryWindowPresenter {
 public:
  ScriptedEstimate() { SetEntryWindowPresenter(this); }
  ~ScriptedEstimate() override { SetEntryWindowPresenter(nullptr); }
  void ShowEstimate(EstimateWindow& window) override {
    ++shown;
    rows = window.dtbMethods.RowCount();
    if (value) {
      LetEstimateDialogResult(kEstimateOK);
      LetEstimateDialogValue(*value);
    }
  }
  void ShowVerticalReference(VerticalReferenceWindow&) override {}
  void ShowAngleReference(AngleReferenceWindow&) override {}
  std::optional<double> value;
  int shown = 0;
  int32_t rows = 0;
};

struct ButtonsFixture : EntryFixture {
  DataGrid params{"dtbParams", 0, 3};
  ResistanceParamsTable table{params, life, shell};
  DataGridCallbacks events;
  // The Method Expert's part: the catalogue position to choose (none: cancel).
  std::optional<int16_t> expertChoice;
  int expertShown = 0, rebuilds = 0;
  // The file dialog's part: the path chosen (none: cancel).
  std::optional<std::string> chosenFile;
  std::string dialogTitle, dialogFilter, dialogFolder;

  ButtonsFixture() {
    table.SetWindow({[](bool) {}, [](bool) {}, [] {}, [] {}, [] {},
                     [this](MethodExpertWindow& w) { PlayMethodExpert(w); },
                     [this](std::string& path, const std::string& filter, const std::string& title,
                            const std::string& folder) -> int16_t {
                       dialogFilter = filter;
                       dialogTitle = title;
                       dialogFolder = folder;
                       if (!chosenFile) return -1;
                       path = *chosenFile;
                       return 0;
                     },
                     [this] { ++rebuilds; }});
    events.onEndEdit = [this](DataGrid& grid, int32_t, int32_t, bool&) { table.EndEdit(grid.CurCell().EditValue()); };
    events.onPaste = [this](DataGrid&, bool& cancel) { table.Paste(cancel); };
    events.onAfterPaste = [this](DataGrid&) { table.AfterPaste(); };
    params.AddEvents(&events);
    r().LetHullDragEnabled(1);
    table.FillParamsTable();
  }
  ~ButtonsFixture() { params.RemoveEvents(&events); }
  void PlayMethodExpert(MethodExpertWindow& w) {
    ++expertShown;
    w.Activate();
    if (!expertChoice) {
      w.PanelClick(MethodExpertWindow::kPanelCancel);
      return;
    }
    for (int32_t row = 0; row < w.dtbMethods.RowCount(); ++row) {
      if (w.dtbMethods.Cell(row, MethodExpertWindow::kColPosition).Text() == std::to_string(*expertChoice)) {
        w.dtbMethods.CurCell().LetRow(row);
        w.PanelClick(MethodExpertWindow::kPanelOK);
        return;
      }
    }
    ADD_FAILURE() << "method " << *expertChoice << " is not offered";
  }
  clsMVResistance& r() { return *objects().resistance; }
  clsMVITTC78Expansion& x() { return *objects().ittc78Expansion; }
  void Press(int32_t row) {
    params.CurCell().LetRow(row);
    params.CurCell().LetColumn(2);
    life.SetNeedCalcResistance(false);
    table.CellButtonClick();
  }
};

TEST(ResistanceParamsButtons, MethodExpertSetsTheHullTypeTheMethodNeeds) {
  const struct {
    const char* what;
    int32_t method, hullType;
    int16_t choice;
    int32_t expectedType;
    int expectedRebuilds;
  } cases[] = {
      {"Savitsky for a displacement hull", 0, 1, 32, 2, 1},
      {"Holtrop for a planing hull", 32, 2, 0, 1, 1},
      {"another displacement method", 0, 1, 1, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ButtonsFixture f;
    f.r().LetHullDragMethod(c.method);
    f.x().LetHullHydrodynamicType(c.hullType);
    f.table.FillParamsTable();
    f.expertChoice = c.choice;
    f.Press(2);
    EXPECT_EQ(f.expertShown, 1);
    EXPECT_EQ(f.r().HullDragMethod(), c.choice);
    EXPECT_EQ(f.x().HullHydrodynamicType(), c.expectedType);
    EXPECT_EQ(f.rebuilds, c.expectedRebuilds);
    EXPECT_EQ(f.params.Cell(2, 2).Text(), f.r().HullDragMethodLabel(c.choice));
    EXPECT_TRUE(f.life.NeedCalcResistance());
  }
}

TEST(ResistanceParamsButtons, CancelledMethodExpertStoresNothingYetChecksTheAppendages) {
  ButtonsFixture f;
  f.r().LetAppendageDragEnabled(1);
  f.r().LetAppendageDragMethod(0);
  // An appendage definition the current method does not fit.
  int32_t misfit = -1;
  for (int32_t definition = 0; definition < 4 && misfit < 0; ++definition) {
    f.objects().appendage->LetAppendageDefinition(definition);
    f.services.messages.messages.clear();
    CheckAppendageMethodCompatibility(*f.objects().appendage, f.r());
    if (!f.services.messages.messages.empty()) misfit = definition;
  }
  ASSERT_GE(misfit, 0);
  f.objects().appendage->LetAppendageDefinition(misfit);
  f.services.messages.messages.clear();
  f.table.FillParamsTable();
  f.Press(16);
  EXPECT_EQ(f.expertShown, 1);
  EXPECT_EQ(f.r().AppendageDragMethod(), 0);
  ASSERT_EQ(f.services.messages.messages.size(), 1u);
  EXPECT_NE(f.services.messages.messages[0].text.find("is incompatible with prediction method"), std::string::npos);
  EXPECT_TRUE(f.life.NeedCalcResistance());  // stale whatever the answer
}

struct ReferenceFixture : ButtonsFixture {
  test::TempDir dir;
  std::string Ship(const char* name, double modelLengthMetres) {
    auto source = MakeUntitledProjectSet();
    source->objects.ittc78Expansion->LetModelLengthWL(modelLengthMetres, 1);
    const std::string path = (dir.path() / name).string();
    EXPECT_EQ(ExportShipObjectFile(path, source->objects), 1);
    return path;
  }
};

TEST(ResistanceParamsButtons, ReferenceShipReadReplacesTheSetAndShowsItsModelLength) {
  ReferenceFixture f;
  f.objects().units->LetLengthIndex(0);  // feet
  f.r().LetHullDragTechnique(1);
  f.table.FillParamsTable();
  const std::string path = f.Ship("X.SHIP", 5.2);
  f.chosenFile = path;
  const auto before = f.life.Open().resistanceReference.hull;
  f.Press(3);
  EXPECT_EQ(f.dialogTitle, "Set reference ship");
  constexpr char kFilter[] = "Marivolta Common Ship Object (*.ship)\0*.ship\0";
  EXPECT_EQ(f.dialogFilter, std::string(kFilter, sizeof kFilter - 1));
  EXPECT_EQ(f.r().HullDragReferenceShip(), path);
  EXPECT_NE(f.life.Open().resistanceReference.hull, before);
  EXPECT_NEAR(f.x().ModelLengthWL(1), 5.2, 1e-6);  // through feet, 10 significant digits
  EXPECT_EQ(f.params.Cell(4, 2).Text().substr(0, 5), "17.06");
  EXPECT_TRUE(f.life.NeedCalcResistance());
  // The next dialog opens in the folder of the file read.
  f.chosenFile.reset();
  f.Press(3);
  EXPECT_EQ(f.dialogFolder, f.dir.path().string() + "/");
}

TEST(ResistanceParamsButtons, ReferenceShipThatIsNotReadChangesNothing) {
  ReferenceFixture f;
  const std::string broken = (f.dir.path() / "broken.ship").string();
  std::ofstream(broken) << "{ this is no ship";
  const struct {
    const char* what;
    std::optional<std::string> file;
    bool stale;
    size_t boxes;
  } cases[] = {
      {"cancelled", std::nullopt, false, 0},
      {"another extension", f.Ship("ship.txt", 5.2), true, 0},
      {"a broken file", broken, true, 1},
      {"a file gone since it was chosen", (f.dir.path() / "gone.ship").string(), true, 1},
  };
  f.r().LetHullDragReferenceShip("/old/ref.ship");
  const auto set = f.life.Open().resistanceReference.hull;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    f.services.messages.warnings.clear();
    f.services.messages.messages.clear();
    f.chosenFile = c.file;
    f.Press(3);
    EXPECT_EQ(f.r().HullDragReferenceShip(), "/old/ref.ship");
    EXPECT_EQ(f.life.Open().resistanceReference.hull, set);
    EXPECT_EQ(f.life.NeedCalcResistance(), c.stale);
    EXPECT_TRUE(f.services.messages.warnings.empty());
    // Refused in File > Import's words.
    ASSERT_EQ(f.services.messages.messages.size(), c.boxes);
    if (c.boxes != 0) {
      EXPECT_EQ(f.services.messages.messages[0].title, "File Import Error");
      EXPECT_EQ(f.services.messages.messages[0].text,
                "The file could not be imported. It is not a readable file of the chosen type; the open project "
                "was not changed.");
    }
  }
}

TEST(ResistanceParamsButtons, EstimatesAreRoundedAsShownUnderBothLocales) {
  for (const NumberLocale& locale : {NumberLocale{}, NumberLocale{",", "."}}) {
    SCOPED_TRACE(locale.decimalSeparator);
    ButtonsFixture f;
    InitializeAllData("/opt/varnel/VarnelDesk", "VarnelDesk", locale);
    ScriptedEstimate estimate;
    f.x().LetHullHydrodynamicType(1);
    f.table.FillParamsTable();
    estimate.value = 0.12345;
    f.Press(8);
    EXPECT_DOUBLE_EQ(f.x().HullFormFactor(), 0.123);
    EXPECT_GT(estimate.rows, 0);
    estimate.value = 0.0004567;
    f.Press(11);
    EXPECT_DOUBLE_EQ(f.x().CorrelationAllowance(), 0.000457);
    // Cancelled: nothing stored, still stale.
    estimate.value.reset();
    f.Press(11);
    EXPECT_DOUBLE_EQ(f.x().CorrelationAllowance(), 0.000457);
    EXPECT_TRUE(f.life.NeedCalcResistance());
    InitializeAllData("/opt/varnel/VarnelDesk", "VarnelDesk", NumberLocale{});
  }
}

TEST(ResistanceParamsButtons, FormFactorButtonOfAPlaningHullOnlyMarksStale) {
  ButtonsFixture f;
  ScriptedEstimate estimate;
  estimate.value = 0.2;
  f.x().LetHullHydrodynamicType(2);
  f.x().LetHullFormFactor(0.1);
  f.Press(8);
  EXPECT_EQ(estimate.shown, 0);
  EXPECT_DOUBLE_EQ(f.x().HullFormFactor(), 0.1);
  EXPECT_TRUE(f.life.NeedCalcResistance());
}

TEST(ResistanceParamsButtons, RoughnessPresets) {
  for (const NumberLocale& locale : {NumberLocale{}, NumberLocale{",", "."}}) {
    SCOPED_TRACE(locale.decimalSeparator);
    ButtonsFixture f;
    InitializeAllData("/opt/varnel/VarnelDesk", "VarnelDesk", locale);
    ScriptedPopup popup("Rough 5 yr");
    f.Press(12);
    ASSERT_EQ(popup.offered.size(), 7u);
    EXPECT_EQ(popup.offered[0].Label, "Std new ship");
    EXPECT_EQ(popup.ValueOf("Rough 5 yr"), locale.decimalSeparator == "," ? "0,50" : "0.50");
    EXPECT_DOUBLE_EQ(f.x().HullRoughnessMM(), 0.5);
    popup.Choose("");
    f.Press(12);
    EXPECT_DOUBLE_EQ(f.x().HullRoughnessMM(), 0.5);
    EXPECT_TRUE(f.life.NeedCalcResistance());
    InitializeAllData("/opt/varnel/VarnelDesk", "VarnelDesk", NumberLocale{});
  }
}

TEST(ResistanceParamsButtons, PasteCarriesOneValueAndListCellsRefuseIt) {
  ButtonsFixture f;
  f.params.CurCell().LetRow(11);
  f.params.CurCell().LetColumn(2);
  SetClipboardText("0.0005\t2\t3\r\n4\t5\t6");
  f.params.UserPaste();
  EXPECT_EQ(ClipboardText(), "0.0005");
  EXPECT_DOUBLE_EQ(f.x().CorrelationAllowance(), 0.0005);
  EXPECT_FALSE(f.params.CurCell().Editing());
  // The technique cell is a list: refused, the clipboard kept.
  f.r().LetHullDragTechnique(0);
  f.table.FillParamsTable();
  f.params.CurCell().LetRow(1);
  f.params.CurCell().LetColumn(2);
  const std::string before = f.params.Cell(1, 2).Text();
  SetClipboardText("2\t3\n4");
  f.params.UserPaste();
  EXPECT_EQ(ClipboardText(), "2\t3\n4");
  EXPECT_EQ(f.params.Cell(1, 2).Text(), before);
  EXPECT_EQ(f.r().HullDragTechnique(), 0);
  // Text that is no number, or too large, pastes nothing and is named; an
  // empty clipboard pastes nothing.
  f.params.CurCell().LetRow(11);
  f.params.CurCell().LetColumn(2);
  SetClipboardText("abc");
  f.params.UserPaste();
  EXPECT_DOUBLE_EQ(f.x().CorrelationAllowance(), 0.0005);
  SetClipboardText("1e400");
  f.params.UserPaste();
  EXPECT_DOUBLE_EQ(f.x().CorrelationAllowance(), 0.0005);
  ASSERT_EQ(f.services.messages.warnings.size(), 2u);
  EXPECT_EQ(f.services.messages.warnings[0].location, "Pasted value [abc] is not a number.");
  EXPECT_EQ(f.services.messages.warnings[1].location, "Pasted value [1e400] exceeds allowable range.");
  EXPECT_TRUE(f.services.errors.errors.empty());
  SetClipboardText("\nxyz");
  f.params.UserPaste();
  EXPECT_EQ(ClipboardText(), "\nxyz");
}

}  // namespace
}  // namespace varnel
