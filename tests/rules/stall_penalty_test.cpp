// Where the stalling penalty writes its infraction, typed from the game's table: the caption and its font,
// the label's and the bubble's places as the referee looks left or right, and the name the penalty keeps.
#include "rules/stall_penalty.h"

#include <gtest/gtest.h>

#include <string>

#include "shared/card_table.h"
#include "rules/rules_fixture.h"

namespace {

using namespace game;
using namespace rulestest;

struct StallInfractionPlaces : RulesFixture {
  // The draws of a stalling penalty: its permutation of four and the dot, its permutation of six, the
  // infraction (off a delay-of-game card there is none), the whistle and the new limit.
  void Script(int infraction) {
    for (int v = 1; v <= 4; ++v) h.scriptDraw(v, 4);
    h.scriptDraw(1, 4);
    for (int v = 1; v <= 6; ++v) h.scriptDraw(v, 6);
    if (infraction) h.scriptDraw(infraction, 6);
    h.scriptDraw(1, 6);
    h.scriptDraw(1, 6);
  }
};

TEST_F(StallInfractionPlaces, EveryInfractionAsTheRefereeLooksEitherWay) {
  struct Place {
    double labelLeft, labelTop, bubbleLeft;
  };
  struct Row {
    const char* what;
    const char* tableCard;
    bool delayAgain;
    int draw;  // the infraction's draw (the permutation is 1..6), none off a delay-of-game card
    const char* caption;
    double font;
    Place lookingLeft, lookingRight;
    const char* tag;
  };
  const Row rows[] = {
      {"holding", "PSS", false, 1, "RETENIR", 14, {2160, 620, 2160}, {4080, 620, 4080}, "RETENIR"},
      {"high stick", "NZ", false, 4, "BÂTON ÉLEVÉ", 12, {2180, 440, 2160}, {4120, 440, 4080}, "BÂTON ÉLEVÉ"},
      {"too many men", "CHK", false, 6, "TROP D'HOMMES", 12, {2180, 400, 2160}, {4120, 400, 4080}, "Trop d'Hommes"},
      {"delay of game", "ICG", false, 0, "DÉLAI de MATCH", 12, {2220, 480, 2160}, {4140, 480, 4080}, "Délai de Match"},
      {"misconduct", "TLP", true, 0, "Inconduite", 14, {2180, 580, 2160}, {4120, 580, 4080}, "INCONDUITE"},
  };
  for (const Row& r : rows) {
    // Under "ODD" side 1 is on the left half and side 2 on the right; the referee looks at the punished side.
    for (PenaltyStateWord punished : {PenaltyStateWord::pyrPunis, PenaltyStateWord::comPunis}) {
      const bool looksLeft = punished == PenaltyStateWord::pyrPunis;
      SCOPED_TRACE(std::string(r.what) + (looksLeft ? ", looking left" : ", looking right"));
      state.SideLayout = SideLayoutWord::ODD;
      state.PenaltyState = punished;
      state.PrevCardCode = CardCodeOfKey(r.tableCard);
      state.DelayAgain = r.delayAgain;
      state.BurnLimitTag = 0;
      rink.LblPtyWhat.setWordWrap(true);
      rink.LblPenalized.setFontSize(8);
      Script(r.draw);
      rink.contracts.rules->StallPenalty();
      ExpectNoDrawMismatch();
      const Place& at = looksLeft ? r.lookingLeft : r.lookingRight;
      const auto& what = rink.LblPtyWhat;
      EXPECT_EQ(what.caption(), r.caption);
      EXPECT_EQ(what.font().size, r.font);
      EXPECT_FALSE(what.wordWrap());
      EXPECT_EQ(what.left(), at.labelLeft);
      EXPECT_EQ(what.top(), at.labelTop);
      EXPECT_EQ(what.width(), 1800);
      EXPECT_EQ(what.height(), 700);
      EXPECT_EQ(rink.ShapePty.left(), at.bubbleLeft);
      EXPECT_EQ(rink.ShapePty.top(), 180);
      EXPECT_EQ(rink.LblPenalized.font().size, 12);
      EXPECT_EQ(state.InfractionName, r.tag);
      EXPECT_EQ(rink.PicBxPUCK.toolTipText(), std::string("Pénalité ") + r.tag);
    }
  }
}

}  // namespace
