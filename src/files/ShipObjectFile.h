// The common ship object file (".ship"): one vessel in the project file's
// JSON dialect, eight blocks in a fixed order.
#pragma once

#include <array>
#include <filesystem>
#include <string_view>

namespace varnel {

inline constexpr std::array<std::string_view, 8> kShipObjectBlocks = {
    "Project", "Units", "WaterProperties", "Hull", "Appendage", "ITTC78", "Propeller",
    "SpeedPerformance"};

inline constexpr std::string_view kShipObjectDescription = "Marivolta Common Ship Object";

// Whether the file is a JSON document holding at least one of the eight
// blocks (the import entry point refuses anything else).
bool IsShipObjectDocument(const std::filesystem::path& path);

}  // namespace varnel
