#include "rules/shot_outcomes.h"

namespace game {

void ShotOutcomes::ShotOutcomeA() { kit_.NoRule(); }

void ShotOutcomes::ShotOutcomeB() { kit_.NoRule(); }

}  // namespace game
