#pragma once
// Checks of the captions a player reads: no visible caption cut by its own label, and a caption written
// over a picture standing out from the pixels under its text (by the accessibility rules' ratios).
// Captions are laid out with the same advances at every pixel ratio, so one measure holds at 1x and 2x.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "forms/forms.h"
#include "support/contrast.h"

namespace captions {

constexpr double Border = 2;  // a bordered label paints its caption inside a two-pixel sunken border

inline void collectLabels(const forms::Container& c, std::vector<const forms::Label*>& out) {
  for (const forms::Control* child : c.children()) {
    if (child->kind() == forms::ControlKind::Label) out.push_back(static_cast<const forms::Label*>(child));
    if (const auto* inner = dynamic_cast<const forms::Container*>(child)) collectLabels(*inner, out);
  }
}

// The caption's room in form pixels, and the size its text takes there, laid out as the painter lays it:
// wrapped within the label unless the label grows to fit it.
struct CaptionLayout {
  forms::RectF room;
  forms::SizeF text;
};

inline CaptionLayout layoutOf(const forms::Label& l) {
  forms::RectF r = l.rectInForm();
  if (l.borderStyle() != 0) r = {r.x + Border, r.y + Border, r.width - 2 * Border, r.height - 2 * Border};
  const bool wrap = l.wordWrap() || !l.autoSize();
  return {r, forms::runtime().textMeasurer().measure(l.font(), l.caption(), wrap ? r.width : 0)};
}

// On a whole form, or on one panel of it.
inline std::vector<std::string> clippedCaptions(const forms::Container& form) {
  std::vector<const forms::Label*> labels;
  collectLabels(form, labels);
  std::vector<std::string> clipped;
  for (const forms::Label* l : labels) {
    if (!l->shown() || l->caption().empty()) continue;
    const CaptionLayout c = layoutOf(*l);
    if (c.text.width > c.room.width + 0.5 || c.text.height > c.room.height + 0.5)
      clipped.push_back(l->path() + " \"" + l->caption() + "\": " + std::to_string(c.text.width) + " x " +
                        std::to_string(c.text.height) + " in " + std::to_string(c.room.width) + " x " +
                        std::to_string(c.room.height));
  }
  return clipped;
}

inline double inkOf(const forms::Label& label) {
  return contrast::luminanceOf(forms::resolveColor(label.foreColor()));
}

// What the caption of `label` meets on `pic`, stretched over `place` (form pixels): the picture's pixels in
// the box the caption's text takes.
inline void expectLegible(const forms::Label& label, const forms::Picture& pic, const forms::RectF& place,
                          const std::string& what) {
  ASSERT_TRUE(label.transparent()) << what;
  ASSERT_TRUE(pic) << what;
  const double ink = inkOf(label);
  const CaptionLayout c = layoutOf(label);
  double left = c.room.x;
  if (label.alignment() == forms::Alignment::Center) left += (c.room.width - c.text.width) / 2;
  if (label.alignment() == forms::Alignment::Right) left += c.room.width - c.text.width;
  std::vector<std::uint32_t> under;
  for (int y = static_cast<int>(c.room.y); y < static_cast<int>(c.room.y + c.text.height); ++y)
    for (int x = static_cast<int>(left); x < static_cast<int>(left + c.text.width); ++x) {
      const int px = static_cast<int>((x + 0.5 - place.x) * pic->width / place.width);
      const int py = static_cast<int>((y + 0.5 - place.y) * pic->height / place.height);
      if (px >= 0 && py >= 0 && px < pic->width && py < pic->height)
        under.push_back(pic->pixels()[static_cast<size_t>(py * pic->width + px)]);
    }
  ASSERT_FALSE(under.empty()) << what << ": the caption lies off its picture";
  contrast::Reading r = contrast::read(ink, under);
  EXPECT_GE(r.mean, contrast::BodyText) << what;
  EXPECT_GE(r.worstTenth, contrast::LargeText) << what;
}

// The same over an image control, as the form shows it.
inline void expectLegible(const forms::Label& label, const forms::Image& plate, const std::string& what) {
  expectLegible(label, plate.picture(), plate.rectInForm(), what);
}

// The shown captions of a form or panel set in a serif face: the game writes in one sans-serif family.
inline std::vector<std::string> serifCaptions(const forms::Container& c) {
  std::vector<const forms::Label*> labels;
  collectLabels(c, labels);
  std::vector<std::string> serif;
  for (const forms::Label* l : labels) {
    const std::string family = forms::fontFamilyFor(l->font().name);
    if (l->shown() && !l->caption().empty() && family.find("Serif") != std::string::npos)
      serif.push_back(l->path() + " \"" + l->caption() + "\" in " + family);
  }
  return serif;
}

// The lines of a caption broken between words as the painter breaks them within its room, left to right.
inline std::vector<std::string> linesOf(const forms::Label& l, double roomWidth) {
  std::vector<std::string> lines;
  std::string line, word;
  auto fits = [&](const std::string& text) {
    return forms::runtime().textMeasurer().measure(l.font(), text, 0).width <= roomWidth + 0.5;
  };
  auto place = [&](const std::string& w) {
    if (w.empty()) return;
    if (line.empty()) line = w;
    else if (fits(line + " " + w)) line += " " + w;
    else {
      lines.push_back(line);
      line = w;
    }
  };
  for (char ch : l.caption()) {
    if (ch == ' ') {
      place(word);
      word.clear();
    } else {
      word += ch;
    }
  }
  place(word);
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// A caption written on a button keeps to its face, the part inside the rim: the band of each line's letters
// (from the capitals' top to the baseline, about the middle two thirds of its line height), centred in the
// label as painted, lies a pixel or more inside `face`, a rectangle whose corners are rounded by `rx` x `ry`
// (a disc when they are half its size). Empty when it does, else what sticks out.
inline std::string outsideItsFace(const forms::Label& l, forms::RectF face, double rx, double ry) {
  constexpr double CapitalsTop = 0.15, Baseline = 0.8, Margin = 1;
  face = {face.x + Margin, face.y + Margin, face.width - 2 * Margin, face.height - 2 * Margin};
  rx -= Margin;
  ry -= Margin;
  const CaptionLayout c = layoutOf(l);
  const double lineHeight = forms::runtime().textMeasurer().measure(l.font(), "Xg", 0).height;
  const std::vector<std::string> lines = linesOf(l, c.room.width);
  double top = c.room.y;
  const double height = lineHeight * static_cast<double>(lines.size());
  if (l.verticalCenter() && height <= c.room.height) top += (c.room.height - height) / 2;
  auto inside = [&](double x, double y) {
    const double dx = std::max({face.x + rx - x, x - (face.x + face.width - rx), 0.0}) / rx;
    const double dy = std::max({face.y + ry - y, y - (face.y + face.height - ry), 0.0}) / ry;
    return dx * dx + dy * dy <= 1.0;
  };
  for (const std::string& line : lines) {
    const double width = forms::runtime().textMeasurer().measure(l.font(), line, 0).width;
    const double left = c.room.x + (c.room.width - width) / 2;
    for (double y : {top + CapitalsTop * lineHeight, top + Baseline * lineHeight})
      for (double x : {left, left + width})
        if (!inside(x, y))
          return l.path() + " \"" + line + "\" leaves its button's face at " + std::to_string(x) + ", " +
                 std::to_string(y) + " (face " + std::to_string(face.x) + ", " + std::to_string(face.y) + ", " +
                 std::to_string(face.width) + " x " + std::to_string(face.height) + ")";
    top += lineHeight;
  }
  return {};
}

// On a round button the face is the disc inside the rim, the outer seventh of the button's radius.
inline std::string outsideItsRound(const forms::Label& l, const forms::Control& round) {
  constexpr double Face = 6.0 / 7.0;
  const forms::RectF o = round.rectInForm();
  const double rx = Face * o.width / 2, ry = Face * o.height / 2;
  return outsideItsFace(l, {o.x + o.width / 2 - rx, o.y + o.height / 2 - ry, 2 * rx, 2 * ry}, rx, ry);
}

// On a pill the face lies a tenth of the pill's height inside its picture (the halo's margin and the rim),
// its ends round.
inline std::string outsideItsPill(const forms::Label& l, const forms::Control& pill) {
  const forms::RectF o = pill.rectInForm();
  const double inset = o.height / 10;
  const forms::RectF face{o.x + inset, o.y + inset, o.width - 2 * inset, o.height - 2 * inset};
  return outsideItsFace(l, face, face.height / 2, face.height / 2);
}

}  // namespace captions
