#pragma once
// The services form: never shown, loaded first and gone last. It starts the program and carries what
// every screen shares: the sound and music services, the relay timer of the two-sided board, and hidden
// controls whose Tags and ToolTipTexts are the program's shared state words.
#include <string>

#include "forms/forms.h"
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

  forms::Label Label1{this, "Label1"};  // Tag: MatchMode; BackColor: the ice base colour
  forms::Label Label2{this, "Label2"};
  forms::Label Label3{this, "Label3"};
  forms::Label Label4{this, "Label4"};
  forms::Label Label6{this, "Label6"};  // Tag: the rink-loading handshake
  forms::Label Label7{this, "Label7"};  // Tag: whose burned card is being carried out
  forms::Image ImgHidePuzz{this, "ImgHidePuzz"};  // Tag: the music switch word
  forms::Frame FrameAlpha{this, "FrameAlpha"};    // ToolTipText: "OFF" when music is switched off
  forms::Label LblVERnumSite{this, "LblVERnumSite"};
  forms::Label LblCrdClrXNV{this, "LblCrdClrXNV"};
  MMControl MMControl1{this, "MMControl1"};  // Tag: MusicContext
  StateHolder CommonDialog1{this, "CommonDialog1"};  // Tag: the record file to create
  StateHolder RichTextBox1{this, "RichTextBox1"};    // Tag: the outcome of creating it
  StateHolder Inet1{this, "Inet1"};
  forms::Timer Tmr2PGvsComp{this, "Tmr2PGvsComp"};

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

 private:
  bool musicStep(const std::function<bool()>& step);
  void musicFailure();
};

// The callers' spelling of the two services.
void SonsHear();
void xMidiJoue();

// Shuts the program down: every loaded form is unloaded in the fixed order, then the program ends.
void QuitAll();

}  // namespace game
