// The "Hull data" group: general particulars and the "ITTC-78 (CT)" form
// data on the left, the planing data and the propulsor on the right.
#include "core/modMVAllData.h"
#include "reports/InputDataGroupLayout.h"
#include "reports/modReportsData.h"

namespace varnel {

void BuildReportGroupHullData(ReportState& state) {
  using L = InputDataGroupLayout;
  const clsMVHull& h = *state.objects->hull;
  const clsMVUnits& u = *state.objects->units;
  const clsMVPropulsion& propulsion = *state.objects->propulsion;
  const bool catamaran = h.HullConfigType() == clsMVHull::kCatamaran;
  const int16_t bodyRows = catamaran ? 23 : 22;
  L group(state, "Hull data", bodyRows, 3, 2, true);
  const int32_t first = group.first();
  const int32_t s = first + (catamaran ? 9 : 8);
  const std::string length = u.GetUnitLengthLabel(-1);
  const std::string area = u.GetUnitAreaLabel(-1);

  group.Section(L::kLeft, first, "General");
  group.Row(L::kLeft, first + 1, h.HullConfigTypeFieldName(),
            h.HullConfigTypeLabel(h.HullConfigType()));
  group.Row(L::kLeft, first + 2, h.ChineTypeFieldName(), h.ChineTypeLabel(h.ChineType()));
  group.Row(L::kLeft, first + 3, h.LengthWLFieldName(), WithUnit(h.LengthWLFormatted(-1), length));
  group.Row(L::kLeft, first + 4, h.BeamWLMaxFieldName(),
            WithUnit(h.BeamWLMaxFormatted(-1), length),
            RatioBracket(h.LengthWLSymbol(), h.BeamWLMaxSymbol(), h.CoefLwlBwlRatioFormatted()));
  group.Row(L::kLeft, first + 5, h.DraftSubmergedMaxFieldName(),
            WithUnit(h.DraftSubmergedMaxFormatted(-1), length),
            RatioBracket(h.BeamWLMaxSymbol(), h.DraftSubmergedMaxSymbol(),
                         h.CoefBwlTvolRatioFormatted()));
  group.Row(L::kLeft, first + 6, h.DisplacementFieldName(),
            WithUnit(h.DisplacementFormatted(), u.GetUnitWeightLabel(-1)),
            CoefficientBracket(h.CoefBlockSymbol(), h.CoefBlockFormatted()));
  group.Row(L::kLeft, first + 7, h.WettedSurfaceFieldName(),
            WithUnit(h.WettedSurfaceFormatted(), area),
            CoefficientBracket(h.CoefWettedSurfaceCSSymbol(), h.CoefWettedSurfaceCSFormatted()));
  if (catamaran) {
    group.Row(L::kLeft, first + 8, h.DemihullSpacingFieldName(),
              WithUnit(h.DemihullSpacingFormatted(), length),
              RatioBracket(h.DemihullSpacingSymbol(), h.LengthWLSymbol(),
                           h.CoefSLwlRatioFormatted()));
  }

  // A data set outside the known three prints both sections in the normal pair.
  const CaptionValueFonts normal = group.NormalFonts();
  const CaptionValueFonts grey{&state.fonts.font8ItalicGrey, &state.fonts.font8BoldItalicGrey};
  const int32_t dataSet = h.HullHydrodynamicDataSet();
  const CaptionValueFonts ittc = dataSet == clsMVHull::kPlaning ? grey : normal;
  const CaptionValueFonts planing = dataSet == clsMVHull::kITTC78CT ? grey : normal;

  group.Section(L::kLeft, s, h.HullHydrodynamicDataSetLabel(clsMVHull::kITTC78CT));
  const struct {
    std::string caption, value, bracket;
  } ittcRows[] = {
      {h.XBuoyancyFwdTrFieldName(), WithUnit(h.XBuoyancyFwdTrFormatted(), length),
       RatioBracket(h.XBuoyancyFwdTrSymbol(), h.LengthWLSymbol(), h.CoefLCBLwlRatioFormatted())},
      {h.XAreaWaterplaneFwdTrFieldName(), WithUnit(h.XAreaWaterplaneFwdTrFormatted(), length),
       RatioBracket(h.XAreaWaterplaneFwdTrSymbol(), h.LengthWLSymbol(),
                    h.CoefLCFLwlRatioFormatted())},
      {h.AreaSectMaxFieldName(), WithUnit(h.AreaSectMaxFormatted(), area),
       CoefficientBracket(h.CoefAreaSectMaxSymbol(), h.CoefAreaSectMaxFormatted())},
      {h.AreaWaterplaneFieldName(), WithUnit(h.AreaWaterplaneFormatted(), area),
       CoefficientBracket(h.CoefWaterplaneSymbol(), h.CoefWaterplaneFormatted())},
      {h.BulbAreaSectFieldName(), WithUnit(h.BulbAreaSectFormatted(), area), ""},
      {h.ZBulbAreaSectBelowWLFieldName(), WithUnit(h.ZBulbAreaSectBelowWLFormatted(), length), ""},
      {h.XBulbNoseFwdTrFieldName(), WithUnit(h.XBulbNoseFwdTrFormatted(), length), ""},
      {h.AreaSectAtTrFieldName(), WithUnit(h.AreaSectAtTrFormatted(), area),
       RatioBracket(h.AreaSectAtTrSymbol(), h.AreaSectMaxSymbol(), h.CoefAtAxRatioFormatted())},
      {h.BeamWLAtTrFieldName(), WithUnit(h.BeamWLAtTrFormatted(), length),
       RatioBracket(h.BeamWLAtTrSymbol(), h.BeamWLMaxSymbol(), h.CoefBtBxRatioFormatted())},
      {h.ImmersionDraftAtTrFieldName(), WithUnit(h.ImmersionDraftAtTrFormatted(), length),
       RatioBracket(h.ImmersionDraftAtTrSymbol(), h.DraftSubmergedMaxSymbol(),
                    h.CoefTtTvolRatioFormatted())},
      {h.AngleHalfEntDegFieldName(), WithUnit(h.AngleHalfEntDegFormatted(), "deg"), ""},
      {h.BowShapeFactorFieldName(), h.BowShapeFactorFormatted(), BowFlowLabel(h.BowShapeFactor())},
      {h.SternShapeFactorFieldName(), h.SternShapeFactorFormatted(),
       SternFlowLabel(h.SternShapeFactor())},
  };
  int32_t row = s;
  for (const auto& item : ittcRows) group.Row(L::kLeft, ++row, item.caption, item.value, item.bracket, ittc);

  group.Section(L::kRight, first, "Planing");
  const std::string indent = FieldNameIndent();
  const struct {
    std::string caption, value, bracket;
  } planingRows[] = {
      {h.LengthProjPlaningBottomFieldName(), WithUnit(h.LengthProjPlaningBottomFormatted(), length), ""},
      {h.AreaProjPlaningBottomFieldName(), WithUnit(h.AreaProjPlaningBottomFormatted(), area), ""},
      {h.XGravityFwdTrFieldName(), WithUnit(h.XGravityFwdTrFormatted(), length),
       RatioBracket(h.XGravityFwdTrSymbol(), h.LengthProjPlaningBottomSymbol(),
                    h.CoefLCGLpRatioFormatted())},
      {h.ZGravityBelowWLFieldName(), WithUnit(h.ZGravityBelowWLFormatted(), length), ""},
      {h.AftStationXPositionFwdTrFieldName(), WithUnit(h.AftStationXPositionFwdTrFormatted(), length), ""},
      {h.AftStationChineBeamFieldName(), WithUnit(h.AftStationChineBeamFormatted(), length), ""},
      {h.AftStationZChineHeightBelowWLFieldName(),
       WithUnit(h.AftStationZChineHeightBelowWLFormatted(), length), ""},
      {h.AftStationAngleDeadriseDegFieldName(), WithUnit(h.AftStationAngleDeadriseDegFormatted(), "deg"), ""},
      {h.FwdStationXPositionFwdTrFieldName(), WithUnit(h.FwdStationXPositionFwdTrFormatted(), length), ""},
      {h.FwdStationChineBeamFieldName(), WithUnit(h.FwdStationChineBeamFormatted(), length), ""},
      {h.FwdStationZChineHeightBelowWLFieldName(),
       WithUnit(h.FwdStationZChineHeightBelowWLFormatted(), length), ""},
      {h.FwdStationAngleDeadriseDegFieldName(), WithUnit(h.FwdStationAngleDeadriseDegFormatted(), "deg"), ""},
      {h.HullPropulsorTypeFieldName(), h.HullPropulsorTypeLabel(h.HullPropulsorType()), ""},
      {indent + indent + "Propeller diameter",
       WithUnit(propulsion.PropellerDiameterMaxFormatted(), u.GetUnitPropLengthLabel(-1)), ""},
      {indent + propulsion.AngleShaftDegFieldName(), WithUnit(propulsion.AngleShaftDegFormatted(), "deg"), ""},
      {h.XPropulsorFwdTrFieldName(), WithUnit(h.XPropulsorFwdTrFormatted(), length), ""},
      {h.ZPropulsorBelowWLFieldName(), WithUnit(h.ZPropulsorBelowWLFormatted(), length), ""},
  };
  row = first;
  for (const auto& item : planingRows)
    group.Row(L::kRight, ++row, item.caption, item.value, item.bracket, planing);
  group.Close();
}

}  // namespace varnel
