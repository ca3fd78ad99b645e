/*
 * Builds the control tree. A component registers with its parent's form, and a control joins its
 * parent's list of children and marks itself for repainting. Setters skip writes that change
 * nothing and report place, size and visibility through geometryChanged. Containers turn their
 * children's coordinates into pixels through their scale mode, and rectInForm adds these up along
 * the chain of containers.
 */
#include "forms/control.h"

#include <algorithm>

#include "forms/form.h"
#include "forms/runtime.h"

namespace forms {

// ---- Component -------------------------------------------------------------------------------------

Component::Component(Container* parent, std::string name, int index)
    : parent_(parent), name_(std::move(name)), index_(index) {
  // The form is read from the parent, so a parent must already have its form when its children are
  // built. A component without a parent has no form and is never registered.
  if (parent_) {
    form_ = parent_->form_;
    if (form_) form_->registerComponent(this);
  }
}

Component::~Component() {
  // A component whose form is itself does not unregister from itself.
  if (form_ && form_ != this) form_->unregisterComponent(this);
}

std::string Component::path() const {
  std::string p;
  // A control "Card" at index 3 on form "Board" gives "Board.Card(3)". Outside an array it gives
  // "Board.Card", and the form itself gives just its own name.
  if (form_ && form_ != static_cast<const void*>(this)) p = form_->name() + ".";
  p += name_;
  if (index_ >= 0) {
    p += '(';
    p += std::to_string(index_);
    p += ')';
  }
  return p;
}

// ---- Control ---------------------------------------------------------------------------------------

Control::Control(Container* parent, std::string name, int index) : Component(parent, std::move(name), index) {
  // adopt appends, and children are kept back to front, so a new control starts in front of its
  // siblings.
  if (parent_) parent_->adopt(this);
  // A new control shows at once where its size puts it.
  changed();
}

Control::~Control() {
  if (parent_) parent_->release(this);
  if (hasRuntime()) runtime().forgetControl(this);
}

void Control::setDimsBehind(bool on) {
  dimsBehind_ = on;
  changed();
}

void Control::changed() const {
  if (hasRuntime()) runtime().markChanged(*this);
}

void Control::geometryChanged() const {
  if (!hasRuntime()) return;
  runtime().markChanged(*this);
  if (runtime().onGeometryChange) runtime().onGeometryChange(*this);
}

void Control::setLeft(double v) {
  // Writing the value already held triggers neither a repaint nor the geometry callback.
  if (v == left_) return;
  left_ = v;
  geometryChanged();
}
void Control::setTop(double v) {
  if (v == top_) return;
  top_ = v;
  geometryChanged();
}
void Control::setWidth(double v) {
  // A negative size is stored as 0.
  if (v < 0) v = 0;
  if (v == width_) return;
  width_ = v;
  geometryChanged();
}
void Control::setHeight(double v) {
  if (v < 0) v = 0;
  if (v == height_) return;
  height_ = v;
  geometryChanged();
}
void Control::move(double left) { setLeft(left); }
void Control::move(double left, double top) {
  setLeft(left);
  setTop(top);
}
// Each setter reports its own change, so one move can raise up to four geometry notifications.
void Control::move(double left, double top, double width, double height) {
  setLeft(left);
  setTop(top);
  setWidth(width);
  setHeight(height);
}

void Control::setVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  geometryChanged();
}

void Control::setEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  changed();
}

void Control::setMousePointer(MousePointer p) {
  mousePointer_ = p;
  changed();
}

void Control::setMouseIcon(Picture p) {
  mouseIcon_ = std::move(p);
  changed();
}

void Control::zOrder(int position) {
  // A form without a container is ordered by the runtime among forms. Any position other than 0
  // sends it to the back.
  if (!parent_) {
    if (auto* f = dynamic_cast<Form*>(this); f && hasRuntime()) {
      if (position == 0) runtime().bringToFront(f);
      else runtime().sendToBack(f);
    }
    return;
  }
  if (position == 0) parent_->bringToFront(this);
  else parent_->sendToBack(this);
  changed();
}

void Control::refresh() { changed(); }

// No change is marked here; setScaleMode, which calls this for each child, marks the container
// once.
void Control::rescale(double fx, double fy) {
  left_ *= fx;
  top_ *= fy;
  width_ *= fx;
  height_ *= fy;
}

void Control::setContainer(Container* container) {
  // A null or unchanged container is ignored, so a control cannot be detached this way.
  if (container == parent_ || container == nullptr) return;
  if (parent_) parent_->release(this);
  parent_ = container;
  parent_->adopt(this);
  geometryChanged();
}

bool Control::setFocus() { return hasRuntime() && runtime().setFocus(this); }

bool Control::shown() const {
  const Control* c = this;
  while (c) {
    if (!c->visible_) return false;
    c = c->parent_;
  }
  return true;
}

bool Control::usable() const {
  const Control* c = this;
  while (c) {
    if (!c->enabled_) return false;
    c = c->parent_;
  }
  return true;
}

RectF Control::rectInForm() const {
  // A control without a container is sized from its own twips at the origin. A child in a
  // Pixels-scaled parent with client.x 5, left 10 and scaleLeft 0 gets x = 5 + 10 * 1 = 15.
  if (!parent_) return {0, 0, width_ / TwipsPerPixel, height_ / TwipsPerPixel};
  RectF client = parent_->clientRectInForm();
  double sx = parent_->pixelsPerUnitX(), sy = parent_->pixelsPerUnitY();
  return {client.x + (left_ - parent_->scaleLeft()) * sx, client.y + (top_ - parent_->scaleTop()) * sy, width_ * sx,
          height_ * sy};
}

void Control::fireClick() {
  if (onClick) onClick();
}
void Control::fireDblClick() {
  if (onDblClick) onDblClick();
}
void Control::fireMouseDown(const MouseArgs& a) {
  if (onMouseDown) onMouseDown(a);
}
void Control::fireMouseUp(const MouseArgs& a) {
  if (onMouseUp) onMouseUp(a);
}
void Control::fireMouseMove(const MouseArgs& a) {
  if (onMouseMove) onMouseMove(a);
}

// ---- Container -------------------------------------------------------------------------------------

Container::~Container() {
  // Children outlive this list, so their parent pointers are cleared; otherwise their destructors
  // would call release on a destroyed container.
  for (Control* c : children_) c->parent_ = nullptr;
}

std::vector<Control*> Container::paintingOrder() const {
  std::vector<Control*> out;
  out.reserve(children_.size());
  for (Control* c : children_)
    if (!c->windowed()) out.push_back(c);
  for (Control* c : children_)
    if (c->windowed()) out.push_back(c);
  return out;
}

void Container::adopt(Control* child) { children_.push_back(child); }

void Container::release(Control* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

// Moving a child to the end of the list paints it last, in front; sendToBack puts it first.
void Container::bringToFront(Control* child) {
  release(child);
  children_.push_back(child);
}

void Container::sendToBack(Control* child) {
  release(child);
  children_.insert(children_.begin(), child);
}

double Container::widthPx() const {
  // Only a top-level container converts its own twips directly; a child's size is in its parent's
  // units.
  return parent_ ? width_ * parent_->pixelsPerUnitX() : width_ / TwipsPerPixel;
}
double Container::heightPx() const {
  return parent_ ? height_ * parent_->pixelsPerUnitY() : height_ / TwipsPerPixel;
}

RectF Container::clientRectPx() const { return {0, 0, widthPx(), heightPx()}; }

RectF Container::clientRectInForm() const {
  RectF r = rectInForm();
  RectF c = clientRectPx();
  return {r.x + c.x, r.y + c.y, c.width, c.height};
}

double Container::pixelsPerUnitX() const {
  switch (scaleMode_) {
    case ScaleMode::Pixels: return 1.0;
    case ScaleMode::Twips: return 1.0 / TwipsPerPixel;
    // With a user scale, a client area 400 px wide and a scale width of 100 give 4 px per unit. A
    // zero scale width falls back to 1.
    case ScaleMode::User: return userScaleWidth_ != 0 ? clientRectPx().width / userScaleWidth_ : 1.0;
  }
  return 1.0;
}

double Container::pixelsPerUnitY() const {
  switch (scaleMode_) {
    case ScaleMode::Pixels: return 1.0;
    case ScaleMode::Twips: return 1.0 / TwipsPerPixel;
    case ScaleMode::User: return userScaleHeight_ != 0 ? clientRectPx().height / userScaleHeight_ : 1.0;
  }
  return 1.0;
}

double Container::scaleWidth() const { return clientRectPx().width / pixelsPerUnitX(); }
double Container::scaleHeight() const { return clientRectPx().height / pixelsPerUnitY(); }

void Container::setScaleMode(ScaleMode mode) {
  if (mode == scaleMode_) return;
  // Children keep their place on the screen: their coordinates are converted to the new units.
  double oldX = pixelsPerUnitX(), oldY = pixelsPerUnitY();
  if (mode == ScaleMode::User) {
    userScaleWidth_ = scaleWidth();
    userScaleHeight_ = scaleHeight();
  }
  scaleMode_ = mode;
  double fx = oldX / pixelsPerUnitX(), fy = oldY / pixelsPerUnitY();
  for (Control* c : children_) c->rescale(fx, fy);
  changed();
}

void Container::setScaleWidth(double v) {
  // Entering a user scale keeps the other axis as it was. Unlike setScaleMode, this does not
  // rescale the children's coordinates.
  if (scaleMode_ != ScaleMode::User) {
    userScaleHeight_ = scaleHeight();
    scaleMode_ = ScaleMode::User;
  }
  userScaleWidth_ = v;
  changed();
}

void Container::setScaleHeight(double v) {
  if (scaleMode_ != ScaleMode::User) {
    userScaleWidth_ = scaleWidth();
    scaleMode_ = ScaleMode::User;
  }
  userScaleHeight_ = v;
  changed();
}

}  // namespace forms
