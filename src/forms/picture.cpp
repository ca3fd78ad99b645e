#include "forms/picture.h"

namespace forms {

Picture solidPicture(int width, int height, std::uint32_t argb, std::string name) {
  auto data = std::make_shared<PictureData>();
  data->width = width;
  data->height = height;
  data->pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), argb);
  data->name = std::move(name);
  return data;
}

}  // namespace forms
