/*
 * Sets the rink form's timers from one table of intervals in the constructor, then starts the
 * three TmrAROID timers; the constructor enables no other timer.
 */
#include "board/rink_timers.h"

namespace game {

RinkTimers::RinkTimers(forms::Form& form) : timersHost_(&form) {
  struct Design {
    forms::Timer* timer;
    int interval;
  };
  // One entry per timer, with the interval it runs at; adding a timer to the form means adding its
  // entry here.
  const Design designs[] = {
      {&TimerRechaud, 150},     {&TimerPeriod, 4000},     {&TimerMSGcolor, 200},   {&TimerPTY, 500},
      {&TimerPTY2, 200},        {&TymP1P2go, 1000},       {&TmrHmnsBlnk, 1000},    {&Tmr2JCrdsNV, 10},
      {&TimerSzeCrdA, 400},     {&TimerShrnkNewCrds, 100}, {&TimerFlyGoodCrd, 100}, {&TimerFlyPCard, 10},
      {&TimerCompSlow, 4000},   {&TimerOveride, 15000},   {&TimerGdPck, 100},      {&TimerPukZoom1, 4000},
      {&TimerPukZoom2, 70},     {&TimerREFLRpx, 400},     {&TimerSLPandWS2, 100},  {&TimerFOCircum, 400},
      {&TimerToutUsage, 0},     {&TimerBoardz, 250},      {&TimerBoardz2, 50},     {&TimerRnkShowRim, 50},
      {&TimerRnkRimPS, 4000},   {&TimerSmPicBk1, 1500},   {&TimerSmPicBk2, 1500},  {&TimerCardIcoAnim, 300},
      {&TimerAirHcky, 1},       {&TmrAROID2, 700},        {&TmrAROID3, 1000},      {&TmrAROID4, 1500},
  };
  for (const Design& d : designs) d.timer->setInterval(d.interval);
  // Runs after the loop above, so these three start with their own intervals already set.
  for (auto* shimmer : {&TmrAROID2, &TmrAROID3, &TmrAROID4}) shimmer->setEnabled(true);
}

}  // namespace game
