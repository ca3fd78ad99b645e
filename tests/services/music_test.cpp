#include <gtest/gtest.h>

#include "services/form2.h"
#include "services/launcher_standin.h"
#include "shared/globals.h"
#include "support/harness.h"

namespace {

using game::Form2;
using game::g;
using game::MMControl;

struct Music : ::testing::Test {
  harness::Harness h;
  Form2& f2 = Form2::get();
  // Starts the services form, then silences the launcher's tune so that each test begins from a closed
  // device.
  void SetUp() override {
    f2.load();
    game::Form1::get().unload();
    f2.MMControl1.Command("Close");
    g().MusicOn = false;
    g().CurrentTune.clear();
    h.midi().commands.clear();
  }
  void request(const std::string& context, const std::string& tune, bool switchMusic = true) {
    if (switchMusic) f2.ImgHidePuzz.setTag("switch");
    f2.MMControl1.setTag(context);
    g().NextTune = tune;
    game::xMidiJoue();
  }
  // Lets the piece in the device run to its end and the status check notice it.
  void finishPiece() { h.advance(f2.MMControl1.Length() + 1000); }
};

TEST_F(Music, SwitchingPlaysTheRequestedPiece) {
  g().FormLoadedFlags.HockeyRXFormLoaded = true;
  request("RDXmidi", "prdcane2m52s");
  EXPECT_EQ(f2.MMControl1.Mode(), MMControl::ModePlay);
  EXPECT_EQ(g().CurrentTune, "prdcane2m52s");
  EXPECT_TRUE(g().MusicOn);
  EXPECT_EQ(f2.ImgHidePuzz.tag(), "");
  EXPECT_EQ(f2.MMControl1.Length(), 172000);
}

TEST_F(Music, MusicSwitchedOffLeavesTheDeviceClosed) {
  g().FormLoadedFlags.MenuPage2Loaded = true;
  f2.FrameAlpha.setToolTipText("OFF");
  request("Menu", "menupre1m16s");
  request("Menu", "menucar1m6s", false);
  EXPECT_EQ(f2.MMControl1.Mode(), MMControl::ModeNotOpen);
  EXPECT_FALSE(g().MusicOn);
  EXPECT_TRUE(h.midiCommands().empty());
}

TEST_F(Music, PlaylistsNeverRepeatAPieceWhileScreensWithoutOneRepeatTheirs) {
  struct Case {
    const char* context;
    bool game::LoadedFlags::*screen;
    bool periodOver;
    const char* first;
    std::vector<int> draws;  // the first draw gives the same piece again and is drawn anew
    const char* next;
  };
  const std::vector<Case> cases = {
      {"RDXmidi", &game::LoadedFlags::HockeyRXFormLoaded, false, "prdcane2m52s", {2, 10, 3}, "prd5th6m30s"},
      {"PRDmidi", nullptr, true, "miditata57s", {3, 5, 12}, "mididfois40s"},
      {"Menu", &game::LoadedFlags::MenuPage2Loaded, false, "menucar1m6s", {8, 1}, "menupre1m16s"},
      {"", &game::LoadedFlags::Form1Loaded, false, "mididing22s", {}, "mididing22s"},
      {"", &game::LoadedFlags::FrmHlpRDXILoaded, false, "midiinstr25s", {}, "midiinstr25s"},
      {"", &game::LoadedFlags::FrmUpdateLoaded, false, "malegro1m15s", {}, "malegro1m15s"},
  };
  for (const auto& c : cases) {
    harness::Harness local;
    auto& form = Form2::get();
    form.load();
    game::Form1::get().unload();
    if (c.screen) g().FormLoadedFlags.*c.screen = true;
    g().PeriodOver = c.periodOver;
    form.ImgHidePuzz.setTag("switch");
    form.MMControl1.setTag(c.context);
    g().NextTune = c.first;
    game::xMidiJoue();
    for (int d : c.draws) local.chance().push(d);
    local.advance(form.MMControl1.Length() + 1000);
    EXPECT_EQ(g().CurrentTune, c.next) << c.context << " " << c.first;
    EXPECT_EQ(form.MMControl1.Mode(), MMControl::ModePlay) << c.context;
    EXPECT_FALSE(local.chance().pending()) << c.context;
    EXPECT_EQ(form.MMControl1.ToolTipText, "");
  }
}

TEST_F(Music, APieceEndingAfterItsScreenClosedIsNotFollowed) {
  g().FormLoadedFlags.MenuPage2Loaded = true;
  request("Menu", "menupre1m16s");
  g().FormLoadedFlags.MenuPage2Loaded = false;
  finishPiece();
  EXPECT_FALSE(g().MusicOn);
  EXPECT_EQ(f2.MMControl1.Mode(), MMControl::ModeNotOpen);
  EXPECT_EQ(g().CurrentTune, "");
}

TEST_F(Music, RequestingTheLoadedPieceAgainRewindsIt) {
  g().FormLoadedFlags.Form1Loaded = true;
  request("", "mididing22s");
  h.advance(5000);
  EXPECT_GE(f2.MMControl1.Position(), 5000);
  request("", "mididing22s", false);
  EXPECT_EQ(f2.MMControl1.Position(), 0);
  int opens = 0;
  for (const auto& c : h.midiCommands()) opens += c.rfind("open", 0) == 0;
  EXPECT_EQ(opens, 1);
}

TEST_F(Music, AFailureLeavesTheDeviceClosedAndTheMusicOffUntilTheNextSwitch) {
  g().FormLoadedFlags.HockeyRXFormLoaded = true;
  h.midi().failAll = true;
  request("RDXmidi", "prdmoon6m27s");
  EXPECT_EQ(f2.MMControl1.Mode(), MMControl::ModeNotOpen);
  EXPECT_FALSE(g().MusicOn);
  EXPECT_EQ(f2.ImgHidePuzz.tag(), "midi-error");
  h.midi().failAll = false;
  request("RDXmidi", "prdmoon6m27s");
  EXPECT_EQ(f2.MMControl1.Mode(), MMControl::ModePlay);
  EXPECT_EQ(f2.ImgHidePuzz.tag(), "");
}

TEST_F(Music, AFailedOpenIsTriedOnceMore) {
  g().FormLoadedFlags.HockeyRXFormLoaded = true;
  h.midi().failOpens = 1;
  request("RDXmidi", "prdrondo1m27s");
  EXPECT_EQ(f2.MMControl1.Mode(), MMControl::ModePlay);  // the second try opened it
  EXPECT_FALSE(g().MusicOn);                              // but the pieces no longer follow on
  finishPiece();
  EXPECT_EQ(f2.MMControl1.Position(), f2.MMControl1.Length());
  EXPECT_EQ(g().CurrentTune, "");
}

TEST_F(Music, AnUnknownPieceFailsQuietly) {
  g().FormLoadedFlags.Form1Loaded = true;
  request("", "no-such-tune");
  EXPECT_EQ(f2.MMControl1.Mode(), MMControl::ModeNotOpen);
  EXPECT_FALSE(g().MusicOn);
}

}  // namespace
