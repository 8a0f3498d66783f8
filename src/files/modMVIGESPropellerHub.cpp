// The hub body and the nozzle ring of the IGES propeller export: surfaces of
// revolution about the shaft, each carrying the nine-point rational circle in
// its circumferential direction.
#include <vector>

#include "core/modMVAllData.h"
#include "files/modMVIGESPropellerEntities.h"

namespace varnel {

namespace {

struct ProfilePoint {
  double x;       // times the diameter
  double radius;  // times the diameter
};

// The knots of the circumferential direction, C being its parameter length.
struct CircleKnots {
  double quarter, half, threeQuarters, whole;
};

// The hub and outer nozzle surfaces of the ducted propeller go once around
// in 2 D pi.
CircleKnots FullTurnKnots(double D) {
  const double pi = Pi();
  return {2 * D * pi / 4, 2 * D * pi / 2, 6 * D * pi / 4, 2 * D * pi};
}

// One control point per line: for each circle point k, the profile points i.
void AppendRevolvedPoints(IGESWriterState& state, double D, const std::vector<ProfilePoint>& profile,
                          const IGESCircleOrder& order) {
  for (const auto& [y, z] : order) {
    for (const ProfilePoint& p : profile) {
      const double r = p.radius * D;
      AppendIGESValues(state, p.x * D, y * r, z * r);
    }
  }
}

// A surface of revolution whose first direction runs along a straight
// profile of two points, linear, and whose second goes around (order A).
void WriteLinearRevolvedSurface(IGESWriterState& state, double D, int16_t nameEntity,
                                const std::vector<ProfilePoint>& profile, double span) {
  const int16_t firstPLine = state.PSequenceNumber;
  const CircleKnots c = FullTurnKnots(D);
  AppendIGESRecord(state, "128,1,8,1,2,0,1,0,0,0,");
  AppendIGESValues(state, 0, 0);
  AppendIGESValues(state, span, span);
  AppendIGESValues(state, 0, 0);
  AppendIGESValues(state, 0, c.quarter);
  AppendIGESValues(state, c.quarter, c.half);
  AppendIGESValues(state, c.half, c.threeQuarters);
  AppendIGESValues(state, c.threeQuarters, c.whole);
  AppendIGESValues(state, c.whole, c.whole);
  for (int k = 0; k < 9; ++k) AppendIGESValues(state, IGESCircleWeight(k), IGESCircleWeight(k));
  AppendRevolvedPoints(state, D, profile, kIGESCircleOrderA);
  AppendIGESValues(state, 0, span);
  AppendIGESValues(state, 0, c.whole);
  AppendIGESPropertyPointer(state, nameEntity);
  AppendIGESDirectoryEntry(state, kIGESSurfaceStyle, firstPLine);
}

// The open propeller's hub: cubic along the axis (its four profile points lie
// on the straight line between the end circles), 0.2 D pi around.
void WriteOpenHubSurface(IGESWriterState& state, double D, int16_t nameEntity) {
  const int16_t firstPLine = state.PSequenceNumber;
  const double pi = Pi();
  const double span = 0.251594920432728 * D;
  const double quarter = 0.2 * D * pi / 4;
  const double half = 0.2 * D * pi / 2;
  const double threeQuarters = (0.2 * 3) * D * pi / 4;
  const double whole = 0.2 * D * pi;
  AppendIGESRecord(state, "128,3,8,3,2,0,1,0,0,0,");
  AppendIGESValues(state, 0, 0);
  AppendIGESValues(state, 0, 0);
  AppendIGESValues(state, span, span);
  AppendIGESValues(state, span, span);
  AppendIGESValues(state, 0, 0);
  AppendIGESValues(state, 0, quarter);
  AppendIGESValues(state, quarter, half);
  AppendIGESValues(state, half, threeQuarters);
  AppendIGESValues(state, threeQuarters, whole);
  AppendIGESValues(state, whole, whole);
  for (int k = 0; k < 9; ++k) {
    AppendIGESValues(state, IGESCircleWeight(k), IGESCircleWeight(k));
    AppendIGESValues(state, IGESCircleWeight(k), IGESCircleWeight(k));
  }
  AppendRevolvedPoints(state, D,
                       {{-0.135, 0.1}, {-0.05167, 0.09333}, {0.03167, 0.08667}, {0.115, 0.08}},
                       kIGESCircleOrderA);
  AppendIGESValues(state, 0, span);
  AppendIGESValues(state, 0, whole);
  AppendIGESPropertyPointer(state, nameEntity);
  AppendIGESDirectoryEntry(state, kIGESSurfaceStyle, firstPLine);
}

// The inside of the nozzle: around the axis first (order B, closed), then a
// quadratic profile of three rings whose narrowest circle has radius 0.5 D.
void WriteInnerNozzleSurface(IGESWriterState& state, double D, int16_t nameEntity) {
  const int16_t firstPLine = state.PSequenceNumber;
  const double pi = Pi();
  const double quarter = D * pi / 2;
  const double half = D * pi;
  const double threeQuarters = D * pi * 3 / 2;
  const double whole = 2 * D * pi;
  const double w = kIGESCircleWeight;
  AppendIGESRecord(state, "128,8,2,2,2,1,0,0,0,0,");
  // The knots of both directions and the weights run on across the lines.
  AppendIGESValues(state, 0, 0, 0);
  AppendIGESValues(state, quarter, quarter);
  AppendIGESValues(state, half, half);
  AppendIGESValues(state, threeQuarters, threeQuarters);
  AppendIGESValues(state, whole, whole);
  AppendIGESValues(state, whole, 0);
  AppendIGESValues(state, 0, 0);
  AppendIGESValues(state, 1, 1);
  AppendIGESValues(state, 1, 1);
  for (int ring = 0; ring < 2; ++ring) {
    for (int line = 0; line < 3; ++line) AppendIGESValues(state, w, 1);
    AppendIGESValues(state, w, 1, 1);
  }
  for (int line = 0; line < 4; ++line) AppendIGESValues(state, w, 1);
  for (const ProfilePoint& ring : {ProfilePoint{0.3, 0.525}, ProfilePoint{-0.1, 0.45},
                                   ProfilePoint{-0.2, 0.6}}) {
    AppendRevolvedPoints(state, D, {ring}, kIGESCircleOrderB);
  }
  AppendIGESValues(state, 0, whole);
  AppendIGESValues(state, 0, 1);
  AppendIGESPropertyPointer(state, nameEntity);
  AppendIGESDirectoryEntry(state, kIGESSurfaceStyle, firstPLine);
}

}  // namespace

void WriteIGESHubBody(double Diameter, int32_t PropellerKind, IGESWriterState& state) {
  const int16_t nameEntity = WriteIGESNameProperty(state);
  if (PropellerKind == 1) {
    WriteLinearRevolvedSurface(state, Diameter, nameEntity,
                               {{-0.13697955, 0.0925}, {0.11302045, 0.0825}},
                               0.250399680510978 * Diameter);
  } else {
    WriteOpenHubSurface(state, Diameter, nameEntity);
  }
}

void WriteIGESNozzle(double Diameter, int32_t PropellerKind, IGESWriterState& state) {
  if (PropellerKind != 1) return;
  const int16_t nameEntity = WriteIGESNameProperty(state);
  WriteLinearRevolvedSurface(state, Diameter, nameEntity, {{-0.2, 0.6}, {0.3, 0.525}},
                             0.5 * Diameter);
  // The inner surface shares the nozzle's one name property.
  WriteInnerNozzleSurface(state, Diameter, nameEntity);
}

}  // namespace varnel
