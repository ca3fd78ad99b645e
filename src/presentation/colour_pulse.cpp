#include "presentation/colour_pulse.h"

#include "board/banner_plates.h"
#include "shared/draws.h"
#include "shared/globals.h"

namespace game {

namespace pulse {

int LevelStep(int pattern, PulseWayWord way) {
  if (pattern < 1 || pattern > static_cast<int>(Rhythms.size())) return 0;
  const Rhythm& r = Rhythms[static_cast<std::size_t>(pattern - 1)];
  switch (way) {
    case PulseWayWord::MIN: return -r.fall;
    case PulseWayWord::PLUS: return r.rise;
    default: return 0;
  }
}

forms::Color PulseColour(PulseBaseWord base, int level) {
  switch (base) {
    case PulseBaseWord::RED: return forms::rgb(255, level, level);
    case PulseBaseWord::BLUE: return forms::rgb(level, level, 255);
    case PulseBaseWord::BLACK: return forms::rgb(level, level, level);
    default: return forms::colors::Black;
  }
}

}  // namespace pulse

void ColourPulse::TimerMSGcolor_Timer() {
  auto& s = state;
  auto& b = board;
  auto& timer = b.TimerMSGcolor;
  // The end of the exercise stops the pulse where it stands; the next pulse starts from the base colour.
  if (s.MessageMark == MessageMarkWord::endPRDend) {
    timer.setEnabled(false);
    s.PulseLevel = 0;
    s.PulseWay = PulseWayWord::none;
    return;
  }
  if (s.PulseCueTag == PulseCueWord::wait) {
    timer.setInterval(pulse::FadeMs);
    s.PulseCueTag = PulseCueWord::none;
  }
  if (s.PulseCueTag == PulseCueWord::none) s.PulseLevel += pulse::LevelStep(s.PulsePattern, s.PulseWay);
  if (s.PulseLevel <= 0 || s.PulseCueTag == PulseCueWord::GO) {
    s.PulsePattern = Draw(static_cast<int>(pulse::Rhythms.size()));
    timer.setInterval(pulse::HoldMs);
    s.PulseCueTag = PulseCueWord::wait;
    // A pulse started while the colour stands between its base and white falls back to the base.
    s.PulseWay = s.PulseLevel > 0 && s.PulseLevel < pulse::TopLevel ? PulseWayWord::MIN : PulseWayWord::none;
  }
  if (b.LblPeriodOver.visible() || b.Label1Human.visible() || b.Label2Human.visible()) {
    SetPulseColor();
    return;
  }
  s.PulseBaseTag = PulseBaseWord::none;
  s.PulseLevel = 0;
  s.PulseCueTag = PulseCueWord::end;
  timer.setEnabled(false);
  timer.setInterval(pulse::IdleMs);
}

void ColourPulse::SetPulseColor() {
  auto& s = state;
  auto& b = board;
  if (s.PulseLevel < 0) s.PulseLevel = 0;
  const int level = s.PulseLevel;
  const forms::Color colour = pulse::PulseColour(s.PulseBaseTag, level);
  // The plate of the colour goes with the words, so that they read at every step of the fade: a turn banner
  // rests on it already, a message shown on the ice's colour takes it at the first step.
  const auto plate = BannerPlate(s.PulseBaseTag, level);
  const auto paint = [&](forms::Label& label) {
    label.setForeColor(colour);
    if (!plate) return;
    label.setTransparent(false);
    label.setBackColor(*plate);
  };
  if (s.MessageMark == MessageMarkWord::none) paint(b.LblPeriodOver);
  if (session().CombatMode && s.PulseLabelTag == PulseLabelWord::Label1Human) paint(b.Label1Human);
  if (session().CombatMode && s.PulseLabelTag == PulseLabelWord::Label2Human) paint(b.Label2Human);
  if (level == 0) s.PulseWay = PulseWayWord::PLUS;
  if (level >= pulse::TopLevel) s.PulseWay = PulseWayWord::MIN;
}

}  // namespace game
