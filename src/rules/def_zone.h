#pragma once
// The rules a side plays alike in its own defensive zone, whether it follows up its own card or answers
// the other side's: check, dumps, icing, offside, out of the rink, the pass out, regain and save.
#include "rules/end_zone.h"

namespace game {

// Where the dumping skater and the puck start a dump out of a defensive end.
struct DumpStart {
  double poseLeft, poseTop;
  double markerLeft, markerTop;
};
struct DumpStarts {
  DumpStart left;   // the defensive end is the left end
  DumpStart right;  // the defensive end is the right end
};

class DefZone : public EndZone {
 public:
  using EndZone::EndZone;

 protected:
  void Check();
  void DumpNeutral();
  void DumpOffensive(const DumpStarts& starts);
  void Icing();
  // An interception of a dump out of a defensive zone leaves the puck in the neutral zone.
  void InterceptDumpFromDefence();
  void Offside();
  void OutOfRink();
  void PassOut();
  void Regain();
  void Save();
};

// The four end-to-end dump words: a dump out of a defensive zone.
bool IsDumpFromDefence(PlayCodeWord code);

}  // namespace game
