// The warning shown when the ducted propeller correction does not suit the
// propeller series or the waterjet: it informs and changes no data. The
// propulsion parameters table and the propulsor table both call it.
#pragma once

namespace varnel {

class clsMVPropulsion;
class clsMVPropellerSeries;

// Only for interaction technique "Defined". A propeller series recommends
// the correction "On" for the nozzle series and "Off" for the others;
// waterjet data recommends "Off"; the other propulsor types give no
// warning. A mismatch shows one "Warning!" box through the user messages.
void WarnDuctedCorrectionMismatch(const clsMVPropulsion& propulsion, const clsMVPropellerSeries& series);

}  // namespace varnel
