#pragma once
// The rink as the count-down loads it, for the benchmarks that paint it: the end-of-period form loaded for
// its picture library, the handshake at "initiate", and text measured with Qt as the game measures it.
#include "forms/forms.h"
#include "platform/qt/qt_platform.h"
#include "rink/hockey_rx_form.h"
#include "services/frm_period.h"

inline game::HockeyRXForm& LoadRinkForPainting(forms::Runtime& rt) {
  rt.setTextMeasurer(platform::qt::makeTextMeasurer());
  game::FrmPeriod::get().load();
  game::session().RinkLoadHandshake = game::HandshakeWord::initiate;
  auto& rink = game::HockeyRXForm::get();
  rink.load();
  return rink;
}
