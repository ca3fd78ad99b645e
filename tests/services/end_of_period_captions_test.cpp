// The end-of-period screen's own words, typed from the game's table: every caption and tooltip as the
// screen is laid out, leading blanks and long gaps included.
#include <gtest/gtest.h>

#include <string>

#include "rink/rink_fixture.h"
#include "services/frm_period.h"

namespace {

using namespace game;

struct EndOfPeriodCaptions : rinktest::RinkFixture {};

TEST_F(EndOfPeriodCaptions, EveryCaptionAndTooltipOfTheScreen) {
  FrmPeriod& period = FrmPeriod::get();
  EXPECT_EQ(period.caption(), "Période ENTRACTE Rondelix");
  struct Row {
    forms::Label* control;
    const char* caption;
  };
  const Row captions[] = {
      {&period.LblPeriodTtl, "Rondelix              Période -  ENTRACTE - Période                     EXERCICE"},
      {&period.LblSvgrdeP, "SAUVEGARDE PÉRIODE"},
      {&period.LblGamesWon, "Gagné 0 -Matchs- Perdu 0"},
      {&period.LblGamesPlayed, "Exercices Joués"},
      {&period.LblGPCombien, "0"},
      {&period.LblPlyrWins, "Joueur"},
      {&period.LblPrcntPlyr, "0"},
      {&period.LblCompWins, "Ordinateur"},
      {&period.LblPrcntComp, "0"},
      {&period.LblMenuz, " Voir MENU"},
      {&period.LblPlayEncore, "Jouer Autre Exercice"},
      {&period.LblAirHocky, " Jouer Hockey de Table"},
      {&period.Label1, "Rondelix"},
  };
  for (const Row& r : captions) EXPECT_EQ(r.control->caption(), r.caption) << r.control->name();
  struct Tip {
    forms::Control* control;
    const char* tip;
  };
  const Tip tips[] = {
      {&period.ImgClosePO, "fermé"},
      {&period.LblSvgrdeP, "Ne peut Sauvegarder en mode EXERCICE"},
      {&period.CmdAirHockey, "entre EXERCICES"},
  };
  for (const Tip& t : tips) EXPECT_EQ(t.control->toolTipText(), t.tip) << t.control->name();
  // The two goal counts wait hidden for the end of an exercise.
  EXPECT_FALSE(period.LblPrcntPlyr.visible());
  EXPECT_FALSE(period.LblPrcntComp.visible());
}

}  // namespace
