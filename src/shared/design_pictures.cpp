/*
 * Walks a form's components and fetches from the art catalogue the picture filed under the form's
 * name, a dot and the control's name with its index. Applying sets that picture on the control;
 * releasing frees it.
 */
#include "shared/design_pictures.h"

#include "art/catalogue.h"
#include "forms/controls.h"
#include "forms/input.h"

namespace game {

void ApplyDesignPictures(forms::Form& form) {
  const std::string prefix = form.name() + ".";
  for (forms::Component* c : form.components()) {
    // Only images, picture boxes and command buttons take a designed picture; every other kind is
    // skipped before the catalogue is asked.
    if (c->kind() != forms::ControlKind::Image && c->kind() != forms::ControlKind::PictureBox &&
        c->kind() != forms::ControlKind::CommandButton)
      continue;
    forms::Picture p = art::picture(prefix + c->name(), c->index());
    if (!p) continue;
    if (auto* image = dynamic_cast<forms::Image*>(c)) image->setPicture(std::move(p));
    else if (auto* box = dynamic_cast<forms::PictureBox*>(c)) box->setPicture(std::move(p));
    else if (auto* button = dynamic_cast<forms::CommandButton*>(c)) button->setPicture(std::move(p));
  }
}

void ReleaseDesignPictures(const forms::Form& form) {
  const std::string prefix = form.name() + ".";
  // Release asks the catalogue for every component, whatever its kind, and frees each picture it
  // finds.
  for (forms::Component* c : form.components())
    if (forms::Picture p = art::picture(prefix + c->name(), c->index())) p->release();
}

}  // namespace game
