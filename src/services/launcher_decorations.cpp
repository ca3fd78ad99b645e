// The launcher's own animations: the glow under the button the pointer is over, the swap of the right
// panel between its features text and its warning, the italics of the agreement options, the close
// button, and four comets crossing the window in pale colours.
#include <algorithm>
#include <string>

#include "forms/runtime.h"
#include "services/launcher.h"
#include "shared/draws.h"

namespace game {

// The panel's texts start below its heading "Hockey !" or "Avertissement!", pushed down by blanks.
const char* const FeaturesText =
    "                                                     Jouez du hockey sur glace avec un jeu de cartes. "
    "Patinez partout sur la patinoire, passez la rondelle, lancez-la vers le filet. Déjouer le gardien pour "
    "compter. Gare à vos adversaires, ils veulent toujours contrôler la rondelle. Sauvegarde du pointage pour  "
    "cette Exercice n'est pas faite.";
// The warning says nothing beyond its heading.
const char* const WarningText = "                                                    ";

namespace {

constexpr forms::Color RestingInk = 0x7B4E35;

struct Comet {
  int movingMs;
  int stepBase, stepSpan, stepUnit;      // CometStep = base + unit x (1..span)
  int lengthBase, lengthSpan;            // CometLength = base + 50 x (1..span)
  int waitBase, waitSpan;                // waiting interval = base + 100 x (1..span)
};
constexpr Comet Comets[4] = {
    {150, 200, 14, 50, 250, 12, 1000, 15},
    {200, 200, 7, 100, 250, 10, 1000, 12},
    {150, 200, 7, 100, 200, 12, 800, 12},
    {200, 200, 7, 100, 250, 7, 700, 10},
};

int part(int base, double span) { return base + static_cast<int>(forms::runtime().chance().unit() * span); }

}  // namespace

void Form1::wireDecorations() {
  TimerBoutAn.setInterval(70);
  TimerBoutAn.onTimer = [this] { TimerBoutAn_Timer(); };
  constexpr forms::Color design[4] = {0x00FBF5E1, 0x00FFFF80, 0x00FFFF80, 0x00FFFF80};
  constexpr int firstMs[4] = {200, 700, 1000, 1500};
  for (int k = 0; k < 4; ++k) {
    cometLine(k).setBorderColor(design[k]);
    cometLine(k).setPoints(2400 + 600 * k, 2500, 2400 + 600 * k + 400, 2900);
    cometTimer(k).setInterval(firstMs[k]);
    cometTimer(k).setEnabled(true);
    cometTimer(k).onTimer = [this, k] { TimerComet_Timer(k); };
  }

  LblLtsPlay.onMouseMove = [this](const forms::MouseArgs&) {
    startGlow("LetsPlay");
    if (Lbl2Left.tag() == "Warning") showFeatures();
    LblLtsPlay.setForeColor(forms::colors::White);
    LblLtsPlay.setToolTipText("");
    restFaces();
  };
  for (auto [label, which] : {std::pair{&LblPlayComp, "PlayComp"}, std::pair{&LblPlayFriend, "PlayFriend"}}) {
    label->onMouseMove = [this, label, which](const forms::MouseArgs&) {
      startGlow(which);
      label->setForeColor(forms::colors::White);
      label->setTop(2960);
      restFaces();
    };
  }
  Image1.onMouseMove = [this](const forms::MouseArgs&) { stopGlow(true); };
  LblNotice.onMouseMove = [this](const forms::MouseArgs&) {
    stopGlow(false);
    if (Lbl2Left.tag() == "Features") showWarning();
    plainOptions();
  };
  Lbl1Right.onMouseMove = [this](const forms::MouseArgs&) {
    stopGlow(false);
    if (Lbl2Left.tag() == "Warning") showFeatures();
    plainOptions();
  };
  Lbl2Left.onMouseMove = [this](const forms::MouseArgs&) {
    stopGlow(false);
    if (Lbl2Left.tag() == "Warning") showFeatures();
    plainOptions();
    setClosePicture(false);
  };
  Option1Agree.onMouseMove = [this](const forms::MouseArgs&) {
    if (Lbl2Left.tag() == "Features") showWarning();
    Option1Agree.setFontItalic(true);
    Option2Disagree.setFontItalic(false);
  };
  Option2Disagree.onMouseMove = [this](const forms::MouseArgs&) {
    if (Lbl2Left.tag() == "Features") showWarning();
    Option2Disagree.setFontItalic(true);
    Option1Agree.setFontItalic(false);
  };
  Image2.onMouseMove = [this](const forms::MouseArgs&) { plainOptions(); };
  ImgCloseWndw.onMouseMove = [this](const forms::MouseArgs&) { setClosePicture(true); };
  LblPeriodTtl.onMouseMove = [this](const forms::MouseArgs&) { setClosePicture(false); };
}

void Form1::Form_MouseMove(const forms::MouseArgs&) { stopGlow(true); }

// A glow already running carries on: hovering another button only lights and raises its caption.
void Form1::startGlow(const char* which) {
  if (ButtonAnimOn) return;
  ButtonFrame = Draw(6);
  switch (ButtonFrame) {
    case 1: case 4: ButtonMotion = Motion::Falling; break;
    case 2: case 3: ButtonMotion = Motion::BackAndForth; break;
    default: ButtonMotion = Motion::Rising; break;
  }
  ButtonAnimOn = true;
  LblPlayComp.setTag(which);
  TimerBoutAn.setEnabled(true);
}

void Form1::stopGlow(bool putLabelsBack) {
  if (ButtonAnimOn) {
    TimerBoutAn.setEnabled(false);
    for (forms::Image* button : {&ImgLtsPlay, &ImgPlayFriend, &ImgPlayComp}) button->setPicture(ImgBluBtn(0).picture());
    ButtonAnimOn = false;
    LblPlayComp.setTag("");
  }
  if (putLabelsBack) {
    LblPlayComp.setTop(3000);
    LblPlayFriend.setTop(3000);
    for (forms::Label* l : {&LblLtsPlay, &LblPlayFriend, &LblPlayComp}) l->setForeColor(RestingInk);
  }
  restFaces();
}

// A button that does not glow wears the face its caption reads on: its own pale face under the navy at
// rest, the deep blue of the glow's resting frame under the white the pointer gives it (a button lit while
// another glows, or left lit when the glow stops).
void Form1::restFaces() {
  struct Button {
    const forms::Label* caption;
    forms::Image* face;
    const char* glow;
  };
  const Button buttons[] = {{&LblLtsPlay, &ImgLtsPlay, "LetsPlay"},
                            {&LblPlayComp, &ImgPlayComp, "PlayComp"},
                            {&LblPlayFriend, &ImgPlayFriend, "PlayFriend"}};
  for (std::size_t i = 0; i < PaleFaces.size(); ++i) {
    const Button& b = buttons[i];
    if (ButtonAnimOn && LblPlayComp.tag() == b.glow) continue;
    b.face->setPicture(b.caption->foreColor() == forms::colors::White ? ImgBluBtn(0).picture() : PaleFaces[i]);
  }
}

void Form1::TimerBoutAn_Timer() {
  if (!ButtonAnimOn) {
    ImgLtsPlay.setPicture(ImgBluBtn(0).picture());
    restFaces();
    return;
  }
  switch (ButtonMotion) {
    case Motion::Rising:
      if (ButtonFrame < 1 || ButtonFrame > 4) ButtonFrame = 1, ButtonStepDown = false;
      break;
    case Motion::Falling:
      if (ButtonFrame < 1 || ButtonFrame > 4) ButtonFrame = 4, ButtonStepDown = true;
      break;
    case Motion::BackAndForth:
      if (ButtonFrame < 1) ButtonFrame = 1, ButtonStepDown = false;
      else if (ButtonFrame > 4) ButtonFrame = 4, ButtonStepDown = true;
      break;
  }
  if (ButtonFrame >= 0 && ButtonFrame <= 4) {
    const std::string& which = LblPlayComp.tag();
    forms::Image* button = which == "LetsPlay" ? &ImgLtsPlay
                           : which == "PlayComp" ? &ImgPlayComp
                           : which == "PlayFriend" ? &ImgPlayFriend
                                                   : nullptr;
    if (button) button->setPicture(ImgBluBtn(ButtonFrame).picture());
  }
  if (ButtonFrame >= 1 && ButtonFrame <= 9) ButtonFrame += ButtonStepDown ? -1 : 1;
}

void Form1::showWarning() {
  Lbl2Left.setCaption(WarningText);
  LblWarning.setCaption("Avertissement!");
  Lbl2Left.setTag("Warning");
}

void Form1::showFeatures() {
  Lbl2Left.setCaption(FeaturesText);
  LblWarning.setCaption("Hockey !");
  Lbl2Left.setTag("Features");
}

// Once the player has answered, the options keep whatever italics they had.
void Form1::plainOptions() {
  if (!Option1Agree.tag().empty()) return;
  Option1Agree.setFontItalic(false);
  Option2Disagree.setFontItalic(false);
}

void Form1::setClosePicture(bool underPointer) {
  const forms::Picture& wanted = underPointer ? ImgXoutB.picture() : ImgXoutA.picture();
  if (ImgCloseWndw.picture() != wanted) ImgCloseWndw.setPicture(wanted);
}

forms::Line& Form1::cometLine(int comet) {
  forms::Line* lines[4] = {&LineComet, &LineComet2, &LineComet3, &LineComet4};
  return *lines[comet];
}

forms::Timer& Form1::cometTimer(int comet) {
  forms::Timer* timers[4] = {&TimerComet, &TimerComet2, &TimerComet3, &TimerComet4};
  return *timers[comet];
}

void Form1::giveCometsColour(forms::Color c) {
  for (int k = 0; k < 4; ++k)
    if (cometLine(k).tag() == "Go") cometLine(k).setBorderColor(c);
}

// One tick of a comet: it takes the colour of the latest draw, moves up and to the left at 45 degrees, and
// past -900 twips starts again from below after a wait, with a new step and length.
void Form1::TimerComet_Timer(int comet) {
  const Comet& c = Comets[comet];
  forms::Line& line = cometLine(comet);
  forms::Timer& timer = cometTimer(comet);
  if (line.tag() == "Go") {
    const int routine = Draw(6);
    int red = 0, green = 0, blue = 0;
    if (routine == 1 || routine == 4) {  // RndCometColorA
      red = part(0, 200), green = 255, blue = 255;
    } else if (routine == 2 || routine == 6) {  // RndCometColorB
      red = part(99, 111), green = part(225, 23), blue = part(243, 10);
    } else {  // RndCometColorC
      red = part(99, 126), green = part(225, 20), blue = part(243, 8);
    }
    giveCometsColour(forms::rgb(std::min(red, 255), std::min(green, 255), std::min(blue, 255)));
  }
  timer.setInterval(c.movingMs);
  if (line.y1() < 2600) line.setVisible(true);
  if (timer.tag().empty()) {
    const double y1 = line.y1() - CometStep[comet], x1 = line.x1() - CometStep[comet];
    line.setPoints(x1, y1, x1 + CometLength[comet], y1 + CometLength[comet]);
  }
  if (line.y1() <= -900 || line.x1() <= -900) {
    timer.setTag("begin");
    line.setVisible(false);
  }
  if (timer.tag() == "begin") {
    line.setVisible(false);
    CometStep[comet] = c.stepBase + c.stepUnit * Draw(c.stepSpan);
    CometLength[comet] = c.lengthBase + 50 * Draw(c.lengthSpan);
    const double y1 = 3000 + 50 * Draw(20);
    const double x1 = 2000 + 100 * Draw(46);
    line.setPoints(x1, y1, line.x2(), y1 + CometLength[comet]);
    timer.setInterval(c.waitBase + 100 * Draw(c.waitSpan));
    timer.setTag("");
    line.setTag("Go");
  }
}

}  // namespace game
