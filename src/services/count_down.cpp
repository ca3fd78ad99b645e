/*
 * Runs the count-down that loads a match. Form_Load sets the screen-size flag, shows one of the
 * backdrop's three loading pictures with a drawn bar colour, and starts Timer1 with Count at 19.
 * Each tick, Timer1_Timer lowers Count and acts at fixed counts: it loads and unloads picture
 * forms, moves the backdrop's progress bar by ProgressAt, and moves the rink through
 * RinkLoadHandshake (initiate at 14, set-up at 6, light show from 3, end at 0). ProgressAt,
 * ProgressColourFor and NextLoadingSlot hold no state; they only give the form its tables and
 * choices.
 */
#include "services/count_down.h"

#include <array>
#include <string>

#include "board/rink_entry.h"
#include "menu/menu_screens.h"
#include "services/backdrop.h"
#include "services/form2.h"
#include "services/form_pix.h"
#include "shared/draws.h"
#include "shared/game_forms.h"
#include "shared/globals.h"

namespace game {

// Counts 1..5 give the full bar {100, 200} whatever the style, and 6..17 are looked up in Rows.
// Any other count, such as 18, 0 or a negative one, gives nothing. For example, count 16 in
// Play-Again gives nothing, so the bar keeps the 15 and width 30 that count 17 set.
std::optional<CountDownProgress> ProgressAt(int count, bool firstTry) {
  struct Row {
    int count;
    std::optional<CountDownProgress> firstTry, playAgain;
  };
  // In every row the width is twice the bar value. Counts 16 and 14 have no Play-Again step.
  static const std::array<Row, 12> Rows{{
      {17, CountDownProgress{15, 30}, CountDownProgress{15, 30}},
      {16, CountDownProgress{25, 50}, std::nullopt},
      {15, CountDownProgress{30, 60}, CountDownProgress{20, 40}},
      {14, CountDownProgress{35, 70}, std::nullopt},
      {13, CountDownProgress{40, 80}, CountDownProgress{25, 50}},
      {12, CountDownProgress{50, 100}, CountDownProgress{35, 70}},
      {11, CountDownProgress{55, 110}, CountDownProgress{45, 90}},
      {10, CountDownProgress{60, 120}, CountDownProgress{55, 110}},
      {9, CountDownProgress{70, 140}, CountDownProgress{65, 130}},
      {8, CountDownProgress{80, 160}, CountDownProgress{75, 150}},
      {7, CountDownProgress{90, 180}, CountDownProgress{80, 160}},
      {6, CountDownProgress{100, 200}, CountDownProgress{90, 180}},
  }};
  if (count >= 1 && count <= 5) return CountDownProgress{100, 200};
  for (const Row& row : Rows)
    if (row.count == count) return firstTry ? row.firstTry : row.playAgain;
  return std::nullopt;
}

// draw9 must be 1..9, because it indexes Colours at draw9 - 1.
forms::Color ProgressColourFor(int draw9) {
  static constexpr std::array<forms::Color, 9> Colours{0x0079695E, 0x0088544F, 0x00DC7314, 0x007B4E35, 0x00000000,
                                                       0x00FE8001, 0x00553524, 0x0068F7F7, 0x000000C0};
  return Colours[static_cast<std::size_t>(draw9 - 1)];
}

// free collects the slots that are not done, lowest first. With three free, draw6 1–2 gives slot
// 1, 3–4 slot 2 and 5–6 slot 3. With two free, 1–3 gives the lower and 4–6 the higher. With one
// free, draw6 is ignored. With none free, the result is 0. Example: done {true, false, false} with
// draw6 5 gives free {2, 3}, so slot 3.
int NextLoadingSlot(const bool done[3], int draw6) {
  int free[3] = {}, count = 0;
  for (int slot = 1; slot <= 3; ++slot)
    if (!done[slot - 1]) free[count++] = slot;
  if (count == 3) return draw6 <= 2 ? 1 : draw6 <= 4 ? 2 : 3;
  if (count == 2) return draw6 <= 3 ? free[0] : free[1];
  return count == 1 ? free[0] : 0;
}

// The form starts hidden. Timer1 stays off until Form_Load enables it.
FormCountDown::FormCountDown() : FormOf(text(GameForm::FormCountDown)) {
  setVisible(false);
  Timer1.setInterval(1000);
  Timer1.onTimer = [this] { Timer1_Timer(); };
}

void FormCountDown::Form_Load() {
  auto& screen = forms::runtime().screen();
  // A screen larger than 800x600 on both axes is large, and one no larger on both is small. A
  // mixed screen such as 1024x600 leaves IsLargeScreen as it was.
  if (screen.widthPx() > 800 && screen.heightPx() > 600) session().IsLargeScreen = true;
  else if (screen.widthPx() <= 800 && screen.heightPx() <= 600) session().IsLargeScreen = false;
  session().FormLoadedFlags.FormCountDownLoaded = true;
  if (session().FormLoadedFlags.Form3Loaded) {
    auto& backdrop = Form3::get();
    backdrop.LayOut();
    backdrop.ProgressBar.setValue(10);

    // The three loading pictures are shown in turn, in random order.
    bool done[3];
    for (int slot = 1; slot <= 3; ++slot) done[slot - 1] = backdrop.ImgPixVar(slot).tag() == "done";
    // Once all three pictures have been shown, the round starts again. This also keeps
    // NextLoadingSlot from returning 0.
    if (done[0] && done[1] && done[2]) {
      for (int slot = 1; slot <= 3; ++slot) backdrop.ImgPixVar(slot).setTag("");
      done[0] = done[1] = done[2] = false;
    }
    const int free = !done[0] + !done[1] + !done[2];
    // Draw(6) is taken only when there is a choice. With one slot free, 0 is passed, so no draw is
    // spent.
    const int slot = NextLoadingSlot(done, free >= 2 ? Draw(6) : 0);
    backdrop.ImgPix.setPicture(backdrop.ImgPixVar(slot).picture());
    backdrop.ImgPixVar(slot).setTag("done");

    backdrop.LabelBack.setBackColor(ProgressColourFor(Draw(9)));
    // The loading picture, the bar and the backdrop image are shown only when the progress bar is
    // visible. At 0, Timer1_Timer hides them again only for "First-try".
    if (backdrop.ProgressBar.visible()) {
      backdrop.LabelBack.setWidth(20);
      for (forms::Control* c : {static_cast<forms::Control*>(&backdrop.ImgPix),
                                static_cast<forms::Control*>(&backdrop.LabelBack),
                                static_cast<forms::Control*>(&backdrop.imgBack)})
        c->setVisible(true);
    }
  }
  // Starting at 19 makes the first tick land on 18, the first count the timer acts on.
  Count = 19;
  Timer1.setEnabled(true);
}

void FormCountDown::Form_Unload(int&) { session().FormLoadedFlags.FormCountDownLoaded = false; }

// This does nothing unless the handshake reads initiate. The rink entry is shown and hidden at
// once, so it is never left on screen.
void FormCountDown::LoadRinkNow() {
  if (session().RinkLoadHandshake != HandshakeWord::initiate) return;
  rinkEntry().Show();
  rinkEntry().Hide();
}

void FormCountDown::Timer1_Timer() {
  const auto& flags = session().FormLoadedFlags;
  // Counts outside 1..99 are not lowered, so once Count reaches 0 it stays there.
  if (Count >= 1 && Count <= 99) Count -= 1;
  // The match pictures are drawn, then their library goes; so does the random ice's form once it is drawn.
  if (Count == 18 && !flags.FormPixLoaded) {
    auto& pictures = FormPix::get();
    pictures.show();
    pictures.hide();
  }
  // From 15 down, each tick checks again until ImPrd2's tag reads "All-Done"; only then is FormPix
  // unloaded.
  if (Count < 16 && flags.FormPixLoaded && FormPix::exists() && FormPix::get().ImPrd2.tag() == "All-Done")
    FormPix::get().unload();
  if (Count < 15 && flags.RinkArcEnCielLoaded && session().IceTag.empty()) menuScreens().UnloadWaterIce();

  const std::string& style = session().ProgressStyle;
  // Clearing ProgressStyle at 0 makes every later pass skip this block.
  if (flags.Form3Loaded && !style.empty()) {
    auto& backdrop = Form3::get();
    if (Count == 0) {
      const bool firstTry = style == "First-try";
      backdrop.ProgressBar.setVisible(false);
      backdrop.ProgressBar.setValue(0);
      if (firstTry) {
        for (forms::Control* c : {static_cast<forms::Control*>(&backdrop.ImgPix),
                                  static_cast<forms::Control*>(&backdrop.LabelBack),
                                  static_cast<forms::Control*>(&backdrop.imgBack)})
          c->setVisible(false);
      }
      session().ProgressStyle.clear();
    } else if (auto progress = ProgressAt(Count, style == "First-try")) {
      backdrop.ProgressBar.setValue(progress->bar);
      backdrop.LabelBack.setWidth(progress->width);
    }
  }

  if (Count == 14) {
    session().RinkLoadHandshake = HandshakeWord::initiate;
    LoadRinkNow();
  }
  // When the handshake does not read NEW_GAME_ONLY at 6, the sound and IceAdvantage are skipped
  // for this match.
  if (Count == 6 && session().RinkLoadHandshake == HandshakeWord::NEW_GAME_ONLY) {
    session().SoundToPlay = "PokPRD";
    SonsHear();
    if (flags.HockeyRXFormLoaded) rinkEntry().IceAdvantage();
  }
  // From 3 down, this is checked each tick until the handshake reads Completed. Switching it to
  // dance_now keeps StartRimShow from running twice.
  if (Count <= 3 && flags.HockeyRXFormLoaded && session().RinkLoadHandshake == HandshakeWord::Completed) {
    rinkEntry().StartRimShow();
    session().RinkLoadHandshake = HandshakeWord::dance_now;
  }
  // The timer is stopped before unload. The return skips the clock labels, so they last read 1.
  if (Count == 0) {
    if (!session().IsLargeScreen && flags.Form3Loaded) Form3::get().hide();
    if (flags.HockeyRXFormLoaded) rinkEntry().EndDiscardCountDown();
    Timer1.setEnabled(false);
    unload();
    return;
  }
  if (Count >= 1 && Count <= 7) {
    if (flags.Form3Loaded) Form3::get().LblCntDwnClock.setCaption(std::to_string(Count));
    if (flags.HockeyRXFormLoaded) rinkEntry().SetDiscardCountDownLabel(std::to_string(Count));
  }
}

// Showing and then hiding the form is all that starts it; Form_Load does the rest.
void StartCountDown() {
  auto& countDown = FormCountDown::get();
  countDown.show();
  countDown.hide();
}

}  // namespace game
