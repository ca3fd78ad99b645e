#pragma once
// The game's forms by what they are: each form's name is spelled once, here, and both the form's own
// constructor and every lookup of it by another folder take it from this table, so that no lookup can miss
// a form by its spelling. A folder that may not include another's form class looks the form up through
// these, and reads whether it is loaded from the flag the form keeps in the session.
#include <array>
#include <cstddef>
#include <string_view>

#include "forms/controls.h"
#include "forms/form.h"
#include "shared/globals.h"
#include "shared/words.h"

namespace game {

enum class GameForm {
  Form2, Form1, Form3, FormCountDown, FormPix, FrmPeriod, FormSortie, frmUpdate, MenuPage2, FrmHlpRDXI,
  FormViewCrds, RinkSPOTSetYLW, RinkFormAGE, RinkArcEnCiel, HockeyRXForm,
  Count,  // not a form: how many there are. It stays last, so that the spelling and the flags count every form.
};
inline constexpr std::size_t GameFormCount = static_cast<std::size_t>(GameForm::Count);

template <>
struct Spelling<GameForm> {
  static constexpr auto words = std::to_array<std::string_view>({
      "Form2",     "Form1",      "Form3",        "FormCountDown",  "FormPix",     "FrmPeriod",
      "FormSortie", "frmUpdate", "MenuPage2",    "FrmHlpRDXI",     "FormViewCrds", "RinkSPOTSetYLW",
      "RinkFormAGE", "RinkArcEnCiel", "HockeyRXForm"});
};
// A form added to the enum without its spelling fails to build here, not at its first lookup.
static_assert(Spelling<GameForm>::words.size() == GameFormCount, "every form of GameForm needs its spelling");

// The session's flag that the form sets as it loads and clears as it unloads.
bool LoadedFlags::*LoadedFlagOf(GameForm form);
// The form, whether loaded or not, while an instance of it stands; none otherwise.
forms::Form* FindForm(GameForm form);
// The form while its flag says it is loaded; none otherwise.
forms::Form* LoadedForm(GameForm form);
// Unloads the form when its flag says it is loaded.
void UnloadIfLoaded(GameForm form);
// The picture control `control` (`index` in its array, -1 outside one) of the form while it is loaded; none
// otherwise.
forms::Image* LoadedImage(GameForm form, const char* control, int index);

}  // namespace game
