#pragma once
// The rink's timers: the continuations of the match's steps. All are off at design but the ice shimmer's.
#include "forms/forms.h"

namespace game {

struct RinkTimers {
  explicit RinkTimers(forms::Form& form);

 private:
  forms::Form* timersHost_;

 public:
  // Turn flow.
  forms::Timer TimerRechaud{timersHost_, "TimerRechaud"};    // shared worker: penalty hand-over, burn blink, line-up
  forms::Timer TimerPeriod{timersHost_, "TimerPeriod"};      // hides a shown message; the end-of-exercise commentary
  forms::Timer TimerMSGcolor{timersHost_, "TimerMSGcolor"};  // pulses the shown turn message; Tag: PulseCueTag
  forms::Timer TimerPTY{timersHost_, "TimerPTY"};
  forms::Timer TimerPTY2{timersHost_, "TimerPTY2"};
  forms::Timer TymP1P2go{timersHost_, "TymP1P2go"};
  forms::Timer TmrHmnsBlnk{timersHost_, "TmrHmnsBlnk"};

  // Cards.
  forms::Timer Tmr2JCrdsNV{timersHost_, "Tmr2JCrdsNV"};
  forms::Timer TimerSzeCrdA{timersHost_, "TimerSzeCrdA"};
  forms::Timer TimerShrnkNewCrds{timersHost_, "TimerShrnkNewCrds"};
  forms::Timer TimerFlyGoodCrd{timersHost_, "TimerFlyGoodCrd"};
  forms::Timer TimerFlyPCard{timersHost_, "TimerFlyPCard"};  // one step of a card's flight from the pack

  // The computer.
  forms::Timer TimerCompSlow{timersHost_, "TimerCompSlow"};
  forms::Timer TimerOveride{timersHost_, "TimerOveride"};

  // Play animation.
  forms::Timer TimerGdPck{timersHost_, "TimerGdPck"};
  forms::Timer TimerPukZoom1{timersHost_, "TimerPukZoom1"};
  forms::Timer TimerPukZoom2{timersHost_, "TimerPukZoom2"};
  forms::Timer TimerREFLRpx{timersHost_, "TimerREFLRpx"};
  forms::Timer TimerSLPandWS2{timersHost_, "TimerSLPandWS2"};

  // Presentation and table hockey.
  forms::Timer TimerFOCircum{timersHost_, "TimerFOCircum"};
  forms::Timer TimerToutUsage{timersHost_, "TimerToutUsage"};
  forms::Timer TimerBoardz{timersHost_, "TimerBoardz"};
  forms::Timer TimerBoardz2{timersHost_, "TimerBoardz2"};
  forms::Timer TimerRnkShowRim{timersHost_, "TimerRnkShowRim"};
  forms::Timer TimerRnkRimPS{timersHost_, "TimerRnkRimPS"};  // Tag: CometWay
  forms::Timer TimerSmPicBk1{timersHost_, "TimerSmPicBk1"};
  forms::Timer TimerSmPicBk2{timersHost_, "TimerSmPicBk2"};
  forms::Timer TimerCardIcoAnim{timersHost_, "TimerCardIcoAnim"};  // Tag: MateCalloutTag
  forms::Timer TimerAirHcky{timersHost_, "TimerAirHcky"};
  forms::Timer TmrAROID2{timersHost_, "TmrAROID2"};
  forms::Timer TmrAROID3{timersHost_, "TmrAROID3"};
  forms::Timer TmrAROID4{timersHost_, "TmrAROID4"};
};

}  // namespace game
