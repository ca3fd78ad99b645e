#include "board/rink_dialogs.h"

#include "shared/picture_library.h"

namespace game {

namespace {

struct LineupPlace {
  double left;
  double top;
};
constexpr LineupPlace LineupDesign[7] = {{0, 0}, {240, 2760}, {240, 5000}, {2400, 6960}, {10080, 2760}, {10080, 4995},
                                         {7700, 7000}};

constexpr forms::Color QuestionBack = forms::rgb(20, 30, 62);

}  // namespace

void LightPauseAnswer(forms::Label& answer, bool lit) {
  answer.setForeColor(lit ? forms::colors::White : PauseAnswerInk);
  answer.setTransparent(!lit);
  answer.setBackColor(forms::rgb(150, 20, 30));
}

void HideLineupLines(RinkDialogs& board) {
  for (int i = 1; i <= 6; ++i) {
    board.Lbl5ChoixLineup(i).setVisible(false);
    board.LblLineupPlate(i).setVisible(false);
  }
}

RinkDialogs::RinkDialogs(forms::Form& form) : dialogsHost_(&form) {
  // The discard question: the card on the left, the question and its two answers beside it.
  FrameDiscard.move(4200, 2400, 3600, 1800);
  FrameDiscard.setCaption("  DÉBARRAS  ");
  FrameDiscard.setVisible(false);
  FrameDiscard.setDimsBehind(true);
  ImgDisYN.move(120, 240, 780, 1390);
  ImgDisYN.setStretch(true);
  LblDiscard.move(1020, 300, 2460, 480);
  LblDiscard.setCaption(" êtes-vous absolument certain ?");
  LblDiscard.setTransparent(true);
  LblDiscard.setAlignment(forms::Alignment::Center);
  LblDiscard.setWordWrap(true);
  LblDiscard.setFont({"Arial", 9.75, true});
  LblDiscard.setForeColor(forms::colors::White);
  FramePeriodend.move(4200, 2400, 3600, 1800);
  FramePeriodend.setCaption("  PÉRIODE fin ");
  FramePeriodend.setVisible(false);
  FramePeriodend.setDimsBehind(true);
  LblPeriodnow.move(120, 300, 3360, 360);
  LblPeriodnow.setCaption("UTILISER MAINTENANT?");
  LblPeriodnow.setTransparent(true);
  LblPeriodnow.setAlignment(forms::Alignment::Center);
  LblPeriodnow.setFont({"Arial", 9.75, true});
  LblPeriodnow.setForeColor(forms::colors::White);
  // The questions stand on the board's own deep blue, not on the system's grey.
  for (forms::Frame* question : {&FrameDiscard, &FramePeriodend}) {
    question->setBackColor(QuestionBack);
    question->setForeColor(forms::colors::Yellow);
  }
  struct Answer {
    forms::Label* label;
    const char* caption;
    double left;
  };
  const Answer answers[] = {{&LblPeriodCardYs, "OUI", 360},
                            {&LblPeriodCardNo, "NON", 1980},
                            {&LblDiscardYs, "OUI", 1020},
                            {&LblDiscardNo, "NON", 2280}};
  ImgPrdCrdyn(2).setContainer(&FrameDiscard);
  ImgPrdCrdyn(3).setContainer(&FrameDiscard);
  for (int i = 0; i <= 3; ++i) {
    const Answer& a = answers[i];
    const double width = i <= 1 ? 1260 : 1200;
    ImgPrdCrdyn(i).move(a.left, 900, width, 600);
    ImgPrdCrdyn(i).setStretch(true);
    a.label->move(a.left, 1000, width, 400);
    a.label->zOrder(0);
    a.label->setCaption(a.caption);
    a.label->setTransparent(true);
    a.label->setAlignment(forms::Alignment::Center);
    a.label->setFont({"Arial", 12, true});
    a.label->setMousePointer(forms::MousePointer::Hand);
    // The Period card's answers stand on the deep blue buttons, the discard's on the ivory ones.
    const bool discard = i >= 2;
    ImgPrdCrdyn(i).setPicture(library::Button(discard ? 0 : 2));
    a.label->setForeColor(discard ? forms::rgb(16, 36, 96) : forms::colors::White);
  }
  FrameRsumes.move(5180, 2980, 1600, 1320);
  FrameRsumes.setBorderStyle(0);
  FrameRsumes.setBackColor(forms::colors::Red);
  FrameRsumes.setVisible(false);
  FrameRsumes.setDimsBehind(true);
  Shape2.move(10, 30, 1575, 1260);
  Shape2.setShape(forms::ShapeKind::RoundedRectangle);
  Shape2.setBorderColor(forms::colors::Red);
  Shape2.setBorderWidth(5);
  constexpr double stripeTops[] = {75, 315, 555, 795, 960};
  // The stripes wear the first frame of their light from the start: the panel's first tick comes 70 ms
  // after it opens, and its answers must not stand on the bare red until then.
  for (int i = 0; i <= 4; ++i) {
    ImgRsume(i).move(50, stripeTops[i], 1500, 285);
    ImgRsume(i).setStretch(true);
    ImgRsume(i).setPicture(library::Button(23));
  }
  struct PanelAnswer {
    forms::Label* label;
    double top, height;
    const char* caption;
    const char* tip;
  };
  const PanelAnswer panelAnswers[] = {{&LblRsumez2, 200, 540, " MATCH CANCEL", "Fin de Match"},
                                      {&LblRsumez, 820, 320, "RÉSUMER", "Continuer le Match"}};
  // The answers are written straight on the stripes, in the panel's navy serif; the one under the pointer
  // turns white.
  for (const PanelAnswer& a : panelAnswers) {
    a.label->move(260, a.top, 1095, a.height);
    a.label->setAlignment(forms::Alignment::Center);
    a.label->setVerticalCenter(true);
    a.label->setTransparent(true);
    a.label->setFont({"Times New Roman", 9.75, true});
    a.label->setForeColor(PauseAnswerInk);
    a.label->setCaption(a.caption);
    a.label->setToolTipText(a.tip);
    a.label->setMousePointer(forms::MousePointer::Hand);
  }
  FrameNextOps.move(10000, 5490, 1980, 3495);
  FrameNextOps.setCaption("Options Suivantes");
  FrameNextOps.setVisible(false);
  // Its ground is drawn at the frame's scale: the frame cuts it to its rows.
  ImgFrameNxtOpsBack.move(0, 0, 1980, 3495);
  LblTtlNxtOps.move(60, 60, 1860, 240);
  LblTtlNxtOps.setTransparent(true);
  LblTtlNxtOps.setCaption("Options Suivantes");
  // Light text over the panel's dark back picture.
  const forms::Color panelText = forms::rgb(255, 255, 192);
  LblTtlNxtOps.setForeColor(panelText);
  // The frame is 680, 1000, 1280, 1575 or 1935 twips high for 1 to 5 rows: each row lies inside the
  // height of its own count and below the height of the count before, so the frame shows only the rows
  // in use.
  constexpr double rowTops[] = {380, 690, 1000, 1290, 1600};
  for (int i = 1; i <= 5; ++i) {
    const double top = rowTops[i - 1];
    ImgNxtOppz(i).move(90, top, 270, 270);
    ImgNxtOppz(i).setStretch(true);
    LblOpsNxt1(i).move(420, top + 30, 1500, 240);
    LblOpsNxt1(i).setTransparent(true);
    LblOpsNxt1(i).setFont({"Arial", 6.75, false});
    LblOpsNxt1(i).setForeColor(forms::colors::White);
  }

  for (int i = 1; i <= 6; ++i) {
    auto& line = Lbl5ChoixLineup(i);
    // Three lines, as a grade, "dans" and a long team name wrap, each as wide as the widest name a player
    // may type, and clear of the rink beside them.
    line.move(LineupDesign[i].left, LineupDesign[i].top, 1740, 600);
    line.setTransparent(true);
    line.setWordWrap(true);
    line.setFont({"Arial", 8.25, true});
    line.setVisible(false);
  }
  LblLineupPlate.forEach([](forms::Label& plate) { plate.setVisible(false); });
  // The grade colours live in the labels' (never drawn) background, read at rating time.
  const forms::Color gradeColours[] = {255, 11298489, 16711680, 16776960, 65280};
  for (int g = 1; g <= 5; ++g) Lbl5ChoixLineup(g).setBackColor(gradeColours[g - 1]);
  Lbl5ChoixLineup(6).move(7700, 7000, 2200, 600);
  // Room for the coach's longest comments, five lines.
  LblAsstCoach.move(10300, 6600, 1600, 1000);
  LblAsstCoach.setTransparent(true);
  LblAsstCoach.setWordWrap(true);
  LblAsstCoach.setForeColor(forms::rgb(255, 255, 192));
  LblAsstCoach.setFont({"Arial", 8.25, false});
  LblAsstCoach.setVisible(false);
  // The light show's advice, big under the rink where the hands lie once dealt.
  LblOverCardz.move(4560, 6580, 2895, 2295);
  LblOverCardz.setCaption("BRASSEZ les cartes et débutez la période # ");
  LblOverCardz.setTransparent(true);
  LblOverCardz.setWordWrap(true);
  LblOverCardz.setAlignment(forms::Alignment::Center);
  LblOverCardz.setForeColor(forms::colors::Yellow);
  LblOverCardz.setFont({"Arial", 24, true});
  LblOverCardz.setVisible(false);
  ImgAnimCur.forEach([](forms::Image& frame) { frame.setVisible(false); });
}

}  // namespace game
