#include "shared/game_forms.h"

#include <string>

#include "forms/runtime.h"

namespace game {

namespace {

struct FlagRow {
  GameForm form;
  bool LoadedFlags::*loaded;
};

constexpr std::array<FlagRow, 15> Flags{{
    {GameForm::Form2, &LoadedFlags::Form2Loaded},
    {GameForm::Form1, &LoadedFlags::Form1Loaded},
    {GameForm::Form3, &LoadedFlags::Form3Loaded},
    {GameForm::FormCountDown, &LoadedFlags::FormCountDownLoaded},
    {GameForm::FormPix, &LoadedFlags::FormPixLoaded},
    {GameForm::FrmPeriod, &LoadedFlags::FrmPeriodLoaded},
    {GameForm::FormSortie, &LoadedFlags::FormSortieLoaded},
    {GameForm::frmUpdate, &LoadedFlags::FrmUpdateLoaded},
    {GameForm::MenuPage2, &LoadedFlags::MenuPage2Loaded},
    {GameForm::FrmHlpRDXI, &LoadedFlags::FrmHlpRDXILoaded},
    {GameForm::FormViewCrds, &LoadedFlags::FormViewCrdsLoaded},
    {GameForm::RinkSPOTSetYLW, &LoadedFlags::RinkSPOTSetYLWLoaded},
    {GameForm::RinkFormAGE, &LoadedFlags::RinkFormAGELoaded},
    {GameForm::RinkArcEnCiel, &LoadedFlags::RinkArcEnCielLoaded},
    {GameForm::HockeyRXForm, &LoadedFlags::HockeyRXFormLoaded},
}};

}  // namespace

bool LoadedFlags::*LoadedFlagOf(GameForm form) {
  for (const FlagRow& row : Flags)
    if (row.form == form) return row.loaded;
  return nullptr;
}

forms::Form* FindForm(GameForm form) { return forms::runtime().findForm(text(form)); }

forms::Form* LoadedForm(GameForm form) {
  return session().FormLoadedFlags.*LoadedFlagOf(form) ? FindForm(form) : nullptr;
}

void UnloadIfLoaded(GameForm form) {
  if (forms::Form* f = LoadedForm(form)) f->unload();
}

forms::Image* LoadedImage(GameForm form, const char* control, int index) {
  forms::Form* f = LoadedForm(form);
  return f ? dynamic_cast<forms::Image*>(f->find(control, index)) : nullptr;
}

}  // namespace game
