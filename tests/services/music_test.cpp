/*
 * Drives the music service through game::xMidiJoue, which reads the session's switch word, music
 * context and next tune together with the screen flags in FormLoadedFlags, and works Form2's
 * MMControl1 device. Each test sets those words, mostly through request(), then checks the device
 * mode and position, the session's CurrentTune, MusicOn and MusicSwitch, and the MIDI commands the
 * harness records. A piece that follows another is reached by advancing the harness clock past the
 * piece's length, and a playlist's random choices come from numbers pushed on the harness's chance
 * queue. Device failures are produced through the harness's midi() switches failAll and failOpens.
 */
#include <gtest/gtest.h>

#include "services/form2.h"
#include "services/launcher.h"
#include "shared/globals.h"
#include "support/harness.h"

namespace {

using game::Form2;
using game::MMControl;
using game::session;
using game::settings;

struct Music : ::testing::Test {
  // Declared before f2, so the harness is constructed before Form2::get() runs in f2's
  // initialiser.
  harness::Harness h;
  Form2& f2 = Form2::get();
  // Starts the services form, then silences the launcher's tune so that each test begins from a closed
  // device.
  void SetUp() override {
    f2.load();
    game::Form1::get().unload();
    f2.MMControl1.Command("Close");
    session().MusicOn = false;
    session().CurrentTune.clear();
    // Clearing the recorded commands drops the close above and whatever the load sent, so tests
    // that count opens or expect no command at all see only their own requests.
    h.midi().commands.clear();
  }
  // With switchMusic false the switch word is left as it stands, which is none once a piece has
  // played, so the call shows what xMidiJoue does from the context and tune alone.
  void request(game::MusicContextWord context, const std::string& tune, bool switchMusic = true) {
    if (switchMusic) session().MusicSwitch = game::MusicSwitchWord::switchTune;
    session().MusicContext = context;
    session().NextTune = tune;
    game::xMidiJoue();
  }
  // Lets the piece in the device run to its end and the status check notice it.
  void finishPiece() { h.advance(f2.MMControl1.Length() + 1000); }
};

TEST_F(Music, SwitchingPlaysTheRequestedPiece) {
  session().FormLoadedFlags.HockeyRXFormLoaded = true;
  request(game::MusicContextWord::RDXmidi, "prdcane2m52s");
  EXPECT_EQ(f2.MMControl1.Mode(), MMControl::ModePlay);
  EXPECT_EQ(session().CurrentTune, "prdcane2m52s");
  EXPECT_TRUE(session().MusicOn);
  // Playing consumes the switch word, setting it back to none.
  EXPECT_EQ(session().MusicSwitch, game::MusicSwitchWord::none);
  EXPECT_EQ(f2.MMControl1.Length(), 172000);
}

// Under MusicSwitchedOff neither a switched request nor a later unswitched one reaches the device:
// not one MIDI command is sent.
TEST_F(Music, MusicSwitchedOffLeavesTheDeviceClosed) {
  session().FormLoadedFlags.MenuPage2Loaded = true;
  settings().MusicSwitchedOff = true;
  request(game::MusicContextWord::Menu, "menupre1m16s");
  request(game::MusicContextWord::Menu, "menucar1m6s", false);
  EXPECT_EQ(f2.MMControl1.Mode(), MMControl::ModeNotOpen);
  EXPECT_FALSE(session().MusicOn);
  EXPECT_TRUE(h.midiCommands().empty());
}

TEST_F(Music, PlaylistsNeverRepeatAPieceWhileScreensWithoutOneRepeatTheirs) {
  struct Case {
    game::MusicContextWord context;
    bool game::LoadedFlags::*screen;  // none: the between-periods pieces, with no rink loaded
    const char* first;
    std::vector<int> draws;  // the first draw gives the same piece again and is drawn anew
    const char* next;
  };
  const std::vector<Case> cases = {
      {game::MusicContextWord::RDXmidi, &game::LoadedFlags::HockeyRXFormLoaded, "prdcane2m52s", {2, 10, 3}, "prd5th6m30s"},
      {game::MusicContextWord::PRDmidi, nullptr, "miditata57s", {3, 5, 12}, "mididfois40s"},
      {game::MusicContextWord::Menu, &game::LoadedFlags::MenuPage2Loaded, "menucar1m6s", {8, 1}, "menupre1m16s"},
      {game::MusicContextWord::none, &game::LoadedFlags::Form1Loaded, "mididing22s", {}, "mididing22s"},
      {game::MusicContextWord::none, &game::LoadedFlags::FrmHlpRDXILoaded, "midiinstr25s", {}, "midiinstr25s"},
      {game::MusicContextWord::none, &game::LoadedFlags::FrmUpdateLoaded, "malegro1m15s", {}, "malegro1m15s"},
  };
  for (const auto& c : cases) {
    // Each case works through its own harness, loading the form and unloading the launcher again
    // as SetUp does.
    harness::Harness local;
    auto& form = Form2::get();
    form.load();
    game::Form1::get().unload();
    // The pointer to member sets the case's screen flag; PRDmidi has none, so its pieces follow
    // one another with no screen flag set.
    if (c.screen) session().FormLoadedFlags.*c.screen = true;
    session().MusicSwitch = game::MusicSwitchWord::switchTune;
    session().MusicContext = c.context;
    session().NextTune = c.first;
    game::xMidiJoue();
    // The numbers are pushed only after the first piece started, so they are drawn when it ends;
    // for the screens without a playlist none is pushed and the same piece starts again.
    for (int d : c.draws) local.chance().push(d);
    local.advance(form.MMControl1.Length() + 1000);
    EXPECT_EQ(session().CurrentTune, c.next) << c.context << " " << c.first;
    EXPECT_EQ(form.MMControl1.Mode(), MMControl::ModePlay) << c.context;
    // No pushed number may remain: RDXmidi reads all three of 2, 10 and 3, and Menu both 8 and 1.
    EXPECT_FALSE(local.chance().pending()) << c.context;
  }
}

// A piece whose screen flag was cleared while it played is not followed: at its end the music is
// off, the device closed and CurrentTune emptied.
TEST_F(Music, APieceEndingAfterItsScreenClosedIsNotFollowed) {
  session().FormLoadedFlags.MenuPage2Loaded = true;
  request(game::MusicContextWord::Menu, "menupre1m16s");
  session().FormLoadedFlags.MenuPage2Loaded = false;
  finishPiece();
  EXPECT_FALSE(session().MusicOn);
  EXPECT_EQ(f2.MMControl1.Mode(), MMControl::ModeNotOpen);
  EXPECT_EQ(session().CurrentTune, "");
}

TEST_F(Music, RequestingTheLoadedPieceAgainRewindsIt) {
  session().FormLoadedFlags.Form1Loaded = true;
  request(game::MusicContextWord::none, "mididing22s");
  h.advance(5000);
  EXPECT_GE(f2.MMControl1.Position(), 5000);
  // The same tune asked again while loaded seeks back to the start instead of reopening, so
  // exactly one open command is recorded.
  request(game::MusicContextWord::none, "mididing22s", false);
  EXPECT_EQ(f2.MMControl1.Position(), 0);
  int opens = 0;
  // rfind from position 0 matches only at the start, so this counts the commands that begin with
  // "open".
  for (const auto& c : h.midiCommands()) opens += c.rfind("open", 0) == 0;
  EXPECT_EQ(opens, 1);
}

// After a failure the device stays closed and MusicSwitch holds midiError; the next switch request
// overwrites it and plays normally.
TEST_F(Music, AFailureLeavesTheDeviceClosedAndTheMusicOffUntilTheNextSwitch) {
  session().FormLoadedFlags.HockeyRXFormLoaded = true;
  h.midi().failAll = true;
  request(game::MusicContextWord::RDXmidi, "prdmoon6m27s");
  EXPECT_EQ(f2.MMControl1.Mode(), MMControl::ModeNotOpen);
  EXPECT_FALSE(session().MusicOn);
  EXPECT_EQ(session().MusicSwitch, game::MusicSwitchWord::midiError);
  h.midi().failAll = false;
  request(game::MusicContextWord::RDXmidi, "prdmoon6m27s");
  EXPECT_EQ(f2.MMControl1.Mode(), MMControl::ModePlay);
  EXPECT_EQ(session().MusicSwitch, game::MusicSwitchWord::none);
}

TEST_F(Music, AFailedOpenIsTriedOnceMore) {
  session().FormLoadedFlags.HockeyRXFormLoaded = true;
  // failOpens = 1 makes only the first open fail, so the retry within the same request succeeds.
  h.midi().failOpens = 1;
  request(game::MusicContextWord::RDXmidi, "prdrondo1m27s");
  EXPECT_EQ(f2.MMControl1.Mode(), MMControl::ModePlay);  // the second try opened it
  EXPECT_FALSE(session().MusicOn);                       // but the pieces no longer follow on
  // Since MusicOn stayed false, the end of the piece starts nothing: the position rests at the
  // length and CurrentTune is emptied.
  finishPiece();
  EXPECT_EQ(f2.MMControl1.Position(), f2.MMControl1.Length());
  EXPECT_EQ(session().CurrentTune, "");
}

// An unknown name leaves the device unopened and the music off.
TEST_F(Music, AnUnknownPieceFailsQuietly) {
  session().FormLoadedFlags.Form1Loaded = true;
  request(game::MusicContextWord::none, "no-such-tune");
  EXPECT_EQ(f2.MMControl1.Mode(), MMControl::ModeNotOpen);
  EXPECT_FALSE(session().MusicOn);
}

}  // namespace
