// The captions of the rink read at a glance: no visible caption is cut by its own label at the moments a
// new player meets them (the shuffle button, the deal button, the board after the first deal, the turn's
// buttons), and the captions written over pictures stand out from the plate under them. Captions are laid
// out with the same advances at every pixel ratio, so one measure holds at 1x and 2x.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "art/catalogue.h"
#include "rink/rink_fixture.h"
#include "shared/picture_library.h"
#include "support/contrast.h"
#include "support/render.h"

namespace {

using namespace game;
using namespace rinktest;

constexpr double Border = 2;  // a bordered label paints its caption inside a two-pixel sunken border

void collectLabels(const forms::Container& c, std::vector<const forms::Label*>& out) {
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

CaptionLayout layoutOf(const forms::Label& l) {
  forms::RectF r = l.rectInForm();
  if (l.borderStyle() != 0) r = {r.x + Border, r.y + Border, r.width - 2 * Border, r.height - 2 * Border};
  const bool wrap = l.wordWrap() || !l.autoSize();
  return {r, forms::runtime().textMeasurer().measure(l.font(), l.caption(), wrap ? r.width : 0)};
}

std::vector<std::string> clippedCaptions(const forms::Form& form) {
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

double inkOf(const forms::Label& label) { return contrast::luminanceOf(forms::resolveColor(label.foreColor())); }

// What the caption of `label` meets on the picture of `plate`, stretched over the plate's place as the
// rink shows it: the picture's pixels in the box the caption's text takes.
void expectLegible(const forms::Label& label, const forms::Image& plate, const std::string& what) {
  ASSERT_TRUE(label.transparent()) << what;
  const double ink = inkOf(label);
  const CaptionLayout c = layoutOf(label);
  double left = c.room.x;
  if (label.alignment() == forms::Alignment::Center) left += (c.room.width - c.text.width) / 2;
  if (label.alignment() == forms::Alignment::Right) left += c.room.width - c.text.width;
  const forms::RectF place = plate.rectInForm();
  const forms::Picture& pic = plate.picture();
  ASSERT_TRUE(pic) << what;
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

struct RinkCaptions : RinkFixture {
  HockeyRXForm* rink = nullptr;

  RinkCaptions() {
    g().PlayerTeamName = "Les Pingouins";
    g().ComputerTeamName = "Vorqs Jouteurs";
    rink = &LoadRink();
  }

  // The turn's buttons as the turn openings put them up: the new-cards label over the pack, and the
  // hand-over button on its main button picture.
  void PutUpTurnButtons() {
    rink->LblNewCards.setCaption(" CARTES NEUVES");
    rink->LblNewCards.setForeColor(forms::colors::Yellow);
    rink->LblNewCards.setEnabled(true);
    rink->LblNewCards.setVisible(true);
    rink->LblEndTurn.setBorderStyle(0);
    rink->LblEndTurn.setHeight(480);
    rink->LblEndTurn.setTransparent(true);
    rink->LblEndTurn.setBackColor(forms::colors::White);
    rink->LblEndTurn.setCaption(" Jouer Équipier");
    rink->ImgEndTurn.setPicture(library::Button(2));
    rink->ImgEndTurn.setVisible(true);
    rink->LblEndTurn.setVisible(true);
  }
};

TEST_F(RinkCaptions, NoVisibleCaptionIsCutByItsLabel) {
  rink->match.IceAdvantage();
  ASSERT_TRUE(h.runUntil([this] { return rink->LblShuffle.visible() && rink->LblShuffle.enabled(); }, 5000));
  EXPECT_EQ(clippedCaptions(*rink), std::vector<std::string>{}) << "with \"Brasser\" offered";
  h.renderPng(*rink, "rink_shuffle_button");
  h.click("HockeyRXForm", "LblShuffle");
  ASSERT_TRUE(h.runUntil([this] { return rink->lblPlayerDeal.visible(); }, 20000));
  EXPECT_EQ(clippedCaptions(*rink), std::vector<std::string>{}) << "with \"RÉPARTIR CARTES\" offered";
  h.renderPng(*rink, "rink_deal_button");
  h.click("HockeyRXForm", "lblPlayerDeal");
  ASSERT_TRUE(h.runUntil([this] { return rink->state.CardsDrawn >= 32 && !rink->cards.flying(); }, 60000));
  h.advance(3000);
  EXPECT_EQ(clippedCaptions(*rink), std::vector<std::string>{}) << "after the first deal";
  PutUpTurnButtons();
  EXPECT_EQ(clippedCaptions(*rink), std::vector<std::string>{}) << "with the turn's buttons up";
  h.renderPng(*rink, "rink_turn_buttons");
  review::snapshot(*rink, "rink_turn_buttons", 2.0);
}

TEST_F(RinkCaptions, CaptionsOverPicturesStandOutFromTheirPlates) {
  rink->match.IceAdvantage();
  ASSERT_TRUE(h.runUntil([this] { return rink->LblShuffle.visible() && rink->LblShuffle.enabled(); }, 5000));
  // "Brasser" on its resting picture and on every frame of the blue glow that runs on it.
  for (int frame : {2, 6, 7, 8, 9}) {
    rink->ImgShuffle.setPicture(library::Button(frame));
    expectLegible(rink->LblShuffle, rink->ImgShuffle, "\"Brasser\" on ImgBtnz(" + std::to_string(frame) + ")");
  }
  // The deal button writes on its own colour.
  EXPECT_GE(contrast::ratio(inkOf(rink->lblPlayerDeal),
                            contrast::luminanceOf(forms::resolveColor(rink->lblPlayerDeal.backColor()))),
            contrast::BodyText);
  PutUpTurnButtons();
  // The hand-over button: side 1's picture and blue glow, side 2's picture and yellow glow.
  for (int frame : {2, 6, 7, 8, 9, 29, 30, 31, 32, 33}) {
    rink->ImgEndTurn.setPicture(library::Button(frame));
    expectLegible(rink->LblEndTurn, rink->ImgEndTurn, "\" Jouer Équipier\" on ImgBtnz(" + std::to_string(frame) + ")");
  }
  // " CARTES NEUVES" over every pack a match may deal from, yellow and in its white blink.
  for (int style = 0; style <= 5; ++style) {
    rink->imgPack.setPicture(art::picture("FormPix.ImgDckDosvar", style));
    for (forms::Color ink : {forms::colors::Yellow, forms::colors::White}) {
      rink->LblNewCards.setForeColor(ink);
      expectLegible(rink->LblNewCards, rink->imgPack, "\" CARTES NEUVES\" on pack " + std::to_string(style));
    }
  }
}

}  // namespace
