// The helpers every IGES entity writer is built from.
#include "files/modMVIGESPropellerEntities.h"

#include <string>

namespace varnel {

void AppendIGESRecord(IGESWriterState& state, std::string_view text) {
  state.PSectionText +=
      FormatIGESParameterLine(text, CurrentIGESEntity(state), state.PSequenceNumber);
}

void AppendIGESValues(IGESWriterState& state, double x, double y, std::optional<double> z) {
  state.PSectionText +=
      FormatIGESCoordinateLine(CurrentIGESEntity(state), state.PSequenceNumber, x, y, z);
}

void AppendIGESPropertyPointer(IGESWriterState& state, int16_t nameEntity) {
  AppendIGESRecord(state, "0,1," + std::to_string(nameEntity) + ";");
}

namespace {

std::string DirectoryField(int32_t value) { return FormatIGESNumberRightJustified(value, 8); }

}  // namespace

std::string FormatIGESDirectoryFirstLine(const IGESDirectoryStyle& style, int16_t firstPLine,
                                         int16_t& DSequenceNumber) {
  const std::string text = DirectoryField(style.type) + DirectoryField(firstPLine) +
                           DirectoryField(0) + DirectoryField(0) + DirectoryField(style.level) +
                           DirectoryField(0) + DirectoryField(0) + DirectoryField(0) +
                           std::string(style.status);
  return text + FormatIGESLineEnd("D", DSequenceNumber);
}

std::string FormatIGESDirectorySecondLine(const IGESDirectoryStyle& style, int32_t lineCount,
                                          int16_t& DSequenceNumber) {
  std::string label(style.label);
  if (label.size() < 8) label.insert(0, 8 - label.size(), ' ');
  const std::string text = DirectoryField(style.type) + DirectoryField(0) +
                           DirectoryField(style.colour) + DirectoryField(lineCount) +
                           DirectoryField(style.form) + DirectoryField(0) + DirectoryField(0) +
                           label + DirectoryField(style.subscript);
  return text + FormatIGESLineEnd("D", DSequenceNumber);
}

void AppendIGESDirectoryEntry(IGESWriterState& state, const IGESDirectoryStyle& style,
                              int16_t firstPLine) {
  state.DSectionText += FormatIGESDirectoryFirstLine(style, firstPLine, state.DSequenceNumber);
  state.DSectionText += FormatIGESDirectorySecondLine(style, state.PSequenceNumber - firstPLine,
                                                      state.DSequenceNumber);
}

int16_t WriteIGESNameProperty(IGESWriterState& state) {
  const int16_t entity = CurrentIGESEntity(state);
  const int16_t firstPLine = state.PSequenceNumber;
  AppendIGESRecord(state, "406,1,7HTrimSrf;");
  AppendIGESDirectoryEntry(state, {406, 0, "00010300", 0, 15, "NAMETXT", 0}, firstPLine);
  return entity;
}

}  // namespace varnel
