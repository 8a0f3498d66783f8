// A number typed into a cell of the engine editor that the engine cannot
// hold: too large for a double, or, for an RPM, outside the 16-bit range
// the engine keeps RPMs in. The edit is refused with a box saying why.
#pragma once

#include <optional>
#include <string>

namespace varnel {

// Why the engine cannot hold `text` (a number of the locale), or nothing
// when it can. `rpm`: the text is an RPM.
std::optional<std::string> EngineNumberRefusal(const std::string& text, bool rpm);

// The number `text` stands for; nothing, after the box, when the engine
// cannot hold it.
std::optional<double> TypedEngineNumber(const std::string& text, bool rpm);

}  // namespace varnel
