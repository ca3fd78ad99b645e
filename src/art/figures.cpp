#include "art/registry.h"

namespace art {

void addFigurePictures(Registry&) {}

}  // namespace art
