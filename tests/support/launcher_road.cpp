#include "support/launcher_road.h"

#include "services/launcher.h"

namespace harness {

bool AcceptAtLauncher(Harness& h) {
  if (!h.runUntil([] { return game::Form1::exists() && game::Form1::get().LblLtsPlay.visible(); }, 20000))
    return false;
  h.click("Form1", "Option1Agree");
  return true;
}

void ScriptPlayButton(Harness& h, game::MatchModeWord mode) {
  h.scriptDraw(mode == game::MatchModeWord::none ? 5 : 1, 8);
  h.scriptDraw(1, 10);
}

bool LaunchMatch(Harness& h, game::MatchModeWord mode) {
  if (!AcceptAtLauncher(h)) return false;
  ScriptPlayButton(h, mode);
  h.click("Form1", "LblLtsPlay");
  h.click("Form1", mode == game::MatchModeWord::HUMvsHUM ? "LblPlayFriend" : "LblPlayComp");
  return true;
}

}  // namespace harness
