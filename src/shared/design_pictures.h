#pragma once
// A form's pictures as its designer set them: every picture control takes the picture the art catalogue
// keeps under "<form>.<control>" (and its index), so a form only names the pictures it changes at run time.
#include "forms/form.h"

namespace game {

void ApplyDesignPictures(forms::Form& form);
// A form that will not show again gives back the pixels of its designed pictures; any of them shown again
// is drawn again.
void ReleaseDesignPictures(const forms::Form& form);

}  // namespace game
