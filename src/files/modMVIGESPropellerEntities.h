// What the IGES entity writers share: appending an entity's P lines and its
// two Directory Entry lines to the writer state, the name property that
// labels every surface, and the nine-point rational circle.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "files/modMVIGESPropeller.h"

namespace varnel {

// The Directory Entry fields that differ between entities; structure, line
// font, view, transformation, label display, line weight and the two
// reserved fields are always 0.
struct IGESDirectoryStyle {
  int16_t type;
  int16_t level;
  std::string_view status;  // eight digits
  int16_t colour;           // -1: the colour definition at DE 1
  int16_t form;
  std::string_view label;   // up to eight characters
  int16_t subscript;
};

// The entity of the P lines being written is the one whose Directory Entry
// comes next, so its DE number is the current DSequenceNumber.
inline int16_t CurrentIGESEntity(const IGESWriterState& state) { return state.DSequenceNumber; }

// One P line of fixed record text.
void AppendIGESRecord(IGESWriterState& state, std::string_view text);
// One P line of two or three numbers.
void AppendIGESValues(IGESWriterState& state, double x, double y,
                      std::optional<double> z = std::nullopt);
// The closing P line of a geometry record: no associativity, one property.
void AppendIGESPropertyPointer(IGESWriterState& state, int16_t nameEntity);
// The two Directory Entry lines of an entity, each with its line end.
std::string FormatIGESDirectoryFirstLine(const IGESDirectoryStyle& style, int16_t firstPLine,
                                         int16_t& DSequenceNumber);
std::string FormatIGESDirectorySecondLine(const IGESDirectoryStyle& style, int32_t lineCount,
                                          int16_t& DSequenceNumber);
// The entity's first Directory Entry line (with its first P line) and its
// second (with the count of P lines written since).
void AppendIGESDirectoryEntry(IGESWriterState& state, const IGESDirectoryStyle& style,
                              int16_t firstPLine);
// The name property "TrimSrf" (406, form 15); returns its DE number.
int16_t WriteIGESNameProperty(IGESWriterState& state);

// The style of every bicubic or quadratic surface (128) of the model.
inline constexpr IGESDirectoryStyle kIGESSurfaceStyle{128, 2, "00000000", -1, 0, "TrimSrf", 0};

// The weight of the corner control points of the nine-point circle.
inline constexpr double kIGESCircleWeight = 0.707106781186548;
inline double IGESCircleWeight(int k) { return k % 2 == 0 ? 1.0 : kIGESCircleWeight; }

// The nine control points (y, z) of the unit circle, anticlockwise seen from
// positive x: order A starts at the top, order B at +y.
using IGESCircleOrder = std::array<std::pair<double, double>, 9>;
inline constexpr IGESCircleOrder kIGESCircleOrderA{{
    {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}}};
inline constexpr IGESCircleOrder kIGESCircleOrderB{{
    {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}}};

}  // namespace varnel
