// The rink form as the other forms reach it. Each ask goes to the form of the moment, built when it does
// not exist, and its procedures go through the contract table, so that a fake put in a cell receives them.
#include "board/rink_entry.h"

#include "match/turn_flow.h"
#include "presentation/rink_presentation.h"
#include "rink/hockey_rx_form.h"

namespace game {

namespace {

class RinkFormEntry final : public RinkEntry {
 public:
  void Show() override { form().show(); }
  void Hide() override { form().hide(); }
  void Unload() override { form().unload(); }
  double Top() const override { return form().top(); }

  void IceAdvantage() override { form().contracts.turnFlow->IceAdvantage(); }
  void NewPeriod() override { form().contracts.turnFlow->NewPeriod(); }
  void ToutCesse() override { form().contracts.turnFlow->ToutCesse(); }
  void Jeu2PGvsComp() override { form().contracts.turnFlow->Jeu2PGvsComp(); }
  void OpenTableHockey() override { form().contracts.presentation->OpenTableHockey(); }
  MatchState& Match() override { return form().state; }

  void SetExerciseClockLabel(const std::string& shown) override { form().LblTime2.setCaption(shown); }
  void SetDiscardCountDownLabel(const std::string& count) override { form().LblCntDwnDscrd.setCaption(count); }
  void StartRimShow() override {
    auto& rink = form();
    if (!rink.rinkForm.enabled()) rink.rinkForm.setEnabled(true);
    rink.TimerRnkShowRim.setInterval(500);
    rink.TimerRnkShowRim.setEnabled(true);
  }
  void EndDiscardCountDown() override {
    auto& rink = form();
    rink.ImgCDtime.setVisible(false);
    rink.LblCntDwnDscrd.setVisible(false);
    rink.LblCntDwnDscrd.setCaption("7");
  }

 private:
  static HockeyRXForm& form() { return HockeyRXForm::get(); }
};

struct RinkSeat {
  RinkFormEntry form;
  RinkEntry* seated = nullptr;
};

RinkSeat& rinkSeat() { return forms::runtime().service<RinkSeat>(); }

}  // namespace

RinkEntry& rinkEntry() {
  RinkSeat& seat = rinkSeat();
  return seat.seated ? *seat.seated : seat.form;
}

void seatRinkEntry(RinkEntry* rink) { rinkSeat().seated = rink; }

}  // namespace game
