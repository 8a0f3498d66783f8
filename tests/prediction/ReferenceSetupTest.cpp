#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "dataobjects/clsMVUnits.h"
#include "model/ProjectObjects.h"
#include "prediction/modMVReferenceSetup.h"

namespace varnel {
namespace {

// Stand-ins for the two windows: they keep what they were given and answer
// with a result set by the test.
struct FakeVerticalWindow final : IVerticalReferenceWindow {
  void SetSourceData(std::shared_ptr<clsMVHull> h, double heightBelowWL, double positionFwdTr,
                     const std::string& text) override {
    hull = std::move(h);
    height = heightBelowWL;
    position = positionFwdTr;
    caption = text;
  }
  double GetCalculatedHeightBelowWL() override { return result; }
  std::shared_ptr<clsMVHull> Hull() const override { return hull; }

  std::shared_ptr<clsMVHull> hull;
  double height = -1, position = -1, result = 0;
  std::string caption;
};

struct FakeAngleWindow final : IAngleReferenceWindow {
  void SetSourceData(std::shared_ptr<clsMVHull> h, double angleToWLDeg,
                     const std::string& text) override {
    hull = std::move(h);
    angle = angleToWLDeg;
    caption = text;
  }
  double GetCalculatedShaftAngleToWL() override { return result; }
  std::shared_ptr<clsMVHull> Hull() const override { return hull; }

  std::shared_ptr<clsMVHull> hull;
  double angle = -1, result = 0;
  std::string caption;
};

// A project in metres (propeller lengths too) whose every value of the pairs is distinct.
ProjectObjects MakeProject() {
  ProjectObjects p = MakeProjectObjects();
  p.units->LetLengthIndex(1);
  p.units->LetPropLengthIndex(1);
  clsMVHull& h = *p.hull;
  h.LetZBulbAreaSectBelowWL(3.1);
  h.LetXBulbNoseFwdTr(61.5);
  h.LetZGravityBelowWL(-2.2);
  h.LetXGravityFwdTr(27.4);
  h.LetImmersionDraftAtTr(0.8);
  h.LetZPropulsorBelowWL(1.9);
  h.LetXPropulsorFwdTr(4.6);
  h.LetAngleShaftDeg(9.5);
  p.appendage->LetZAppendageBelowWL(1.2);
  p.appendage->LetXAppendageFwdTr(12.3);
  p.propeller->LetHubImmersion(2.4);
  p.propulsion->LetAngleRiseOfRunDeg(1.25);
  return p;
}

struct VerticalPair {
  const char* caption;
  void (*setup)(IVerticalReferenceWindow&, ProjectObjects&);
  void (*apply)(IVerticalReferenceWindow&, ProjectObjects&);
  double height;
  double position;
  std::function<double(ProjectObjects&)> target;
};

std::vector<VerticalPair> VerticalPairs() {
  return {
      {"Bulb ctr below WL", SetupBulbCenterReference, ApplyBulbCenterReference, 3.1, 61.5,
       [](ProjectObjects& p) { return p.hull->ZBulbAreaSectBelowWL(); }},
      {"VCG below WL", SetupVCGReference, ApplyVCGReference, -2.2, 27.4,
       [](ProjectObjects& p) { return p.hull->ZGravityBelowWL(); }},
      {"Transom immersion", SetupTransomImmersionReference, ApplyTransomImmersionReference, 0.8,
       0.0, [](ProjectObjects& p) { return p.hull->ImmersionDraftAtTr(); }},
      {"Position below WL", SetupPropulsorPositionReference, ApplyPropulsorPositionReference, 1.9,
       4.6, [](ProjectObjects& p) { return p.hull->ZPropulsorBelowWL(); }},
      {"VCE below WL", SetupAppendageVCEReference, ApplyAppendageVCEReference, 1.2, 12.3,
       [](ProjectObjects& p) { return p.appendage->ZAppendageBelowWL(); }},
      {"Hub immersion", SetupHubImmersionReference, ApplyHubImmersionReference, 2.4, 0.0,
       [](ProjectObjects& p) { return p.propeller->HubImmersion(); }},
  };
}

TEST(ReferenceSetup, VerticalPairsHandTheWindowACopyAndTheCurrentValues) {
  for (const VerticalPair& pair : VerticalPairs()) {
    SCOPED_TRACE(pair.caption);
    ProjectObjects p = MakeProject();
    FakeVerticalWindow window;
    pair.setup(window, p);
    EXPECT_EQ(window.caption, pair.caption);
    EXPECT_DOUBLE_EQ(window.height, pair.height);
    EXPECT_DOUBLE_EQ(window.position, pair.position);
    ASSERT_TRUE(window.hull);
    EXPECT_NE(window.hull, p.hull);
    EXPECT_EQ(window.hull->LengthWL(), p.hull->LengthWL());
    EXPECT_EQ(window.hull->Units(), p.units);

    // A change in the window is not the project's until it is applied (Cancel).
    window.hull->LetWLReferenceTrimDeg(1.5);
    EXPECT_EQ(p.hull->WLReferenceTrimDeg(), 0.0);
    EXPECT_DOUBLE_EQ(pair.target(p), pair.height);
  }
}

TEST(ReferenceSetup, ApplyTakesTheWorkingHullIntoTheProjectsHullAndStoresTheResult) {
  for (const VerticalPair& pair : VerticalPairs()) {
    SCOPED_TRACE(pair.caption);
    ProjectObjects p = MakeProject();
    const clsMVHull* const projectHull = p.hull.get();
    FakeVerticalWindow window;
    pair.setup(window, p);
    window.hull->LetWLReferenceTrimDeg(1.5);
    window.hull->LetWLReferenceZHeightAboveBL(0.7);
    window.result = 5.25;
    pair.apply(window, p);
    // Same object, so the appendage and propulsion links still reach it.
    EXPECT_EQ(p.hull.get(), projectHull);
    EXPECT_EQ(p.appendage->MyHull(), p.hull);
    EXPECT_EQ(p.hull->WLReferenceTrimDeg(), 1.5);
    EXPECT_EQ(p.hull->WLReferenceZHeightAboveBL(), 0.7);
    EXPECT_EQ(p.hull->Units(), p.units);
    EXPECT_EQ(p.hull->WaterProperties(), p.waterProperties);
    EXPECT_DOUBLE_EQ(pair.target(p), 5.25);  // metres, the project's unit
  }
}

TEST(ReferenceSetup, HubImmersionOfAPlaningHullIsAtThePropulsor) {
  ProjectObjects p = MakeProject();
  FakeVerticalWindow window;
  for (const int32_t type : {clsMVITTC78Expansion::kUndefined, clsMVITTC78Expansion::kITTC78CT}) {
    p.ittc78Expansion->LetHullHydrodynamicType(type);
    SetupHubImmersionReference(window, p);
    EXPECT_EQ(window.position, 0.0) << type;
  }
  p.ittc78Expansion->LetHullHydrodynamicType(clsMVITTC78Expansion::kPlaning);
  SetupHubImmersionReference(window, p);
  EXPECT_DOUBLE_EQ(window.position, 4.6);
}

// The hub immersion is a propeller length; the window works in the hull's
// length unit, and the result goes back into the propeller's.
TEST(ReferenceSetup, HubImmersionPassesBetweenThePropellerAndTheHullLengthUnits) {
  const struct {
    int32_t lengthUnit, propLengthUnit;  // ft, m, in, mm
    double immersion, shown, result, stored;
  } cases[] = {
      {1, 3, 5800, 5.8, 1.3, 1300},  // m, mm
      {0, 2, 54, 4.5, 2.25, 27},     // ft, in
      {3, 1, 2.4, 2400, 650, 0.65},  // mm, m
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.immersion);
    ProjectObjects p = MakeProject();
    p.units->LetSigDigits(kProjectSignificantDigits);
    p.units->LetLengthIndex(c.lengthUnit);
    p.units->LetPropLengthIndex(c.propLengthUnit);
    p.propeller->LetHubImmersion(c.immersion);
    FakeVerticalWindow window;
    SetupHubImmersionReference(window, p);
    EXPECT_DOUBLE_EQ(window.height, c.shown);
    window.result = c.result;
    ApplyHubImmersionReference(window, p);
    EXPECT_DOUBLE_EQ(p.propeller->HubImmersion(), c.stored);
  }
}

TEST(ReferenceSetup, AnglePairsReadTheirOwnValueAndApplyTheShaftAngleResult) {
  ProjectObjects p = MakeProject();
  FakeAngleWindow window;
  SetupShaftAngleReference(window, p);
  EXPECT_EQ(window.caption, "Shaft angle to WL");
  EXPECT_DOUBLE_EQ(window.angle, 9.5);
  EXPECT_NE(window.hull, p.hull);
  SetupRiseOfRunAngleReference(window, p);
  EXPECT_EQ(window.caption, "Added rise of run angle");
  EXPECT_DOUBLE_EQ(window.angle, 1.25);

  window.result = 6.0;
  ApplyRiseOfRunAngleReference(window, p);
  EXPECT_DOUBLE_EQ(p.propulsion->AngleRiseOfRunDeg(), 6.0);
  EXPECT_DOUBLE_EQ(p.propulsion->AngleShaftDeg(), 9.5);

  // The shaft angle lives in the hull; the propulsion and appendage data,
  // linked to the project's hull, see the applied value.
  SetupShaftAngleReference(window, p);
  window.hull->LetWLReferenceTrimDeg(-0.5);
  window.result = 7.75;
  ApplyShaftAngleReference(window, p);
  EXPECT_DOUBLE_EQ(p.hull->AngleShaftDeg(), 7.75);
  EXPECT_DOUBLE_EQ(p.propulsion->AngleShaftDeg(), 7.75);
  EXPECT_DOUBLE_EQ(p.appendage->AngleShaftDeg(), 7.75);
  EXPECT_EQ(p.hull->WLReferenceTrimDeg(), -0.5);
}

}  // namespace
}  // namespace varnel
