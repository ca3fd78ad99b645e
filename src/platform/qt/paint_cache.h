#pragma once
// Images made once for painting and copied on every frame after, within a number of images and of bytes:
// past either, the images least recently painted go first. A board shows the same pictures frame after
// frame and keeps them; a long zoom, which makes a new size on every frame, pushes out only its own.
#include <QImage>

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace platform::qt {

template <class Key, class Hash>
class PaintCache {
 public:
  PaintCache(std::size_t maxImages, qsizetype maxBytes) : maxImages_(maxImages), maxBytes_(maxBytes) {}

  // The image under `key`, now the most recently painted; nullptr when there is none.
  const QImage* find(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->second;
  }

  // Keeps `image` under `key`, making room first; it stays where it is until it is pushed out.
  const QImage& add(const Key& key, QImage image) {
    if (auto it = index_.find(key); it != index_.end()) drop(it->second);
    const qsizetype size = image.sizeInBytes();
    while (!order_.empty() && (order_.size() >= maxImages_ || bytes_ + size > maxBytes_)) drop(std::prev(order_.end()));
    bytes_ += size;
    order_.emplace_front(key, std::move(image));
    index_.emplace(key, order_.begin());
    return order_.front().second;
  }

  // Forgets the images whose key answers `gone`.
  template <class Gone>
  void forget(Gone gone) {
    for (auto it = order_.begin(); it != order_.end();) {
      auto next = std::next(it);
      if (gone(it->first)) drop(it);
      it = next;
    }
  }

  std::size_t size() const { return order_.size(); }
  qsizetype bytes() const { return bytes_; }

 private:
  using Entry = std::pair<Key, QImage>;

  void drop(typename std::list<Entry>::iterator it) {
    bytes_ -= it->second.sizeInBytes();
    index_.erase(it->first);
    order_.erase(it);
  }

  std::size_t maxImages_;
  qsizetype maxBytes_;
  std::list<Entry> order_;  // most recently painted first
  std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
  qsizetype bytes_ = 0;
};

}  // namespace platform::qt
