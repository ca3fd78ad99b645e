#include "support/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "forms/runtime.h"
#include "platform/qt/qt_platform.h"
#include "support/captions.h"
#include "support/text_contrast.h"

namespace layout {

namespace {

using forms::Control;
using forms::ControlKind;
using forms::RectF;

// Line boxes carry the font's leading over and under the letters: boxes that share less than this many
// pixels each way do not bring letters together.
constexpr double Slack = 1.5;

// The overlaps the game's own places make: two controls, by path (an array's every member when the index is
// left out), and why they stand so.
struct Allowed {
  const char* first;
  const char* second;
  const char* reason;
};
constexpr Allowed AllowedOverlaps[] = {
    {"MenuPage2.LblPeriodTtl", "MenuPage2.LblPeriodTtl2",
     "the title bar writes the product's name at both ends of one line and the menu's title in the blanks between"},
};

// The texts the game's own places set over the edge of what clips them or of their own label, and why.
struct AllowedRunOut {
  const char* text;
  const char* reason;
};
constexpr AllowedRunOut AllowedRunOuts[] = {
    {"HockeyRXForm.ScoreAirHCom",
     "table hockey's scores stand 45 twips above the rink's top, over its boards, in labels two pixels shorter "
     "than their line: the line's leading passes the rink's edge and the label's foot, the figures stay on the "
     "rink and in their label"},
    {"HockeyRXForm.ScoreAirHPyr", "the same at the right-hand corner, whose box ends a pixel or two past the rink's edge"},
};

bool mayRunOut(const Control& c) {
  return std::any_of(std::begin(AllowedRunOuts), std::end(AllowedRunOuts),
                     [&](const AllowedRunOut& x) { return matches(x.text, c); });
}

bool allowed(const Control& a, const Control& b) {
  return std::any_of(std::begin(AllowedOverlaps), std::end(AllowedOverlaps), [&](const Allowed& x) {
    return (matches(x.first, a) && matches(x.second, b)) || (matches(x.first, b) && matches(x.second, a));
  });
}

RectF meet(const RectF& a, const RectF& b) {
  const double left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  const double right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

bool covers(const RectF& outer, const RectF& inner, double slack = Slack) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
         inner.x + inner.width <= outer.x + outer.width + slack &&
         inner.y + inner.height <= outer.y + outer.height + slack;
}

// Whether a caption stands whole in its own label, which cuts it at its very edges: at either side its line
// boxes end where its letters do, above and below they carry the font's leading.
bool standsWhole(const RectF& own, const RectF& words) {
  return words.x >= own.x && words.x + words.width <= own.x + own.width && words.y >= own.y - Slack &&
         words.y + words.height <= own.y + own.height + Slack;
}

std::string text(const RectF& r) {
  char out[64];
  std::snprintf(out, sizeof out, "(%.0f, %.0f, %.0f x %.0f)", r.x, r.y, r.width, r.height);
  return out;
}

std::string named(const ShownText& t) {
  RectF all;
  for (const RectF& w : t.words) all = unite(all, w);
  return t.control->path() + " " + text(all);
}

// One painted control: a text, or what hides what was painted under it (a box, a frame, a label's plate),
// or the veil that dims everything painted before a panel that asks first.
struct Painted {
  const Control* control;
  std::vector<RectF> words;  // empty for a cover
  RectF room;                // for a cover, what of it is painted
  bool veil = false;
  RectF own{};               // where a label cuts its own caption
};

// What of a text the painter lets show: its room, and within its own label where that cuts it.
RectF clipOf(const RectF& room, const RectF& own) { return own.empty() ? room : meet(room, own); }

bool cover(const Control& c) {
  if (c.kind() == ControlKind::PictureBox || c.kind() == ControlKind::Frame || c.kind() == ControlKind::Image) return true;
  return c.kind() == ControlKind::Label && !static_cast<const forms::Label&>(c).transparent();
}

// Whether a cover hides all of `area`: a picture only where its pixels are opaque.
bool hides(const Painted& cover, const RectF& area) {
  if (!covers(cover.room, area)) return false;
  if (cover.control->kind() != ControlKind::Image) return true;
  const auto& image = static_cast<const forms::Image&>(*cover.control);
  const forms::Picture& picture = image.picture();
  if (!picture) return false;
  const RectF place = image.rectInForm();
  const RectF under = meet(area, place);
  const double sx = image.stretch() ? picture->width / place.width : 1.0;
  const double sy = image.stretch() ? picture->height / place.height : 1.0;
  const std::vector<std::uint32_t>& pixels = picture->pixels();
  for (double y = under.y + 0.5; y < under.y + under.height; y += 1.0)
    for (double x = under.x + 0.5; x < under.x + under.width; x += 1.0) {
      const int px = static_cast<int>((x - place.x) * sx), py = static_cast<int>((y - place.y) * sy);
      if (px < 0 || py < 0 || px >= picture->width || py >= picture->height) return false;
      if (pixels[static_cast<std::size_t>(py) * static_cast<std::size_t>(picture->width) + static_cast<std::size_t>(px)] >> 24 != 0xFF)
        return false;
    }
  return true;
}

// In the painter's order: windowless controls under windowed ones, a panel that asks first over its siblings.
void walk(const forms::Container& container, const RectF& room, std::vector<Painted>& out) {
  std::vector<const Control*> up, order;
  for (const Control* child : container.paintingOrder()) {
    if (!child->visible()) continue;
    (child->dimsBehind() ? up : order).push_back(child);
  }
  const std::size_t first = order.size();
  order.insert(order.end(), up.begin(), up.end());
  for (std::size_t i = 0; i < order.size(); ++i) {
    const Control* c = order[i];
    if (i >= first) out.push_back({c, {}, {}, true});
    const RectF place = c->rectInForm();
    if (place.empty()) continue;
    if (cover(*c)) out.push_back({c, {}, meet(place, room)});
    std::vector<RectF> words = platform::qt::paintedCaption(*c);
    // A label writes its caption within itself, inside its border: what passes its edges is cut.
    const RectF own =
        c->kind() == ControlKind::Label ? captions::layoutOf(static_cast<const forms::Label&>(*c)).room : RectF{};
    if (!words.empty()) out.push_back({c, std::move(words), room, false, own});
    if (const auto* inner = dynamic_cast<const forms::Container*>(c))
      walk(*inner, meet(room, inner->clientRectInForm()), out);
  }
}

// Whether something painted after the text at `after` hides all of `area`: a cover of another control than
// the text's and than `besides` (a text's own plate hides nothing of it, and a plate that cuts a text
// written under it does not part the two).
bool coveredAfter(const std::vector<Painted>& painted, std::size_t after, const RectF& area,
                  const Control* besides = nullptr) {
  for (std::size_t k = after + 1; k < painted.size(); ++k) {
    const Painted& p = painted[k];
    if (p.words.empty() && !p.veil && p.control != painted[after].control && p.control != besides && hides(p, area))
      return true;
  }
  return false;
}

std::string where(const Control& c) {
  const forms::Container* holder = c.container();
  return holder && holder->kind() != ControlKind::Form ? holder->path() : "its form";
}

}  // namespace

RectF unite(const RectF& a, const RectF& b) {
  if (a.empty()) return b;
  const double left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  const double right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
  return {left, top, right - left, bottom - top};
}

bool matches(const char* pattern, const Control& c) {
  const std::string want = pattern;
  if (want.empty()) return false;
  const std::string path = c.path();
  return path == want || (path.rfind(want + "(", 0) == 0 && want.find('(') == std::string::npos);
}

std::vector<ShownText> shownTexts(const forms::Form& form) {
  std::vector<Painted> painted;
  walk(form, {0, 0, form.widthPx(), form.heightPx()}, painted);
  std::vector<ShownText> shown;
  for (std::size_t i = 0; i < painted.size(); ++i) {
    const Painted& p = painted[i];
    if (p.words.empty()) continue;
    const bool inSight = std::any_of(p.words.begin(), p.words.end(), [&](const RectF& w) {
      const RectF seen = meet(w, clipOf(p.room, p.own));
      return !seen.empty() && !coveredAfter(painted, i, seen);
    });
    const bool veiled = std::any_of(painted.begin() + static_cast<long>(i) + 1, painted.end(),
                                    [](const Painted& later) { return later.veil; });
    if (inSight) shown.push_back({p.control, p.words, p.room, p.own, i, veiled});
  }
  return shown;
}

std::vector<std::string> textFaults(const forms::Form& form) {
  std::vector<std::string> faults;
  if (!form.loaded() || !form.visible()) return faults;
  std::vector<Painted> painted;
  walk(form, {0, 0, form.widthPx(), form.heightPx()}, painted);
  const std::vector<ShownText> texts = shownTexts(form);
  const RectF onScreen = form.rectOnScreen();
  const RectF screen{0, 0, forms::runtime().screen().widthPx(), forms::runtime().screen().heightPx()};
  // A text against the window's edge reads as cut: its letters' overhang leaves the window.
  const RectF inside{1, 1, form.widthPx() - 2, form.heightPx() - 2};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const ShownText& t = texts[i];
    RectF all;
    for (const RectF& w : t.words) all = unite(all, w);
    if (!t.own.empty() && !standsWhole(t.own, all) && !mayRunOut(*t.control))
      faults.push_back(named(t) + " is cut by its own label " + text(t.own));
    else if (!covers(t.room, all) && !mayRunOut(*t.control))
      faults.push_back(named(t) + " runs out of " + where(*t.control) + " " + text(t.room));
    else if (!covers(inside, all, 0))
      faults.push_back(named(t) + " runs to the edge of its form");
    const RectF seen = meet(all, t.room);
    if (!covers(screen, {seen.x + onScreen.x, seen.y + onScreen.y, seen.width, seen.height}))
      faults.push_back(named(t) + " runs off the screen");
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const ShownText& u = texts[j];
      if (allowed(*t.control, *u.control)) continue;
      const bool meeting = std::any_of(t.words.begin(), t.words.end(), [&](const RectF& a) {
        return std::any_of(u.words.begin(), u.words.end(), [&](const RectF& b) {
          const RectF both = meet(meet(a, clipOf(t.room, t.own)), meet(b, clipOf(u.room, u.own)));
          return both.width > Slack && both.height > Slack && !coveredAfter(painted, t.order, both, u.control);
        });
      });
      if (meeting) faults.push_back(named(t) + " and " + named(u) + " overlap");
    }
  }
  return faults;
}

namespace {

// Whether a shown form lays a veil over what was painted before it: it dims what lies behind it, or a
// panel of it that asks first is up.
bool veils(const forms::Container& c) {
  if (!c.visible()) return false;
  if (c.dimsBehind()) return true;
  return std::any_of(c.children().begin(), c.children().end(), [](const Control* child) {
    if (child->visible() && child->dimsBehind()) return true;
    const auto* inner = dynamic_cast<const forms::Container*>(child);
    return inner && veils(*inner);
  });
}

void expectRead(const forms::Form& form, const std::string& state, const forms::Bitmap& shown,
                const forms::Bitmap& ground, double atX, double atY, bool veiled = false) {
  for (const std::string& fault : textFaults(form)) ADD_FAILURE() << state << ": " << fault;
  if (veiled) return;
  for (const std::string& fault : contrastFaults(form, shown, ground, atX, atY))
    ADD_FAILURE() << state << ": " << fault;
}
}  // namespace

void expectTextsRead(const forms::Form& form, const std::string& state, const forms::Bitmap& shown) {
  expectRead(form, state, shown, platform::qt::renderFormGround(form), 0, 0);
}

void expectScreenTextsRead(const std::string& state, const forms::Bitmap& shown) {
  const forms::Bitmap ground = platform::qt::renderScreenGround();
  const std::vector<forms::Form*> forms = forms::runtime().paintOrder();
  for (auto form = forms.begin(); form != forms.end(); ++form) {
    // A form painted before one that dims what lies behind it is dimmed with the rest on purpose.
    const bool veiled = std::any_of(form + 1, forms.end(), [](const forms::Form* later) { return veils(*later); });
    const RectF at = (*form)->rectOnScreen();
    expectRead(**form, state, shown, ground, at.x, at.y, veiled);
  }
}

}  // namespace layout
