#pragma once
// A list of pictures reached by 1-based index or by key, each with a tag.
#include <string>
#include <vector>

#include "forms/control.h"

namespace forms {

class ImageList : public Component {
 public:
  ImageList(Container* parent, std::string name, int index = -1);
  ControlKind kind() const override { return ControlKind::ImageList; }

  struct Item {
    Picture picture;
    std::string key;
    std::string tag;
  };
  int count() const { return static_cast<int>(items_.size()); }
  void add(Picture picture, std::string key = {}, std::string tag = {});
  void clear() { items_.clear(); }
  // An index outside 1..count or an unknown key gives an empty item (no picture).
  const Item& item(int index) const;
  const Item& item(const std::string& key) const;
  Picture picture(int index) const { return item(index).picture; }
  Picture picture(const std::string& key) const { return item(key).picture; }
  int indexOf(const std::string& key) const;  // 0 when absent

 private:
  std::vector<Item> items_;
};

}  // namespace forms
