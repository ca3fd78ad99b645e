#pragma once
// A form: a top-level container placed on the screen in twips, with its life cycle (Initialize, Load,
// Activate, QueryUnload, Unload) and one instance at a time. A form class derives from FormOf<itself>;
// its controls are members built with their design values in its constructor.
#include <string>
#include <vector>

#include "forms/control.h"

namespace forms {

class Timer;

class Form : public Container {
 public:
  explicit Form(std::string name);
  ~Form() override;
  ControlKind kind() const override { return ControlKind::Form; }

  // Life cycle.
  bool loaded() const { return loaded_; }
  void load();
  void show();
  void hide();
  // Unloads the form: QueryUnload and Unload may cancel. The instance is released (destroyed once the
  // running event handler returns); the next use builds a new one from its design values.
  bool unload();
  bool released() const { return released_; }

  const std::string& caption() const { return caption_; }
  void setCaption(std::string c) { caption_ = std::move(c); }
  Color backColor() const { return backColor_; }
  void setBackColor(Color c);
  const Picture& picture() const { return picture_; }
  void setPicture(Picture p);
  void setVisible(bool v) override;
  void setWidth(double v) override;
  void setHeight(double v) override;
  // The backdrop form is painted behind every other form.
  bool backdrop() const { return backdrop_; }
  void setBackdrop(bool b);

  double pixelsPerUnitX() const override;
  double pixelsPerUnitY() const override;
  RectF clientRectPx() const override;
  RectF clientRectInForm() const override;
  double widthPx() const override { return width_ / TwipsPerPixel; }
  double heightPx() const override { return height_ / TwipsPerPixel; }
  RectF rectOnScreen() const;  // pixels
  RectF rectInForm() const override;

  // Every component of the form, by name and index; for the test harness and traces.
  const std::vector<Component*>& components() const { return components_; }
  Component* find(const std::string& name, int index = -1) const;

  // Events of the form; a form class overrides those it handles.
  virtual void Form_Initialize() {}
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_GotFocus() {}
  virtual void Form_QueryUnload(int& cancel, int unloadMode) { (void)cancel; (void)unloadMode; }
  virtual void Form_Unload(int& cancel) { (void)cancel; }
  virtual void Form_Resize() {}
  virtual void Form_Click() {}
  virtual void Form_DblClick() {}
  virtual void Form_MouseDown(const MouseArgs& a) { (void)a; }
  virtual void Form_MouseUp(const MouseArgs& a) { (void)a; }
  virtual void Form_MouseMove(const MouseArgs& a) { (void)a; }

  void fireClick() override;
  void fireDblClick() override;
  void fireMouseDown(const MouseArgs& a) override;
  void fireMouseUp(const MouseArgs& a) override;
  void fireMouseMove(const MouseArgs& a) override;

  // Unload modes of QueryUnload.
  static constexpr int FromControlMenu = 0;
  static constexpr int FromCode = 1;

 private:
  friend class Component;
  friend class Timer;
  friend class Runtime;
  void registerComponent(Component* c) { components_.push_back(c); }
  void unregisterComponent(Component* c);
  void activate();
  std::vector<Component*> components_;
  std::vector<Timer*> timers_;
  bool loaded_ = false;
  bool released_ = false;
  bool resizedOnce_ = false;
  bool backdrop_ = false;
  std::string caption_;
  Color backColor_ = colors::ButtonFace;
  Picture picture_;
};

}  // namespace forms
