#include "art/registry.h"

namespace art {

void addButtonPictures(Registry&) {}

}  // namespace art
