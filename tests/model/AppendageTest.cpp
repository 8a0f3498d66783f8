#include <gtest/gtest.h>

#include <functional>

#include "core/VbError.h"
#include "model/clsMVAppendage.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

struct LinkedAppendage {
  LinkedAppendage() {
    appendage.SetLinkedClasses(units, water, hull);
    hull->SetLinkedClasses(units, water);
  }
  std::shared_ptr<clsMVUnits> units = std::make_shared<clsMVUnits>();  // feet, ft2
  std::shared_ptr<clsMVWaterProperties> water = std::make_shared<clsMVWaterProperties>();
  std::shared_ptr<clsMVHull> hull = std::make_shared<clsMVHull>();
  clsMVAppendage appendage;
};

TEST(Appendage, NewObjectIsEmptyWithPercentageDefinitionAndFixedLabels) {
  LinkedAppendage linked;
  clsMVAppendage& a = linked.appendage;
  EXPECT_EQ(a.AppendageDefinition(), clsMVAppendage::kPercentage);
  EXPECT_EQ(a.RudderType(), clsMVAppendage::kBalancedFoil);
  EXPECT_EQ(a.SkegKeelType(), clsMVAppendage::kSkeg);
  EXPECT_EQ(a.StabilizerDynamicMultiplier(), 0);
  EXPECT_EQ(a.KeelBulbDiameter(), 0);
  EXPECT_EQ(a.MyWaterProperties(), linked.water);
  EXPECT_EQ(a.MyHull(), linked.hull);

  EXPECT_EQ(a.AppendageDefinitionLabel(0), "Percentage");
  EXPECT_EQ(a.AppendageDefinitionLabel(2), "Component");
  EXPECT_EQ(a.RudderTypeLabel(0), "Balanced foil");
  EXPECT_EQ(a.RudderTypeLabel(3), "Aft of stern");
  EXPECT_EQ(a.SkegKeelTypeLabel(1), "Keel");
  for (const auto& outside : std::vector<std::function<void()>>{
           [&] { a.AppendageDefinitionLabel(3); }, [&] { a.AppendageDefinitionLabel(-1); },
           [&] { a.RudderTypeLabel(4); }, [&] { a.SkegKeelTypeLabel(2); }}) {
    try {
      outside();
      ADD_FAILURE() << "no error for an index outside the labels";
    } catch (const VbError& e) {
      EXPECT_EQ(e.Number(), kErrSubscriptOutOfRange);
    }
  }
}

// Each read test: the value stored, the read, and the text it records ("" none).
TEST(Appendage, ReadTestsRecordTheItemTextAndReturnTheValue) {
  using A = clsMVAppendage;
  const struct {
    const char* what;
    std::function<void(A&)> store;
    std::function<double(const A&)> read;
    double expected;
    const char* text;
  } cases[] = {
      {"shaft length -1", [](A& a) { a.LetShaftLength(-1); },
       [](const A& a) { return a.ShaftLength(); }, -1, "Appendage shaft length"},
      {"shaft length 0", [](A&) {}, [](const A& a) { return a.ShaftLength(); }, 0, ""},
      {"percentage -1", [](A& a) { a.LetPercentageHullDrag(-1); },
       [](const A& a) { return a.PercentageHullDrag(); }, -1, "Appendage percentage hull drag"},
      {"strut root chord 0", [](A&) {}, [](const A& a) { return a.StrutRootChord(); }, 0,
       "Appendage strut root chord"},
      {"strut wetted surface 0", [](A&) {}, [](const A& a) { return a.StrutWettedSurface(); }, 0,
       "Appendage strut wetted surface"},
      {"strut count 0", [](A&) {}, [](const A& a) { return a.StrutCount(); }, 0,
       "Appendage strut count"},
      {"strut count 1", [](A& a) { a.LetStrutCount(1); }, [](const A& a) { return a.StrutCount(); },
       1, ""},
      {"rudder tip chord 0", [](A&) {}, [](const A& a) { return a.RudderTipChord(); }, 0, ""},
      {"rudder root chord 0", [](A&) {}, [](const A& a) { return a.RudderRootChord(); }, 0,
       "Appendage rudder root chord"},
      {"rudder count 0", [](A&) {}, [](const A& a) { return a.RudderCount(); }, 0,
       "Appendage rudder count"},
      {"rudder wetted surface 0", [](A&) {}, [](const A& a) { return a.RudderWettedSurface(); }, 0,
       "Appendage rudder wetted surface"},
      {"keel sweep -5", [](A& a) { a.LetKeelLESweepAngleDeg(-5); },
       [](const A& a) { return a.KeelLESweepAngleDeg(); }, -5, "Appendage keel LE sweep angle"},
      {"keel sweep 0", [](A&) {}, [](const A& a) { return a.KeelLESweepAngleDeg(); }, 0, ""},
      {"keel bulb diameter 0", [](A&) {}, [](const A& a) { return a.KeelBulbDiameter(); }, 0,
       "Appendage keel bulb diameter"},
      {"stabilizer count 0", [](A&) {}, [](const A& a) { return a.StabilizerCount(); }, 0,
       "Appendage stabilizer count"},
      {"stabilizer tip chord 0", [](A&) {}, [](const A& a) { return a.StabilizerTipChord(); }, 0,
       ""},
      {"stabilizer span 0", [](A&) {}, [](const A& a) { return a.StabilizerSpan(); }, 0,
       "Appendage stabilizer span"},
      {"dynamic multiplier 0", [](A&) {},
       [](const A& a) { return a.StabilizerDynamicMultiplier(); }, 0, ""},
      {"dynamic multiplier -0.5", [](A& a) { a.LetStabilizerDynamicMultiplier(-0.5); },
       [](const A& a) { return a.StabilizerDynamicMultiplier(); }, -0.5,
       "Appendage stabilizer dynamic multiplier"},
      {"bilge keel count 0", [](A&) {}, [](const A& a) { return a.BilgeKeelCount(); }, 0,
       "Appendage bilge keel count"},
      {"sonar dome count 0", [](A&) {}, [](const A& a) { return a.SonarDomeCount(); }, 0, ""},
      {"sonar dome count -1", [](A& a) { a.LetSonarDomeCount(-1); },
       [](const A& a) { return a.SonarDomeCount(); }, -1, "Sonar dome count"},
      {"misc count 0", [](A&) {}, [](const A& a) { return a.MiscAppendageCount(); }, 0,
       "Misc appendage count"},
      {"misc drag coef 0", [](A&) {}, [](const A& a) { return a.MiscAppendageDragCoef(); }, 0,
       "Misc appendage drag coef"},
      {"tunnel thruster diameter 0", [](A&) {},
       [](const A& a) { return a.TunnelThrusterDiameter(); }, 0,
       "Appendage tunnel thruster diameter"},
  };
  for (const auto& c : cases) {
    LinkedAppendage linked;
    c.store(linked.appendage);
    EXPECT_EQ(c.read(linked.appendage), c.expected) << c.what;
    const std::string expectedText = *c.text ? "\t" + std::string(c.text) + "\r\n" : "";
    EXPECT_EQ(linked.appendage.Errors(), expectedText) << c.what;
  }
}

TEST(Appendage, ErrorStackKeepsEveryRepeatedLine) {
  LinkedAppendage linked;
  clsMVAppendage& a = linked.appendage;
  a.StrutCount();
  a.StrutCount();
  a.LetShaftLength(-1);
  EXPECT_EQ(a.ShaftLengthFormatted(), "-1.00");  // Formatted reads through the test too
  EXPECT_EQ(a.Errors(),
            "\tAppendage strut count\r\n\tAppendage strut count\r\n\tAppendage shaft length\r\n");
  EXPECT_EQ(a.Errors(), "");
  EXPECT_TRUE(a.ErrorsFound());  // reading the text leaves the flag
  EXPECT_FALSE(a.ErrorsFound());

  a.LetErrors("Anything");
  a.ClearErrorStack();
  EXPECT_FALSE(a.ErrorsFound());
  EXPECT_EQ(a.Errors(), "");
}

TEST(Appendage, LengthsAndAreasConvertOnReadAndWrite) {
  LinkedAppendage linked;
  clsMVAppendage& a = linked.appendage;
  a.LetShaftLength(1, 1);  // 1 m into a project in feet
  EXPECT_DOUBLE_EQ(a.ShaftLength(), 1 / 0.3048);
  EXPECT_DOUBLE_EQ(a.ShaftLength(1), 1);

  a.LetShaftWettedSurface(1, 1);  // 1 m2
  EXPECT_DOUBLE_EQ(a.ShaftWettedSurface(), 1 / (0.3048 * 0.3048));
  EXPECT_DOUBLE_EQ(a.ShaftWettedSurface(1), 1);

  a.LetStabilizerSpan(10);
  EXPECT_DOUBLE_EQ(a.StabilizerSpan(3), 10 * 1000 * 0.3048);  // mm

  linked.units->LetSigDigits(4);
  a.LetStrutSpan(1.0 / 3.0);
  EXPECT_DOUBLE_EQ(a.StrutSpan(-1), 1.0 / 3.0);  // the current unit is not rounded
  EXPECT_DOUBLE_EQ(a.StrutSpan(0), 0.3333);      // a conversion is, even to the same unit
  EXPECT_DOUBLE_EQ(a.StrutSpan(1), 0.1016);

  // A unit the system does not know raises and leaves the value as it was.
  EXPECT_THROW(a.LetStrutSpan(2, 9), VbError);
  EXPECT_DOUBLE_EQ(a.StrutSpan(), 1.0 / 3.0);
}

TEST(Appendage, FormatsAndCaptions) {
  LinkedAppendage linked;
  clsMVAppendage& a = linked.appendage;
  a.LetMiscAppendageDragCoef(0.125);
  a.LetStrutTCRatio(0.12);
  a.LetStabilizerDynamicMultiplier(1.0);
  a.LetRudderCount(2);
  a.LetRudderProjectedArea(1.23456);
  EXPECT_EQ(a.MiscAppendageDragCoefFormatted(), "0.13");
  EXPECT_EQ(a.StrutTCRatioFormatted(), "0.120");
  EXPECT_EQ(a.StabilizerDynamicMultiplierFormatted(), "1.00");
  EXPECT_EQ(a.RudderCountFormatted(), "2");
  EXPECT_EQ(a.RudderProjectedAreaFormatted(), "1.235");  // the area format of ft2

  EXPECT_EQ(a.ShaftDiameterFieldName(), "    Shaft diameter:");
  EXPECT_EQ(a.ShaftHullBossingWettedSurfaceFieldName(), "    Wetted surface:");
  EXPECT_EQ(a.ShaftLengthFieldName(), "  Exposed shaft length:");
  EXPECT_EQ(a.AppendageDefinitionFieldName(), "  Definition:");
  EXPECT_EQ(a.RudderSpanFieldName(), "  Span:");
  EXPECT_EQ(a.RudderLocationFieldName(), "Rudder location:");
  EXPECT_EQ(a.PropulsorCountPerHullFieldName(), "  Count:");
  EXPECT_EQ(a.PropellerDiameterMaxFieldName(), "  Max prop diameter:");
  EXPECT_EQ(a.AngleShaftDegFieldName(), linked.hull->AngleShaftDegFieldName());
}

TEST(Appendage, ThicknessChordRatioWarnsOnlyOnAFirstEntryOutsideItsRange) {
  using A = clsMVAppendage;
  const struct {
    const char* what;
    std::function<void(A&, double)> let;
    std::function<double(const A&)> read;
    double held;
    double entered;
    bool warns;
  } cases[] = {
      {"strut 0 -> 0.5", [](A& a, double v) { a.LetStrutTCRatio(v); },
       [](const A& a) { return a.StrutTCRatio(); }, 0, 0.5, true},
      {"strut 0 -> 0.3", [](A& a, double v) { a.LetStrutTCRatio(v); },
       [](const A& a) { return a.StrutTCRatio(); }, 0, 0.3, false},
      {"strut 0 -> 0", [](A& a, double v) { a.LetStrutTCRatio(v); },
       [](const A& a) { return a.StrutTCRatio(); }, 0, 0, false},
      {"strut 0.12 -> 0.5", [](A& a, double v) { a.LetStrutTCRatio(v); },
       [](const A& a) { return a.StrutTCRatio(); }, 0.12, 0.5, false},
      {"rudder 0 -> 0.31", [](A& a, double v) { a.LetRudderTCRatio(v); },
       [](const A& a) { return a.RudderTCRatio(); }, 0, 0.31, true},
      {"keel 0 -> 0.35", [](A& a, double v) { a.LetKeelTCRatio(v); },
       [](const A& a) { return a.KeelTCRatio(); }, 0, 0.35, true},
      {"stabilizer 0 -> -0.1", [](A& a, double v) { a.LetStabilizerTCRatio(v); },
       [](const A& a) { return a.StabilizerTCRatio(); }, 0, -0.1, true},
  };
  for (const auto& c : cases) {
    LinkedAppendage linked;
    if (c.held != 0) c.let(linked.appendage, c.held);
    test::ScopedTestServices services;
    c.let(linked.appendage, c.entered);
    EXPECT_EQ(c.read(linked.appendage), c.entered) << c.what;
    ASSERT_EQ(services.messages.warnings.size(), c.warns ? 1u : 0u) << c.what;
    if (c.warns) {
      const test::RecordedWarning& w = services.messages.warnings.front();
      EXPECT_EQ(w.kind, WarningKind::DataError);
      EXPECT_EQ(w.message, "Data entry error");
      EXPECT_EQ(w.location,
                "Entry is outside of valid range [0.0\xC2\xB7\xC2\xB7"
                "0.3]");
      EXPECT_EQ(w.speed, -1);
      EXPECT_EQ(w.helpContext, -1);
    }
  }

  LinkedAppendage linked;
  test::ScopedTestServices services;
  linked.appendage.LetStabilizerTCRatio(-0.1);
  linked.appendage.StabilizerTCRatio();
  EXPECT_EQ(linked.appendage.Errors(), "\tAppendage stabilizer t/c ratio\r\n");
}

TEST(Appendage, HullItemsAreForwardedToTheLinkedHull) {
  LinkedAppendage linked;
  clsMVAppendage& a = linked.appendage;
  EXPECT_EQ(a.PropulsorCountPerHull(), 0);
  EXPECT_EQ(a.Errors(), "\tAppendage shaft count\r\n");
  EXPECT_EQ(linked.hull->Errors(), "\tPropulsor count per hull\r\n");

  a.LetPropulsorCountPerHull(2);
  a.LetAngleShaftDeg(12.5);
  a.LetPropellerDiameterMax(1, 1);  // 1 m into the hull's propeller length unit (ft)
  EXPECT_EQ(linked.hull->PropulsorCountPerHull(), 2);
  EXPECT_EQ(a.PropulsorCountPerHullFormatted(), "2");
  EXPECT_EQ(linked.hull->AngleShaftDeg(), 12.5);
  EXPECT_EQ(a.AngleShaftDeg(), 12.5);
  EXPECT_DOUBLE_EQ(linked.hull->PropellerDiameterMax(), 1 / 0.3048);
  EXPECT_DOUBLE_EQ(a.PropellerDiameterMax(1), 1);
  EXPECT_EQ(a.Errors(), "");

  clsMVAppendage unlinked;
  try {
    unlinked.AngleShaftDeg();
    ADD_FAILURE() << "no error without a hull";
  } catch (const VbError& e) {
    EXPECT_EQ(e.Number(), 91);
  }
}

TEST(Appendage, RudderLocationIsTheOpenProjectsWhicheverObjectIsAsked) {
  clsMVAppendage reference;  // say, of a reference ship set: no links needed
  try {
    clsMVAppendage::SetProjectITTC78Expansion({});
    reference.RudderLocation();
    ADD_FAILURE() << "no error without a project";
  } catch (const VbError& e) {
    EXPECT_EQ(e.Number(), 91);
  }

  auto expansion = std::make_shared<clsMVITTC78Expansion>();
  clsMVAppendage::SetProjectITTC78Expansion(expansion);
  reference.LetRudderLocation(1);
  EXPECT_EQ(expansion->RudderLocation(), 1);
  EXPECT_EQ(reference.RudderLocation(), 1);
  EXPECT_EQ(reference.RudderLocationLabel(1), "Free stream");
  EXPECT_THROW(reference.RudderLocationLabel(2), VbError);

  expansion.reset();  // a released project is no longer reached
  EXPECT_THROW(reference.RudderLocation(), VbError);
}

}  // namespace
}  // namespace varnel
