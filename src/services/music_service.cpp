/*
 * Chooses and plays the background music through Form2's MMControl1. xMidiJoue is the entry: it
 * handles a requested tune switch and the music-off setting, then either plays the session's
 * NextTune or picks the next one. PlayTuneNow opens the piece only when it differs from
 * CurrentTune, rewinds unless the piece is paused, and plays, retrying each failing step once.
 * When a piece reaches its length, or the music stops, PickNextTune draws a fresh piece for the
 * match, between-periods and menu contexts, and plays only if the tune's context and form are
 * still current.
 */
#include <array>
#include <string_view>

#include "art/catalogue.h"
#include "forms/runtime.h"
#include "board/rink_entry.h"
#include "services/form2.h"
#include "shared/globals.h"
#include "shared/match_state.h"

namespace game {

namespace {

// The between-periods pieces go on while the exercise is over; once the rink has gone no exercise runs.
bool PeriodIsOver(const LoadedFlags& flags) { return !flags.HockeyRXFormLoaded || rinkEntry().Match().PeriodOver; }

// A playlist draw: 1..N mapped onto the pieces of a context.
struct PlaylistDraw {
  int range;
  // Each piece fills equal slots: in MatchDraw each of five pieces takes 2 of 10, in
  // BetweenPeriodsDraw each of four takes 3 of 12, and in MenuDraw each of three takes 3 of 9.
  std::array<const char*, 12> pieceOf;  // the piece for each drawn value 1..range
};

constexpr PlaylistDraw MatchDraw{10,
                                 {"prdrondo1m27s", "prdcane2m52s", "prd5th6m30s", "prdmapl2m52s", "prd5th6m30s",
                                  "prdmoon6m27s", "prdmapl2m52s", "prdrondo1m27s", "prdmoon6m27s", "prdcane2m52s"}};
constexpr PlaylistDraw BetweenPeriodsDraw{
    12,
    {"midinquiet36s", "malegro1m15s", "miditata57s", "mididfois40s", "miditata57s", "malegro1m15s", "mididfois40s",
     "midinquiet36s", "malegro1m15s", "miditata57s", "midinquiet36s", "mididfois40s"}};
constexpr PlaylistDraw MenuDraw{9,
                                {"menupre1m16s", "menucmoll1m7s", "menucar1m6s", "menucar1m6s", "menupre1m16s",
                                 "menupre1m16s", "menucmoll1m7s", "menucar1m6s", "menucmoll1m7s"}};

// These membership lists let PickNextTune decide whether a tune may play in the current context.
constexpr std::array<std::string_view, 5> MatchPieces{"prdrondo1m27s", "prdcane2m52s", "prd5th6m30s", "prdmapl2m52s",
                                                      "prdmoon6m27s"};
constexpr std::array<std::string_view, 4> BetweenPeriodsPieces{"midinquiet36s", "malegro1m15s", "miditata57s",
                                                               "mididfois40s"};
constexpr std::array<std::string_view, 3> MenuPieces{"menupre1m16s", "menucmoll1m7s", "menucar1m6s"};
constexpr std::array<std::string_view, 4> LauncherPieces{"prdcane2m52s", "prdmapl2m52s", "prdrondo1m27s",
                                                         "mididing22s"};
constexpr std::array<std::string_view, 1> HelpPieces{"midiinstr25s"};
constexpr std::array<std::string_view, 4> UpdaterPieces{"mididing22s", "mididfois40s", "midinquiet36s",
                                                        "malegro1m15s"};

template <size_t N>
bool among(const std::array<std::string_view, N>& pieces, const std::string& tune) {
  for (auto p : pieces)
    if (p == tune) return true;
  return false;
}

// Draws until the piece differs from the one that has just ended.
std::string drawDifferent(const PlaylistDraw& draw, const std::string& last) {
  for (;;) {
    // The uniform draw is taken as 1..range, hence the minus one. With equal slots, each draw
    // differs from the last piece with a chance of (pieces-1)/pieces, for example 8 in 10 for
    // MatchDraw.
    std::string piece = draw.pieceOf[static_cast<size_t>(forms::runtime().chance().uniform(draw.range) - 1)];
    if (piece != last) return piece;
  }
}

}  // namespace

void Form2::xMidiJoue() {
  if (session().MusicSwitch == MusicSwitchWord::switchTune) {
    session().MusicOn = false;
    // Clearing CurrentTune makes PlayTuneNow open the piece again even when NextTune has not
    // changed.
    session().CurrentTune.clear();
    if (MMControl1.Mode() != MMControl::ModeNotOpen) {
      MMControl1.Command("Stop");
      MMControl1.Command("Close");
    }
    session().MusicSwitch = MusicSwitchWord::none;
    session().MusicOn = true;
  }
  // With music off, PickNextTune closes the device and returns without playing.
  if (settings().MusicSwitchedOff) session().MusicOn = false;
  if (session().MusicOn) PlayTuneNow();
  else PickNextTune();
}

// A failed step drops what it took, marks the music as failed when the device is the sequencer (so the
// pieces stop following one another), stops the device, then gets one more try.
bool Form2::musicStep(const std::function<bool()>& step) {
  if (step()) return true;
  musicFailure();
  return step();
}

void Form2::musicFailure() {
  if (MMControl1.DeviceType == "Sequencer") {
    session().MusicSwitch = MusicSwitchWord::midiError;
    session().MusicOn = false;
  } else {
    MMControl1.DeviceType = "Sequencer";
  }
  PickNextTune();
}

void Form2::PlayTuneNow() {
  // The piece plays from memory; a piece that matches no tune fails like an unwritable file would.
  if (!musicStep([&] { return art::tune(session().NextTune) != nullptr; })) return;
  if (session().MusicOn) {
    if (MMControl1.Mode() != MMControl::ModeNotOpen && session().CurrentTune != session().NextTune)
      MMControl1.Command("Close");
    if (session().CurrentTune != session().NextTune) {
      MMControl1.FileName = session().NextTune;
      session().CurrentTune = session().NextTune;
      if (!musicStep([&] { return MMControl1.Command("Open"); })) return;
    }
    // After Open the mode is stop, so a new piece starts from the beginning, while a paused one
    // resumes where it stopped.
    if (MMControl1.Mode() != MMControl::ModePause)
      if (!musicStep([&] { return MMControl1.Command("Prev"); })) return;
    if (!musicStep([&] { return MMControl1.Command("Play"); })) return;
  }
  session().MusicSwitch = MusicSwitchWord::none;
}

void Form2::MMControl1_PositionCheck() {
  // Once the clock-based position reaches the known length, the piece counts as ended and the next
  // one is chosen.
  if (session().MusicOn && MMControl1.Position() >= MMControl1.Length()) {
    session().MusicOn = false;
    PickNextTune();
  }
}

void Form2::PickNextTune() {
  const auto& flags = session().FormLoadedFlags;
  if (!session().MusicOn) {
    session().CurrentTune.clear();
    if (MMControl1.Mode() != MMControl::ModeNotOpen) {
      MMControl1.Command("Stop");
      MMControl1.Command("Close");
    }
    // A switched-off setting or a MIDI error ends here and leaves the device closed; otherwise the
    // next piece is chosen.
    if (settings().MusicSwitchedOff || session().MusicSwitch == MusicSwitchWord::midiError) return;
  }
  const MusicContextWord context = session().MusicContext;
  const PlaylistDraw* draw = nullptr;
  if (flags.HockeyRXFormLoaded && context == MusicContextWord::RDXmidi) draw = &MatchDraw;
  else if (context == MusicContextWord::PRDmidi) draw = &BetweenPeriodsDraw;
  else if (flags.MenuPage2Loaded && context == MusicContextWord::Menu) draw = &MenuDraw;
  if (draw) {
    // The ended tune is copied before NextTune is overwritten, so the draw can compare against it.
    const std::string ended = session().NextTune;
    session().NextTune = drawDifferent(*draw, ended);
  }
  const std::string& tune = session().NextTune;
  using C = MusicContextWord;
  // Contexts without a draw keep NextTune, so a launcher, help or updater piece repeats while its
  // form stays loaded.
  bool live = (flags.Form1Loaded && context == C::none && among(LauncherPieces, tune)) ||
              (flags.HockeyRXFormLoaded && context == C::RDXmidi && among(MatchPieces, tune)) ||
              (flags.FrmHlpRDXILoaded && context == C::none && among(HelpPieces, tune)) ||
              (flags.MenuPage2Loaded && context == C::Menu && among(MenuPieces, tune)) ||
              (flags.FrmUpdateLoaded && context == C::none && among(UpdaterPieces, tune)) ||
              (context == C::PRDmidi && among(BetweenPeriodsPieces, tune) && PeriodIsOver(flags));
  if (!live) return;
  session().MusicOn = true;
  xMidiJoue();
}

}  // namespace game
