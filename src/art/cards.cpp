#include "art/registry.h"

namespace art {

void addCardPictures(Registry&) {}

}  // namespace art
