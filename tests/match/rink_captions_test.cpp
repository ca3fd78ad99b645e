// The captions of the rink read at a glance: no visible caption is cut by its own label at the moments a
// new player meets them (the shuffle button, the deal button, the board after the first deal, the turn's
// buttons), and the captions written over pictures stand out from the plate under them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "art/catalogue.h"
#include "rink/rink_fixture.h"
#include "shared/picture_library.h"
#include "support/captions.h"
#include "support/contrast.h"
#include "support/render.h"

namespace {

using namespace game;
using namespace rinktest;

using captions::clippedCaptions;
using captions::expectLegible;
using captions::inkOf;

struct RinkCaptions : RinkFixture {
  HockeyRXForm* rink = nullptr;

  RinkCaptions() {
    session().PlayerTeamName = "Les Pingouins";
    session().ComputerTeamName = "Vorqs Jouteurs";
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
  ASSERT_TRUE(h.runUntil([this] { return rink->LblShuffle.visible() && rink->LblShuffle.enabled(); }, 30000));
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

// The panels that ask the player first, up over the dimmed board: the pause panel, the burn question and
// the Period card's question keep every caption whole, in the game's one sans-serif family.
TEST_F(RinkCaptions, ThePanelsThatAskFirstCutNoCaption) {
  rink->match.IceAdvantage();
  ASSERT_TRUE(h.runUntil([this] { return rink->LblShuffle.visible() && rink->LblShuffle.enabled(); }, 30000));
  ASSERT_TRUE(rink->visible());
  for (forms::Frame* panel : {&rink->FrameRsumes, &rink->FrameDiscard, &rink->FramePeriodend}) {
    panel->setVisible(true);
    EXPECT_TRUE(panel->modalUp()) << panel->name();
    EXPECT_EQ(clippedCaptions(*rink), std::vector<std::string>{}) << panel->name();
    EXPECT_EQ(captions::serifCaptions(*panel), std::vector<std::string>{}) << panel->name();
    h.renderPng(*rink, "rink_panel_" + panel->name());
    panel->setVisible(false);
  }
}

TEST_F(RinkCaptions, CaptionsOverPicturesStandOutFromTheirPlates) {
  rink->match.IceAdvantage();
  ASSERT_TRUE(h.runUntil([this] { return rink->LblShuffle.visible() && rink->LblShuffle.enabled(); }, 30000));
  // "Brasser" on its resting picture and on every frame of the blue glow that runs on it.
  for (int frame : {2, 6, 7, 8, 9}) {
    rink->ImgShuffle.setPicture(library::Button(frame));
    expectLegible(rink->LblShuffle, rink->ImgShuffle, "\"Brasser\" on ImgBtnz(" + std::to_string(frame) + ")");
  }
  // The pause panel's answers on their plates.
  for (int i = 0; i <= 1; ++i) {
    forms::Label& answer = i == 0 ? rink->LblRsumez2 : rink->LblRsumez;
    expectLegible(answer, rink->ImgRsumePlate(i), "\"" + answer.caption() + "\" on its plate");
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
