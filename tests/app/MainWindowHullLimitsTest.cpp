// A hull whose form coefficients lie exactly on the limit of their accepted
// range, entered in metric units: the coefficients are formed in feet, and
// the limit holds all the same.
#include <gtest/gtest.h>

#include <QDialog>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include "ProgramWindowFixture.h"
#include "core/modMVAllData.h"
#include "core/modMVBasicDataFunctions.h"
#include "model/clsMVHull.h"
#include "platform/DataGrid.h"
#include "platform/qt/GridView.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "prediction/modEstimate.h"
#include "prediction/modEstimateWindow.h"
#include "prediction/qt/frmEstimate.h"
#include "support/qt/ScopedUserLocale.h"
#include "ui/entry/EntryTableRows.h"

namespace varnel {
namespace {

using test::ScopedUserLocale;

const std::string kFixture = std::string(VARNEL_TEST_DATA_DIR) + "/app/CoastalShipPropulsion.mvvl";

// Rows of the hull table and of the resistance parameters table.
constexpr int32_t kDisplacementRow = 7;
constexpr int32_t kMaxSectionAreaRow = 13;
constexpr int32_t kWaterplaneAreaRow = 14;
constexpr int32_t kFormFactorRow = 8;

class MainWindowHullLimits : public test::ProgramWindowTest, public testing::WithParamInterface<const char*> {
 protected:
  void TearDown() override {
    LetShowAsCoefs(false);
    ProgramWindowTest::TearDown();
  }
  void TypeIntoHullTable(int32_t row, const std::string& text) {
    DataGrid& table = resistance->EntryGrid();
    table.CurCell().LetRow(row);
    table.CurCell().LetColumn(kEntryValueColumn);
    for (char c : text) table.UserKeyPress(static_cast<int16_t>(c));
    table.CurCell().EndEdit();
  }
  // The form factor estimates the parameters table's "..." offers: each
  // method's label and the text it shows.
  std::map<std::string, std::string> FormFactorEstimates() {
    std::map<std::string, std::string> shown;
    ScriptedModalRunner runner;
    runner.Then([&](QDialog& dialog) {
      DataGrid& methods = dynamic_cast<frmEstimate&>(dialog).Methods().Grid();
      for (int32_t row = 0; row < methods.RowCount(); ++row)
        shown[methods.Cell(row, EstimateWindow::kColLabel).Text()] = methods.Cell(row, EstimateWindow::kColShown).Text();
      test::SaveScreenshot(dialog, "FormFactorEstimatesAtTheBlockCoefficientLimit.png");
      dialog.reject();
    });
    DataGrid& params = resistance->ParamsGrid();
    params.CurCell().LetRow(kFormFactorRow);
    params.CurCell().LetColumn(2);
    params.UserClickCellButton();
    EXPECT_EQ(runner.shown.size(), 1u);
    return shown;
  }
};

// The coastal ship (metres and tonnes, 120 x 18 x 6 m in water of
// 1.026 t/m3) made as full as the limits allow: 14,626.656 t displace
// 14,256 m3, so CB and CP (with a maximum section of 108 m2) are exactly
// 1.1. The estimates that need both stay on offer, with no error.
TEST_P(MainWindowHullLimits, ABlockCoefficientOfExactlyTheLimitIsAcceptedInMetricUnits) {
  ScopedUserLocale locale(GetParam());
  OpenProject(kFixture);
  window->mnuEditHull->trigger();
  clsMVHull& hull = *life.Objects().hull;
  ASSERT_EQ(hull.Units()->GetUnitLengthLabel(), "m");
  TypeIntoHullTable(kDisplacementRow, ScopedUserLocale::Local("14626.656"));
  TypeIntoHullTable(kMaxSectionAreaRow, "108");
  ASSERT_DOUBLE_EQ(hull.Displacement(), 14626.656);
  ASSERT_DOUBLE_EQ(hull.AreaSectMax(), 108);
  EXPECT_DOUBLE_EQ(SetSignificantDigits(hull.CoefBlock(), 10), 1.1);
  EXPECT_DOUBLE_EQ(SetSignificantDigits(hull.CoefPrismatic(), 10), 1.1);
  hull.ClearErrorStack();

  const std::map<std::string, std::string> estimates = FormFactorEstimates();
  for (const char* method : {"Hamburg EWB Series", "BSRA Series"}) {
    SCOPED_TRACE(method);
    ASSERT_TRUE(estimates.contains(method));
    // A failed estimate shows the form factor of no correction, 1.
    const double k = GetDoubleFromString(estimates.at(method));
    EXPECT_GT(k, 1.0) << estimates.at(method);
  }
  EXPECT_TRUE(services.messages.warnings.empty()) << services.messages.warnings[0].location;
  EXPECT_TRUE(services.errors.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Locales, MainWindowHullLimits, testing::Values("C", "de_DE.UTF-8"));

// The next value above `value` in 6 significant digits.
double SixDigitsAbove(double value) {
  const double step = std::pow(10.0, std::floor(std::log10(value)) - 5);
  return SetSignificantDigits(value + step, 6);
}

// A coefficient typed at its limit in the coefficient view stores the
// dimension rounded to 6 digits as near as it can be while the coefficient
// the Calculate checks stays inside (0, 1.1]: rounded to nearest, the
// coastal ship's 14,626.656 t for CB 1.1 would be 14,626.7 t (CB 1.1000033).
TEST_P(MainWindowHullLimits, ACoefficientTypedAtItsLimitStaysInsideIt) {
  ScopedUserLocale locale(GetParam());
  struct Case {
    int32_t row;
    double (clsMVHull::*value)(int32_t) const;
    void (clsMVHull::*let)(double, int32_t);
    double (clsMVHull::*coefficient)() const;
  };
  const Case cases[] = {
      {kDisplacementRow, &clsMVHull::Displacement, &clsMVHull::LetDisplacement, &clsMVHull::CoefBlock},
      {kMaxSectionAreaRow, &clsMVHull::AreaSectMax, &clsMVHull::LetAreaSectMax, &clsMVHull::CoefAreaSectMax},
      {kWaterplaneAreaRow, &clsMVHull::AreaWaterplane, &clsMVHull::LetAreaWaterplane,
       &clsMVHull::CoefWaterplane},
  };
  const auto atTenDigits = [](double coefficient) { return SetSignificantDigits(coefficient, 10); };
  const std::string copy = Path("limits.mvvl");
  std::filesystem::copy_file(kFixture, copy);
  for (const char* units : {"SI", "Imperial"}) {
    services.messages.answers = {MessageAnswer::No};  // the converted project is not saved
    OpenProject(copy);
    services.messages.answers.clear();
    ConvertUnits(units);
    window->mnuEditHull->trigger();
    if (!ShowAsCoefs()) frmVarnel::Button(window->tlbMainEdit, "ShowAsCoefs")->trigger();
    ASSERT_TRUE(ShowAsCoefs());
    clsMVHull& hull = *life.Objects().hull;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(units) + " row " + std::to_string(c.row));
      TypeIntoHullTable(c.row, ScopedUserLocale::Local("1.1"));
      const double stored = (hull.*c.value)(-1);
      EXPECT_EQ(SetSignificantDigits(stored, 6), stored);
      EXPECT_LE(atTenDigits((hull.*c.coefficient)()), 1.1);
      EXPECT_GT(atTenDigits((hull.*c.coefficient)()), 1.0999);
      // The 6-digit value above it lies outside: the stored one is the nearest inside.
      (hull.*c.let)(SixDigitsAbove(stored), -1);
      EXPECT_GT(atTenDigits((hull.*c.coefficient)()), 1.1);
      (hull.*c.let)(stored, -1);
    }
    if (std::string(units) == "SI") {
      EXPECT_DOUBLE_EQ(hull.Displacement(), 14626.6);
    }
  }
}

}  // namespace
}  // namespace varnel
