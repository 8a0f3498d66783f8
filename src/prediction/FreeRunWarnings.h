// The warnings a propulsion Calculate gives after its free run: one
// paragraph for each thing the results stand on that they do not show, in
// one warning box.
#pragma once

#include <string>
#include <vector>

#include "model/clsMVSpeedPerformance.h"
#include "prediction/FreeRunNotes.h"

namespace varnel {

struct WarningParagraph {
  std::string location;
  std::string text;
};

// The paragraphs in this order: the defined engine load not held, a pitch
// of the defined engine load outside the series' range, the most
// efficient pitch held on an end of the series' range, the fixed engine
// RPM not held, a pitch of the fixed engine RPM outside the series' range,
// the KT-KQ data's J range. Speeds as the results table shows them, with
// the speed unit, set apart by ", " (by "; " under a decimal comma).
std::vector<WarningParagraph> ComposeFreeRunWarnings(const FreeRunNotes& notes,
                                                     const clsMVSpeedPerformance& speeds);

// All of them in one warning box, paragraph after paragraph; none: no box.
void ShowFreeRunWarnings(const FreeRunNotes& notes, const clsMVSpeedPerformance& speeds);

}  // namespace varnel
