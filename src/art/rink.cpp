#include "art/registry.h"

namespace art {

void addRinkPictures(Registry&) {}

}  // namespace art
