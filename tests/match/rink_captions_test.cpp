// The captions of the rink read at a glance: no visible caption is cut by its own label at the moments a
// new player meets them (the shuffle button, the deal button, the board after the first deal, the turn's
// buttons, the line-up ratings), texts that share a corner of the board stay clear of each other, and the
// captions written over pictures stand out from the plate under them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "art/catalogue.h"
#include "rink/rink_fixture.h"
#include "rules/next_options.h"
#include "services/frm_period.h"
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

// The box a label's text takes, laid out as the painter lays it: from the label's top, aligned across it.
forms::RectF TextBox(const forms::Label& l) {
  const captions::CaptionLayout c = captions::layoutOf(l);
  double left = c.room.x;
  if (l.alignment() == forms::Alignment::Center) left += (c.room.width - c.text.width) / 2;
  if (l.alignment() == forms::Alignment::Right) left += c.room.width - c.text.width;
  return {left, c.room.y, c.text.width, c.text.height};
}

bool Overlap(const forms::RectF& a, const forms::RectF& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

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
  // The deal button reads as one: a bar a line and a half high, its words at the size of "Brasser"'s
  // neighbours, inside a rim that stands round it.
  const forms::RectF deal = rink->lblPlayerDeal.rectInForm(), rim = rink->ImgDealRim.rectInForm();
  EXPECT_TRUE(rink->ImgDealRim.visible());
  EXPECT_GE(deal.height, 1.5 * forms::runtime().textMeasurer().measure(rink->lblPlayerDeal.font(), "Xg", 0).height);
  EXPECT_GE(rink->lblPlayerDeal.font().size, 9.75);
  EXPECT_TRUE(rim.x < deal.x && rim.y < deal.y && rim.x + rim.width > deal.x + deal.width &&
              rim.y + rim.height > deal.y + deal.height);
  h.renderPng(*rink, "rink_deal_button");
  h.click("HockeyRXForm", "lblPlayerDeal");
  EXPECT_FALSE(rink->ImgDealRim.visible()) << "the rim goes with the button";
  ASSERT_TRUE(h.runUntil([this] { return rink->state.CardsDrawn >= 32 && !rink->cards.flying(); }, 60000));
  h.advance(3000);
  EXPECT_EQ(clippedCaptions(*rink), std::vector<std::string>{}) << "after the first deal";
  PutUpTurnButtons();
  EXPECT_EQ(clippedCaptions(*rink), std::vector<std::string>{}) << "with the turn's buttons up";
  h.renderPng(*rink, "rink_turn_buttons");
  review::snapshot(*rink, "rink_turn_buttons", 2.0);
}

// While the skate-in runs before the first deal, each play's name stands under the rink, the deal button
// under it and the light show's advice under that: no text runs into the next.
TEST_F(RinkCaptions, TheSkateInsPlayNamesTheDealButtonAndTheAdviceStandClearOfEachOther) {
  rink->match.IceAdvantage();
  ASSERT_TRUE(h.runUntil([this] { return rink->LblShuffle.visible() && rink->LblShuffle.enabled(); }, 30000));
  h.click("HockeyRXForm", "LblShuffle");
  ASSERT_TRUE(h.runUntil([this] { return rink->lblPlayerDeal.visible(); }, 20000));
  std::set<std::string> names;
  const forms::RectF deal = rink->lblPlayerDeal.rectInForm();
  for (int step = 0; step < 400 && rink->lblPlayerDeal.visible(); ++step) {
    h.advance(120);
    if (rink->LblOverCardz.visible()) {
      EXPECT_FALSE(Overlap(deal, TextBox(rink->LblOverCardz))) << rink->LblOverCardz.caption();
    }
    if (!rink->LblPenalized.visible()) continue;
    if (names.insert(rink->LblPenalized.caption()).second) {
      EXPECT_FALSE(Overlap(TextBox(rink->LblPenalized), deal)) << rink->LblPenalized.caption();
    }
  }
  EXPECT_EQ(names.size(), 22u) << "every play of the skate-in named";
  EXPECT_EQ(clippedCaptions(*rink), std::vector<std::string>{});
}

// The line-up ratings of any hand read whole, whatever the team: every grade of every category with each
// name the game draws and the widest a player may type, the sampling lines and the two-human toggle, and
// the coach's longest comments.
TEST_F(RinkCaptions, EveryLineUpRatingAndCommentReadsWhole) {
  rink->match.IceAdvantage();
  std::vector<std::string> teams{"WWWWWWWWWWW", "Étourdis Infâme", "Railleurs Rusé", "Vorqs Jouteurs"};
  for (int name = 1; name <= 76; ++name) {
    h.scriptDraw(1, 8);
    h.scriptDraw(2 * name, 152);
    FrmPeriod::get().PickNewNames();
    teams.push_back(session().PlayerTeamName);
  }
  const char* grades[] = {
      "DÉFENSE Faible",     "OFFENSIVE Faible",     "ROBUSTE Faible",     "AILIERS Faible",     "CENTRES Faible",
      "DÉFENSE Médiocre",   "OFFENSIVE Médiocre",   "ROBUSTE Médiocre",   "AILIERS Médiocre",   "CENTRES Médiocre",
      "DÉFENSE 3 Étoiles",  "OFFENSIVE 3 Étoiles",  "ROBUSTE 3 Étoiles",  "AILIERS 3 Étoiles",  "CENTRES 3 Étoiles",
      "DÉFENSE 4 Étoiles",  "OFFENSIVE 4 Étoiles",  "ROBUSTE 4 Étoiles",  "AILIERS 4 Étoiles",  "CENTRES  4 Étoiles",
      "DÉFENSE 5 Étoiles",  "OFFENSIVE 5 Étoiles",  "ROBUSTE 5 Étoiles",  "AILIERS 5 Étoiles",  "CENTRES  5 Étoiles",
  };
  const char* samplings[] = {"Environ 40% du paquet examiné ", "Environ 50% du paquet examiné ",
                             "Environ 45% du paquet examiné ", "Examiné 55% du paquet ",
                             "Environ 70% du paquet examiné"};
  const char* comments[] = {
      "Assistant Entraîneur, bonne force de frappe et bonne maîtrise de la rondelle",
      "Assistant Entraîneur, de bons Gardiens Défense solide assurément, on peut percer leur lignes ",
      "Assistant Entraîneur, de bons Gardiens Défense solide le talent est dans notre attaque ",
      "Assistant Entraîneur, les muscles peuvent suffire, le talent est dans notre attaque ",
      "Assistant Entraîneur, si personne contrôle la rondelle ça peut aider ",
      "Assistant Entraîneur, avec ceux-là nos Gardiens sont solide - méfier les Pénalités",
      "Assistant Entraîneur, nos chances de Compter sont bonnes - gare aux Pénalités",
      "Assistant Entraîneur, excellente maîtrise de rondelle - solide en notre zone",
      "Assistant Entraîneur, Souhaitez entraîner l'équipe la plus basse de la ligue ? ? ? ?",
      "Assistant Entraîneur, beaucoup de Recrues ici Entraînons les bien",
  };
  for (int line = 1; line <= 6; ++line) rink->Lbl5ChoixLineup(line).setVisible(true);
  rink->LblAsstCoach.setVisible(true);
  std::vector<std::string> cut;
  const auto check = [&](forms::Label& label, const std::string& caption) {
    label.setCaption(caption);
    const captions::CaptionLayout c = captions::layoutOf(label);
    if (c.text.width > c.room.width + 0.5 || c.text.height > c.room.height + 0.5)
      cut.push_back(label.name() + "(" + std::to_string(label.index()) + ") \"" + caption + "\"");
  };
  for (const std::string& team : teams) {
    for (const char* grade : grades)
      for (int line = 1; line <= 5; ++line) check(rink->Lbl5ChoixLineup(line), std::string(grade) + " dans " + team);
    check(rink->Lbl5ChoixLineup(6), team + " appuyer ici pour connaître vos joueurs");
  }
  for (const char* sampling : samplings) check(rink->Lbl5ChoixLineup(6), sampling);
  for (const char* comment : comments)
    for (double left : {10300.0, 400.0}) {
      rink->LblAsstCoach.setLeft(left);
      check(rink->LblAsstCoach, comment);
    }
  cut.resize(std::min<std::size_t>(cut.size(), 10));
  EXPECT_EQ(cut, std::vector<std::string>{});
}

// Every team name reads whole inside the board, 11970 twips wide, at both places a name takes (Left 40 and
// 10180, by the side layout): the four computer teams, the names the game draws, the widest name a player
// may type and the default one, as the rink loads them. A name that fits keeps its 12 points.
TEST_F(RinkCaptions, EveryTeamNameReadsWholeInsideTheBoard) {
  constexpr double BoardRight = 11970.0 / forms::TwipsPerPixel;
  std::vector<std::string> teams{"Essoreurs", "Étourdis Infâme", "Railleurs Rusé", "Vorqs Jouteurs", "WWWWWWWWWWW",
                                 "MON  ÉQUIPE"};
  for (int name = 1; name <= 76; ++name) {
    h.scriptDraw(1, 8);
    h.scriptDraw(2 * name, 152);
    FrmPeriod::get().PickNewNames();
    teams.push_back(session().PlayerTeamName);
  }
  std::vector<std::string> cut;
  for (std::size_t t = 0; t < teams.size(); t += 2) {
    rink->unload();
    session().PlayerTeamName = teams[t];
    session().ComputerTeamName = teams[std::min(t + 1, teams.size() - 1)];
    rink = &LoadRink();
    for (forms::Label* name : {&rink->LblYou, &rink->LblCom})
      for (double left : {40.0, 10180.0}) {
        name->setLeft(left);
        const forms::RectF text = TextBox(*name);
        if (text.x + text.width > BoardRight || text.x < left / forms::TwipsPerPixel - 0.5)
          cut.push_back(name->caption() + " at " + std::to_string(left) + ": " + std::to_string(text.x) + " .. " +
                        std::to_string(text.x + text.width));
      }
  }
  cut.resize(std::min<std::size_t>(cut.size(), 10));
  EXPECT_EQ(cut, std::vector<std::string>{});
  rink->unload();
  session().PlayerTeamName = "MON  ÉQUIPE";
  session().ComputerTeamName = "Essoreurs";
  rink = &LoadRink();
  EXPECT_EQ(rink->LblYou.font().size, 12);
  EXPECT_EQ(rink->LblCom.font().size, 12);
}

// A penalty puts its no-entry sign up at the top of the punished side's corner, over the team's name and
// score: the name reads whole beside it, on either side of the board and for the longest names, and clear
// of the card piles beside it.
TEST_F(RinkCaptions, ThePenaltySignLeavesTheTeamsNameWhole) {
  rink->match.IceAdvantage();
  struct Corner {
    double signLeft, nameLeft;
  };
  for (const Corner corner : {Corner{240, 40}, Corner{10360, 10180}})
    for (const char* team : {"Étourdis Infâme", "Vorqs Jouteurs", "Qui-Va-Las", "MON  ÉQUIPE"}) {
      rink->ImgPtyNoGo.move(corner.signLeft, 0);
      rink->ImgPtyNoGo.setVisible(true);
      rink->LblYou.setLeft(corner.nameLeft);
      ShowTeamName(rink->LblYou, team);
      const forms::RectF name = TextBox(rink->LblYou);
      EXPECT_FALSE(Overlap(rink->ImgPtyNoGo.rectInForm(), name)) << team << " at " << corner.nameLeft;
      for (const forms::PictureBox* pile : {&rink->PixDscrd, &rink->PixScrPlyr, &rink->PixScrCom})
        EXPECT_FALSE(Overlap(pile->rectInForm(), name)) << team << " at " << corner.nameLeft << ", " << pile->name();
    }
}

// The infraction's picture lies over the penalty box from a little above and left of it, where the call puts
// it (Left 60 short of the box's, Top 160): the badge and the words keep inside the box's border, for every
// infraction.
TEST_F(RinkCaptions, ThePenaltySignsWordsKeepInsideTheBox) {
  const forms::Shape& box = rink->ShapePty;
  const double border = box.borderWidth() * forms::TwipsPerPixel;
  const double left = box.left() - 60, top = 160;
  for (const char* name : {"HockeyRXForm.ImgPtyCC", "HockeyRXForm.ImgPtyELB", "HockeyRXForm.ImgPtyHOOK",
                           "HockeyRXForm.ImgPtyINT", "HockeyRXForm.ImgPtyRGH", "HockeyRXForm.ImgPtyTRP"}) {
    const forms::Picture sign = art::picture(name);
    ASSERT_TRUE(sign) << name;
    int outside = 0;
    for (int py = 0; py < sign->height; ++py)
      for (int px = 0; px < sign->width; ++px) {
        if ((sign->pixels()[static_cast<size_t>(py * sign->width + px)] >> 24) == 0) continue;
        const double x = left + (px + 0.5) * rink->ImgNmePty.width() / sign->width;
        const double y = top + (py + 0.5) * rink->ImgNmePty.height() / sign->height;
        outside += x < box.left() + border || x > box.left() + box.width() - border || y < box.top() + border ||
                   y > box.top() + box.height() - border;
      }
    EXPECT_EQ(outside, 0) << name;
  }
}

// The Next Options show as many rows as they offer: for one to five rows, every row's icon (a small skater
// on a tile of ice) stands whole inside the frame, which is as short as its rows, with two pixels of the
// panel's ground under its foot; and the team's navy stands out from the tile by the large-text ratio.
TEST_F(RinkCaptions, TheNextOptionsIconsStandWholeOnTheirTiles) {
  const double navy = contrast::luminanceOf(forms::rgb(14, 30, 66));
  for (int pose : {4, 5, 8, 22, 29, 49, 53}) {
    const forms::Picture icon = library::OptionIcon(pose);
    ASSERT_TRUE(icon) << pose;
    int lowest = -1;
    std::vector<std::uint32_t> tile;
    for (int y = 0; y < icon->height; ++y)
      for (int x = 0; x < icon->width; ++x) {
        const std::uint32_t px = icon->pixels()[static_cast<size_t>(y * icon->width + x)];
        if ((px >> 24) == 0) continue;
        lowest = y;
        if ((px >> 24) == 255 && contrast::luminanceOfPixel(px) > 0.5)
          tile.push_back(px);
      }
    const contrast::Reading reading = contrast::read(navy, tile);
    EXPECT_GE(reading.mean, contrast::LargeText) << "pose " << pose;
    for (int rows = 1; rows <= 5; ++rows)
      for (int r = 1; r <= rows; ++r) {
        const forms::Image& box = rink->ImgNxtOppz(r);
        const double foot = box.top() + (lowest + 1) * box.height() / icon->height;
        EXPECT_LE(foot, OptionsFrameHeight(rows) - 2 * forms::TwipsPerPixel)
            << "pose " << pose << ", " << rows << " rows, row " << r;
      }
  }
}

// The panels that ask the player first, up over the dimmed board: the pause panel, the burn question and
// the Period card's question keep every caption whole; the two questions in the game's one sans-serif
// family (the pause panel writes its answers in a serif of its own).
TEST_F(RinkCaptions, ThePanelsThatAskFirstCutNoCaption) {
  rink->match.IceAdvantage();
  ASSERT_TRUE(h.runUntil([this] { return rink->LblShuffle.visible() && rink->LblShuffle.enabled(); }, 30000));
  ASSERT_TRUE(rink->visible());
  for (forms::Frame* panel : {&rink->FrameRsumes, &rink->FrameDiscard, &rink->FramePeriodend}) {
    panel->setVisible(true);
    EXPECT_TRUE(panel->modalUp()) << panel->name();
    EXPECT_EQ(clippedCaptions(*rink), std::vector<std::string>{}) << panel->name();
    if (panel != &rink->FrameRsumes) {
      EXPECT_EQ(captions::serifCaptions(*panel), std::vector<std::string>{}) << panel->name();
    }
    h.renderPng(*rink, "rink_panel_" + panel->name());
    panel->setVisible(false);
  }
}

// The two questions' yellow captions sit on their frames' etched border and stand whole below the frame's
// top, the accent of "PÉRIODE" and "DÉBARRAS" with them: the top row and the row above hold none of their ink.
TEST_F(RinkCaptions, TheQuestionsCaptionsStandWholeBelowTheFramesTop) {
  rink->match.IceAdvantage();
  ASSERT_TRUE(h.runUntil([this] { return rink->LblShuffle.visible() && rink->LblShuffle.enabled(); }, 30000));
  const auto yellow = [](forms::Color c) {
    const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    return r > 120 && g > 120 && b < r / 2;
  };
  for (forms::Frame* question : {&rink->FrameDiscard, &rink->FramePeriodend}) {
    question->setVisible(true);
    for (double ratio : {1.0, 2.0}) {
      const forms::Bitmap shot = review::snapshot(*rink, "rink_question_caption_" + question->name(), ratio);
      const forms::RectF frame = question->rectInForm();
      const int left = static_cast<int>(frame.x * ratio), right = static_cast<int>((frame.x + frame.width / 2) * ratio);
      const int top = static_cast<int>(std::lround(frame.y * ratio));
      const auto inkIn = [&](int row) {
        int ink = 0;
        for (int x = left; x < right; ++x) ink += yellow(review::colorAt(shot, x, row));
        return ink;
      };
      for (int row : {top - 1, top}) EXPECT_EQ(inkIn(row), 0) << question->name() << " at x" << ratio << ", row " << row;
      int below = 0;
      for (int row = top + 1; row < top + static_cast<int>(20 * ratio); ++row) below += inkIn(row);
      EXPECT_GT(below, 0) << question->name() << " at x" << ratio << ": no caption drawn";
    }
    question->setVisible(false);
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
  // "Brasser" stands in the middle of its button, not high in it.
  {
    const captions::CaptionLayout c = captions::layoutOf(rink->LblShuffle);
    const double top = c.room.y + (rink->LblShuffle.verticalCenter() ? (c.room.height - c.text.height) / 2 : 0);
    const forms::RectF button = rink->ImgShuffle.rectInForm();
    EXPECT_NEAR(top + c.text.height / 2, button.y + button.height / 2, 1);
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
  // " CARTES NEUVES" brings its own plate across the pack, so that the pack shows whole once it is hidden:
  // yellow and its white blink read on that plate.
  EXPECT_FALSE(rink->LblNewCards.transparent());
  for (forms::Color ink : {forms::colors::Yellow, forms::colors::White})
    EXPECT_GE(contrast::ratio(contrast::luminanceOf(forms::resolveColor(ink)),
                              contrast::luminanceOf(forms::resolveColor(rink->LblNewCards.backColor()))),
              contrast::BodyText);
}

}  // namespace
