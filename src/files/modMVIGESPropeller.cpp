// The IGES propeller export: the Start and Global sections, the header
// entities (colour, level, two named points on the shaft), the entity
// writers in their order, the Terminate line and the one write to disk.
#include "files/modMVIGESPropeller.h"

#include <charconv>
#include <filesystem>
#include <optional>

#include "core/AtomicFile.h"
#include "core/Cp1252.h"
#include "core/ErrorTrap.h"
#include "core/VbError.h"
#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "files/modMVIGESPropellerEntities.h"
#include "platform/modMVSystemUtilities.h"

namespace varnel {

namespace {

std::string SevenDigits(int32_t count) {
  char buffer[16];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, count).ptr;
  std::string digits(buffer, end);
  if (digits.size() < 7) digits.insert(0, 7 - digits.size(), '0');
  return digits;
}

std::string Hollerith(std::string_view text) {
  return std::to_string(text.size()) + "H" + std::string(text);
}

// A Global or Terminate line: the text completed with blanks to 72 columns.
std::string SectionLine(std::string_view text, std::string_view letter, int16_t& counter) {
  if (text.size() > 72) RaiseError(kErrInvalidProcedureCall, "ExportIGESPropeller");
  std::string line(text);
  line.resize(72, ' ');
  return line + FormatIGESLineEnd(letter, counter);
}

// The general number form without a leading zero ("-.27"), as the x of the
// point on the shaft behind the hub is written.
std::string ShaftPointX(double value) {
  std::string text = FormatGeneral(CheckedFinite(value), NumberLocale::Invariant());
  const size_t digit = text[0] == '-' ? 1 : 0;
  if (text.compare(digit, 2, "0.") == 0) text.erase(digit, 1);
  return text;
}

struct HeaderEntity {
  IGESDirectoryStyle style;
  std::string record;
};

}  // namespace

std::optional<std::string> BuildIGESPropellerFile(const std::string& FilePath, int32_t PropellerKind,
                                                  int16_t BladeCount, int32_t UnitsIndex, double Diameter) {
  ErrorTrap trap{std::string(kIGESPropellerErrorLocation)};
  // Only the four standard units have Global units parameters: anything else
  // ends the export before a line is built, whatever the handler answers.
  if (!trap.Run([&] {
        if (UnitsIndex < 0 || UnitsIndex > 3) {
          RaiseError(kErrInvalidProcedureCall, "ExportIGESPropeller");
        }
      })) {
    return std::nullopt;
  }
  if (UnitsIndex < 0 || UnitsIndex > 3) return std::nullopt;

  const std::string startText = FormatIGESStartLine("S", 1);
  const std::string fileName = Utf8ToCp1252(GetFileNameFromPath(FilePath));

  std::string globalText;
  int16_t globalCounter = 1;
  const auto global = [&](auto&& text) {
    return trap.Run([&] { globalText += SectionLine(text(), "G", globalCounter); });
  };
  const auto fixed = [](std::string_view text) { return [text] { return std::string(text); }; };
  if (!global(fixed("1H,,1H;,,"))) return std::nullopt;
  if (!global([&] { return Hollerith(fileName) + ","; })) return std::nullopt;
  if (!global(fixed("9HMarivolta,21HIGES Simple Propeller,"))) return std::nullopt;
  if (!global(fixed("32,38,6,308,15,"))) return std::nullopt;
  if (!global(fixed(","))) return std::nullopt;
  if (!global([&] { return "1.0D0," + FormatIGESUnitsParameters(UnitsIndex); })) return std::nullopt;
  if (!global(fixed("0.001D0,"))) return std::nullopt;
  if (!global(fixed("1.574206D0,"))) return std::nullopt;
  if (!global(fixed(","))) return std::nullopt;
  if (!global(fixed(","))) return std::nullopt;
  if (!global([] { return "10,0,13H" + IGESDateStamp() + ";"; })) return std::nullopt;

  IGESWriterState state;

  // The colour, the level and two named points: the origin and a point on the
  // shaft behind the hub. Each point's property is the name written before it.
  const IGESDirectoryStyle name{406, 0, "00010300", 0, 15, "NAMETXT", 0};
  const IGESDirectoryStyle point{116, 2, "00000000", -1, 0, "3d Point", 0};
  int16_t pointName = 0;  // the DE number of the name written before a point
  const auto header = [&](const IGESDirectoryStyle& style, auto&& record) {
    const int16_t firstPLine = state.PSequenceNumber;
    return trap.Run([&] {
             state.PSectionText += FormatIGESParameterLine(record(), CurrentIGESEntity(state),
                                                           state.PSequenceNumber);
           }) &&
           trap.Run([&] {
             state.DSectionText +=
                 FormatIGESDirectoryFirstLine(style, firstPLine, state.DSequenceNumber);
           }) &&
           trap.Run([&] {
             state.DSectionText += FormatIGESDirectorySecondLine(
                 style, state.PSequenceNumber - firstPLine, state.DSequenceNumber);
           });
  };
  const auto pointRecord = [&](std::string x) {
    return [&pointName, x] {
      return "116," + x + ",0.0D0,0.0D0,0,0,1," + std::to_string(pointName) + ";";
    };
  };
  if (!header({314, 0, "00000200", 1, 0, "COLOR", 0},
              fixed("314,0.0,0.0,0.0,20HRGB(   0,   0,   0 );"))) {
    return std::nullopt;
  }
  if (!header({406, 2, "00000300", -1, 3, "LEVELDEF", 0},
              [&] { return "406,2,1," + Hollerith(fileName) + ";"; })) {
    return std::nullopt;
  }
  pointName = CurrentIGESEntity(state);
  if (!header(name, fixed("406,1,8H3d point;"))) return std::nullopt;
  if (!header(point, pointRecord("0.0D0"))) return std::nullopt;
  pointName = CurrentIGESEntity(state);
  if (!header(name, fixed("406,1,8H3d point;"))) return std::nullopt;
  if (!header(point, pointRecord(ShaftPointX(-0.135 * Diameter)))) return std::nullopt;

  // The geometry, each writer's call one step.
  const auto entities = [&](auto&& writer) { return trap.Run([&] { writer(); }); };
  if (!entities([&] { WriteIGESHubBody(Diameter, PropellerKind, state); })) return std::nullopt;
  if (!entities([&] { WriteIGESHubLargeEndFace(Diameter, PropellerKind, state); })) return std::nullopt;
  if (!entities([&] { WriteIGESHubSmallEndFace(Diameter, PropellerKind, state); })) return std::nullopt;
  for (int16_t k = 0; k < BladeCount; ++k) {
    const double angle = (static_cast<double>(k) / BladeCount) * (2 * Pi());
    if (!entities([&] { WriteIGESBladeSurface(Diameter, PropellerKind, angle, state); })) return std::nullopt;
  }
  if (!entities([&] { WriteIGESNozzle(Diameter, PropellerKind, state); })) return std::nullopt;

  std::string terminateText;
  int16_t terminateCounter = 1;
  if (!trap.Run([&] {
        terminateText = SectionLine("S0000001G" + SevenDigits(globalCounter - 1) + "D" +
                                        SevenDigits(state.DSequenceNumber - 1) + "P" +
                                        SevenDigits(state.PSequenceNumber - 1),
                                    "T", terminateCounter);
      })) {
    return std::nullopt;
  }

  return startText + globalText + state.DSectionText + state.PSectionText + terminateText + "\r\n";
}

void ExportIGESPropeller(const std::string& FilePath, int32_t PropellerKind, int16_t BladeCount,
                         int32_t UnitsIndex, double Diameter) {
  const std::optional<std::string> bytes =
      BuildIGESPropellerFile(FilePath, PropellerKind, BladeCount, UnitsIndex, Diameter);
  if (!bytes) return;
  RunStep(kIGESPropellerErrorLocation, [&] {
    std::string error;
    if (!WriteFileAtomically(std::filesystem::path(FilePath), *bytes, &error)) {
      throw VbError(kErrPathFileAccess, "ExportIGESPropeller", error);
    }
  });
}

}  // namespace varnel
