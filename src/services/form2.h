#pragma once
// The services form: never shown, loaded first and gone last. It starts the program and carries what
// every screen shares: the sound and music services, the relay timer of the two-sided board and the
// set-ups the updater let go while they took their names. The shared state words it once kept on hidden
// controls are typed fields of the globals.
#include <memory>
#include <string>
#include <vector>

#include "forms/forms.h"
#include "platform/ports.h"
#include "services/mm_control.h"

namespace game {

// A control of the services form that only keeps state (a Tag, sometimes a Text).
class StateHolder : public forms::Component {
 public:
  StateHolder(forms::Container* parent, std::string name) : Component(parent, std::move(name), -1) {}
  forms::ControlKind kind() const override { return forms::ControlKind::Other; }
  std::string Text;
};

class Form2 : public forms::FormOf<Form2> {
 public:
  Form2();

  forms::Label LblVERnumSite{this, "LblVERnumSite"};
  MMControl MMControl1{this, "MMControl1"};
  StateHolder Inet1{this, "Inet1"};
  forms::Timer Tmr2PGvsComp{this, "Tmr2PGvsComp"};
  forms::Timer TimerSiteCheck{this, "TimerSiteCheck"};  // the connection check's time-out
  forms::Timer TimerMiseaJour{this, "TimerMiseaJour"};  // looks whether a set-up let go has its name

  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;
  void Tmr2PGvsComp_Timer();

  // Sound effects: plays SoundToPlay.
  void SonsHear();
  // Music: plays NextTune in MusicContext, follows the context's playlist.
  void xMidiJoue();
  void PlayTuneNow();
  void PickNextTune();
  void MMControl1_PositionCheck();

  // The connection check, once the conditions of use are accepted: the maker's information page is asked
  // for over https without waiting for it, and the version it publishes becomes the site version when it
  // arrives in time, whole and small. Nothing is shown either way.
  void CheckConnection();
  void RDXvaDate(const std::string& page);
  void TimerSiteCheck_Timer();
  void StopConnectionCheck();

  // A set-up that the updater let go, closed while the set-up took its name: once it has it, the update
  // is obtained and its notice written as if the updater had stayed open; a set-up that took no name
  // claims nothing.
  void KeepSetupAlone(std::unique_ptr<platform::GrowingFile> setup);
  void TimerMiseaJour_Timer();
  // As the game ends, the set-ups still taking their names are waited for and followed likewise.
  void FinishSetupsAlone();

 private:
  void SetupKeptAlone(const std::string& name);
  std::vector<std::unique_ptr<platform::GrowingFile>> setupsAlone_;
  bool musicStep(const std::function<bool()>& step);
  int siteRequest_ = 0;
  void musicFailure();
};

// The callers' spelling of the two services.
void SonsHear();
void xMidiJoue();

// Shuts the program down: every loaded form is unloaded in the fixed order, then the program ends.
void QuitAll();

}  // namespace game
