#include "art/registry.h"

namespace art {

void addHelpPages(Registry&) {}

}  // namespace art
