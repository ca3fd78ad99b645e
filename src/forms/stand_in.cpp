#include "forms/stand_in.h"

#include <algorithm>

#include "forms/runtime.h"

namespace forms {

namespace {

struct Entry {
  const Image* image;
  StandIn standIn;
  std::vector<const Control*> whileHidden;
};

struct StandIns {
  std::vector<Entry> entries;
};

StandIns& standIns() { return runtime().service<StandIns>(); }

}  // namespace

void setStandIn(const Image& image, StandIn standIn, std::vector<const Control*> whileHidden) {
  forgetStandIns(image);
  standIns().entries.push_back({&image, std::move(standIn), std::move(whileHidden)});
  runtime().markChanged(image);
}

Picture painted(const Image& image) {
  const Picture& own = image.picture();
  if (!own || !hasRuntime()) return own;
  for (const Entry& e : standIns().entries) {
    if (e.image != &image) continue;
    if (std::any_of(e.whileHidden.begin(), e.whileHidden.end(), [](const Control* c) { return c->shown(); }))
      return own;
    Picture standIn = e.standIn(own);
    return standIn ? standIn : own;
  }
  return own;
}

std::vector<const Control*> paintedWith(const Control& c) {
  std::vector<const Control*> out;
  for (const Entry& e : standIns().entries)
    if (std::find(e.whileHidden.begin(), e.whileHidden.end(), &c) != e.whileHidden.end()) out.push_back(e.image);
  return out;
}

void forgetStandIns(const Control& c) {
  auto& entries = standIns().entries;
  std::erase_if(entries, [&c](const Entry& e) { return e.image == &c; });
  for (Entry& e : entries) std::erase(e.whileHidden, &c);
}

}  // namespace forms
