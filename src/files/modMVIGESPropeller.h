// The IGES export of the propeller shape: a simple surface model of the hub
// (body and two end faces), one surface per blade and, for a ducted
// propeller, the nozzle ring, written as an ASCII IGES file of 80-column
// records for CAD programs. The shaft is the x axis; every length is a
// multiple of the diameter, in the project's propeller-length unit.
//
// The export builds the whole file in memory: the entity writers append
// their Parameter Data and Directory Entry lines to one IGESWriterState, and
// the file is written once at the end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varnel {

struct ProjectObjects;

// The lines gathered so far and the sequence number each section's next line
// will carry. Advancing a counter past 32767 raises the overflow error.
struct IGESWriterState {
  int16_t PSequenceNumber = 1;
  int16_t DSequenceNumber = 1;
  std::string PSectionText;
  std::string DSectionText;
};

// ---- The export ---------------------------------------------------------------

// The location the export reports its run-time errors under.
inline constexpr std::string_view kIGESPropellerErrorLocation = "building IGES propeller file";

// Writes the propeller as an IGES file. PropellerKind 0 is an open propeller,
// 1 a ducted one; UnitsIndex is the propeller-length unit (0 foot, 1 metre,
// 2 inch, 3 millimetre) of Diameter and of every coordinate. Run-time errors
// go to the critical error handler; retry repeats the failed line, entity or
// write, go on skips it. A unit index outside 0 to 3 raises error 5 before
// anything is written, and a file name (without folder) longer than 53 bytes
// raises error 5 while the header is built. An existing file is replaced in
// one write, so a failed write leaves it as it was.
void ExportIGESPropeller(const std::string& FilePath, int32_t PropellerKind, int16_t BladeCount,
                         int32_t UnitsIndex, double Diameter);
// The same file's bytes without writing them (the name of `FilePath` goes
// into the header); nothing when the handler's answer ended the build.
std::optional<std::string> BuildIGESPropellerFile(const std::string& FilePath, int32_t PropellerKind,
                                                  int16_t BladeCount, int32_t UnitsIndex, double Diameter);

// ---- The checks of the export command ------------------------------------------

// The location of the command's data errors.
inline constexpr std::string_view kIGESPropellerCheckLocation = "Exporting propeller CAD shape.";

struct IGESPropellerArguments {
  int32_t propellerKind = 0;  // 0 open, 1 ducted
  int16_t bladeCount = 0;
  int32_t unitsIndex = 0;     // the propeller-length unit
  double diameter = 0;        // in that unit
};

// Either the data error that refuses the export or the writer's arguments.
struct IGESPropellerExportCheck {
  std::string dataError;
  std::optional<IGESPropellerArguments> arguments;
};

// What the export command checks before its save dialog: a propeller series
// propulsor, a series with a blade form, a positive diameter, at least two
// blades and a standard propeller-length unit.
IGESPropellerExportCheck CheckIGESPropellerExport(const ProjectObjects& project);

// ---- Line formatters --------------------------------------------------------------

// 72 blanks and the line end of the letter and number; the number is a copy.
std::string FormatIGESStartLine(std::string_view SectionLetter, int16_t SequenceNumber);

// The section letter, the sequence number right-justified in 7 columns and
// CR LF; then advances the counter (overflow error past 32767).
std::string FormatIGESLineEnd(std::string_view SectionLetter, int16_t& SequenceNumber);

// The value in plain digits, blanks on the left to the width; a value wider
// than the width raises error 5.
std::string FormatIGESNumberRightJustified(int32_t Value, int16_t Width);

// Global parameters 14 to 18 (units flag and name, line weights, date stamp)
// completed with blanks to 66 columns; an index outside 0 to 3 raises error 5.
std::string FormatIGESUnitsParameters(int32_t UnitsIndex);

// A value rounded to 6 significant digits, with "." and one to six decimals:
// 2 gives "2.0", 0.0499264374375343 "0.049926", a value rounding to zero "0.0".
std::string FormatIGESNumber(double Value);

// One whole P line: the text completed with blanks to 65 columns, the DE
// number in 7 zero-filled digits and the line end; advances PSequenceNumber.
// A text longer than 65 characters raises error 5.
std::string FormatIGESParameterLine(std::string_view Text, int16_t DEPointer,
                                    int16_t& PSequenceNumber);

// One P line of X and Y (and Z when given), each formatted and followed by "D0,".
std::string FormatIGESCoordinateLine(int16_t DEPointer, int16_t& PSequenceNumber, double X,
                                     double Y, std::optional<double> Z = std::nullopt);

// The same for the point (X, Y, Z) turned about the x axis by Angle radians.
std::string FormatIGESCoordinateLineRotated(int16_t DEPointer, int16_t& PSequenceNumber, double X,
                                            double Y, double Z, double Angle);

// (A, B) turned about the origin by Angle: A cos - B sin, and B cos + A sin.
double RotateCoordinateX(double A, double B, double Angle);
double RotateCoordinateY(double A, double B, double Angle);

// The date stamp "yymmdd.hhmmss" of the clock's current local time.
std::string IGESDateStamp();

// ---- Entity writers (called by ExportIGESPropeller in this order) ---------------

void WriteIGESHubBody(double Diameter, int32_t PropellerKind, IGESWriterState& state);
void WriteIGESHubLargeEndFace(double Diameter, int32_t PropellerKind, IGESWriterState& state);
void WriteIGESHubSmallEndFace(double Diameter, int32_t PropellerKind, IGESWriterState& state);
void WriteIGESBladeSurface(double Diameter, int32_t PropellerKind, double BladeAngle,
                           IGESWriterState& state);
// The nozzle ring of a ducted propeller; nothing for PropellerKind 0.
void WriteIGESNozzle(double Diameter, int32_t PropellerKind, IGESWriterState& state);

}  // namespace varnel
