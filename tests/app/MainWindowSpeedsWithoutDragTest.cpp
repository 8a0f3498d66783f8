// A speed whose drag or interaction coefficients are missing, however they
// came to be missing, gets no propulsion result through the main window's
// Calculate, for every propeller kind: the free run, the analysis, the
// engine step and the transport factor leave it empty, and each Calculate
// names it with the reason. A speed whose row holds its drags computes, also
// when the resistance prediction fails. A locked bare hull's appendages take
// the correlation allowance of the speed.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ProgramWindowFixture.h"
#include "PropulsionCalculateFixture.h"
#include "model/ProjectFile.h"
#include "model/ProjectSet.h"
#include "model/clsMVHull.h"
#include "model/clsMVITTC78Expansion.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropellerSizing.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVResistance.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/DataGrid.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "ui/entry/PropellerSizingWindow.h"
#include "ui/frmPropellerSizing.h"

namespace varnel {
namespace {

constexpr int32_t kTechniqueDefined = 3;
constexpr int16_t kDesignRow = 3;  // 16 kt, the fixture's design speed
constexpr int32_t kColumnEffectivePower = 4;
// Engine RPM, brake power, fuel rate, load factor, ETA0, thrust, propeller
// RPM, total brake power, transport factor, J.
constexpr int32_t kFromTheThrust[] = {8, 9, 10, 11, 12, 14, 17, 22, 23, 34};

enum class Kind { FPP, VariableRPM, FixedRPM, DefinedLoad };

void UseKind(ProjectSet& set, Kind kind) {
  if (kind == Kind::FPP) return;
  set.objects.propeller->LetPropellerType(clsMVPropeller::kCPP);
  set.objects.propulsion->LetCPPMethod(kind == Kind::FixedRPM ? 0 : kind == Kind::VariableRPM ? 1 : 2);
  if (kind == Kind::FixedRPM) set.objects.propulsion->LetFixedEngineRPM(540);
  if (kind == Kind::DefinedLoad) test::GiveSampleEnginePropellerLaw(set);
}

class MainWindowSpeedsWithoutDrag : public test::ProgramWindowTest {
 protected:
  const clsMVSpeedPerformance& Speeds() const { return *life.Objects().speedPerformance; }
  // The last box's text, shown under the title `title`.
  std::string LastWarning(const std::string& title) const {
    for (auto w = services.messages.warnings.rbegin(); w != services.messages.warnings.rend(); ++w) {
      if (w->message == title) return w->location;
    }
    return "";
  }
  std::string AllWarnings() const {
    std::string all;
    for (const auto& w : services.messages.warnings) all += w.message + "\n" + w.location + "\n";
    return all;
  }
};

// Each way a speed lacks its drag or interaction coefficients, for each
// propeller kind: the speeds named with their reason, nothing that follows
// from the thrust there (cells empty, numbers 0), the effective power empty
// only where the drag is missing, the speed with its inputs computed; a
// second Calculate gives the same.
TEST_F(MainWindowSpeedsWithoutDrag, NoPropulsionResultWhereTheDragOrInteractionIsMissing) {
  const std::vector<int16_t> allBut16{0, 1, 2, 4};
  const std::vector<int16_t> all{0, 1, 2, 3, 4};
  const struct Way {
    const char* name;
    std::function<void(ProjectSet&)> change;
    std::vector<int16_t> missing;
    std::string text;
    bool dragMissing;
  } ways[] = {
      {"typed at 16 kt only under Defined",
       [](ProjectSet& set) {
         set.objects.resistance->LetHullDragTechnique(kTechniqueDefined);
         set.objects.speedPerformance->LetDragBareHull(300, kDesignRow, -1);
       },
       allBut16, "\tNo propulsion result at 10.00, 12.00, 14.00, 18.00 kt: bare-hull drag not entered there.\r\n",
       true},
      {"locked at 16 kt only before any Calculate",
       [](ProjectSet& set) {
         set.objects.resistance->LetHullDragEnabled(clsMVResistance::kLock);
         set.objects.speedPerformance->LetDragBareHull(300, kDesignRow, -1);
       },
       allBut16,
       "\tNo propulsion result at 10.00, 12.00, 14.00, 18.00 kt: no bare-hull drag there; the locked results "
       "hold none.\r\n",
       true},
      {"a resistance prediction failing at its first speed",
       [](ProjectSet& set) { set.objects.hull->LetAngleHalfEntDeg(0); }, all,
       "\tNo propulsion result at 10.00, 12.00, 14.00, 16.00, 18.00 kt: no bare-hull drag there; the "
       "resistance prediction failed.\r\n",
       true},
      {"interaction coefficients typed at 16 kt only",
       [](ProjectSet& set) {
         set.objects.propulsion->LetPropulsionInteractionTechnique(kTechniqueDefined);
         clsMVSpeedPerformance& s = *set.objects.speedPerformance;
         s.LetWakeFraction(0.2, kDesignRow);
         s.LetThrustDeduction(0.15, kDesignRow);
         s.LetRelRotEfficiency(1.0, kDesignRow);
       },
       allBut16,
       "\tNo propulsion result at 10.00, 12.00, 14.00, 18.00 kt: interaction coefficients not entered there.\r\n",
       false},
      {"interaction coefficients locked at 16 kt only",
       [](ProjectSet& set) {
         set.objects.propulsion->LetPropulsionInteractionEnabled(clsMVPropulsion::kLock);
         clsMVSpeedPerformance& s = *set.objects.speedPerformance;
         s.LetWakeFraction(0.2, kDesignRow);
         s.LetThrustDeduction(0.15, kDesignRow);
         s.LetRelRotEfficiency(1.0, kDesignRow);
       },
       allBut16,
       "\tNo propulsion result at 10.00, 12.00, 14.00, 18.00 kt: no interaction coefficients there; the locked "
       "results hold none.\r\n",
       false},
  };
  const struct {
    const char* name;
    Kind kind;
  } kinds[] = {{"FPP", Kind::FPP},
               {"CPP Variable RPM", Kind::VariableRPM},
               {"CPP Fixed RPM", Kind::FixedRPM},
               {"CPP Defined load", Kind::DefinedLoad}};
  for (const Way& way : ways) {
    for (const auto& kind : kinds) {
      SCOPED_TRACE(std::string(way.name) + ", " + kind.name);
      OpenChangedSample([&](ProjectSet& set) {
        way.change(set);
        UseKind(set, kind.kind);
      });
      window->mnuViewPropulsion->trigger();
      std::vector<SpeedPerformanceRecord> first;
      std::string firstText;
      for (const int calculate : {1, 2}) {
        SCOPED_TRACE(calculate);
        services.messages.warnings.clear();
        Calculate();
        const std::string text = LastWarning("Propulsion prediction");
        EXPECT_NE(text.find(way.text), std::string::npos) << AllWarnings();
        EXPECT_EQ(text.find("Speed:"), std::string::npos) << text;
        const clsMVSpeedPerformance& s = Speeds();
        ASSERT_EQ(s.count(), 5);
        DataGrid& shown = propulsion->ResultsGrid();
        for (int16_t row = 0; row < 5; ++row) {
          SCOPED_TRACE(row);
          const bool missing = std::find(way.missing.begin(), way.missing.end(), row) != way.missing.end();
          EXPECT_EQ(shown.Cell(row, kColumnEffectivePower).Text().empty(), missing && way.dragMissing);
          if (!missing) {
            EXPECT_GT(s.PowerBrakeTotal(row), 0);
            EXPECT_GT(s.PropulsorThrust(row), 0);
            for (const int32_t column : kFromTheThrust) EXPECT_NE(shown.Cell(row, column).Text(), "") << column;
            continue;
          }
          for (const double value :
               {s.EngineRPM(row), s.PropulsorRPM(row), s.PowerBrakePerProp(row), s.PowerBrakeTotal(row),
                s.PowerDeliveredPerProp(row), s.PropulsorThrust(row), s.PropulsorTorque(row),
                s.PropulsorEfficiency(row), s.CoefPropulsorJ(row), s.CoefPropulsorKT(row), s.SigmaV(row),
                s.TipSpeed(row), s.FuelRatePerEngine(row), s.PercentEngineLoadFactor(row),
                s.TransportFactor(row), s.CPMeanPitch(row)}) {
            EXPECT_EQ(value, 0);
          }
          for (const int32_t column : kFromTheThrust) EXPECT_EQ(shown.Cell(row, column).Text(), "") << column;
        }
        if (calculate == 1) {
          first = Records();
          firstText = text;
        } else {
          EXPECT_TRUE(Records() == first);
          EXPECT_EQ(text, firstText);
        }
      }
    }
  }
}

// A project holding the drags of an earlier Calculate whose resistance
// prediction cannot succeed (hydrodynamic type "Undefined"): the propulsion
// results come from the drags it holds, the resistance results stay stale.
TEST_F(MainWindowSpeedsWithoutDrag, SavedDragsServeWhenTheResistancePredictionFails) {
  OpenChangedSample([](ProjectSet&) {});
  window->mnuViewPropulsion->trigger();
  Calculate();
  ASSERT_EQ(AllWarnings(), "");
  const std::vector<SpeedPerformanceRecord> computed = Records();
  const std::string path = Path("computed.mvvl");
  ASSERT_TRUE(SaveProjectFile(path, life.Open(), TaskListData{}).Saved());

  services.messages.answers = {MessageAnswer::No};
  OpenProject(path);
  services.messages.answers.clear();
  services.messages.warnings.clear();
  life.Objects().ittc78Expansion->LetHullHydrodynamicType(clsMVITTC78Expansion::kUndefined);
  life.SetNeedCalcResistance(true);
  window->mnuViewPropulsion->trigger();
  Calculate();
  EXPECT_NE(LastWarning("Resistance prediction").find("Hydrodynamic hull type is undefined"), std::string::npos)
      << AllWarnings();
  EXPECT_EQ(AllWarnings().find("No propulsion result"), std::string::npos) << AllWarnings();
  EXPECT_TRUE(life.NeedCalcResistance());
  EXPECT_FALSE(life.NeedCalcPropulsion());
  const std::vector<SpeedPerformanceRecord> now = Records();
  ASSERT_EQ(now.size(), computed.size());
  for (size_t i = 0; i < now.size(); ++i) {
    SCOPED_TRACE(i);
    // The file keeps the drags to the units' digits.
    EXPECT_GT(now[i].PowerBrakeTotal, 0);
    EXPECT_NEAR(now[i].PowerBrakeTotal, computed[i].PowerBrakeTotal, 1e-5 * computed[i].PowerBrakeTotal);
    EXPECT_NEAR(now[i].EngineRPM, computed[i].EngineRPM, 1e-5 * computed[i].EngineRPM);
  }
}

// The five bare-hull drags the prediction gives, typed and locked before
// any Calculate: the component appendage drag is the one of "Calc", its
// correlation allowance that of the speed; the locked row's own allowance
// stays as it is (none).
TEST_F(MainWindowSpeedsWithoutDrag, LockedBareHullAppendagesTakeTheSpeedsCorrelationAllowance) {
  OpenChangedSample([](ProjectSet&) {});
  window->mnuViewResistance->trigger();
  Calculate();
  ASSERT_EQ(AllWarnings(), "");
  const std::vector<SpeedPerformanceRecord> calc = Records();
  ASSERT_EQ(calc.size(), 5u);
  ASSERT_GT(calc[kDesignRow].CoefDragBareHullCorrAllowance, 0);

  services.messages.answers = {MessageAnswer::No};
  OpenChangedSample([&](ProjectSet& set) {
    set.objects.resistance->LetHullDragEnabled(clsMVResistance::kLock);
    for (int16_t i = 0; i < 5; ++i) set.objects.speedPerformance->LetDragBareHull(calc[size_t(i)].DragBareHull, i);
  });
  services.messages.answers.clear();
  ASSERT_EQ(Speeds().CoefDragBareHullCorrAllowance(kDesignRow), 0);
  window->mnuViewResistance->trigger();
  Calculate();
  EXPECT_EQ(AllWarnings(), "");
  for (int16_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(Speeds().DragAppendages(i), calc[size_t(i)].DragAppendages, 1e-9 * calc[size_t(i)].DragAppendages);
    EXPECT_EQ(Speeds().CoefDragBareHullCorrAllowance(i), 0);
    // The bare-hull drags as the file keeps them, to the units' digits.
    EXPECT_NEAR(Speeds().DragTotal(i), calc[size_t(i)].DragTotal, 1e-5 * calc[size_t(i)].DragTotal);
  }
}

// The sizing window "By total drag" at a design speed without a drag: Size
// names the missing drag, indented, and sizes nothing.
TEST_F(MainWindowSpeedsWithoutDrag, SizingByTotalDragNamesTheMissingDrag) {
  PropellerSizingWindow::ResetLastRun();
  OpenChangedSample([](ProjectSet& set) {
    set.objects.resistance->LetHullDragTechnique(kTechniqueDefined);
    set.objects.speedPerformance->LetDragBareHull(300, 0, -1);
    clsMVPropellerSizing& sizing = *set.objects.propellerSizing;
    sizing.LetPropellerSizingIdentity(clsMVPropellerSizing::kByTotalDrag);
    sizing.LetPitchMeanSolution(clsMVPropellerSizing::kSize);
    sizing.LetReferenceEngineRPM(540);
    sizing.LetReferenceEngineRPMDesignPoint(1);
  });
  const double pitch = life.Objects().propeller->PitchMean();
  window->mnuViewPropulsion->trigger();
  ScriptedModalRunner modals;
  std::string refusal;
  modals.Then([&](QDialog& dialog) {
    auto& form = static_cast<frmPropellerSizing&>(dialog);
    services.messages.warnings.clear();
    form.PanelButton(PropellerSizingWindow::kPanelSize)->click();
    refusal = AllWarnings();
    for (const auto& m : services.messages.messages) refusal += m.text + "\n";
    form.PanelButton(PropellerSizingWindow::kPanelOK)->click();
  });
  Calculate();
  ASSERT_EQ(modals.shown.size(), 1u);
  EXPECT_NE(refusal.find("\tBare-hull drag not entered at 16.00 kt.\r\n"), std::string::npos) << refusal;
  EXPECT_EQ(refusal.find("Design thrust missing"), std::string::npos) << refusal;
  EXPECT_EQ(life.Objects().propeller->PitchMean(), pitch);
}

}  // namespace
}  // namespace varnel
