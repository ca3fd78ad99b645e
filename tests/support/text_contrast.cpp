#include "support/text_contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "support/contrast.h"
#include "support/text_layout.h"

namespace layout {

namespace {

using forms::Bitmap;
using forms::Control;
using forms::ControlKind;
using forms::RectF;

// The ground around a caption: the pixels this near a pixel its letters touch, each way.
constexpr int Around = 2;

std::uint32_t pixel(const Bitmap& b, int x, int y) {
  return b.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(b.width) + static_cast<std::size_t>(x)];
}

const forms::Font* fontOf(const Control& c) {
  switch (c.kind()) {
    case ControlKind::Label: return &static_cast<const forms::Label&>(c).font();
    case ControlKind::Frame: return &static_cast<const forms::Frame&>(c).font();
    case ControlKind::CommandButton:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox: return &static_cast<const forms::TextControl&>(c).font();
    default: return nullptr;
  }
}

// Large words by the accessibility rules: 18 pt, or 14 pt bold; a point is the picture's 4/3 pixel.
bool large(const forms::Font& f) { return f.size >= 18 || (f.bold && f.size >= 14); }

// The rules ask nothing of the words of a control out of use, which the painter greys on purpose: a label
// greyed by itself or by a frame or box holding it, any other control by anything holding it.
bool greyed(const Control& c) {
  if (c.kind() != ControlKind::Label) return !c.usable();
  for (const Control* up = &c; up && up->kind() != ControlKind::Form; up = up->container())
    if (!up->enabled()) return true;
  return false;
}

// The captions the game's own colours and moments set below what they want, how far, and why: a caption
// by its path (an array's every member when the index is left out), or any caption while it stands on a
// shown control of the path `on`.
struct AllowedShort {
  const char* text;
  const char* on;
  double floor;  // what it reads at least
  const char* reason;
};
constexpr AllowedShort AllowedShorts[] = {
    {"HockeyRXForm.LblPeriodOver", nullptr, contrast::LargeText,
     "a pulsing message's words fade from their colour to white and back on their banner's plate, which turns "
     "as late in the fade as they still read on it: half way they read at the large-text ratio, for a moment"},
    {"HockeyRXForm.Label1Human", nullptr, contrast::LargeText, "the same for side 1's banner on the two-sided board"},
    {"HockeyRXForm.Label2Human", nullptr, contrast::LargeText, "the same for side 2's banner on the two-sided board"},
    {"MenuPage2.LblPeriodTtl2", nullptr, 1.0,
     "the menu's title fades out and back in on its own, a decoration: half way it is faint on purpose"},
    {"Form1.LblPeriodTtl", nullptr, 4.0,
     "the launcher's title keeps its azure (&H00DC7314), which reaches 4.5:1 on pure black only: on its near-black "
     "strip it reads at 4.1:1"},
    {"Form1.Option1Agree", nullptr, 3.5,
     "the conditions' options are written in their azure (&H00FF8000) on their own white, both colours the "
     "game's: 3.8:1, read once"},
    {"Form1.Option2Disagree", nullptr, 3.5, "the same for the refusal"},
    {nullptr, "MenuPage2.LblYlwPO", 2.5,
     "the séries panel's row highlight lays its near-white behind the pointed row, whose blue names and sky-blue "
     "and pink figures then read at 2.9:1 and more: a mark of the pointer, gone when it leaves the row"},
};

// Whether a shown control named `path` within `c` meets `box` (form pixels).
bool standsOn(const forms::Container& c, const char* path, const RectF& box) {
  for (const Control* child : c.children()) {
    if (!child->visible()) continue;
    if (matches(path, *child) && !child->rectInForm().intersected(box).empty()) return true;
    if (const auto* inner = dynamic_cast<const forms::Container*>(child); inner && standsOn(*inner, path, box))
      return true;
  }
  return false;
}

const AllowedShort* allowance(const forms::Form& form, const InkReading& r) {
  for (const AllowedShort& a : AllowedShorts) {
    if (a.text && !matches(a.text, *r.control)) continue;
    if (a.on && !standsOn(form, a.on, r.box)) continue;
    return &a;
  }
  return nullptr;
}

}  // namespace

std::vector<InkReading> inkReadings(const forms::Form& form, const Bitmap& shown, const Bitmap& ground, double atX,
                                    double atY) {
  std::vector<InkReading> readings;
  if (!form.loaded() || !form.visible() || shown.width != ground.width || shown.height != ground.height) return readings;
  for (const ShownText& t : shownTexts(form)) {
    const forms::Font* font = fontOf(*t.control);
    if (!font || t.veiled || greyed(*t.control)) continue;
    // The pixels of its words within what clips it, in the picture.
    std::vector<RectF> boxes;
    RectF all;
    for (const RectF& w : t.words) {
      const RectF seen = w.intersected(t.room);
      if (seen.empty()) continue;
      boxes.push_back({seen.x + atX, seen.y + atY, seen.width, seen.height});
      all = unite(all, seen);
    }
    const int left = std::max(0, static_cast<int>(std::floor(all.x + atX)));
    const int top = std::max(0, static_cast<int>(std::floor(all.y + atY)));
    const int right = std::min(shown.width, static_cast<int>(std::ceil(all.x + atX + all.width)));
    const int bottom = std::min(shown.height, static_cast<int>(std::ceil(all.y + atY + all.height)));
    if (right <= left || bottom <= top) continue;
    const int width = right - left, height = bottom - top;
    auto inWords = [&](int x, int y) {
      return std::any_of(boxes.begin(), boxes.end(), [&](const RectF& b) { return b.contains(x + 0.5, y + 0.5); });
    };
    // Its ink: where the words change the picture, the pixel that stands out most from the ground under it
    // (the middle of a stroke; the edges are blends of ink and ground).
    std::vector<bool> inked(static_cast<std::size_t>(width * height), false);
    double ink = -1, best = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) {
        if (!inWords(x, y) || pixel(shown, x, y) == pixel(ground, x, y)) continue;
        inked[static_cast<std::size_t>((y - top) * width + (x - left))] = true;
        const double light = contrast::luminanceOfPixel(pixel(shown, x, y));
        const double r = contrast::ratio(light, contrast::luminanceOfPixel(pixel(ground, x, y)));
        if (r > best) best = r, ink = light;
      }
    if (ink < 0) continue;  // covered where it writes
    std::vector<std::uint32_t> around;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) {
        if (!inWords(x, y)) continue;
        bool near = false;
        for (int dy = -Around; dy <= Around && !near; ++dy)
          for (int dx = -Around; dx <= Around && !near; ++dx) {
            const int u = x - left + dx, v = y - top + dy;
            near = u >= 0 && v >= 0 && u < width && v < height && inked[static_cast<std::size_t>(v * width + u)];
          }
        if (near) around.push_back(pixel(ground, x, y));
      }
    const contrast::Reading r = contrast::read(ink, around);
    readings.push_back({t.control, all, r.mean, large(*font) ? contrast::LargeText : contrast::BodyText});
  }
  return readings;
}

std::vector<std::string> contrastFaults(const forms::Form& form, const Bitmap& shown, const Bitmap& ground, double atX,
                                        double atY) {
  std::vector<std::string> faults;
  for (const InkReading& r : inkReadings(form, shown, ground, atX, atY)) {
    const AllowedShort* allowed = allowance(form, r);
    const double wanted = allowed ? std::min(allowed->floor, r.wanted) : r.wanted;
    if (r.ratio >= wanted) continue;
    char line[256];
    std::snprintf(line, sizeof line, "%s (%.0f, %.0f, %.0f x %.0f) reads at %.1f:1 on its ground, short of %.1f:1",
                  r.control->path().c_str(), r.box.x, r.box.y, r.box.width, r.box.height, r.ratio, wanted);
    faults.push_back(line + std::string(allowed ? " (allowed that far: " + std::string(allowed->reason) + ")" : ""));
  }
  return faults;
}

}  // namespace layout
