/*
 * Runs a form's life cycle. load() marks the form loaded, rearms running timers and raises
 * Form_Load. show() loads the form, makes it visible, brings it to the front, raises Form_Resize
 * on the first show, and activates it through the runtime. unload() lets QueryUnload and then
 * Unload cancel; otherwise it disables timers, hides the form, marks it released and hands it to
 * the runtime. Once released, load, show and unload have no further effect, and these entry points
 * open an EventScope for their duration.
 */
#include "forms/form.h"

#include <algorithm>

#include "forms/runtime.h"
#include "forms/timer.h"

namespace forms {

Form::Form(std::string name) : Container(nullptr, std::move(name), -1) {
  // The form is its own form_, and it starts hidden until shown.
  form_ = this;
  visible_ = false;
  width_ = 4800;
  height_ = 3600;
}

Form::~Form() {
  // Timers still registered with the form have their back pointer cleared.
  for (Timer* t : timers_) t->form_ = nullptr;
}

void Form::unregisterComponent(Component* c) {
  components_.erase(std::remove(components_.begin(), components_.end(), c), components_.end());
}

Component* Form::find(const std::string& name, int index) const {
  for (Component* c : components_)
    if (c->name() == name && c->index() == index) return c;
  return nullptr;
}

void Form::load() {
  // Form_Load runs at most once per instance, and never after release.
  if (loaded_ || released_) return;
  EventScope scope;
  // loaded_ is set before Form_Load so a load or show called from within the handler does not
  // raise it again.
  loaded_ = true;
  for (Timer* t : timers_) t->rearmIfRunning();
  Form_Load();
}

void Form::show() {
  if (released_) return;
  EventScope scope;
  load();
  if (!loaded_) return;  // unloaded itself while loading
  if (!visible_) {
    visible_ = true;
    geometryChanged();
  }
  runtime().bringToFront(this);
  // Form_Resize is first raised on the first show; after that, only setWidth and setHeight raise
  // it, on a real size change.
  if (!resizedOnce_) {
    resizedOnce_ = true;
    Form_Resize();
  }
  runtime().activate(this);
}

void Form::hide() {
  // Hiding a form that is not loaded loads it first, so Form_Load still runs.
  load();
  setVisible(false);
}

void Form::setVisible(bool v) {
  // Showing through setVisible goes through show(), so loading, Resize and activation happen as
  // well.
  if (v && !visible_) {
    show();
    return;
  }
  Control::setVisible(v);
  // Hiding the active form leaves the runtime with no active form.
  if (!v && hasRuntime() && runtime().activeForm() == this) runtime().active_ = nullptr;
}

void Form::activate() { Form_Activate(); }

bool Form::unload() {
  if (released_) return true;
  EventScope scope;
  // A form that was never loaded, or was unloaded without being released, is released without
  // QueryUnload or Unload.
  if (loaded_) {
    int cancel = 0;
    Form_QueryUnload(cancel, FromCode);
    if (cancel != 0) return false;
    Form_Unload(cancel);
    if (cancel != 0) return false;
  }
  loaded_ = false;
  for (Timer* t : timers_) t->setEnabled(false);
  if (visible_) {
    visible_ = false;
    geometryChanged();
  }
  released_ = true;
  runtime().release(this);
  return true;
}

void Form::setBackColor(Color c) {
  if (c == backColor_) return;
  backColor_ = c;
  changed();
}

void Form::setPicture(Picture p) {
  picture_ = std::move(p);
  changed();
}

void Form::setWidth(double v) {
  double old = width_;
  Control::setWidth(v);
  // Resize is raised only for a real size change of a loaded form that has been shown once.
  if (old != width_ && loaded_ && resizedOnce_) Form_Resize();
}

void Form::setHeight(double v) {
  double old = height_;
  Control::setHeight(v);
  if (old != height_ && loaded_ && resizedOnce_) Form_Resize();
}

void Form::setBackdrop(bool b) {
  backdrop_ = b;
  changed();
}

double Form::pixelsPerUnitX() const { return Container::pixelsPerUnitX(); }
double Form::pixelsPerUnitY() const { return Container::pixelsPerUnitY(); }

// The client area is the whole form in pixels, starting at its own origin.
RectF Form::clientRectPx() const { return {0, 0, width_ / TwipsPerPixel, height_ / TwipsPerPixel}; }
RectF Form::clientRectInForm() const { return clientRectPx(); }
RectF Form::rectInForm() const { return clientRectPx(); }

RectF Form::rectOnScreen() const {
  return {left_ / TwipsPerPixel, top_ / TwipsPerPixel, width_ / TwipsPerPixel, height_ / TwipsPerPixel};
}

void Form::fireClick() {
  // The base handler runs first, then the form's event.
  Control::fireClick();
  Form_Click();
}
void Form::fireDblClick() {
  Control::fireDblClick();
  Form_DblClick();
}
void Form::fireMouseDown(const MouseArgs& a) {
  Control::fireMouseDown(a);
  Form_MouseDown(a);
}
void Form::fireMouseUp(const MouseArgs& a) {
  Control::fireMouseUp(a);
  Form_MouseUp(a);
}
void Form::fireMouseMove(const MouseArgs& a) {
  Control::fireMouseMove(a);
  Form_MouseMove(a);
}

}  // namespace forms
