// The menu's timers: the row's typing streak and the decorations that run by themselves. They rest while
// the menu is hidden (the help form or a match in front) and take up again where they were when it shows.
#include <string>

#include "art/catalogue.h"
#include "forms/runtime.h"
#include "menu/menu_decor.h"
#include "menu/menu_page2.h"
#include "menu/menu_typing.h"
#include "services/side_screens.h"
#include "shared/draws.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

// Milliseconds without a pointer move over the menu before restingPlayer reports rest, measured
// against the scheduler's clock.
constexpr std::int64_t RestAfterMs = 60000;

// Puts the same level in each of the three colour bytes; fade levels stop at 210, so no byte
// carries into the next.
forms::Color grey(int level) { return static_cast<forms::Color>(level * 65536 + level * 256 + level); }

void setShown(forms::Control& c, bool shown) {
  if (c.visible() != shown) c.setVisible(shown);
}

}  // namespace

void MenuPage2::startDecorations() {
  // Marks now as a stir so that a fresh visit is not taken as resting; the "GO" tag makes the
  // first fade tick draw a profile.
  lastStir_ = forms::runtime().scheduler().now();
  StreakPos = TitleGreyLevel = TitleFadeProfile = LastFlashColour = PasaPasCorner = 0;
  TimerRDXcolor.setTag("GO");
  TimerRDXcolor.setEnabled(true);
  XamplePuckStep = 300;
  XampleWay = "LRght";
  RimStep = 400;
  RimWay = "LRght";
  TimerRimPS.setEnabled(true);
  if (session().PlayGoesOn) Timer3Xample.setEnabled(true);
}

void MenuPage2::pauseDecorations() {
  for (forms::Timer* t : {&TimerMnueHlte, &TimerRDXcolor, &TimerCaVa, &TimerRimPS, &TimerShowRim, &Timer3Xample,
                          &Timer2, &TimerSkin}) {
    // Only running timers are recorded, so resume restarts exactly those; a second pause finds
    // them stopped and adds none of them twice.
    if (!t->enabled()) continue;
    t->setEnabled(false);
    pausedDecorations_.push_back(t);
  }
}

void MenuPage2::setVisible(bool v) {
  // Pausing happens only when a shown menu hides, and before the base form hides it.
  if (!v && visible()) pauseDecorations();
  FormOf::setVisible(v);
}

void MenuPage2::resumeDecorations() {
  lastStir_ = forms::runtime().scheduler().now();
  // Runs on every pointer move, usually with an empty list; it also restarts the minute that
  // restingPlayer counts.
  for (forms::Timer* t : pausedDecorations_) t->setEnabled(true);
  pausedDecorations_.clear();
}

// At rest the goal net would go on waving with the glow and a shot would hang in the air: the net is put
// away and a shot under way ends, the next example due as after a goal.
void MenuPage2::restDecorations() {
  ImgEGvrai.setVisible(false);
  LblXitVrai.setVisible(false);
  // Arming Timer3Xample before the pause below puts it on the paused list, so after waking the
  // next example follows in 4 s.
  if (Timer2.enabled()) {
    Timer2.setEnabled(false);
    Image2Xample.setVisible(false);
    ShpePuckXample2.setVisible(false);
    Timer3Xample.setInterval(4000);
    Timer3Xample.setEnabled(true);
  }
  pauseDecorations();
}

// Left a minute without the pointer moving over it, the menu rests its decorations between two of their
// cycles, until the pointer comes back.
bool MenuPage2::restingPlayer() const { return forms::runtime().scheduler().now() - lastStir_ >= RestAfterMs; }

void MenuPage2::TimerMnueHlte_Timer() {
  TimerMnueHlte.setInterval(50);
  // The streak's direction lives in LblJeuInstr's tag, and its position in StreakPos and
  // LblStreak's top; LblStreak's tag holds the text that hoverRowEntry chose.
  std::string way = LblJeuInstr.tag();
  StepStreak(StreakPos, way);
  LblJeuInstr.setTag(way);
  LblStreak.setTop(StreakPos);
  const auto typed = TypeAt(LblStreak.tag(), way, StreakPos);
  // When TypeAt yields nothing, only the streak moves this tick.
  if (!typed) return;
  forms::Label* entry = nullptr;
  switch (typed->entry) {
    case RowEntry::PyrName: entry = &LblPyrName; break;
    case RowEntry::BckofCrdz: entry = &LblBckofCrdz; break;
    case RowEntry::JeuInstr: entry = &LblJeuInstr; break;
    case RowEntry::IceChooze: entry = &LblIceChooze; break;
    case RowEntry::CardTbl: entry = &LblCardTbl; break;
  }
  entry->setCaption(typed->caption);
}

void MenuPage2::TimerRDXcolor_Timer() {
  // The fade's phase rides in this timer's tag and its way in LblXtraz's tag; the level and
  // profile are kept in members.
  TitleFade fade{TimerRDXcolor.tag(), LblXtraz.tag(), TitleGreyLevel, TitleFadeProfile};
  const int interval = TitleFadeTick(fade, TimerRDXcolor.interval());
  TimerRDXcolor.setTag(fade.phase);
  LblXtraz.setTag(fade.way);
  TitleGreyLevel = fade.level;
  TitleFadeProfile = fade.profile;
  LblPeriodTtl2.setForeColor(grey(fade.level));
  // Set only when the tick changed it, as between 3 s rests and 10 ms fading ticks.
  if (interval != TimerRDXcolor.interval()) TimerRDXcolor.setInterval(interval);
}

void MenuPage2::TimerCaVa_Timer() {
  MatchFlash flash{LblChoiceNG.tag(), LastFlashColour};
  const int interval = MatchFlashTick(flash);
  LblChoiceNG.setForeColor(flash.colour);
  LblChoiceNG.setTag(flash.phase);
  LastFlashColour = flash.last;
  TimerCaVa.setInterval(interval);
}

void MenuPage2::TimerRimPS_Timer() {
  // The stepping timer stops first so that a sweep still stepping is ended before a new one
  // starts. At rest this timer is paused as well, and it starts a sweep on its first tick after
  // waking.
  TimerShowRim.setEnabled(false);
  if (restingPlayer()) {
    restDecorations();
    return;
  }
  RimLight rim{RimWay, RimStep};
  StartRimSweep(rim);
  ShapeRim.move(rim.left, rim.top);
  ShapeRim.setBorderColor(rim.colour);
  ShapeRim.setFillColor(rim.colour);
  ShapeRim.setVisible(true);
  TimerShowRim.setInterval(50);
  TimerShowRim.setEnabled(true);
}

void MenuPage2::TimerShowRim_Timer() {
  // The colour is not read back: the shape keeps the colour its sweep started with.
  RimLight rim{RimWay, RimStep, ShapeRim.left(), ShapeRim.top(), ShapeRim.visible()};
  if (StepRimSweep(rim)) {
    // After the first 8 s, each sweep follows 6 s after the last one ended.
    TimerRimPS.setInterval(6000);
    TimerRimPS.setEnabled(true);
    TimerShowRim.setEnabled(false);
  }
  ShapeRim.setLeft(rim.left);
  setShown(ShapeRim, rim.shown);
  RimWay = rim.way;
}

void MenuPage2::Timer3Xample_Timer() {
  // This timer keeps firing every interval until Timer2's first tick stops it; stopping Timer2
  // here ends any shot under way.
  Timer2.setEnabled(false);
  if (LblWarnNA2.tag() == "OFF") LblWarnNA2.setTag("");
  XamplePuckStep = XampleStepOf(Draw(8));
  // A tooltip set means the pointer is on Pas à Pas, which then stays where it is.
  if (LblPasaPas.toolTipText().empty()) {
    const Spot corner = NextPasaPasCorner(LblAbout.tag(), PasaPasCorner);
    LblPasaPas.move(corner.left, corner.top);
  }
  PuckExample x;
  x.way = XampleWay;
  StartPuckExample(x);
  Image2Xample.setPicture(library::Pose(x.skaterPose));
  Image2Xample.move(x.skater.left, x.skater.top);
  ShpePuckXample2.move(x.puckLeft, x.puckTop);
  // At rest Timer2 is already stopped here, so restDecorations only hides the net and pauses the
  // timers, this one among them.
  if (restingPlayer()) {
    restDecorations();
    return;
  }
  ImgEGvrai.setVisible(false);
  LblXitVrai.setVisible(false);
  Image2Xample.setVisible(true);
  ShpePuckXample2.setVisible(true);
  Timer2.setEnabled(true);
}

void MenuPage2::Timer2_Timer() {
  Timer3Xample.setEnabled(false);
  const Settings& set = settings();
  PuckExample x;
  x.way = XampleWay;
  x.step = XamplePuckStep;
  x.puckLeft = ShpePuckXample2.left();
  x.puckTop = ShpePuckXample2.top();
  x.skaterShown = Image2Xample.visible();
  x.puckShown = ShpePuckXample2.visible();
  x.net = ImgEGvrai.visible();
  x.netAt = {ImgEGvrai.left(), ImgEGvrai.top()};
  x.netSide = ImgEGvrai.tag();
  x.exitShown = LblXitVrai.visible();
  x.exitAt = {LblXitVrai.left(), LblXitVrai.top()};
  x.pasaPasShown = LblPasaPas.visible();
  x.siren = LblWarnNA2.tag();
  // netGreets holds while the last glow target is "ExitGame"; sirenHeld holds while the
  // "ReadySiren" mark left by hovering " Nouveau MATCH" is still there.
  const ExampleSurroundings around{session().GlowTarget == "ExitGame", !LblWarnNA.tag().empty(), set.IceWater,
                                   set.IceCustomColour};
  // The net picture is set only on the tick the net appears.
  const bool netWasShown = x.net;
  const ExampleStep step = StepPuckExample(x, around);
  if (step.over) {
    Timer3Xample.setInterval(4000);
    Timer3Xample.setEnabled(true);
    Timer2.setEnabled(false);
  }
  XampleWay = x.way;
  ShpePuckXample2.setLeft(x.puckLeft);
  setShown(ShpePuckXample2, x.puckShown);
  setShown(Image2Xample, x.skaterShown);
  ImgEGvrai.move(x.netAt.left, x.netAt.top);
  ImgEGvrai.setTag(x.netSide);
  // The net stands with the first picture of its side until the glow takes it over.
  if (x.net && !netWasShown)
    ImgEGvrai.setPicture(art::picture(x.netSide == "LeftGoal" ? "FrmPeriod.ImgXMnet" : "FrmPeriod.ImgYMnet", 18));
  setShown(ImgEGvrai, x.net);
  LblXitVrai.move(x.exitAt.left, x.exitAt.top);
  setShown(LblXitVrai, x.exitShown);
  setShown(LblPasaPas, x.pasaPasShown);
  LblWarnNA2.setTag(x.siren);
  if (step.siren) {
    session().SoundToPlay = "PokPSTxxx";
    SonsHear();
  }
}

void MenuPage2::TimerSkin_Timer() {
  // The first visible panel wins, in the order ice, card backs, options; with none visible the
  // timer stops until something enables it again.
  forms::Image* skin = FrameIceColor.visible()     ? &ImgSKINice
                       : FrameCrdBackz.visible()   ? &ImgSkinCrdBcks
                       : FrameVarOptions.visible() ? &ImgSkinOPS
                                                   : nullptr;
  if (!skin) {
    TimerSkin.setEnabled(false);
    return;
  }
  // Flashing is read from the control: a skin that holds ImgSkin1b's picture is taken as
  // mid-flash.
  const SkinFlash next = NextSkin(skin->picture() == ImgSkin1b.picture());
  skin->setPicture(next.flashing ? ImgSkin1b.picture() : ImgSkin1a.picture());
  TimerSkin.setInterval(next.interval);
}

}  // namespace game
