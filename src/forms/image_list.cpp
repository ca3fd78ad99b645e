/*
 * Stores pictures with keys and tags in insertion order. Index lookups are 1-based, and an
 * out-of-range index or unknown key returns one shared empty item.
 */
#include "forms/image_list.h"

namespace forms {

ImageList::ImageList(Container* parent, std::string name, int index) : Component(parent, std::move(name), index) {}

void ImageList::add(Picture picture, std::string key, std::string tag) {
  items_.push_back({std::move(picture), std::move(key), std::move(tag)});
}

const ImageList::Item& ImageList::item(int index) const {
  static const Item none;
  if (index < 1 || index > count()) return none;
  return items_[static_cast<size_t>(index - 1)];
}

const ImageList::Item& ImageList::item(const std::string& key) const {
  int i = indexOf(key);
  return item(i);
}

int ImageList::indexOf(const std::string& key) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].key == key) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace forms
