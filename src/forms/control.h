#pragma once
// Components, controls and containers: the retained model every form is built of. Properties are read
// with plain getters and written with setters, so that a change marks the screen for repainting and can be
// traced by tests.
#include <functional>
#include <string>
#include <vector>

#include "forms/picture.h"
#include "forms/types.h"

namespace forms {

class Container;
class Form;

enum class ControlKind {
  Form, Label, Image, Shape, Line, PictureBox, Frame, CommandButton, OptionButton, CheckBox, TextBox,
  ComboBox, ListBox, ScrollBar, ProgressBar, StatusBar, Timer, ImageList, Probe, Other
};

// Anything placed on a form, visible or not (timers and image lists are components too).
class Component {
 public:
  Component(Container* parent, std::string name, int index);
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual ControlKind kind() const = 0;
  const std::string& name() const { return name_; }
  int index() const { return index_; }  // -1 outside a control array
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  Container* container() const { return parent_; }
  Form* form() const { return form_; }
  // "Form.Control(3)", for traces and messages.
  std::string path() const;

 protected:
  friend class Container;
  friend class Form;
  Container* parent_;
  Form* form_ = nullptr;
  std::string name_;
  int index_;
  std::string tag_;
};

class Control : public Component {
 public:
  Control(Container* parent, std::string name, int index = -1);
  ~Control() override;

  double left() const { return left_; }
  double top() const { return top_; }
  double width() const { return width_; }
  double height() const { return height_; }
  virtual void setLeft(double v);
  virtual void setTop(double v);
  virtual void setWidth(double v);
  virtual void setHeight(double v);
  void move(double left);
  void move(double left, double top);
  void move(double left, double top, double width, double height);

  bool visible() const { return visible_; }
  virtual void setVisible(bool v);
  bool enabled() const { return enabled_; }
  void setEnabled(bool v);
  const std::string& toolTipText() const { return toolTipText_; }
  void setToolTipText(std::string v) { toolTipText_ = std::move(v); }
  MousePointer mousePointer() const { return mousePointer_; }
  void setMousePointer(MousePointer p);
  const Picture& mouseIcon() const { return mouseIcon_; }
  void setMouseIcon(Picture p);

  // A panel or form that asks the player first: while it is up, what lies behind it on the screen is
  // dimmed, so that it reads as the one thing to answer.
  bool dimsBehind() const { return dimsBehind_; }
  void setDimsBehind(bool on);
  bool modalUp() const { return dimsBehind_ && shown(); }

  // 0 brings the control to the front of its painting class, 1 sends it to the back.
  void zOrder(int position = 0);
  void refresh();
  void setContainer(Container* container);

  // Converts the stored coordinates when the container's scale changes, so the control stays put.
  virtual void rescale(double fx, double fy);

  // Painting and input classes of the toolkit.
  virtual bool windowed() const { return false; }
  virtual bool takesMouse() const { return true; }
  virtual bool focusable() const { return false; }
  bool setFocus();

  // Visible together with every container up to its form (and the form itself is visible).
  bool shown() const;
  // Enabled together with every container up to and including its form.
  bool usable() const;
  // Rectangle in pixels, relative to the client area of the form.
  virtual RectF rectInForm() const;

  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void(const MouseArgs&)> onMouseDown;
  std::function<void(const MouseArgs&)> onMouseUp;
  std::function<void(const MouseArgs&)> onMouseMove;
  std::function<void()> onGotFocus;
  std::function<void()> onLostFocus;

  // Raised by the runtime; forms route them to their Form_ handlers as well.
  virtual void fireClick();
  virtual void fireDblClick();
  virtual void fireMouseDown(const MouseArgs& a);
  virtual void fireMouseUp(const MouseArgs& a);
  virtual void fireMouseMove(const MouseArgs& a);

 protected:
  void changed() const;          // something visible changed
  void geometryChanged() const;  // place, size or visibility changed: repaint and trace
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  bool dimsBehind_ = false;
  std::string toolTipText_;
  MousePointer mousePointer_ = MousePointer::Default;
  Picture mouseIcon_;
};

// A control that holds others (form, frame, picture box). Children are kept back to front.
class Container : public Control {
 public:
  using Control::Control;
  ~Container() override;

  const std::vector<Control*>& children() const { return children_; }
  // Children in the order they are painted: windowless ones first (under every windowed sibling), then
  // windowed ones; z-order within each class.
  std::vector<Control*> paintingOrder() const;

  ScaleMode scaleMode() const { return scaleMode_; }
  void setScaleMode(ScaleMode mode);
  double scaleWidth() const;
  double scaleHeight() const;
  void setScaleWidth(double v);   // switches to a user scale
  void setScaleHeight(double v);
  double scaleLeft() const { return scaleLeft_; }
  double scaleTop() const { return scaleTop_; }

  // Pixels per unit of the coordinates its children use.
  virtual double pixelsPerUnitX() const;
  virtual double pixelsPerUnitY() const;
  // Client area in pixels, relative to the container's own top-left corner.
  virtual RectF clientRectPx() const;
  // Client area origin in pixels, relative to the client area of the form.
  virtual RectF clientRectInForm() const;
  // Width and height of the container in pixels.
  virtual double widthPx() const;
  virtual double heightPx() const;

 protected:
  friend class Control;
  friend class Component;
  void adopt(Control* child);
  void release(Control* child);
  void bringToFront(Control* child);
  void sendToBack(Control* child);
  std::vector<Control*> children_;
  ScaleMode scaleMode_ = ScaleMode::Twips;
  double userScaleWidth_ = 0, userScaleHeight_ = 0;
  double scaleLeft_ = 0, scaleTop_ = 0;
};

}  // namespace forms
