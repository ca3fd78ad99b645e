#include "platform/qt/changed_area.h"

#include "forms/runtime.h"
#include "platform/qt/painter.h"

#include <algorithm>

namespace platform::qt {

using namespace forms;

namespace {

// The panels and forms that lay a veil over what is behind them, as the painter finds them.
void addVeils(const Container& container, std::vector<const Control*>& veils) {
  for (const Control* child : container.children()) {
    if (!child->visible()) continue;
    if (child->dimsBehind()) veils.push_back(child);
    if (const auto* inner = dynamic_cast<const Container*>(child)) addVeils(*inner, veils);
  }
}

std::vector<const Control*> veilsOf(const std::vector<Form*>& forms) {
  std::vector<const Control*> veils;
  for (const Form* form : forms) {
    if (form->dimsBehind()) veils.push_back(form);
    addVeils(*form, veils);
  }
  return veils;
}

}  // namespace

// Whether the veils may have come or gone: only a panel that dims, or a box holding one, shows or hides
// them, and each marks itself changed when it does. Finding them takes a walk through every control,
// which a board at rest, with a light or two changing every frame, is spared.
bool ChangedArea::mayMoveVeils(const Runtime::ScreenChanges& changes) const {
  for (const Control* gone : changes.gone)
    if (std::find(veils_.begin(), veils_.end(), gone) != veils_.end()) return true;
  for (const Control* control : changes.controls) {
    if (control->dimsBehind()) return true;
    if (const auto* container = dynamic_cast<const Container*>(control)) {
      std::vector<const Control*> inside;
      addVeils(*container, inside);
      if (!inside.empty()) return true;
    }
  }
  return false;
}

void ChangedArea::record(const Control& control) {
  painted_[&control] = paintedArea(control);
  if (const auto* container = dynamic_cast<const Container*>(&control))
    for (const Control* child : container->children()) record(*child);
}

void ChangedArea::recordAll() {
  painted_.clear();
  for (const Form* form : forms_) record(*form);
  known_ = true;
}

std::vector<QRectF> ChangedArea::take(const QRectF& screen) {
  if (!hasRuntime()) return {screen};
  Runtime::ScreenChanges changes = runtime().takeScreenChanges();
  std::vector<Form*> forms = runtime().paintOrder();
  if (changes.whole || !known_ || forms != forms_ || mayMoveVeils(changes)) {
    std::vector<const Control*> veils = veilsOf(forms);
    if (changes.whole || !known_ || forms != forms_ || veils != veils_) {
      forms_ = std::move(forms);
      veils_ = std::move(veils);
      recordAll();
      return {screen};
    }
  }
  std::vector<QRectF> area;
  auto add = [&](const QRectF& r) {
    if (QRectF part = r & screen; !part.isEmpty()) area.push_back(part);
  };
  for (const Control* gone : changes.gone) {
    if (auto it = painted_.find(gone); it != painted_.end()) {
      add(it->second);
      painted_.erase(it);
    }
  }
  for (const Control* control : changes.controls) {
    // A control with no record is new since the last frame: nothing of it was painted.
    if (auto it = painted_.find(control); it != painted_.end()) add(it->second);
    record(*control);
    add(painted_[control]);
  }
  return area;
}

QRegion ChangedArea::take(const ScreenView& view, const QRect& window, double ratio) {
  if (!hasRuntime()) return window;
  const ScreenInfo& screen = runtime().screen();
  QRegion region;
  for (const QRectF& part : take(QRectF(0, 0, screen.widthPx(), screen.heightPx())))
    region += windowPixelsOver(view.toWindow(part), ratio);
  return region & window;
}

}  // namespace platform::qt
