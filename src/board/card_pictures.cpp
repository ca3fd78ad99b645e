#include "board/card_pictures.h"

#include <string>

#include "art/catalogue.h"
#include "forms/form.h"
#include "shared/card_table.h"

namespace game {

namespace {

// The art of a list is looked up under the form that carries it, then under the end-of-period form that
// keeps the program's picture libraries.
std::vector<art::ListItem> artOf(const forms::ImageList& list) {
  std::string own = (list.form() ? list.form()->name() : std::string("FrmPeriod")) + "." + list.name();
  auto items = art::imageList(own);
  if (items.empty()) items = art::imageList("FrmPeriod." + list.name());
  return items;
}

forms::Picture pictureOf(const std::vector<art::ListItem>& items, const CardKind& kind) {
  for (const auto& item : items)
    if (item.key == kind.key) return item.picture;
  auto at = static_cast<std::size_t>(kind.index - 1);
  return at < items.size() && items[at].key.empty() ? items[at].picture : nullptr;
}

}  // namespace

void FillCardList(forms::ImageList& list, CardListTag tag) {
  auto items = artOf(list);
  list.clear();
  for (const CardKind& kind : CardTable) {
    std::string text = tag == CardListTag::Title ? kind.title : tag == CardListTag::ShortName ? kind.shortName : "";
    list.add(pictureOf(items, kind), kind.key, std::move(text));
  }
}

}  // namespace game
