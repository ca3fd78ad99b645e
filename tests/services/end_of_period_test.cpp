// The end of an exercise and what follows it, in virtual time: an exercise ended by its clock, by the
// Period card and by the deck; the end-of-period screen with its commentary and counters; another
// exercise through the count-down, the menu, table hockey and the exit screen; and the moves of the
// rematch timer, each doing only its own job.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "match/fake_rules.h"
#include "platform/qt/qt_platform.h"
#include "menu/menu_page2.h"
#include "menu/menu_screens.h"
#include "rink/exercise_watch.h"
#include "rink/rink_fixture.h"
#include "services/backdrop.h"
#include "services/count_down.h"
#include "services/exit_screen.h"
#include "services/frm_update.h"
#include "shared/game_forms.h"
#include "services/launcher.h"
#include "services/record_file.h"
#include "shared/picture_library.h"
#include "support/captions.h"
#include "support/presses.h"
#include "support/render.h"

namespace {

using namespace game;
using namespace rinktest;

// A deck that deals each captain hand a face-off, so that the opening face-off never waits on a hand
// without one: the arena's skate-in draws from the same chance before the shuffle, so the deck is scripted.
inline rinktest::DeckOrder FaceOffInEachHand() {
  rinktest::DeckOrder order = rinktest::IdentityDeck();
  std::swap(order[1], order[31]);
  std::swap(order[9], order[32]);
  return order;
}

struct EndOfPeriod : RinkFixture {
  HockeyRXForm* rink = nullptr;
  std::unique_ptr<matchtest::FakeRules> rules;
  FrmPeriod& period = FrmPeriod::get();

  EndOfPeriod() {
    session().PlayerTeamName = "VingtCoeurs";
    session().ComputerTeamName = "Essoreurs";
    // The backdrop is loaded at start, as the services form does.
    Form3::get().show();
    Form3::get().hide();
    rink = &LoadRink();
    rules = std::make_unique<matchtest::FakeRules>(*rink);
    rink->contracts.rules = rules.get();
  }

  // Side 1 against the computer, either side on the two-sided board of two people.
  bool Side1ToPlay() {
    const auto& s = rink->state;
    if (session().CombatMode) {
      for (int n = 1; n <= 8; ++n)
        if ((s.TurnSide == TurnCode::PlyrTurn && s.PlayableSide1[n] && Usable(rink->Img1Human(n))) ||
            (s.TurnSide == TurnCode::CompTurn && s.PlayableSide2[n] && Usable(rink->Img2Human(n))))
          return true;
      return false;
    }
    if (s.TurnSide != TurnCode::PlyrTurn) return false;
    for (int n = 1; n <= 8; ++n)
      if (s.GameFlags[flag::Playable(n)] && Usable(rink->imgIPyrCard(n))) return true;
    return Usable(rink->LblNewCards);
  }

  // Set up, shuffled and dealt; a human side to play.
  void StartExercise() {
    rink->match.IceAdvantage();
    ASSERT_TRUE(h.runUntil([this] { return rink->LblShuffle.visible() && rink->LblShuffle.enabled(); }, 30000));
    ScriptDeck(FaceOffInEachHand(), 14);
    const int hints = session().CombatMode ? 23 : 22;
    for (int k = 1; k <= hints; ++k) h.scriptDraw(k, hints);
    h.click("HockeyRXForm", "LblShuffle");
    ASSERT_TRUE(h.runUntil([this] { return rink->lblPlayerDeal.visible(); }, 20000));
    ExpectNoDrawMismatch();
    h.click("HockeyRXForm", "lblPlayerDeal");
    ASSERT_TRUE(h.runUntil([this] { return Side1ToPlay(); }, 60000)) << DescribeTurn(*rink, h.rt());
  }

  // The draws of an exercise's end, in their order: the table-hockey tip, the phrase set, the end tune,
  // the trophy (the backdrop is loaded) and the glow of " Voir MENU" as the screen shows. The skaters'
  // line-up draws its modes until the end: the scripted draws wait for their ranges.
  void ScriptTheEnd(int tip, int phraseSet, int tune, int trophy, int glow) {
    h.scriptDrawAmid(tip, 12);
    h.scriptDrawAmid(phraseSet, 6);
    h.scriptDrawAmid(tune, 12);
    h.scriptDrawAmid(trophy, 12);
    h.scriptDrawAmid(glow, 3);
  }

  // The record and the exercise's figures as a test wants them at the end.
  void SetTheScore(int plyr, int comp, int shots, int penalties) {
    rink->state.PlyrScore = plyr;
    rink->state.CompScore = comp;
    rink->state.PeriodGoals = plyr + comp;
    rink->state.ShotsTaken = shots;
    rink->state.PenaltiesCalled = penalties;
    session().GamesWon = 7;
    session().GamesLost = 4;
    session().GamesPlayed = 10;
  }

  void WaitForTheScreen() { ASSERT_TRUE(h.runUntil([this] { return period.visible(); }, 30000)); }

  // Plays to the end of an exercise ended by its clock.
  void PlayToTheClock() {
    StartExercise();
    SetTheScore(1, 1, 7, 2);
    rink->state.MatchStyle = 1;
    ScriptTheEnd(3, 4, 6, 9, 2);
    rink->state.ExerciseTicksLeft = 1;
    WaitForTheScreen();
    ExpectNoDrawMismatch();
  }
};

TEST_F(EndOfPeriod, TheClockEndsTheExerciseAndTheScreenShowsItsResult) {
  StartExercise();
  SetTheScore(1, 1, 7, 2);
  ScriptTheEnd(3, 4, 6, 9, 2);
  rink->state.ExerciseTicksLeft = 1;
  ASSERT_TRUE(h.runUntil([this] { return rink->LblTime2.caption() == "00 : 00"; }, 5000));
  const auto zero = h.now();
  ASSERT_TRUE(h.runUntil([this] { return rink->state.PeriodOver; }, 20000));
  EXPECT_EQ(h.now() - zero, 3 * 4500) << "three ticks after the clock reads zero";

  // The end on the rink: the Period card large, the end text, the board frozen, both clocks at zero.
  EXPECT_EQ(rink->ImgScrZoom(1).picture(), library::PeriodCard());
  EXPECT_TRUE(rink->ImgScrZoom(2).visible());
  EXPECT_EQ(rink->ImgScrZoom(1).top(), -1820);
  EXPECT_TRUE(rink->LblPeriodOver.visible());
  EXPECT_EQ(rink->LblPeriodOver.caption(), "La PÉRIODE est Terminée");
  EXPECT_EQ(rink->LblTime.caption(), "00 : 00");
  EXPECT_EQ(rink->LblTime2.caption(), "00 : 00");
  EXPECT_EQ(rink->lblRemain.caption(), "0");
  EXPECT_FALSE(period.Timer20min.enabled());
  EXPECT_EQ(session().ExerciseClockTag, ExerciseClockWord::none);
  EXPECT_TRUE(rink->state.WatchdogTag);
  EXPECT_EQ(rink->state.TableKind, PeriodCardCode);
  EXPECT_TRUE(session().NewGamePending);
  EXPECT_EQ(h.sounds().back(), "PokPRD");
  for (int n = 1; n <= 8; ++n) EXPECT_FALSE(rink->imgIPyrCard(n).enabled()) << n;
  EXPECT_FALSE(rink->imgPack.enabled());
  EXPECT_FALSE(rink->ImgMenuezX2(0).enabled());
  EXPECT_EQ(period.CmdAirHockey.toolTipText(), "jouer maintenant");
  EXPECT_FALSE(period.visible()) << "the screen waits for the message timer";
  h.renderPng(*rink, "period_end_rink");

  // The message timer's tick closes the rink and shows the screen, the music between exercises playing.
  WaitForTheScreen();
  ExpectNoDrawMismatch();
  EXPECT_FALSE(rink->rinkForm.enabled());
  EXPECT_FALSE(rink->ImgScrZoom(1).visible());
  EXPECT_TRUE(rink->FrameScrBoard.visible());
  EXPECT_FALSE(rink->TimerPeriod.enabled());
  EXPECT_EQ(session().NextTune, "malegro1m15s");
  EXPECT_EQ(session().MusicContext, MusicContextWord::PRDmidi);
  EXPECT_EQ(session().PracticeTag, PracticeWord::Over);
  EXPECT_EQ(session().GlowStyle, "SilverUpA");
  EXPECT_EQ(period.LblPeriod.caption(),
            "Les Essoreurs se sont bien défendus. Les Gardiens n'ont pas chômers! L'arbitre est alerte, il a servi "
            "quelques Pénalités !");
  EXPECT_EQ(period.LblPlayEncore.caption(), "Jouer Autre Exercice");
  EXPECT_TRUE(period.LblPlayEncore.enabled());
  EXPECT_EQ(period.LblSvgrdeP.caption(), "SAUVEGARDE PÉRIODE");
  EXPECT_EQ(period.LblPlyrWins.caption(), "VingtCoeurs");
  EXPECT_EQ(period.LblCompWins.caption(), "Essoreurs");
  EXPECT_EQ(period.LblPrcntPlyr.caption(), "1");
  EXPECT_EQ(period.LblPrcntComp.caption(), "1");
  EXPECT_TRUE(period.LblPrcntPlyr.visible());
  EXPECT_EQ(period.LblGamesWon.caption(), "Gagné 7 -Matchs- Perdu 4");
  EXPECT_EQ(period.LblGPCombien.caption(), "10") << "side 2 scored: its goal counted the exercise";
  EXPECT_EQ(period.Imgstar(0).picture(), Form3::get().ImgTrophyAlum.picture());
  EXPECT_EQ(period.Imgstar(1).picture(), Form3::get().ImgTrophyAlum.picture());
  EXPECT_TRUE(period.TimerButonAnim.enabled());
  EXPECT_EQ(h.rt().paintOrder().back(), &period) << "the screen is in front";
}

// The computer's Period card ends the exercise: its picture is painted small on side 2's played pile.
TEST_F(EndOfPeriod, ThePeriodCardEndsTheExercise) {
  StartExercise();
  SetTheScore(0, 0, 3, 0);
  ScriptTheEnd(12, 1, 2, 1, 3);
  rink->state.CompPeriodMark = true;
  rink->match.EndPeriodNow();
  const auto& drawing = rink->PixScrCom.drawing();
  ASSERT_FALSE(drawing.empty());
  EXPECT_EQ(drawing.back().picture, library::PeriodCard());
  EXPECT_NEAR(drawing.back().dest.width, 1950 * 0.52, 0.01);
  EXPECT_NEAR(drawing.back().dest.height, 3465 * 0.52, 0.01);
  EXPECT_FALSE(rink->state.CompPeriodMark);
  EXPECT_EQ(session().GamesPlayed, 11) << "side 2 scored no goal: the exercise counts now";
  EXPECT_EQ(period.CmdAirHockey.toolTipText(), "c'est ici qu'on joue");
  WaitForTheScreen();
  ExpectNoDrawMismatch();
  EXPECT_EQ(period.LblPeriod.caption(),
            "L'arbitre n'a pas voulu sévir très souvent! Par ailleurs, les Gardiens ont presque chômers dans cette "
            "Période!");
  EXPECT_EQ(period.LblGPCombien.caption(), "11");
  EXPECT_EQ(period.Imgstar(0).picture(), Form3::get().ImgStar2.picture());
  EXPECT_EQ(session().NextTune, "mididfois40s");
}

// Games played past 9999 start again at 1, and are kept.
TEST_F(EndOfPeriod, GamesPlayedPast9999StartAgainAt1) {
  StartExercise();
  SetTheScore(0, 0, 3, 0);
  session().GamesPlayed = 9999;
  ScriptTheEnd(12, 1, 2, 1, 3);
  rink->match.EndPeriodNow();
  EXPECT_EQ(session().GamesPlayed, 1);
  session().GamesPlayed = 0;
  ReadRecordFiles();
  EXPECT_EQ(session().GamesPlayed, 1) << "the record file holds it";
  WaitForTheScreen();
  EXPECT_EQ(period.LblGPCombien.caption(), "1");
  EXPECT_EQ(period.LblGamesWon.caption(), "Gagné 7 -Matchs- Perdu 4");
}

// A record that could not be saved (here on a full disk) is not shown as kept, and that is said on standard
// error.
TEST_F(EndOfPeriod, ARecordThatCouldNotBeSavedIsNotShownAsKept) {
  h.files().failReplace.insert("HRX.bin");
  testing::internal::CaptureStderr();
  PlayToTheClock();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(period.LblGamesWon.caption(), "Palmarès non sauvegardé");
  EXPECT_EQ(captions::clippedCaptions(period), std::vector<std::string>{});
  EXPECT_NE(said.find("could not be saved in " + h.dataDir().string()), std::string::npos) << said;
}

// Record files that cannot be read (another user's, as a run under sudo leaves them, or of mode 000) may
// hold the player's record: they are never written over. The game runs without saving, says so once on
// standard error naming the folder, and the screen does not show the record as kept.
TEST_F(EndOfPeriod, ARecordThatCannotBeReadIsNeverWrittenOver) {
  namespace fs = std::filesystem;
  const std::string record = EncodeRecord({7, 3, 10}, "2026010100");
  for (const char* name : {PrimaryRecordName, CopyRecordName}) {
    std::ofstream(h.dataDir() / name, std::ios::binary) << record;
    fs::permissions(h.dataDir() / name, fs::perms::none);
    h.files().unreadableFiles.insert(name);  // what the store finds, whoever runs the test
  }
  ReadRecordFiles();
  testing::internal::CaptureStderr();
  PlayToTheClock();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(period.LblGamesWon.caption(), "Palmarès non sauvegardé");
  const std::string line = "rondelix: the record of games won, lost and played could not be saved in " +
                           h.dataDir().string() + ": a record file there cannot be read, and is left as it is\n";
  EXPECT_NE(said.find(line), std::string::npos) << said;
  EXPECT_EQ(said.find("rondelix: the record"), said.rfind("rondelix: the record")) << "said once: " << said;
  for (const char* name : {PrimaryRecordName, CopyRecordName}) {
    fs::permissions(h.dataDir() / name, fs::perms::owner_read | fs::perms::owner_write);
    std::ifstream in(h.dataDir() / name, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), record) << name;
  }
}

// The deck is used up when side 1 takes its new cards.
TEST_F(EndOfPeriod, TheEndOfTheDeckEndsTheExercise) {
  StartExercise();
  for (int played = 0; !Usable(rink->LblNewCards); ++played) {
    ASSERT_LT(played, 20);
    for (int n = 1; n <= 8; ++n)
      if (rink->state.GameFlags[flag::Playable(n)] && Usable(rink->imgIPyrCard(n)) &&
          rink->state.HandCodes[n] != PeriodCardCode) {
        h.doubleClick("HockeyRXForm", "imgIPyrCard", n);
        break;
      }
    ASSERT_TRUE(h.runUntil([this] { return Side1ToPlay(); }, 60000));
  }
  SetTheScore(2, 1, 4, 4);
  ScriptTheEnd(1, 6, 4, 12, 1);
  rink->state.CardsDrawn = DeckSize;
  h.click("HockeyRXForm", "LblNewCards");
  EXPECT_TRUE(rink->state.PeriodOver);
  EXPECT_EQ(rink->LblPeriodOver.caption(), "La PÉRIODE est Terminée");
  WaitForTheScreen();
  ExpectNoDrawMismatch();
  EXPECT_EQ(period.LblPeriod.caption(),
            "Beaucoup de buts ont été comptés dans cette action! L'arbitre a sévit plusieurs fois. C'était rude comme "
            "jeu!");
  EXPECT_EQ(period.LblGamesWon.caption(), "Gagné 7 -Matchs- Perdu 4");
  EXPECT_EQ(period.Imgstar(0).picture(), Form3::get().ImgStr40.picture());
}

// Only the clock's last word ends the exercise; on the two-sided board both hands freeze and their banners
// go; with no backdrop the stars keep their pictures and no trophy is drawn.
TEST_F(EndOfPeriod, TheEndOnTheTwoSidedBoardAndWithoutTheBackdrop) {
  session().CombatMode = true;
  session().MatchMode = MatchModeWord::HUMvsHUM;
  StartExercise();
  session().ExerciseClockTag = ExerciseClockWord::FINI;
  rink->match.ToutCesse();
  EXPECT_FALSE(rink->state.PeriodOver);
  EXPECT_EQ(session().ExerciseClockTag, ExerciseClockWord::FINI);
  session().ExerciseClockTag = ExerciseClockWord::VOILA;
  rink->Label1Human.setVisible(true);
  const forms::Picture star = period.Imgstar(0).picture();
  Form3::get().unload();
  SetTheScore(0, 2, 5, 1);
  h.scriptDrawAmid(7, 12);
  h.scriptDrawAmid(2, 6);
  h.scriptDrawAmid(5, 12);
  h.scriptDrawAmid(3, 3);
  rink->match.ToutCesse();
  EXPECT_TRUE(rink->state.PeriodOver);
  EXPECT_EQ(session().ExerciseClockTag, ExerciseClockWord::none) << "ARRET, then cleared by the end";
  for (int n = 1; n <= 8; ++n) {
    EXPECT_FALSE(rink->Img1Human(n).enabled()) << n;
    EXPECT_FALSE(rink->Img2Human(n).enabled()) << n;
  }
  EXPECT_FALSE(rink->Label1Human.visible());
  EXPECT_EQ(rink->ImgPCards(4).picture(), rink->imgBack.picture());
  EXPECT_EQ(session().GamesPlayed, 10) << "side 2's goals counted the exercise already";
  WaitForTheScreen();
  ExpectNoDrawMismatch();
  EXPECT_FALSE(h.chance().pending());
  EXPECT_EQ(period.Imgstar(0).picture(), star);
  EXPECT_EQ(period.LblPeriod.caption(),
            "Les VingtCoeurs et les Essoreurs ont bien joués. Ils ont tous bien répondu avec une bonne dose d'esprit "
            "d'équipe.");
  EXPECT_EQ(period.CmdAirHockey.toolTipText(), "c'est le temps");
  EXPECT_EQ(session().NextTune, "miditata57s");
  EXPECT_EQ(session().GlowStyle, "SilverDwnUpA");
}

// A tick of the message timer during play only hides the message, unless it is the end text; with table
// hockey on it only hides the message.
TEST_F(EndOfPeriod, TheMessageTimerDuringPlayOnlyHidesTheMessage) {
  StartExercise();
  auto& banner = rink->LblPeriodOver;
  for (bool endText : {false, true}) {
    banner.setVisible(true);
    rink->state.MessageMark = endText ? MessageMarkWord::endPRDend : MessageMarkWord::none;
    rink->TimerPeriod.setInterval(3000);
    rink->TimerPeriod.setEnabled(true);
    h.advance(3000);
    EXPECT_EQ(banner.visible(), endText);
    EXPECT_FALSE(rink->TimerPeriod.enabled());
    EXPECT_EQ(rink->state.MessageMark, MessageMarkWord::none);
  }
  session().AirHockeyOn = true;
  rink->state.PeriodOver = true;
  rink->TimerPeriod.setEnabled(true);
  h.advance(4000);
  EXPECT_FALSE(banner.visible());
  EXPECT_FALSE(period.visible()) << "table hockey is on: no commentary";
  EXPECT_TRUE(rink->rinkForm.enabled());
}

// "Jouer Autre Exercice": the rink goes at once, and 3 s later a new match starts through the count-down,
// with new names and a home team.
TEST_F(EndOfPeriod, PlayingAgainStartsANewMatchThroughTheCountDown) {
  PlayToTheClock();
  rink = nullptr;  // the rink goes with the click
  h.scriptDrawAmid(6, 8);    // the computer team: "Essoreurs"
  h.scriptDrawAmid(146, 152);  // side 1's team: the 73rd name
  h.click("FrmPeriod", "LblPlayEncore");
  ExpectNoDrawMismatch();
  EXPECT_FALSE(session().FormLoadedFlags.HockeyRXFormLoaded);
  EXPECT_FALSE(HockeyRXForm::exists());
  EXPECT_TRUE(period.visible());
  EXPECT_FALSE(period.enabled());
  EXPECT_FALSE(period.LblPlayEncore.enabled());
  EXPECT_EQ(session().PlayerTeamName, "VingtCoeurs");
  EXPECT_EQ(session().ComputerTeamName, "Essoreurs");
  EXPECT_EQ(session().IceTag, "Pick-Rink");
  EXPECT_EQ(session().ProgressStyle, "First-try");
  EXPECT_EQ(Form3::get().LblCntDwnClock.caption(), "./");
  h.advance(2999);
  EXPECT_TRUE(period.visible());
  h.advance(1);
  EXPECT_FALSE(period.visible());
  EXPECT_TRUE(period.enabled());
  EXPECT_FALSE(period.TimerRevanche.enabled());
  EXPECT_TRUE(session().FormLoadedFlags.FormCountDownLoaded);

  // The count-down loads the rink at 14, sets the exercise up at 6 and starts the show from 3.
  h.advance(5000);
  ASSERT_TRUE(session().FormLoadedFlags.HockeyRXFormLoaded);
  auto& next = HockeyRXForm::get();
  EXPECT_EQ(next.state.MatchStyle, 0) << "the new rink's match starts with no side drawn";
  EXPECT_FALSE(next.visible());
  EXPECT_EQ(session().RinkLoadHandshake, HandshakeWord::NEW_GAME_ONLY);
  h.advance(8000);
  EXPECT_TRUE(next.visible());
  EXPECT_EQ(session().RinkLoadHandshake, HandshakeWord::Completed);
  EXPECT_NE(session().HomeSide, TurnCode::na);
  EXPECT_EQ(next.state.TurnSide, session().HomeSide);
  EXPECT_FALSE(next.state.PeriodOver);
  EXPECT_EQ(next.LblYou.caption(), "VingtCoeurs");
  EXPECT_TRUE(session().IceTag.empty()) << "the random ice stands in as the standard one";
  EXPECT_EQ(next.PicBxPUCK.picture(), library::Ice());
  // The opening comet runs its laps and the skate-in begins before "Brasser" is offered.
  ASSERT_TRUE(h.runUntil([&] { return next.LblShuffle.visible() && next.LblShuffle.enabled(); }, 30000));
  h.advance(6000);
  EXPECT_FALSE(session().FormLoadedFlags.FormCountDownLoaded);
  EXPECT_FALSE(next.ImgCDtime.visible());
  EXPECT_TRUE(session().ProgressStyle.empty());
}

TEST_F(EndOfPeriod, TheMenuButtonLeadsToTheMenuWithNewNames) {
  PlayToTheClock();
  rink = nullptr;
  h.scriptDrawAmid(2, 8);
  h.scriptDrawAmid(1, 152);
  h.click("FrmPeriod", "LblMenuz");
  EXPECT_FALSE(session().FormLoadedFlags.HockeyRXFormLoaded);
  EXPECT_EQ(period.LabelGameOver.tag(), "Menu");
  h.advance(3000);
  ExpectNoDrawMismatch();
  EXPECT_FALSE(period.visible());
  EXPECT_FALSE(period.TimerRevanche.enabled());
  EXPECT_TRUE(period.enabled());
  EXPECT_EQ(session().ComputerTeamName, "Railleurs Rusé");
  EXPECT_EQ(session().PlayerTeamName, "100Desseins");
  EXPECT_TRUE(period.LabelGameOver.tag().empty());
  // The menu opens with the name editor standing open on the new names.
  ASSERT_TRUE(session().FormLoadedFlags.MenuPage2Loaded);
  auto& menu = MenuPage2::get();
  EXPECT_TRUE(menu.visible() && menu.enabled());
  EXPECT_TRUE(session().PlayGoesOn);
  EXPECT_TRUE(menu.TxtNamePlyr.visible() && menu.Combo1.visible());
  EXPECT_EQ(menu.TxtNamePlyr.text(), "100Desseins");
  EXPECT_EQ(menu.Combo1.text(), "Railleurs Rusé");
}

// A menu that says what it was asked, seated as the program's one menu while it lives.
struct SeatedMenu : MenuScreens {
  std::vector<std::string> asked;
  SeatedMenu() { seatMenuScreens(this); }
  ~SeatedMenu() override { seatMenuScreens(nullptr); }
  void UnloadMenu() override { asked.push_back("UnloadMenu"); }
  void ShowMenu() override { asked.push_back("ShowMenu"); }
  void UnloadCardViewer() override { asked.push_back("UnloadCardViewer"); }
  void LoadRinkSpots() override { asked.push_back("LoadRinkSpots"); }
  forms::Picture SpotPicture(int) const override { return nullptr; }
  void ReleaseRinkSpots() override {}
  forms::Picture WaterIcePicture() const override { return nullptr; }
  void LoadWaterIce() override { asked.push_back("LoadWaterIce"); }
  void UnloadWaterIce() override { asked.push_back("UnloadWaterIce"); }
  forms::Picture AgedIcePicture(int) const override { return nullptr; }
  void UnloadAgedIce() override { asked.push_back("UnloadAgedIce"); }
};

bool LauncherShown() { return Form1::exists() && Form1::get().visible(); }

// The screen's choices reach the one menu, the one the rink's contract table holds: " Voir MENU" opens it.
TEST_F(EndOfPeriod, TheMenuButtonReachesTheOneMenu) {
  EXPECT_EQ(rink->contracts.menu, &menuScreens());
  PlayToTheClock();
  rink = nullptr;
  SeatedMenu menu;
  h.scriptDrawAmid(2, 8);
  h.scriptDrawAmid(1, 152);
  h.click("FrmPeriod", "LblMenuz");
  h.advance(3000);
  EXPECT_EQ(menu.asked, (std::vector<std::string>{"ShowMenu"}));
  EXPECT_FALSE(LauncherShown()) << "the seated menu, not the stand-in, was asked";
}

// "Jouer Autre Exercice" has the menu draw the random ice, and the next rink takes the same menu and
// closes it.
TEST_F(EndOfPeriod, PlayingAgainReachesTheOneMenu) {
  PlayToTheClock();
  rink = nullptr;
  SeatedMenu menu;
  h.scriptDrawAmid(6, 8);
  h.scriptDrawAmid(146, 152);
  h.click("FrmPeriod", "LblPlayEncore");
  h.advance(3000 + 5000);
  ASSERT_TRUE(session().FormLoadedFlags.HockeyRXFormLoaded);
  EXPECT_EQ(HockeyRXForm::get().contracts.menu, &menu);
  EXPECT_EQ(menu.asked, (std::vector<std::string>{"LoadWaterIce", "UnloadMenu"}));
}

// " MATCH CANCEL" on the pause panel closes the rink, and the backdrop's count-down opens the same menu.
TEST_F(EndOfPeriod, TheCancelsCountDownReachesTheOneMenu) {
  StartExercise();
  ASSERT_TRUE(h.runUntil([this] { return Usable(rink->ImgMenuezX2(0)); }, 30000));
  h.click("HockeyRXForm", "ImgMenuezX2", 0);
  h.advance(70);
  SeatedMenu menu;
  h.click("HockeyRXForm", "LblRsumez2");
  rink = nullptr;
  EXPECT_FALSE(session().FormLoadedFlags.HockeyRXFormLoaded);
  h.advance(6000);
  EXPECT_EQ(menu.asked, (std::vector<std::string>{"ShowMenu"}));
  EXPECT_FALSE(LauncherShown());
}

TEST_F(EndOfPeriod, TableHockeyOpensOnTheRinkAndClosesBackToTheScreen) {
  PlayToTheClock();
  h.click("FrmPeriod", "CmdAirHockey");
  EXPECT_FALSE(period.visible());
  EXPECT_TRUE(session().AirHockeyOn);
  EXPECT_TRUE(rink->rinkForm.enabled());
  ASSERT_TRUE(Usable(rink->CmdAirHockyEnd));
  h.click("HockeyRXForm", "CmdAirHockyEnd");
  EXPECT_FALSE(session().AirHockeyOn);
  EXPECT_FALSE(rink->CmdAirHockyEnd.visible());
  EXPECT_FALSE(rink->rinkForm.enabled());
  EXPECT_TRUE(period.visible());
}

// "SAUVEGARDE PÉRIODE" saves nothing: it leads to the exit screen, whose "Annuler" brings the screen back;
// the close box does the same and says so.
TEST_F(EndOfPeriod, TheSaveButtonAndTheCloseBoxLeadToTheExitScreen) {
  PlayToTheClock();
  for (const char* button : {"LblSvgrdeP", "ImgClosePO"}) {
    h.click("FrmPeriod", button);
    EXPECT_FALSE(period.visible()) << button;
    ASSERT_TRUE(session().FormLoadedFlags.FormSortieLoaded) << button;
    EXPECT_TRUE(FormSortie::get().visible());
    EXPECT_EQ(FormSortie::get().ImgLveRnk.picture(), library::Button(2));
    EXPECT_EQ(session().ExitCameFrom, "Period");
    EXPECT_FALSE(session().PlayGoesOn);
    EXPECT_EQ(session().LeaveAsked, std::string(button) == "ImgClosePO");
    EXPECT_EQ(h.sounds().back(), "PokFrmz");
    if (std::string(button) == "ImgClosePO") h.renderScreenPng("exit_screen_over_the_rink");
    h.click("FormSortie", "LblCancel");
    EXPECT_TRUE(period.visible());
    EXPECT_FALSE(session().FormLoadedFlags.FormSortieLoaded);
    EXPECT_FALSE(session().LeaveAsked);
    EXPECT_TRUE(session().PlayGoesOn);
    EXPECT_EQ(h.sounds().back(), "PokCancel1");
  }
  h.click("FrmPeriod", "LblPlyrWins");
  EXPECT_TRUE(period.visible()) << "the team names do nothing";
  // The screen closed outside the shut-down leads there too; the exit screen takes its pictures from the
  // game's library, never from the form going away.
  period.unload();
  EXPECT_FALSE(session().FormLoadedFlags.FrmPeriodLoaded);
  EXPECT_FALSE(FrmPeriod::exists());
  ASSERT_TRUE(session().FormLoadedFlags.FormSortieLoaded);
  EXPECT_TRUE(FormSortie::get().visible());
  EXPECT_EQ(FormSortie::get().ImgCncel.picture(), library::Button(2));
  EXPECT_FALSE(FrmPeriod::exists());
  h.click("FormSortie", "LblLveRnk");
  EXPECT_TRUE(h.rt().ended());
}

// The screen of a finished game: every caption whole and legible on what lies under it, with the longest
// names the game draws and its longest commentary.
TEST_F(EndOfPeriod, TheScreenReadsAtAGlance) {
  session().PlayerTeamName = "MaîtreRisab";
  session().ComputerTeamName = "Étourdis Infâme";
  StartExercise();
  SetTheScore(1, 1, 9, 5);
  session().GamesWon = 1234;
  session().GamesLost = 987;
  session().GamesPlayed = 2221;
  ScriptTheEnd(5, 1, 3, 3, 1);
  rink->state.ExerciseTicksLeft = 1;
  WaitForTheScreen();
  ExpectNoDrawMismatch();
  EXPECT_EQ(period.caption(), "Période ENTRACTE Rondelix");
  EXPECT_EQ(period.width(), 7800);
  EXPECT_EQ(period.height(), 5600);
  EXPECT_EQ(period.LblPeriodTtl.caption(),
            "Rondelix              Période -  ENTRACTE - Période                     EXERCICE");
  EXPECT_EQ(period.LblPeriod.caption(),
            "La ténacité de ces équipes était similaire. Les Gardiens n'ont pas chômers! L'arbitre a sévit plusieurs "
            "fois, c'était rude comme jeu");
  EXPECT_EQ(captions::clippedCaptions(period), std::vector<std::string>{});
  EXPECT_EQ(captions::outsideItsRound(period.LblPlayEncore, period.ImgPlayEncore), "");
  EXPECT_EQ(captions::serifCaptions(period), std::vector<std::string>{});
  h.renderPng(period, "end_of_period_screen");
  review::snapshot(period, "end_of_period_screen", 2.0);
  // The commentary's blue rounds with its border: a pixel inside each corner of its place shows the border
  // or the frame, not the blue of a square panel laid over them.
  const forms::Bitmap shot = platform::qt::renderForm(period);
  const forms::RectF panel = period.LblPeriod.rectInForm();
  for (const auto& [x, y] : {std::pair{panel.x + 1, panel.y + 1}, {panel.x + panel.width - 2, panel.y + 1},
                             {panel.x + 1, panel.y + panel.height - 2},
                             {panel.x + panel.width - 2, panel.y + panel.height - 2}}) {
    const forms::Color c = review::colorAt(shot, static_cast<int>(x), static_cast<int>(y));
    const int off = std::abs(static_cast<int>(c & 0xFF) - 14) + std::abs(static_cast<int>((c >> 8) & 0xFF) - 84) +
                    std::abs(static_cast<int>((c >> 16) & 0xFF) - 178);
    EXPECT_GT(off, 60) << "the commentary's square corner at " << x << ", " << y;
  }

  using captions::expectLegible;
  expectLegible(period.LblPeriodTtl, period.PicTopBrdr.picture(), period.PicTopBrdr.rectInForm(), "the title");
  EXPECT_GE(contrast::ratio(captions::inkOf(period.LblPeriod),
                            contrast::luminanceOf(forms::resolveColor(period.LblPeriod.backColor()))),
            contrast::LargeText)
      << "the commentary, large on its own colour";
  expectLegible(period.LblGamesWon, period.Image3, "the games won and lost");
  expectLegible(period.LblGamesPlayed, period.Image2, "\"Exercices Joués\"");
  expectLegible(period.LblGPCombien, period.ImgCadre2, "the exercises played");
  for (forms::Label* l : {&period.LblPlyrWins, &period.LblPrcntPlyr, &period.LblCompWins, &period.LblPrcntComp,
                          &period.LblAirHocky, &period.Label1})
    expectLegible(*l, period.ImgBluBck, "\"" + l->caption() + "\"");
  expectLegible(period.LblPlayEncore, period.ImgPlayEncore, "\"Jouer Autre Exercice\"");
  expectLegible(period.LblSvgrdeP, period.ImgSvgrdeP, "\"SAUVEGARDE PÉRIODE\"");
  // " Voir MENU" at rest and on the silver button the background's hover gives it.
  expectLegible(period.LblMenuz, period.ImgStatz(0), "\" Voir MENU\"");
  h.moveOver("FrmPeriod", "ImgBluBck");
  EXPECT_EQ(period.ImgStatz(0).picture(), library::Button(14));
  expectLegible(period.LblMenuz, period.ImgStatz(0), "\" Voir MENU\" on ImgBtnz(14)");
}

// A long commentary keeps every line on the blue plate inside its pale border, a few pixels clear of it,
// whatever the names: the longest of each table and the fallback, with the widest names a player types and
// the game draws.
TEST_F(EndOfPeriod, EveryLineOfTheCommentaryStaysOnItsBluePlate) {
  review::useRealText();
  const std::vector<std::string> commentaries{
      "Les MAMMOUTHSQC et les Essoreurs ont bien joués. Ils ont tous bien répondu avec une bonne dose d'esprit "
      "d'équipe.",
      "Les WWWWWWWWWWW et les Étourdis Infâme ont bien joués. Ils ont tous bien répondu avec une bonne dose "
      "d'esprit d'équipe.",
      "Les Étourdis Infâme se sont bien défendus. Les Gardiens n'ont pas chômers! L'arbitre est alerte, il a "
      "servi quelques Pénalités !",
      "Les compteurs étaient en pleine forme dans cette période! L'arbitre est alerte, il a bien voulu accordé "
      "des Pénalités!",
      "Les WWWWWWWWWWW se sont moqués de leurs adversaires avec tant de buts! L'arbitre a sévit plusieurs fois. "
      "Du Jeu rude!",
      "La ténacité de ces équipes était similaire. Les Gardiens n'ont pas chômers! L'arbitre a sévit plusieurs "
      "fois, c'était rude comme jeu",
  };
  // The blue shows inside the border's band, its corners rounded by a sixth of the border's height less
  // half the band; the words keep 3 pixels from it.
  constexpr double Clear = 2;  // beyond the pixel the face check keeps itself
  const forms::RectF border = period.Shape1.rectInForm();
  const double band = period.Shape1.borderWidth();
  const double radius = std::min(border.width, border.height) / 6 - band / 2 - Clear;
  const forms::RectF blue{border.x + band + Clear, border.y + band + Clear, border.width - 2 * (band + Clear),
                          border.height - 2 * (band + Clear)};
  for (const std::string& commentary : commentaries) {
    PeriodSummary summary;
    summary.LblPeriod = commentary;
    period.WriteSummary(summary);
    EXPECT_EQ(captions::outsideItsFace(period.LblPeriod, blue, radius, radius), "") << commentary;
    EXPECT_GT(period.LblPeriod.font().size, 10) << commentary << ": written larger than the smallest size";
  }
  period.show();
  h.renderPng(period, "end_of_period_long_names");
}

// The rematch timer does only the job it was started for: a tick left over from another request, or with
// none, starts nothing.
TEST_F(EndOfPeriod, EachRematchTickDoesOnlyItsOwnJob) {
  PlayToTheClock();
  using Job = FrmPeriod::RevancheJob;
  // A bare tick (as a menu warning left it) with the screen showing and the rink loaded: nothing starts.
  period.TimerRevanche.setEnabled(true);
  h.advance(3000);
  EXPECT_TRUE(period.visible());
  EXPECT_TRUE(rink->state.PeriodOver);
  EXPECT_FALSE(period.TimerRevanche.enabled());
  // The menu's move waits for its request: without " Voir MENU" it ticks on and does nothing.
  period.StartRevanche(Job::OpenMenu);
  h.advance(9000);
  EXPECT_TRUE(period.visible());
  EXPECT_TRUE(period.TimerRevanche.enabled());
  period.StopRevanche();
  // Another exercise on the rink still loaded: the rink's new period, which stops the timer.
  period.StartRevanche(Job::NextExercise);
  h.advance(3000);
  EXPECT_FALSE(period.visible());
  EXPECT_FALSE(period.TimerRevanche.enabled());
  EXPECT_EQ(period.revancheJob(), Job::none);
  EXPECT_FALSE(rink->state.PeriodOver);
  EXPECT_EQ(rink->LblPeriodOver.caption(), "La Période débutera bientôt");
  EXPECT_NE(session().HomeSide, TurnCode::na) << "a new game gets its home team by the draw";
  EXPECT_EQ(rink->state.TurnSide, session().HomeSide);
}

TEST_F(EndOfPeriod, TheNamesDrawnAndTheNamesKept) {
  struct Case {
    bool playerKept, opponentKept;
    int computerDraw, playerDraw;  // 0: not drawn
    const char* computer;
    const char* player;
  };
  const Case cases[] = {
      {false, false, 1, 2, "Étourdis Infâme", "100Desseins"},
      {false, false, 8, 151, "Étourdis Infâme", "Yas-Rien-Là"},
      {false, false, 4, 145, "Vorqs Jouteurs", "VingtCoeurs"},
      {false, false, 7, 30, "Railleurs Rusé", "ÉpaisNettes"},
      {true, false, 5, 0, "Vorqs Jouteurs", "MON ÉQUIPE"},
      {false, true, 0, 16, "LES AMIS", "CafésAuLait"},
  };
  for (const Case& c : cases) {
    session().PlayerTeamName = "MON ÉQUIPE";
    session().ComputerTeamName = "LES AMIS";
    session().PlayerNameKept = c.playerKept;
    session().OpponentNameKept = c.opponentKept;
    if (c.computerDraw) h.scriptDrawAmid(c.computerDraw, 8);
    if (c.playerDraw) h.scriptDrawAmid(c.playerDraw, 152);
    period.PickNewNames();
    EXPECT_EQ(session().ComputerTeamName, c.computer);
    EXPECT_EQ(session().PlayerTeamName, c.player);
    EXPECT_FALSE(session().PlayerNameKept || session().OpponentNameKept) << "a kept name lasts one draw";
    EXPECT_EQ(session().NamesPickedMark, "done");
  }
  EXPECT_FALSE(h.chance().pending());
  ExpectNoDrawMismatch();
}

// "Jouer Autre Exercice" and " Voir MENU" close the updater the exit screen left behind the screen, with
// its timers: made ready and hidden as the exit screen opened with a newer version known ("Annuler"
// pressed), or shown and checking the link (" Quitter VADAD" pressed, then "Annuler" under the updater).
// The player gets there through the screens' pointer events; the choice then leads where it leads without
// an updater, and nothing brings the updater back.
struct OtherChoice {
  forms::Label FrmPeriod::*choice;
  bool quitPressed;
};
void PrintTo(const OtherChoice& c, std::ostream* out) {
  *out << (c.choice == &FrmPeriod::LblMenuz ? "LblMenuz" : "LblPlayEncore")
       << (c.quitPressed ? ", the updater checking the link" : ", the updater hidden");
}
struct OtherChoiceWithAnUpdater : EndOfPeriod, testing::WithParamInterface<OtherChoice> {};

TEST_P(OtherChoiceWithAnUpdater, UnloadsTheUpdaterAndItsTimers) {
  const OtherChoice& r = GetParam();
  auto press = [this](forms::Control& c) { harness::Click(h.rt(), c); };
  auto updaterTimers = [] {
    int n = 0;
    for (const forms::Timer* t : forms::runtime().armedTimers()) n += t->form()->name() == word(GameForm::frmUpdate);
    return n;
  };
  PlayToTheClock();
  Form2::get().LblVERnumSite.setCaption("5.40");
  press(period.ImgClosePO);
  ASSERT_TRUE(session().FormLoadedFlags.FormSortieLoaded);
  if (r.quitPressed) {
    press(FormSortie::get().LblLveRnk);
    ASSERT_TRUE(FrmUpdate::get().visible());
    h.click("FormSortie", "LblCancel");
  } else {
    press(FormSortie::get().LblCancel);
  }
  ASSERT_TRUE(period.visible());
  ASSERT_TRUE(session().FormLoadedFlags.FrmUpdateLoaded);
  ASSERT_EQ(updaterTimers() > 0, r.quitPressed);

  rink = nullptr;  // the rink goes with the press
  forms::Label& choice = period.*r.choice;
  press(choice);
  EXPECT_FALSE(session().FormLoadedFlags.FrmUpdateLoaded);
  EXPECT_FALSE(FrmUpdate::exists());
  EXPECT_EQ(updaterTimers(), 0);
  EXPECT_FALSE(session().FormLoadedFlags.FormSortieLoaded);
  EXPECT_FALSE(session().FormLoadedFlags.HockeyRXFormLoaded);
  h.advance(3000);
  EXPECT_FALSE(period.visible());
  EXPECT_TRUE(r.choice == &FrmPeriod::LblMenuz ? session().FormLoadedFlags.MenuPage2Loaded
                                                : session().FormLoadedFlags.FormCountDownLoaded);
  EXPECT_FALSE(session().FormLoadedFlags.FrmUpdateLoaded);
  EXPECT_EQ(updaterTimers(), 0);
}

INSTANTIATE_TEST_SUITE_P(Choices, OtherChoiceWithAnUpdater,
                         testing::Values(OtherChoice{&FrmPeriod::LblPlayEncore, false},
                                         OtherChoice{&FrmPeriod::LblPlayEncore, true},
                                         OtherChoice{&FrmPeriod::LblMenuz, false},
                                         OtherChoice{&FrmPeriod::LblMenuz, true}));

}  // namespace
