#include "services/button_glow.h"

#include <array>
#include <string_view>

#include "art/catalogue.h"
#include "forms/forms.h"
#include "services/frm_period.h"
#include "shared/game_forms.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

enum class Motion { Rising, Falling, BackAndForth };

struct GlowStyleRow {
  std::string_view style;
  int low, high;
  Motion motion;
};

constexpr std::array<GlowStyleRow, 11> GlowStyles{{
    {"BluFA", 6, 9, Motion::Rising},
    {"BluUpFA", 6, 9, Motion::Falling},
    {"BluDwnUpFA", 6, 9, Motion::BackAndForth},
    {"BrwnG", 10, 13, Motion::Rising},
    {"BrwnUpG", 10, 13, Motion::Falling},
    {"BrwnDwnUpG", 10, 13, Motion::BackAndForth},
    {"SilverA", 14, 17, Motion::Rising},
    {"SilverUpA", 14, 17, Motion::Falling},
    {"SilverDwnUpA", 14, 17, Motion::BackAndForth},
    {"YlwUpFA", 30, 33, Motion::Falling},
    {"SUNfrm", 18, 22, Motion::BackAndForth},
}};

struct GlowTargetRow {
  std::string_view target;
  GlowPlace place;
  // Frames of the button's own in place of the library's, where it has one for the frame shown.
  std::string_view ownFrames = {};
};

// The menu's big buttons carry dark captions (" Nouveau MATCH" in black, " Voir Séries" in navy) on their
// light plates: their blue glow is drawn pale, where the library's deep blue glow carries white captions.
constexpr std::string_view MenuButtonGlow = "MenuPage2.ImgVCEglow";

constexpr std::array<GlowTargetRow, 16> GlowTargets{{
    {"Shuffle", {GameForm::HockeyRXForm, "ImgShuffle", -1}},
    {"EndTurn?", {GameForm::HockeyRXForm, "ImgEndTurn", -1}},
    {"EndP2Turn", {GameForm::HockeyRXForm, "ImgEndTurn", -1}},
    {"YesPeriod", {GameForm::HockeyRXForm, "ImgPrdCrdyn", 0}},
    {"NoPeriod", {GameForm::HockeyRXForm, "ImgPrdCrdyn", 1}},
    {"YesDiscard", {GameForm::HockeyRXForm, "ImgPrdCrdyn", 2}},
    {"NoDiscard", {GameForm::HockeyRXForm, "ImgPrdCrdyn", 3}},
    {"ViewCards", {GameForm::MenuPage2, "ImgVCE", 0}, MenuButtonGlow},
    {"NewGame", {GameForm::MenuPage2, "ImgVCE", 1}, MenuButtonGlow},
    {"FrontYes", {GameForm::MenuPage2, "ImgFrntCrds", 0}},
    {"FrontNo", {GameForm::MenuPage2, "ImgFrntCrds", 1}},
    {"ExitGame", {std::nullopt, "", -1}},
    {"LeaveRink", {GameForm::FormSortie, "ImgLveRnk", -1}},
    {"NoLeaveRnk", {GameForm::FormSortie, "ImgCncel", -1}},
    {"Update", {GameForm::frmUpdate, "ImgUpdater", -1}},
    {"VoirMenu", {GameForm::FrmPeriod, "ImgStatz", 0}},
}};

const GlowTargetRow* FindTarget(const std::string& target) {
  for (const GlowTargetRow& row : GlowTargets)
    if (row.target == target) return &row;
  return nullptr;
}

void SetPicture(forms::Image& image, const forms::Picture& p) {
  if (image.picture() != p) image.setPicture(p);
}

forms::Picture FrameFor(const GlowTargetRow& row, int frame) {
  if (!row.ownFrames.empty())
    if (forms::Picture own = art::picture(row.ownFrames, frame)) return own;
  return library::Button(frame);
}

}  // namespace

int GlowTick(const std::string& style, int& frame, bool& stepDown) {
  const GlowStyleRow* row = nullptr;
  for (const GlowStyleRow& r : GlowStyles)
    if (r.style == style) row = &r;
  if (!row || frame > 500 || frame < 0) {
    frame = 0;
    stepDown = false;
  }
  if (row) {
    switch (row->motion) {
      case Motion::Rising:
        if (frame < row->low || frame > row->high) frame = row->low, stepDown = false;
        break;
      case Motion::Falling:
        if (frame < row->low || frame > row->high) frame = row->high, stepDown = true;
        break;
      case Motion::BackAndForth:
        if (frame < row->low) frame = row->low, stepDown = false;
        else if (frame > row->high) frame = row->high, stepDown = true;
        break;
    }
  }
  const int shown = frame;
  frame += stepDown ? -1 : 1;
  return shown;
}

GlowPlace GlowTargetPlace(const std::string& target) {
  const GlowTargetRow* row = FindTarget(target);
  return row ? row->place : GlowPlace{};
}

void TimerButonAnim_Timer() {
  Session& s = session();
  bool& stepDown = FrmPeriod::get().GlowStepDown;
  const int shown = GlowTick(s.GlowStyle, s.GlowFrame, stepDown);
  const GlowTargetRow* row = FindTarget(s.GlowTarget);
  // Only a button on show glows: the target stays named after its button has gone (the shuffle button after
  // the deal), and a hidden one changing its picture would have the screen looked over for nothing.
  if (row && row->place.form)
    if (forms::Image* button = LoadedImage(*row->place.form, row->place.control, row->place.index);
        button && button->visible())
      SetPicture(*button, FrameFor(*row, shown));
  // The menu's goal net waves with the sun frames while a menu button glows.
  static constexpr std::string_view NetTargets[] = {"ExitGame", "ViewCards", "NewGame", "FrontYes", "FrontNo"};
  bool netTarget = false;
  for (std::string_view t : NetTargets) netTarget = netTarget || t == s.GlowTarget;
  if (netTarget && shown >= 18 && shown <= 22) {
    // Only a net on show waves: a hidden one changing its picture would have the screen painted again
    // for nothing at every tick.
    if (forms::Image* net = LoadedImage(GameForm::MenuPage2, "ImgEGvrai", -1); net && net->visible()) {
      if (net->tag() == "LeftGoal") SetPicture(*net, art::picture("FrmPeriod.ImgXMnet", shown));
      else if (net->tag() == "RightGoal") SetPicture(*net, art::picture("FrmPeriod.ImgYMnet", shown));
    }
  }
}

}  // namespace game
