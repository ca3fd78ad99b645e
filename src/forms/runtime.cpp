#include "forms/runtime.h"

#include <algorithm>
#include <utility>

#include "forms/input.h"
#include "forms/stand_in.h"
#include "forms/timer.h"

namespace forms {

namespace {
Runtime* current = nullptr;
// Changed controls kept for the screen driver; past this many it paints the whole screen again.
constexpr size_t MaxScreenChanges = 512;
}

Runtime& runtime() { return *current; }
bool hasRuntime() { return current != nullptr; }

EventScope::EventScope() {
  if (current) current->enterEvent();
}
EventScope::~EventScope() {
  if (current) current->leaveEvent();
}

Runtime::Runtime(std::unique_ptr<Chance> chance)
    : chance_(chance ? std::move(chance) : std::make_unique<SeededChance>(1)),
      measurer_(std::make_unique<ApproximateTextMeasurer>()),
      previous_(current) {
  current = this;
}

Runtime::~Runtime() {
  current = this;
  ++depth_;
  zorder_.clear();
  active_ = nullptr;
  hovered_ = captured_ = focused_ = lastPressed_ = nullptr;
  graveyard_.clear();
  while (!forms_.empty()) {
    // Destroy one at a time: a form's destructor must not find its neighbours half gone.
    auto it = forms_.begin();
    std::unique_ptr<Form> f = std::move(it->second);
    forms_.erase(it);
    f.reset();
  }
  services_.clear();
  current = previous_;
}

std::size_t Runtime::newServicePlace() {
  static std::size_t places = 0;
  return places++;
}

Form* Runtime::findForm(const std::string& name) const {
  for (const auto& [type, form] : forms_)
    if (form->name() == name) return form.get();
  return nullptr;
}

std::vector<Form*> Runtime::liveForms() const {
  std::vector<Form*> out;
  for (const auto& [type, form] : forms_) out.push_back(form.get());
  return out;
}

std::vector<Timer*> Runtime::armedTimers() const {
  std::vector<Timer*> out;
  for (const auto& [type, form] : forms_) {
    if (!form->loaded()) continue;
    for (Timer* t : form->timers_)
      if (t->running()) out.push_back(t);
  }
  return out;
}

bool Runtime::anyArmedTimer(const std::function<bool(const Timer&)>& matches) const {
  for (const auto& [type, form] : forms_) {
    if (!form->loaded()) continue;
    for (const Timer* t : form->timers_)
      if (t->running() && matches(*t)) return true;
  }
  return false;
}

std::vector<Form*> Runtime::paintOrder() const {
  std::vector<Form*> out;
  for (Form* f : zorder_)
    if (f->backdrop() && f->loaded() && f->visible()) out.push_back(f);
  for (Form* f : zorder_)
    if (!f->backdrop() && f->loaded() && f->visible()) out.push_back(f);
  return out;
}

void Runtime::bringToFront(Form* f) {
  zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), f), zorder_.end());
  zorder_.push_back(f);
  markDirty();
}

void Runtime::sendToBack(Form* f) {
  zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), f), zorder_.end());
  zorder_.insert(zorder_.begin(), f);
  markDirty();
}

void Runtime::activate(Form* f) {
  if (active_ == f) return;
  active_ = f;
  f->activate();
  // Back in a window, the focus goes back to the control of it that had it last, as a desktop window's does:
  // a field left for another window still has its check when the focus moves on from it.
  if (focused_ && focused_->form() == f) return;
  const auto held = heldFocus_.find(f);
  if (held != heldFocus_.end()) setFocus(held->second);
}

void Runtime::release(Form* f) {
  zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), f), zorder_.end());
  heldFocus_.erase(f);
  if (active_ == f) active_ = nullptr;
  auto belongs = [f](Control* c) { return c && c->form() == f; };
  if (belongs(hovered_)) hovered_ = nullptr;
  if (belongs(captured_)) captured_ = nullptr;
  if (belongs(focused_)) focused_ = nullptr;
  if (belongs(lastPressed_)) lastPressed_ = nullptr;
  for (auto it = forms_.begin(); it != forms_.end(); ++it) {
    if (it->second.get() == f) {
      graveyard_.push_back(std::move(it->second));
      forms_.erase(it);
      break;
    }
  }
  markDirty();
  if (depth_ == 0) collect();
}

void Runtime::leaveEvent() {
  if (--depth_ == 0) collect();
}

void Runtime::collect() {
  while (!graveyard_.empty()) {
    std::vector<std::unique_ptr<Form>> dead;
    dead.swap(graveyard_);
    ++depth_;
    dead.clear();
    --depth_;
  }
}

void Runtime::capture(Control* c) {
  // A button held down looks pressed.
  if (captured_ == c) return;
  if (captured_) markChanged(*captured_);
  captured_ = c;
  if (c) markChanged(*c);
}

void Runtime::markChanged(const Control& c) {
  ++changes_;
  if (screenChanges_.whole) return;
  std::vector<const Control*>& controls = screenChanges_.controls;
  if (!controls.empty() && controls.back() == &c) return;
  // A screen driver that does not ask (a test without a window) keeps the list short.
  if (controls.size() >= MaxScreenChanges) screenChanges_ = ScreenChanges{};
  else controls.push_back(&c);
  // A figure whose picture hangs on this control is painted again where it stands.
  for (const Control* image : paintedWith(c)) {
    if (screenChanges_.whole) return;
    if (controls.size() >= MaxScreenChanges) screenChanges_ = ScreenChanges{};
    else controls.push_back(image);
  }
}

void Runtime::forgetControl(const Control* c) {
  forgetStandIns(*c);
  // What it painted stays on the screen until the window paints there again.
  ++changes_;
  if (!screenChanges_.whole) {
    std::erase(screenChanges_.controls, c);
    if (screenChanges_.gone.size() >= MaxScreenChanges) screenChanges_ = ScreenChanges{};
    else screenChanges_.gone.push_back(c);
  }
  if (hovered_ == c) hovered_ = nullptr;
  if (captured_ == c) captured_ = nullptr;
  if (focused_ == c) focused_ = nullptr;
  if (lastPressed_ == c) lastPressed_ = nullptr;
  std::erase_if(heldFocus_, [c](const auto& held) { return held.second == c; });
}

void Runtime::requestClose() {
  EventScope scope;
  if (!startup_) {
    endProgram();
    return;
  }
  int cancel = 0;
  startup_->Form_QueryUnload(cancel, Form::FromControlMenu);
  if (cancel == 0) {
    startup_->unload();
    endProgram();
  }
}

void Runtime::endProgram() {
  if (ended_) return;
  ended_ = true;
  scheduler_.halt();
  if (onEnd) onEnd();
}

// ---- Hit-testing -----------------------------------------------------------------------------------

Control* Runtime::hitContainer(Container* c, double x, double y, const RectF& clip, bool& swallowed) const {
  const auto& kids = c->children();
  // Windowed children lie over every windowless sibling; within a class the last one is on top.
  for (int pass = 0; pass < 2; ++pass) {
    bool wantWindowed = pass == 0;
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      Control* k = *it;
      if (k->windowed() != wantWindowed || !k->visible() || !k->takesMouse()) continue;
      RectF r = k->rectInForm().intersected(clip);
      if (!r.contains(x, y)) continue;
      if (!k->enabled()) {
        swallowed = true;
        return k;
      }
      if (auto* inner = dynamic_cast<Container*>(k)) {
        RectF innerClip = inner->clientRectInForm().intersected(clip);
        if (innerClip.contains(x, y))
          if (Control* hit = hitContainer(inner, x, y, innerClip, swallowed)) return hit;
      }
      return k;
    }
  }
  return nullptr;
}

std::optional<PointF> Runtime::pointOnTop(const Control& c) const {
  // The centre first, then a grid over the control from its middle outwards.
  static constexpr double Fractions[] = {0.5, 0.3, 0.7, 0.1, 0.9};
  if (!c.form() || !c.shown() || !c.usable()) return std::nullopt;
  const RectF form = c.form()->rectOnScreen();
  const RectF r = c.rectInForm();
  for (double fy : Fractions)
    for (double fx : Fractions) {
      const PointF p{form.x + r.x + r.width * fx, form.y + r.y + r.height * fy};
      const Hit hit = hitTest(p.x, p.y);
      if (hit.control == &c && !hit.swallowed) return p;
    }
  return std::nullopt;
}

Runtime::Hit Runtime::hitTest(double x, double y) const {
  auto order = paintOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Form* f = *it;
    RectF r = f->rectOnScreen();
    if (!r.contains(x, y)) continue;
    if (!f->enabled()) return {f, true};
    double lx = x - r.x, ly = y - r.y;
    bool swallowed = false;
    Control* hit = hitContainer(f, lx, ly, f->clientRectInForm(), swallowed);
    if (hit) return {hit, swallowed};
    return {f, false};
  }
  return {};
}

MouseArgs Runtime::localArgs(const Control& c, int button, double x, double y, int shift) const {
  MouseArgs a;
  a.button = button;
  a.shift = shift;
  RectF formRect = c.form() ? c.form()->rectOnScreen() : RectF{};
  RectF r = c.rectInForm();
  double px = x - formRect.x - r.x, py = y - formRect.y - r.y;
  const Container* scaleOf = dynamic_cast<const Container*>(&c);
  if (!scaleOf) scaleOf = c.container();
  double ux = scaleOf ? scaleOf->pixelsPerUnitX() : 1.0 / TwipsPerPixel;
  double uy = scaleOf ? scaleOf->pixelsPerUnitY() : 1.0 / TwipsPerPixel;
  a.x = px / ux;
  a.y = py / uy;
  return a;
}

bool Runtime::deliverable(const Control& c) const {
  return !ended_ && c.form() && c.form()->loaded() && !c.form()->released() && c.shown() && c.usable();
}

void Runtime::pointerMove(double x, double y, int buttons, int shift) {
  EventScope scope;
  Control* target = captured_;
  if (!target) {
    Hit h = hitTest(x, y);
    hovered_ = h.swallowed ? nullptr : h.control;
    target = hovered_;
  }
  if (target && deliverable(*target)) target->fireMouseMove(localArgs(*target, buttons, x, y, shift));
}

void Runtime::pointerPress(int button, double x, double y, int shift) {
  EventScope scope;
  Hit h = hitTest(x, y);
  if (!h.control || h.swallowed || !deliverable(*h.control)) return;
  Control* c = h.control;
  if (c->form() && c->form() != active_) activate(c->form());
  if (c->focusable() && !setFocus(c)) return;
  capture(c);
  lastPressed_ = c;
  c->fireMouseDown(localArgs(*c, button, x, y, shift));
}

void Runtime::pointerRelease(int button, double x, double y, int shift) {
  EventScope scope;
  Control* c = captured_;
  capture(nullptr);
  // The release that ends a double-click raises no Click, even when the double-click took its control
  // away; the next click is a click again.
  const bool endsDoubleClick = std::exchange(suppressClick_, false);
  if (!c || !deliverable(*c)) return;
  c->fireMouseUp(localArgs(*c, button, x, y, shift));
  if (button != LeftButton || !deliverable(*c)) return;
  if (endsDoubleClick) return;
  // A list raises Click when its selection changes, which the screen driver does on the press.
  if (dynamic_cast<ListControl*>(c)) return;
  Hit h = hitTest(x, y);
  if (h.control == c) c->fireClick();
}

void Runtime::pointerDoubleClick(int button, double x, double y, int shift) {
  EventScope scope;
  Hit h = hitTest(x, y);
  if (!h.control || h.swallowed || !deliverable(*h.control)) return;
  if (h.control != lastPressed_ || button != LeftButton) {
    pointerPress(button, x, y, shift);
    return;
  }
  // The second press of a double-click raises DblClick, not MouseDown; its release raises only MouseUp.
  capture(h.control);
  suppressClick_ = true;
  h.control->fireDblClick();
}

// ---- Direct delivery (tests) -----------------------------------------------------------------------

namespace {
std::pair<double, double> centreOnScreen(const Control& c) {
  RectF formRect = c.form() ? c.form()->rectOnScreen() : RectF{};
  RectF r = c.rectInForm();
  return {formRect.x + r.x + r.width / 2, formRect.y + r.y + r.height / 2};
}
}  // namespace

void Runtime::clickControl(Control& c, int button) {
  EventScope scope;
  if (!deliverable(c)) return;
  if (c.form() != active_) activate(c.form());
  if (c.focusable() && !setFocus(&c)) return;
  auto [x, y] = centreOnScreen(c);
  MouseArgs a = localArgs(c, button, x, y, 0);
  c.fireMouseDown(a);
  if (!deliverable(c)) return;
  c.fireMouseUp(a);
  if (button == LeftButton && deliverable(c)) c.fireClick();
}

void Runtime::doubleClickControl(Control& c) {
  EventScope scope;
  clickControl(c);
  if (!deliverable(c)) return;
  auto [x, y] = centreOnScreen(c);
  MouseArgs a = localArgs(c, LeftButton, x, y, 0);
  c.fireDblClick();
  if (deliverable(c)) c.fireMouseUp(a);
}

void Runtime::moveOverControl(Control& c) {
  EventScope scope;
  if (!deliverable(c)) return;
  hovered_ = &c;
  auto [x, y] = centreOnScreen(c);
  c.fireMouseMove(localArgs(c, 0, x, y, 0));
}

// ---- Focus and typing ------------------------------------------------------------------------------

bool Runtime::setFocus(Control* c) {
  if (c == focused_) return true;
  if (!c || !c->focusable() || !deliverable(*c)) return false;
  EventScope scope;
  // Validate guards the moves of the focus within a form: the focus going to another window leaves a
  // field's check for when the player comes back to it.
  if (Control* old = focused_) {
    if (old->form() == c->form()) {
      int cancel = 0;
      if (auto* t = dynamic_cast<TextBox*>(old); t && t->onValidate) t->onValidate(cancel);
      if (auto* cb = dynamic_cast<ComboBox*>(old); cb && cb->onValidate) cb->onValidate(cancel);
      if (cancel != 0) return false;
    }
    if (focused_ == old && old->onLostFocus) old->onLostFocus();
  }
  if (focused_) markChanged(*focused_);  // the focus mark moves
  focused_ = c;
  heldFocus_[c->form()] = c;
  markChanged(*c);
  if (c->onGotFocus) c->onGotFocus();
  return true;
}

void Runtime::typeText(const std::string& text) {
  EventScope scope;
  if (auto* t = dynamic_cast<TextBox*>(focused_)) t->userType(text);
  else if (auto* cb = dynamic_cast<ComboBox*>(focused_)) cb->userType(text);
}

void Runtime::pressBackspace() {
  EventScope scope;
  if (auto* t = dynamic_cast<TextBox*>(focused_)) t->userBackspace();
  else if (auto* cb = dynamic_cast<ComboBox*>(focused_)) cb->userBackspace();
}

}  // namespace forms
