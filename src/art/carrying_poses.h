#pragma once
// The plays' pictures carrying the puck as the rink shows it at that moment: the markers' rims take the
// side's colour at every card and blink, and the puck a skater carries wears the same rim, so that the one
// puck keeps its look as it passes from a marker to a skater and back.
#include "forms/picture.h"
#include "forms/types.h"

namespace art {

// The play picture `number` (0..62, as FrmPeriod.ImgHRA numbers them) carrying its puck with a rim of
// `rim`, in colour or, `grey`, the black-and-white twin of the blink (its puck still in the rink's ink and
// that rim); an empty picture for a number with no such play picture. With the markers' design rim it is
// the catalogue's own FrmPeriod.ImgHRAPuck or FrmPeriod.ImgHRABLPuck. Each is drawn on first use at each
// scale and kept: the same arguments always give the same handle, at the cost of a lookup, so the board
// may ask at every paint of a figure.
forms::Picture CarryingPose(int number, bool grey, forms::Color rim);

}  // namespace art
