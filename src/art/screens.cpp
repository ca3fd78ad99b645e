#include "art/registry.h"

namespace art {

void addScreenPictures(Registry&) {}

}  // namespace art
