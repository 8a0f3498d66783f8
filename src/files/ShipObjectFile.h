// The common ship object file (".ship"): one vessel in the project file's
// JSON dialect, eight blocks in a fixed order.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace varnel {

inline constexpr std::array<std::string_view, 8> kShipObjectBlocks = {
    "Project", "Units", "WaterProperties", "Hull", "Appendage", "ITTC78", "Propeller",
    "SpeedPerformance"};

inline constexpr std::string_view kShipObjectDescription = "Marivolta Common Ship Object";

struct ReferenceShipSet;

// Whether the file is a JSON document holding at least one of the eight
// blocks (the import entry point refuses anything else).
bool IsShipObjectDocument(const std::filesystem::path& path);

// A reference ship read from its file as File > Import reads a ship: 0, with
// nothing read, for a file Import refuses (IsShipObjectDocument); else what
// ImportShipObjectFile gives.
int32_t ReadReferenceShipFile(const std::filesystem::path& path, ReferenceShipSet& ship);

}  // namespace varnel
