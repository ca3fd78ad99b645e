// Table hockey on the rink: its opening and closing with their tunes, a game's start, pause, resume and
// end, the goals with their scores and message, the steps kept to the clock however late the ticks come,
// the mouse's mallet, the shared tick's jobs, and a look at the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "presentation/table_hockey_physics.h"
#include "rink/rink_fixture.h"
#include "services/exit_screen.h"
#include "services/frm_update.h"
#include "shared/game_forms.h"
#include "shared/picture_library.h"
#include "support/contrast.h"
#include "support/presses.h"
#include "support/render.h"

namespace {

using namespace game;

struct TableHockeyOn : rinktest::RinkFixture {
  HockeyRXForm* rink = nullptr;

  void SetUp() override {
    rink = &LoadRink();
    rink->match.IceAdvantage();
    for (forms::Timer* t : forms::runtime().armedTimers()) t->setEnabled(false);
    rink->state.PeriodOver = true;
    rink->show();
    FrmPeriod::get().show();
  }
  void TearDown() override { session().AirHockeyOn = false; }

  void Open() { h.click("FrmPeriod", "CmdAirHockey"); }
  void Start() {
    Open();
    h.click("HockeyRXForm", "CmdAirHocky");
  }
  AirHockeyTable& table() { return rink->state.AirTable; }
  void Place(float x, float y, float vx, float vy) {
    table().PuckX = x;
    table().PuckY = y;
    table().PuckVX = vx;
    table().PuckVY = vy;
  }
};

TEST_F(TableHockeyOn, OpeningAndClosingPlayTheirTunes) {
  const char* opening[] = {"prdrondo1m27s", "prdcane2m52s", "prd5th6m30s",   "prdmapl2m52s", "prd5th6m30s",
                           "prdmoon6m27s",  "prdmapl2m52s", "prdrondo1m27s", "prdmoon6m27s", "prdcane2m52s"};
  const char* closing[] = {"malegro1m15s",  "mididfois40s", "miditata57s",  "midinquiet36s",
                           "miditata57s",   "malegro1m15s", "mididfois40s", "malegro1m15s",
                           "midinquiet36s", "miditata57s",  "midinquiet36s", "mididfois40s"};
  for (int d = 1; d <= 12; ++d) {
    const int o = (d - 1) % 10 + 1;
    h.scriptDrawAmid(o, 10);
    Open();
    EXPECT_EQ(session().NextTune, opening[o - 1]) << o;
    EXPECT_EQ(session().MusicContext, MusicContextWord::RDXmidi) << o;
    h.scriptDrawAmid(d, 12);
    h.click("HockeyRXForm", "CmdAirHockyEnd");
    EXPECT_EQ(session().NextTune, closing[d - 1]) << d;
    EXPECT_EQ(session().MusicContext, MusicContextWord::PRDmidi) << d;
  }
  ExpectNoDrawMismatch();
}

// The updater goes as the table opens, with its timers: the one the exit screen made ready behind it,
// hidden, and the one its " Quitter VADAD" opened, checking the link; with no updater the table opens all
// the same. The player gets there through the screens' pointer events: the end-of-period close box, the exit
// screen's answers, then the table-hockey button. Only the updater at work is reached otherwise: it stands
// over the exit screen's "Annuler", which is pressed under it.
TEST_F(TableHockeyOn, OpeningUnloadsAnOpenUpdater) {
  struct Row {
    const char* siteVersion;
    bool quitPressed;  // " Quitter VADAD" before "Annuler": the updater shown and checking the link
    bool updaterLoaded;
  };
  const Row rows[] = {{"5.30", false, false}, {"5.40", false, true}, {"5.40", true, true}};
  auto press = [this](forms::Control& c) { harness::Click(h.rt(), c); };
  auto updaterTimers = [] {
    int n = 0;
    for (const forms::Timer* t : forms::runtime().armedTimers()) n += t->form()->name() == word(GameForm::frmUpdate);
    return n;
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.siteVersion) + (r.quitPressed ? ", Quitter VADAD pressed" : ""));
    Form2::get().LblVERnumSite.setCaption(r.siteVersion);
    press(FrmPeriod::get().ImgClosePO);
    ASSERT_TRUE(session().FormLoadedFlags.FormSortieLoaded);
    if (r.quitPressed) {
      press(FormSortie::get().LblLveRnk);
      ASSERT_TRUE(FrmUpdate::get().visible());
      ASSERT_TRUE(FrmUpdate::get().TimerDownload.enabled()) << "the link check counts";
      h.click("FormSortie", "LblCancel");
    } else {
      press(FormSortie::get().LblCancel);
    }
    ASSERT_TRUE(FrmPeriod::get().visible());
    ASSERT_EQ(session().FormLoadedFlags.FrmUpdateLoaded, r.updaterLoaded);
    EXPECT_EQ(updaterTimers() > 0, r.quitPressed);

    press(FrmPeriod::get().CmdAirHockey);
    EXPECT_FALSE(session().FormLoadedFlags.FrmUpdateLoaded);
    EXPECT_FALSE(FrmUpdate::exists());
    EXPECT_EQ(updaterTimers(), 0);
    EXPECT_FALSE(session().FormLoadedFlags.FormSortieLoaded);
    EXPECT_TRUE(session().AirHockeyOn);
    EXPECT_TRUE(harness::PointOnTop(h.rt(), rink->CmdAirHocky)) << "the table's start button";
    EXPECT_EQ(session().MusicContext, MusicContextWord::RDXmidi);
    press(rink->CmdAirHockyEnd);
    ASSERT_TRUE(FrmPeriod::get().visible());
  }
}

TEST_F(TableHockeyOn, OpeningPutsTheButtonsOnTheRink) {
  rink->ScoreAirHPyr.setCaption("7");
  Open();
  struct Row {
    forms::CommandButton* button;
    double left, top;
    bool enabled;
  };
  const Row rows[] = {{&rink->CmdAirHocky, 4380, 5520, true},
                      {&rink->CmdAirHockyEnd, 6500, 5520, true},
                      {&rink->CmdAHpause, 5490, 5640, false}};
  for (const Row& r : rows) {
    EXPECT_TRUE(r.button->visible()) << r.button->name();
    EXPECT_EQ(r.button->left(), r.left) << r.button->name();
    EXPECT_EQ(r.button->top(), r.top) << r.button->name();
    EXPECT_EQ(r.button->enabled(), r.enabled) << r.button->name();
  }
  EXPECT_EQ(rink->CmdAirHocky.caption(), "Jouez au HOCKEY de Table");
  EXPECT_EQ(rink->CmdAirHockyEnd.caption(), "Terminez HOCKEY de Table");
  EXPECT_EQ(rink->CmdAHpause.caption(), "PAUSE");
  EXPECT_TRUE(session().AirHockeyOn);
  EXPECT_EQ(rink->ScoreAirHPyr.caption(), "0");
  EXPECT_EQ(rink->ScoreAirHCom.caption(), "0");
  for (int i : {4, 5}) {
    EXPECT_FALSE(rink->imgIPyrCard(i).visible()) << i;
    EXPECT_FALSE(rink->ImgPCards(i).visible()) << i;
  }
  EXPECT_TRUE(rink->TimerRnkRimPS.enabled());
  EXPECT_TRUE(rink->rinkForm.enabled());
  EXPECT_FALSE(FrmPeriod::get().visible());
  EXPECT_FALSE(rink->TimerAirHcky.enabled());
}

// The first game after the rink's load: the puck at 360, 3720 folds back to a Top of 3080 and moves right
// at 200 a step.
TEST_F(TableHockeyOn, StartShowsTheTableAndTheFirstStepFoldsThePuckBack) {
  rink->ShpePuckMid.setVisible(true);
  rink->FrameRsumes.setVisible(true);
  Start();
  EXPECT_FALSE(rink->ShpePuckMid.visible());
  EXPECT_FALSE(rink->FrameRsumes.visible());
  EXPECT_TRUE(rink->PicBxPUCK.visible());
  for (forms::Control* c : std::initializer_list<forms::Control*>{&rink->LinePlyerGoal, &rink->LineCompGoal, &rink->puck,
                                                                  &rink->HStick1, &rink->HStick2, &rink->ScoreAirHPyr,
                                                                  &rink->ScoreAirHCom})
    EXPECT_TRUE(c->visible()) << c->name();
  EXPECT_EQ(rink->puck.borderColor(), 65535u);
  EXPECT_EQ(rink->ScoreAirHPyr.foreColor(), 65280u);
  EXPECT_EQ(rink->ScoreAirHCom.foreColor(), 255u);
  EXPECT_FALSE(rink->CmdAirHocky.enabled());
  EXPECT_TRUE(rink->CmdAHpause.enabled());
  EXPECT_EQ(rink->TimerAirHcky.interval(), AirStepMs);
  EXPECT_TRUE(rink->TimerAirHcky.enabled());
  EXPECT_EQ(rink->state.RimLightWay, RimLightWayWord::LRght);
  h.advance(AirStepMs);
  EXPECT_FLOAT_EQ(table().PuckX, 560);
  EXPECT_FLOAT_EQ(table().PuckY, 3080);
  EXPECT_FLOAT_EQ(table().PuckVX, 200);
  EXPECT_EQ(rink->puck.left(), 560);
  EXPECT_EQ(rink->puck.top(), 3080);
}

TEST_F(TableHockeyOn, WithNoExerciseOverNoGameStarts) {
  rink->state.PeriodOver = false;
  Start();
  EXPECT_FALSE(FrmPeriod::get().visible());
  EXPECT_FALSE(rink->puck.visible());
  EXPECT_FALSE(rink->HStick1.visible());
  EXPECT_FALSE(rink->TimerAirHcky.enabled());
}

// Pause keeps the puck where it stands; start resumes from there, one step a tick again, the pause
// itself not caught up.
TEST_F(TableHockeyOn, PauseThenStartResumes) {
  Start();
  h.advance(5 * AirStepMs);
  h.click("HockeyRXForm", "CmdAHpause");
  EXPECT_TRUE(table().PauseRest);
  EXPECT_FALSE(rink->TimerAirHcky.enabled());
  EXPECT_FALSE(rink->CmdAHpause.enabled());
  EXPECT_TRUE(rink->CmdAirHocky.enabled());
  const AirHockeyTable paused = table();
  h.advance(500);
  EXPECT_FLOAT_EQ(table().PuckX, paused.PuckX);
  h.click("HockeyRXForm", "CmdAirHocky");
  EXPECT_FALSE(table().PauseRest);
  EXPECT_TRUE(rink->CmdAHpause.enabled());
  AirHockeyTable want = table();
  AirHockeyStep(want, static_cast<float>(rink->HStick1.left()), static_cast<float>(rink->HStick1.top()));
  h.advance(AirStepMs);
  EXPECT_FLOAT_EQ(table().PuckX, want.PuckX);
  EXPECT_FLOAT_EQ(table().PuckY, want.PuckY);
  EXPECT_FLOAT_EQ(table().PuckVX, want.PuckVX);
}

TEST_F(TableHockeyOn, EndWhilePausedClearsThePauseAndGoesBack) {
  Start();
  h.advance(3);
  h.click("HockeyRXForm", "CmdAHpause");
  h.click("HockeyRXForm", "CmdAirHockyEnd");
  EXPECT_FALSE(table().PauseRest);
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &rink->CmdAirHocky, &rink->CmdAirHockyEnd, &rink->CmdAHpause, &rink->LinePlyerGoal, &rink->LineCompGoal,
           &rink->Line1, &rink->HStick1, &rink->HStick2, &rink->puck, &rink->ScoreAirHPyr, &rink->ScoreAirHCom,
           &rink->LblPeriodOver})
    EXPECT_FALSE(c->visible()) << c->name();
  EXPECT_EQ(rink->puck.borderColor(), 0u);
  EXPECT_EQ(rink->ScoreAirHPyr.foreColor(), 0u);
  EXPECT_EQ(rink->ScoreAirHCom.foreColor(), 0u);
  EXPECT_EQ(rink->PicBxPUCK.mousePointer(), forms::MousePointer::Custom);
  EXPECT_FALSE(rink->TimerAirHcky.enabled());
  EXPECT_FALSE(rink->TimerRnkRimPS.enabled());
  EXPECT_FALSE(rink->rinkForm.enabled());
  EXPECT_FALSE(session().AirHockeyOn);
  EXPECT_TRUE(FrmPeriod::get().visible());
}

// A puck through a mouth scores on the next step: the scorer's count goes up, written whole past 99, the
// message names the higher score first, and the puck restarts from the centre line moving right at 100.
TEST_F(TableHockeyOn, AGoalCountsAndIsTold) {
  struct Row {
    const char* player;
    const char* computer;
    float x, vx;
    const char* wantPlayer;
    const char* wantComputer;
    const char* message;
  };
  const Row rows[] = {
      {"0", "0", 50, -100, "1", "0", "1 à 0 Joueur COMPTE"},
      {"1", "3", 50, -100, "2", "3", "3 à 2 Joueur COMPTE"},
      {"2", "2", 7750, 100, "2", "3", "3 à 2 Ordinateur COMPTE"},
      {"99", "4", 50, -100, "100", "4", "100 à 4 Joueur COMPTE"},
      {"100", "4", 50, -100, "101", "4", "101 à 4 Joueur COMPTE"},
  };
  Start();
  for (const Row& r : rows) {
    rink->ScoreAirHPyr.setCaption(r.player);
    rink->ScoreAirHCom.setCaption(r.computer);
    table().CompMalletX = table().CompMalletY = 0;
    rink->LblPeriodOver.setVisible(false);
    Place(r.x, 1800, r.vx, 0);
    h.advance(2 * AirStepMs);
    ASSERT_TRUE(table().AirGoalFlag) << r.message;
    h.advance(AirStepMs);
    EXPECT_EQ(rink->ScoreAirHPyr.caption(), r.wantPlayer);
    EXPECT_EQ(rink->ScoreAirHCom.caption(), r.wantComputer);
    EXPECT_EQ(rink->LblPeriodOver.caption(), r.message);
    EXPECT_TRUE(rink->LblPeriodOver.visible()) << r.message;
    EXPECT_EQ(rink->LblPeriodOver.left(), (rink->PicBxPUCK.width() - rink->LblPeriodOver.width()) / 2);
    EXPECT_TRUE(rink->TimerPeriod.enabled()) << r.message;
    EXPECT_FLOAT_EQ(table().PuckX, 3990) << r.message;
    EXPECT_FLOAT_EQ(table().PuckY, 1800) << r.message;
    EXPECT_FLOAT_EQ(table().PuckVX, 100) << r.message;
  }
}

// Ticks that come late take as many steps as the time gone holds: the puck and the computer's mallet end
// where ticks on time leave them.
TEST_F(TableHockeyOn, LateTicksKeepThePuckToTheClock) {
  Start();
  rink->HStick1.move(5000, 600);
  Place(2000, 1000, 180, 140);
  AirHockeyTable start = table();
  start.StepClock = h.now();
  table() = start;
  h.advance(84);
  const AirHockeyTable onTime = table();
  for (int interval : {7, 12, 84}) {
    start.StepClock = h.now();
    table() = start;
    rink->TimerAirHcky.setInterval(interval);
    h.advance(84);
    EXPECT_EQ(table().PuckX, onTime.PuckX) << interval;
    EXPECT_EQ(table().PuckY, onTime.PuckY) << interval;
    EXPECT_EQ(table().PuckVX, onTime.PuckVX) << interval;
    EXPECT_EQ(table().CompMalletX, onTime.CompMalletX) << interval;
    EXPECT_EQ(table().CompMalletY, onTime.CompMalletY) << interval;
    EXPECT_EQ(rink->puck.left(), onTime.PuckX) << interval;
  }
}

TEST_F(TableHockeyOn, TheMouseMovesThePlayersMalletOnlyDuringTableHockey) {
  auto move = [&](double x, double y) { rink->PicBxPUCK.onMouseMove(forms::MouseArgs{0, 0, x, y}); };
  rink->HStick1.move(6600, 1597);
  move(5000, 2000);
  EXPECT_EQ(rink->HStick1.left(), 6600);
  Start();
  move(5000, 2000);
  EXPECT_EQ(rink->HStick1.left(), 4880);
  EXPECT_EQ(rink->HStick1.top(), 1880);
  move(1000, 4000);
  EXPECT_EQ(rink->HStick1.left(), 3990);
  EXPECT_EQ(rink->HStick1.top(), 3195);
  h.advance(AirStepMs);
  EXPECT_FLOAT_EQ(table().PlyrMalletX, 3990);
  EXPECT_FLOAT_EQ(table().PlyrMalletY, 3195);
}

// The shared tick: the first job that applies takes it; with none it stops.
TEST_F(TableHockeyOn, TheSharedTicksJobs) {
  struct Row {
    const char* what;
    std::function<void()> arrange;
    std::function<bool()> done;
    bool runsOn;
  };
  const Row rows[] = {
      {"pause panel", [&] { rink->FrameRsumes.setVisible(true); rink->state.PausePanelFrame = 28; },
       [&] { return rink->state.PausePanelFrame == 29 && rink->ImgRsume(0).picture() == library::Button(28); }, true},
      {"quote", [&] { rink->LblTMquoi.setVisible(true); rink->Label1TM.setVisible(true); },
       [&] { return !rink->LblTMquoi.visible() && rink->Label1TM.visible(); }, false},
      {"side 2's quote", [&] { rink->Label2TM.setVisible(true); },
       [&] { return !rink->Label1TM.visible() && !rink->Label2TM.visible(); }, false},
      {"card zoom", [&] { rink->ImgScrZoom(2).setVisible(true); rink->FrameScrBoard.setVisible(false); },
       [&] { return !rink->ImgScrZoom(1).visible() && !rink->ImgScrZoom(2).visible() && rink->FrameScrBoard.visible(); },
       false},
      {"table hockey", [&] { session().AirHockeyOn = true; Place(3000, 2000, 50, 0); table().StepClock = h.now() - AirStepMs; },
       [&] { return table().PuckX == 3050; }, true},
      {"nothing", [&] { session().AirHockeyOn = false; }, [] { return true; }, false},
  };
  for (const Row& r : rows) {
    rink->FrameRsumes.setVisible(false);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&rink->LblTMquoi, &rink->Label1TM, &rink->Label2TM,
                                                                    &rink->ImgScrZoom(1), &rink->ImgScrZoom(2)})
      c->setVisible(false);
    r.arrange();
    rink->TimerAirHcky.setEnabled(true);
    rink->TimerAirHcky.onTimer();
    EXPECT_TRUE(r.done()) << r.what;
    EXPECT_EQ(rink->TimerAirHcky.enabled(), r.runsOn) << r.what;
  }
}

// The table as the player sees it, written to the review folder: the puck black on the ice, the mallets in
// their colours, the goal lines and the scores.
TEST_F(TableHockeyOn, TheTableIsSeen) {
  review::useRealText();
  Start();
  rink->ScoreAirHPyr.setCaption("3");
  rink->ScoreAirHCom.setCaption("100");
  rink->PicBxPUCK.onMouseMove(forms::MouseArgs{0, 0, 6000, 2500});
  Place(2500, 1200, 0, 0);
  table().CompMalletX = 900;
  table().CompMalletY = 800;
  h.advance(AirStepMs);
  rink->TimerAirHcky.setEnabled(false);
  const forms::Bitmap shot = review::snapshot(*rink, "rink_table_hockey");
  const forms::RectF ice = rink->PicBxPUCK.rectInForm();
  auto at = [&](double left, double top, double size) {
    return review::colorAt(shot, static_cast<int>(ice.x + (left + size / 2) / forms::TwipsPerPixel),
                           static_cast<int>(ice.y + (top + size / 2) / forms::TwipsPerPixel));
  };
  EXPECT_EQ(at(rink->puck.left(), rink->puck.top(), 195), 0u);
  const forms::Color player = at(rink->HStick1.left(), rink->HStick1.top(), 480);
  const forms::Color computer = at(rink->HStick2.left(), rink->HStick2.top(), 480);
  EXPECT_GT(player >> 8 & 0xFF, player & 0xFF);  // green over red
  EXPECT_GT(computer & 0xFF, computer >> 8 & 0xFF);  // red over green
  // The scores stand over the rink's rounded boards on a plate of their own, on which they read.
  for (const forms::Label* score : {&rink->ScoreAirHPyr, &rink->ScoreAirHCom}) {
    EXPECT_FALSE(score->transparent()) << score->name();
    EXPECT_GE(contrast::ratio(contrast::luminanceOf(forms::resolveColor(score->foreColor())),
                              contrast::luminanceOf(forms::resolveColor(score->backColor()))),
              contrast::LargeText)
        << score->name();
  }
  // The start button, disabled while the game runs, still reads on its white face: its caption's darkest
  // pixels, inside the bevel, against the face.
  ASSERT_FALSE(rink->CmdAirHocky.enabled());
  const forms::RectF button = rink->CmdAirHocky.rectInForm();
  double darkest = 1;
  for (int y = static_cast<int>(button.y) + 4; y < static_cast<int>(button.y + button.height) - 4; ++y)
    for (int x = static_cast<int>(button.x) + 4; x < static_cast<int>(button.x + button.width) - 4; ++x)
      darkest = std::min(darkest, contrast::luminanceOf(review::colorAt(shot, x, y)));
  EXPECT_GE(contrast::ratio(darkest, contrast::luminanceOf(forms::resolveColor(rink->CmdAirHocky.backColor()))),
            contrast::BodyText);
}

}  // namespace
