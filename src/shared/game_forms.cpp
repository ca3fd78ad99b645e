#include "shared/game_forms.h"

#include <string>

#include "forms/runtime.h"

namespace game {

namespace {

struct FlagRow {
  GameForm form;
  bool LoadedFlags::*loaded;
};

constexpr auto Flags = std::to_array<FlagRow>({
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
});

// Each form's row stands at the form's own place with a flag, so that a form added to the enum without its
// row fails to build here instead of reading a null flag when it is looked up.
constexpr bool EveryFormInItsPlace() {
  for (std::size_t i = 0; i < Flags.size(); ++i)
    if (Flags[i].form != static_cast<GameForm>(i) || Flags[i].loaded == nullptr) return false;
  return true;
}
static_assert(Flags.size() == GameFormCount, "every form of GameForm needs its loaded flag");
static_assert(EveryFormInItsPlace(), "the loaded flags' rows follow GameForm's order");

}  // namespace

bool LoadedFlags::*LoadedFlagOf(GameForm form) { return Flags[static_cast<std::size_t>(form)].loaded; }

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
