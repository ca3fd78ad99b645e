#pragma once
// The runtime stands where the classic toolkit stood: the screen, the one instance of each form, the
// scheduler and the chance generator, focus and mouse state, and the services the program keeps for its
// whole run. Tests build a fresh runtime per test, which gives fresh forms and fresh globals.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "forms/chance.h"
#include "forms/form.h"
#include "forms/scheduler.h"
#include "forms/text.h"

namespace forms {

class Runtime;
Runtime& runtime();
bool hasRuntime();

// Keeps destruction of unloaded forms until the outermost event handler has returned.
class EventScope {
 public:
  EventScope();
  ~EventScope();
  EventScope(const EventScope&) = delete;
  EventScope& operator=(const EventScope&) = delete;
};

struct ScreenInfo {
  double width = 1024 * TwipsPerPixel;  // twips
  double height = 768 * TwipsPerPixel;
  MousePointer mousePointer = MousePointer::Default;  // overrides every control's pointer when set
  double widthPx() const { return width / TwipsPerPixel; }
  double heightPx() const { return height / TwipsPerPixel; }
};

class Runtime {
 public:
  explicit Runtime(std::unique_ptr<Chance> chance = nullptr);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Scheduler& scheduler() { return scheduler_; }
  Chance& chance() { return *chance_; }
  void setChance(std::unique_ptr<Chance> chance) { chance_ = std::move(chance); }
  ScreenInfo& screen() { return screen_; }
  const TextMeasurer& textMeasurer() const { return *measurer_; }
  void setTextMeasurer(std::unique_ptr<TextMeasurer> m) { measurer_ = std::move(m); }

  // Forms: one instance per form class, built on first use.
  template <class T>
  T& instance() {
    auto it = forms_.find(std::type_index(typeid(T)));
    if (it != forms_.end()) return static_cast<T&>(*it->second);
    auto form = std::make_unique<T>();
    T& ref = *form;
    forms_.emplace(std::type_index(typeid(T)), std::move(form));
    ref.Form_Initialize();
    return ref;
  }
  template <class T>
  bool exists() const {
    return forms_.count(std::type_index(typeid(T))) != 0;
  }
  Form* findForm(const std::string& name) const;
  std::vector<Form*> liveForms() const;
  // The timers of the loaded forms that are armed to tick.
  std::vector<Timer*> armedTimers() const;
  // Whether an armed timer of a loaded form matches; it stops at the first that does.
  bool anyArmedTimer(const std::function<bool(const Timer&)>& matches) const;
  // Loaded, visible forms from back to front (the backdrop first).
  std::vector<Form*> paintOrder() const;
  void bringToFront(Form* f);
  void sendToBack(Form* f);
  Form* activeForm() const { return active_; }

  // Program-wide objects (game globals, ports), one per type, alive as long as the runtime. Each type has
  // its own place among them, found without a lookup: the game asks for its globals at every step.
  template <class T>
  T& service() {
    static const std::size_t place = newServicePlace();
    if (place >= services_.size()) services_.resize(place + 1);
    std::unique_ptr<HolderBase>& held = services_[place];
    if (!held) held = std::make_unique<Holder<T>>();
    return static_cast<Holder<T>&>(*held).value;
  }

  // The form that receives the window's close request.
  void setStartupForm(Form* f) { startup_ = f; }
  void requestClose();
  // Ends the program: nothing fires any more; the screen driver quits.
  void endProgram();
  bool ended() const { return ended_; }
  std::function<void()> onEnd;

  // Input, in screen pixels.
  struct Hit {
    Control* control = nullptr;  // the control (or form) that gets the mouse
    bool swallowed = false;      // a disabled control, frame or form took it
  };
  Hit hitTest(double x, double y) const;
  // A point of the control at which it is on top and takes the mouse (its centre when it can, else the
  // first of a grid of points over it); none when it is covered everywhere or a disabled container takes
  // the press.
  std::optional<PointF> pointOnTop(const Control& c) const;
  void pointerMove(double x, double y, int buttons = 0, int shift = 0);
  void pointerPress(int button, double x, double y, int shift = 0);
  void pointerRelease(int button, double x, double y, int shift = 0);
  void pointerDoubleClick(int button, double x, double y, int shift = 0);
  Control* hovered() const { return hovered_; }
  Control* captured() const { return captured_; }
  MouseArgs localArgs(const Control& c, int button, double x, double y, int shift) const;

  // Direct event delivery to a named control, as a user's click on it would give (tests).
  void clickControl(Control& c, int button = LeftButton);
  void doubleClickControl(Control& c);
  void moveOverControl(Control& c);

  // Focus and typing.
  Control* focused() const { return focused_; }
  bool setFocus(Control* c);
  void typeText(const std::string& text);  // into the focused text box or combo box
  void pressBackspace();

  // Repaint bookkeeping: every visible change bumps the counter. The screen driver also asks which controls
  // changed since it last asked, so that it paints again only where they were and are; a change that is not
  // one control's (a form brought to the front, the focus moving) takes in the whole screen.
  void markDirty() {
    ++changes_;
    screenChanges_ = ScreenChanges{};
  }
  void markChanged(const Control& c);
  std::uint64_t changes() const { return changes_; }
  struct ScreenChanges {
    bool whole = true;                     // the whole screen, the lists aside
    std::vector<const Control*> controls;  // alive, each at most once in a row
    std::vector<const Control*> gone;      // destroyed since: never to be read, only looked up
  };
  ScreenChanges takeScreenChanges() { return std::exchange(screenChanges_, ScreenChanges{false, {}, {}}); }
  // Called after a control's place, size or visibility changed (the test harness records these).
  std::function<void(const Control&)> onGeometryChange;

  // Deferred destruction of released forms.
  void enterEvent() { ++depth_; }
  void leaveEvent();
  int eventDepth() const { return depth_; }

  void forgetControl(const Control* c);  // a control is going away

 private:
  friend class Form;
  struct HolderBase {
    virtual ~HolderBase() = default;
  };
  template <class T>
  struct Holder : HolderBase {
    T value{};
  };
  static std::size_t newServicePlace();
  void release(Form* f);
  void activate(Form* f);
  void capture(Control* c);
  void collect();
  Hit hitIn(Control* c, double x, double y, const RectF& clip) const;
  Control* hitContainer(Container* c, double x, double y, const RectF& clip, bool& swallowed) const;
  bool deliverable(const Control& c) const;

  Scheduler scheduler_;
  std::unique_ptr<Chance> chance_;
  std::unique_ptr<TextMeasurer> measurer_;
  Runtime* previous_;  // a runtime built inside another one's lifetime hands back to it
  ScreenInfo screen_;
  std::vector<std::unique_ptr<HolderBase>> services_;  // by each type's place
  std::unordered_map<std::type_index, std::unique_ptr<Form>> forms_;
  std::vector<Form*> zorder_;  // back to front
  std::vector<std::unique_ptr<Form>> graveyard_;
  Form* startup_ = nullptr;
  Form* active_ = nullptr;
  Control* hovered_ = nullptr;
  Control* captured_ = nullptr;
  Control* focused_ = nullptr;
  Control* lastPressed_ = nullptr;
  std::unordered_map<const Form*, Control*> heldFocus_;  // the control of each form that had the focus last
  bool ended_ = false;
  bool suppressClick_ = false;
  int depth_ = 0;
  std::uint64_t changes_ = 0;
  ScreenChanges screenChanges_;
};

// Base of every form class: T::get() gives the one instance, building it on first use.
template <class T>
class FormOf : public Form {
 public:
  using Form::Form;
  static T& get() { return runtime().instance<T>(); }
  static bool exists() { return runtime().exists<T>(); }
};

}  // namespace forms
