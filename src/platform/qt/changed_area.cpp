#include "platform/qt/changed_area.h"

#include "forms/runtime.h"
#include "platform/qt/painter.h"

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
  std::vector<const Control*> veils = veilsOf(forms);
  if (changes.whole || !known_ || forms != forms_ || veils != veils_) {
    forms_ = std::move(forms);
    veils_ = std::move(veils);
    recordAll();
    return {screen};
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

QRegion ChangedArea::take(const ScreenView& view, const QRect& window) {
  if (!hasRuntime()) return window;
  const ScreenInfo& screen = runtime().screen();
  QRegion region;
  for (const QRectF& part : take(QRectF(0, 0, screen.widthPx(), screen.heightPx())))
    region += view.toWindow(part).toAlignedRect();
  return region & window;
}

}  // namespace platform::qt
