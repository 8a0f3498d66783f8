// The checks the predictions make of what they read before any arithmetic
// reads it: the drags the project keeps as input (model/EnteredDragRange.h)
// and the drivetrain, propeller and series numbers of a propeller
// evaluation (model/PropellerInputRanges.h).
#pragma once

#include "model/ProjectObjects.h"
#include "model/PropellerInputRanges.h"

namespace varnel {

// False after recording, at its speed, the first kept drag outside its
// range.
bool KeptDragsWithinRanges(ProjectObjects& objects);
// False after recording the first number of the drivetrain, propeller and
// series a propeller evaluation reads that lies outside its range, passing
// over the members a sizing is about to size (`toSize`). Called where the
// propeller's and series' error stacks hold nothing yet.
bool PropellerInputsWithinRanges(clsMVPropulsion& propulsion, clsMVPropeller& propeller,
                                 clsMVPropellerSeries& series, const MembersToSize& toSize = {});
// The members the sizing task sizes.
MembersToSize MembersSizedBy(const clsMVPropellerSizing& sizing);

}  // namespace varnel
