// The blade surface of the IGES propeller export: one bicubic B-spline patch
// of fixed shape, scaled by the diameter and turned about the shaft.
#include <array>

#include "files/modMVIGESPropellerEntities.h"

namespace varnel {

namespace {

struct BladeShape {
  double parameterLength;  // first-direction knot span, times the diameter
  // P(i, j), first index fastest, x y z times the diameter.
  std::array<std::array<double, 3>, 16> controlNet;
};

// Open propeller: rows run from the hub (y about 0.05 D) to the tip.
constexpr BladeShape kOpenBlade{
    0.491028736715383,
    {{{-0.128825038671494, 0.0499264374375343, -0.0559674091637135},
      {-0.051946796476841, 0.0538221163054307, -0.0230568610131741},
      {0.0249314457178116, 0.0577177951733271, 0.00985368713736534},
      {0.101809687912464, 0.0616134740412235, 0.0427642352879047},
      {-0.107041126888285, 0.164818956281496, -0.2624897542018},
      {-0.0384015325883764, 0.170437209290443, -0.136563412414362},
      {0.0302380617115321, 0.176055462299391, -0.010637070626925},
      {0.0988776560114407, 0.181673715308339, 0.115289271160512},
      {-0.0077389158655675, 0.524735262739082, -0.184856284315232},
      {0.035368971634829, 0.498386369846516, -0.0291727616062845},
      {0.0784768591352255, 0.47203747695395, 0.126510761102663},
      {0.121584746635622, 0.445688584061384, 0.282194283811611},
      {0.0529924184083939, 0.496795356273651, 0.0565187521278858},
      {0.0535990471641223, 0.496569106976191, 0.0584110456208388},
      {0.0542056759198507, 0.496342857678731, 0.0603033391137918},
      {0.0548123046755791, 0.496116608381271, 0.0621956326067448}}}};

// Ducted propeller: rows run from the tip to the hub.
// P(1,2).y is the quadratic through the three other points of its row taken
// at i = 1, y(0)/3 + y(2) - y(3)/3; the same rule gives the P(1,j).y of rows
// 0, 1 and 3 within 0.0011 D.
constexpr BladeShape kDuctedBlade{
    4.03134819240104,
    {{{0.1168431, 0.448183, 0.22165735},
      {0.079838548861354, 0.500076693118887, 0.117517627772383},
      {0.0428345970837865, 0.513675040492849, -0.00500365703598714},
      {0.005830025, 0.48587945, -0.1179879},
      {0.0952006226401597, 0.335257183830091, 0.134475079038189},
      {0.0522450270029442, 0.366075799843987, 0.0309375173116935},
      {0.00928983093978106, 0.371364185361266, -0.0848544194686369},
      {-0.0336657786608615, 0.34905661230067, -0.194288328352729},
      {0.0859930008459123, 0.194471746091545, 0.0964438650020786},
      {0.0276612607550289, 0.200081897823340, 0.0141112152601802},
      {-0.0306702795488282, 0.192238358279741, -0.0743486220086356},
      {-0.0890020266214251, 0.170941127460748, -0.159629445329332},
      {0.0812583, 0.066689025, 0.033921865},
      {0.01966175, 0.0639129833333, 0.00674770333333},
      {-0.0414948, 0.0609357166666, -0.02042645833333},
      {-0.10287135, 0.05795845, -0.04760062}}}};

}  // namespace

void WriteIGESBladeSurface(double Diameter, int32_t PropellerKind, double BladeAngle,
                           IGESWriterState& state) {
  const BladeShape& shape = PropellerKind == 1 ? kDuctedBlade : kOpenBlade;
  const int16_t nameEntity = WriteIGESNameProperty(state);

  const int16_t firstPLine = state.PSequenceNumber;
  const double span = shape.parameterLength * Diameter;
  AppendIGESRecord(state, "128,3,3,3,3,0,0,1,0,0,");
  for (double knot : {0.0, 0.0, span, span}) AppendIGESValues(state, knot, knot);
  for (double knot : {0.0, 0.0, 1.0, 1.0}) AppendIGESValues(state, knot, knot);
  for (int line = 0; line < 8; ++line) AppendIGESValues(state, 1, 1);
  for (const auto& point : shape.controlNet) {
    state.PSectionText += FormatIGESCoordinateLineRotated(
        CurrentIGESEntity(state), state.PSequenceNumber, point[0] * Diameter,
        point[1] * Diameter, point[2] * Diameter, BladeAngle);
  }
  AppendIGESValues(state, 0, span);
  AppendIGESValues(state, 0, 1);
  AppendIGESPropertyPointer(state, nameEntity);
  AppendIGESDirectoryEntry(state, kIGESSurfaceStyle, firstPLine);
}

}  // namespace varnel
