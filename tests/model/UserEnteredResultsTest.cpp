// The record of a speed the user typed over: under each setting that lets
// the user enter per-speed values, those values stay; every computed result
// and check code is 0, as in a new record.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/ProjectObjects.h"
#include "model/UserEnteredResults.h"

namespace varnel {
namespace {

using Field = double SpeedPerformanceRecord::*;

// Every number of the record non-zero, every code and text set.
SpeedPerformanceRecord FullRecord() {
  SpeedPerformanceRecord r;
  r.Speed = 16;
  r.DragBareHull = 240;
  r.DynamicTrimDeg = 2.5;
  r.DragAppendages = 12;
  r.DragWind = 8;
  r.DragSeas = 6;
  r.DragChannel = 4;
  r.DragMargin = 3;
  r.DragTotal = 270;
  r.PowerEffectiveTotal = 2000;
  r.WakeFraction = 0.25;
  r.ThrustDeduction = 0.2;
  r.RelRotEfficiency = 1.01;
  r.EngineRPM = 900;
  r.CPMeanPitch = 3.1;
  r.PowerBrakeTotal = 3000;
  r.DragBareHullSpeedCheck = 1;
  r.TipSpeedCheck = 2;
  r.ParameterTest = "tested";
  return r;
}

struct Case {
  const char* setting;
  std::function<void(ProjectObjects&)> set;
  std::vector<Field> kept;
};

TEST(UserEnteredResultsTest, AChangedSpeedKeepsOnlyWhatTheUserEnters) {
  using R = SpeedPerformanceRecord;
  const Case cases[] = {
      {"nothing entered", [](ProjectObjects&) {}, {}},
      {"vessel drag defined",
       [](ProjectObjects& o) {
         o.resistance->LetHullDragEnabled(clsMVResistance::kCalc);
         o.resistance->LetHullDragTechnique(3);
       },
       {&R::DragBareHull}},
      {"vessel drag defined for a planing hull",
       [](ProjectObjects& o) {
         o.resistance->LetHullDragEnabled(clsMVResistance::kCalc);
         o.resistance->LetHullDragTechnique(3);
         o.ittc78Expansion->LetHullHydrodynamicType(clsMVITTC78Expansion::kPlaning);
       },
       {&R::DragBareHull, &R::DynamicTrimDeg}},
      {"vessel drag locked", [](ProjectObjects& o) {
         o.resistance->LetHullDragEnabled(clsMVResistance::kLock);
         o.resistance->LetHullDragTechnique(3);
       }, {}},
      {"added drags entered",
       [](ProjectObjects& o) {
         for (auto let : {&clsMVResistance::LetAppendageDragEnabled, &clsMVResistance::LetWindDragEnabled,
                          &clsMVResistance::LetSeasDragEnabled, &clsMVResistance::LetChannelDragEnabled,
                          &clsMVResistance::LetMarginDragEnabled})
           ((*o.resistance).*let)(clsMVResistance::kEnter);
       },
       {&R::DragAppendages, &R::DragWind, &R::DragSeas, &R::DragChannel, &R::DragMargin}},
      {"added drags entered for a planing hull (no channel drag column)",
       [](ProjectObjects& o) {
         o.resistance->LetChannelDragEnabled(clsMVResistance::kEnter);
         o.resistance->LetSeasDragEnabled(clsMVResistance::kEnter);
         o.ittc78Expansion->LetHullHydrodynamicType(clsMVITTC78Expansion::kPlaning);
       },
       {&R::DragSeas}},
      {"interaction defined",
       [](ProjectObjects& o) {
         o.propulsion->LetPropulsionInteractionEnabled(clsMVPropulsion::kCalc);
         o.propulsion->LetPropulsionInteractionTechnique(3);
       },
       {&R::WakeFraction, &R::ThrustDeduction, &R::RelRotEfficiency}},
      {"interaction defined but off", [](ProjectObjects& o) {
         o.propulsion->LetPropulsionInteractionEnabled(clsMVPropulsion::kOff);
         o.propulsion->LetPropulsionInteractionTechnique(3);
       }, {}},
      {"analysis defined",
       [](ProjectObjects& o) { o.propulsion->LetAnalysisTypeMethod(clsMVPropulsion::kAnalysisDefined); },
       {&R::EngineRPM, &R::CPMeanPitch}},
  };
  const SpeedPerformanceRecord full = FullRecord();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    ProjectObjects o = MakeProjectObjects();
    o.resistance->LetHullDragEnabled(clsMVResistance::kCalc);
    o.resistance->LetHullDragTechnique(0);
    o.propulsion->LetPropulsionInteractionTechnique(0);
    o.propulsion->LetAnalysisTypeMethod(clsMVPropulsion::kAnalysisFreeRun);
    c.set(o);
    SpeedPerformanceRecord expected;
    expected.Speed = 12;
    for (Field f : c.kept) expected.*f = full.*f;
    EXPECT_TRUE(RecordForChangedSpeed(full, 12, o) == expected);
  }
}

// What a clearing keeps: the entered results and those held under "Lock",
// which the tables still do not open for typing.
TEST(UserEnteredResultsTest, ResultsHeldUnderLockAreKeptButNotEntered) {
  ProjectObjects o = MakeProjectObjects();
  for (auto let : {&clsMVResistance::LetHullDragEnabled, &clsMVResistance::LetAppendageDragEnabled,
                   &clsMVResistance::LetWindDragEnabled, &clsMVResistance::LetSeasDragEnabled,
                   &clsMVResistance::LetChannelDragEnabled, &clsMVResistance::LetMarginDragEnabled})
    ((*o.resistance).*let)(clsMVResistance::kLock);
  o.ittc78Expansion->LetHullHydrodynamicType(clsMVITTC78Expansion::kPlaning);
  o.propulsion->LetPropulsionInteractionEnabled(clsMVPropulsion::kLock);
  o.propulsion->LetAnalysisTypeMethod(clsMVPropulsion::kAnalysisFreeRun);
  const EnteredResults kept = KeptResultsOf(o);
  for (const bool flag : {kept.vesselDrag, kept.dynamicTrim, kept.appendageDrag, kept.windDrag, kept.seasDrag,
                          kept.channelDrag, kept.marginDrag, kept.interaction})
    EXPECT_TRUE(flag);
  EXPECT_FALSE(kept.analysis);
  const EnteredResults entered = EnteredResultsOf(o);
  EXPECT_FALSE(entered.AnyResistance());
  EXPECT_FALSE(entered.AnyPropulsion());
}

}  // namespace
}  // namespace varnel
