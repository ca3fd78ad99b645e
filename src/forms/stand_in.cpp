/*
 * Keeps, for each runtime, a list that pairs an image with a StandIn answer and with the controls
 * that answer reads. painted() asks the image's entry which picture to draw. paintedWith() finds
 * the images to repaint when a control, or a container holding a read control, changes.
 * forgetStandIns() drops both the image's entry and any reads of a control that goes away.
 */
#include "forms/stand_in.h"

#include <algorithm>

#include "forms/runtime.h"

namespace forms {

namespace {

struct Entry {
  const Image* image;
  StandIn standIn;
  std::vector<const Control*> reads;
};

struct StandIns {
  std::vector<Entry> entries;
};

// The list lives in the runtime's services, so each new runtime starts with none.
StandIns& standIns() { return runtime().service<StandIns>(); }

bool inside(const Control& c, const Control& container) {
  for (const Control* up = c.container(); up; up = up->container())
    if (up == &container) return true;
  return false;
}

}  // namespace

void setStandIn(const Image& image, StandIn standIn, std::vector<const Control*> reads) {
  // Each image keeps at most one entry, and the latest call replaces it.
  forgetStandIns(image);
  standIns().entries.push_back({&image, std::move(standIn), std::move(reads)});
  runtime().markChanged(image);
}

Picture painted(const Image& image) {
  const Picture& own = image.picture();
  // The answer is never asked for an image with no picture or when no runtime exists.
  if (!own || !hasRuntime()) return own;
  for (const Entry& e : standIns().entries) {
    if (e.image != &image) continue;
    Picture standIn = e.standIn(own);
    return standIn ? standIn : own;
  }
  return own;
}

std::vector<const Control*> paintedWith(const Control& c) {
  std::vector<const Control*> out;
  // Most changes are of controls that hold nothing: only a container can hold what an answer reads.
  const bool holds = dynamic_cast<const Container*>(&c) != nullptr;
  for (const Entry& e : standIns().entries)
    if (std::any_of(e.reads.begin(), e.reads.end(),
                    [&c, holds](const Control* read) { return read == &c || (holds && inside(*read, c)); }))
      out.push_back(e.image);
  return out;
}

void forgetStandIns(const Control& c) {
  auto& entries = standIns().entries;
  std::erase_if(entries, [&c](const Entry& e) { return e.image == &c; });
  // This removes the control from every entry's reads, so no entry keeps a pointer to a destroyed
  // control.
  for (Entry& e : entries) std::erase(e.reads, &c);
}

}  // namespace forms
