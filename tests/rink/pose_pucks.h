#pragma once
// The pucks a figure's picture draws of its own: a play's picture from the end-of-period form's library
// (in colour or in black and white) may carry the play's puck beside its skater.
#include "forms/picture.h"

namespace rinktest {

// How many pucks the picture draws of its own; 0 for any picture that is not a play's.
int PosePucks(const forms::Picture& picture);

}  // namespace rinktest
