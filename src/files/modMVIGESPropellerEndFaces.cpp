// The two end faces of the hub in the IGES propeller export: each a disc in a
// plane square to the shaft, written as a trimmed surface of six entities
// (name, plane, rim circle in model and in parameter space, boundary,
// bounded surface). One routine serves both faces from their constants.
#include <string>

#include "core/modMVAllData.h"
#include "files/modMVIGESPropellerEntities.h"

namespace varnel {

namespace {

struct HubFace {
  double radius;
  double plane;   // x of the face
  double t0, t1;  // the plane's second parameter range, 2 r long
  double quarter, half, threeQuarters, whole;  // the circle's knots
  std::string_view boundedSurfaceStatus;
};

// An open propeller's face circle is parameterised by its circumference, a
// ducted one's by 2 D pi.
HubFace MakeHubFace(bool large, int32_t kind, double D) {
  const double pi = Pi();
  const std::string_view status = large ? "00000000" : "00000300";
  if (kind == 1) {
    const double radius = (large ? 0.0925 : 0.0825) * D;
    const double plane = large ? -0.13697955 * D : 0.11302045 * D;
    const double t0 = (large ? -0.185 : -0.165) * D;
    return {radius, plane, t0, 0, D * pi / 2, D * pi, D * pi * 3 / 2, 2 * D * pi, status};
  }
  const double size = large ? 0.2 : 0.16;  // the face's diameter over D
  const double plane = large ? -0.135 * D : 0.115 * D;
  return {size * D / 2,         plane,               0,
          size * D,             size * D * pi / 4,   size * D * pi / 2,
          size * D * pi * 3 / 4, size * D * pi,       status};
}

void AppendFaceCircle(IGESWriterState& state, const HubFace& face, int16_t nameEntity,
                      bool parameterSpace, int32_t kind) {
  const int16_t firstPLine = state.PSequenceNumber;
  AppendIGESRecord(state, "126,8,2,1,1,0,0,");
  AppendIGESValues(state, 0, 0, 0);
  AppendIGESValues(state, face.quarter, face.quarter);
  AppendIGESValues(state, face.half, face.half);
  AppendIGESValues(state, face.threeQuarters, face.threeQuarters);
  AppendIGESValues(state, face.whole, face.whole);
  AppendIGESValues(state, face.whole, 1);
  for (int line = 0; line < 4; ++line) AppendIGESValues(state, kIGESCircleWeight, 1);
  // Kind 1 starts at the top of the disc, kind 0 at the bottom; the plane's
  // parameters are u = y and v = z + r (kind 0) or v = z - r (kind 1).
  const double sense = kind == 1 ? 1 : -1;
  const double vShift = kind == 1 ? -face.radius : face.radius;
  for (const auto& [y, z] : kIGESCircleOrderA) {
    const double my = sense * y * face.radius;
    const double mz = sense * z * face.radius;
    if (parameterSpace) {
      AppendIGESValues(state, my, mz + vShift, 0);
    } else {
      AppendIGESValues(state, face.plane, my, mz);
    }
  }
  AppendIGESValues(state, 0, face.whole);
  if (parameterSpace) {
    AppendIGESValues(state, 0, 0, 1);
  } else {
    AppendIGESValues(state, 1, 0, 0);
  }
  AppendIGESPropertyPointer(state, nameEntity);
  AppendIGESDirectoryEntry(
      state, {126, 2, parameterSpace ? "00010500" : "00010000", -1, 2, "TrimSrf", 1}, firstPLine);
}

void WriteHubEndFace(IGESWriterState& state, const HubFace& face, int32_t kind) {
  const int16_t name = WriteIGESNameProperty(state);
  const std::string nameText = std::to_string(name);

  const int16_t surface = CurrentIGESEntity(state);
  int16_t firstPLine = state.PSequenceNumber;
  const double r = face.radius;
  AppendIGESRecord(state, "128,1,1,1,1,0,0,1,0,0,");
  AppendIGESValues(state, -r, -r);
  AppendIGESValues(state, r, r);
  AppendIGESValues(state, face.t0, face.t0);
  AppendIGESValues(state, face.t1, face.t1);
  AppendIGESValues(state, 1, 1);
  AppendIGESValues(state, 1, 1);
  AppendIGESValues(state, face.plane, -r, -r);
  AppendIGESValues(state, face.plane, r, -r);
  AppendIGESValues(state, face.plane, -r, r);
  AppendIGESValues(state, face.plane, r, r);
  AppendIGESValues(state, -r, r);
  AppendIGESValues(state, face.t0, face.t1);
  AppendIGESPropertyPointer(state, name);
  AppendIGESDirectoryEntry(state, {128, 2, "00010000", -1, 8, "TrimSrf", 0}, firstPLine);

  const int16_t modelCurve = CurrentIGESEntity(state);
  AppendFaceCircle(state, face, name, false, kind);
  const int16_t parameterCurve = CurrentIGESEntity(state);
  AppendFaceCircle(state, face, name, true, kind);

  const int16_t boundary = CurrentIGESEntity(state);
  firstPLine = state.PSequenceNumber;
  AppendIGESRecord(state, "141,1,3," + std::to_string(surface) + ",1," +
                              std::to_string(modelCurve) + ",1,1," +
                              std::to_string(parameterCurve) + ",0,1," + nameText + ";");
  AppendIGESDirectoryEntry(state, {141, 2, "00010000", -1, 0, "TrimSrf", 1}, firstPLine);

  firstPLine = state.PSequenceNumber;
  AppendIGESRecord(state, "143,1," + std::to_string(surface) + ",1," + std::to_string(boundary) +
                              ",0,1," + nameText + ";");
  AppendIGESDirectoryEntry(state, {143, 2, face.boundedSurfaceStatus, -1, 0, "TrimSrf", 0},
                           firstPLine);
}

}  // namespace

void WriteIGESHubLargeEndFace(double Diameter, int32_t PropellerKind, IGESWriterState& state) {
  WriteHubEndFace(state, MakeHubFace(true, PropellerKind, Diameter), PropellerKind);
}

void WriteIGESHubSmallEndFace(double Diameter, int32_t PropellerKind, IGESWriterState& state) {
  WriteHubEndFace(state, MakeHubFace(false, PropellerKind, Diameter), PropellerKind);
}

}  // namespace varnel
