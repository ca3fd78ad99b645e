#include "art/registry.h"

namespace art {

void addBackdropPictures(Registry&) {}

}  // namespace art
