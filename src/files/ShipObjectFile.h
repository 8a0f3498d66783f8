// The common ship object file (".ship"): one vessel in the project file's
// JSON dialect, eight blocks in a fixed order.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "files/modFileImport.h"

namespace varnel {

inline constexpr std::array<std::string_view, 8> kShipObjectBlocks = {
    "Project", "Units", "WaterProperties", "Hull", "Appendage", "ITTC78", "Propeller",
    "SpeedPerformance"};

inline constexpr std::string_view kShipObjectDescription = "Marivolta Common Ship Object";

struct ReferenceShipSet;

// Whether the file is a JSON document holding at least one of the eight
// blocks (the import entry point refuses anything else).
bool IsShipObjectDocument(const std::filesystem::path& path);

// File > Import's reading of a ship object file: Failed, with nothing
// read, for a file too large, unreadable or no ship object document (named
// as Import names it: its size, its wide-text encoding); else Complete when
// ImportShipObjectFile gives 1, Failed when an error stopped it.
ImportReport ImportShipObjectReport(const std::filesystem::path& path, ProjectObjects& set);
// The same reading into a reference ship set, for the windows that set
// the reference ship.
ImportReport ReadReferenceShipFile(const std::filesystem::path& path, ReferenceShipSet& ship);

}  // namespace varnel
