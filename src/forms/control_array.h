/*
 * The constructor builds one element for each index from lbound to ubound, passing each the shared
 * name and its own index, and the array owns them. An index i is found at position i - lbound, and
 * the bind helpers wrap a handler so that each element's event calls it with that element's index.
 */
#pragma once
// A control array: controls of one name told apart by an index, over the index range the form lays out.
// Handlers set through the array receive the index of the element that raised the event.
#include <cassert>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/control.h"

namespace forms {

template <class T>
class ControlArray {
 public:
  // If ubound is below lbound, the array is empty, and ubound() then reports lbound - 1.
  ControlArray(Container* parent, std::string name, int lbound, int ubound) : name_(std::move(name)), lbound_(lbound) {
    for (int i = lbound; i <= ubound; ++i) elements_.push_back(std::make_unique<T>(parent, name_, i));
  }

  T& operator()(int i) {
    // The range check is an assert only.
    assert(exists(i) && "control array index out of range");
    return *elements_[static_cast<size_t>(i - lbound_)];
  }
  const T& operator()(int i) const {
    assert(exists(i) && "control array index out of range");
    return *elements_[static_cast<size_t>(i - lbound_)];
  }
  bool exists(int i) const { return i >= lbound_ && i - lbound_ < static_cast<int>(elements_.size()); }
  int lbound() const { return lbound_; }
  int ubound() const { return lbound_ + static_cast<int>(elements_.size()) - 1; }
  int count() const { return static_cast<int>(elements_.size()); }
  const std::string& name() const { return name_; }

  template <class F>
  void forEach(F f) {
    for (auto& e : elements_) f(*e);
  }

  // Binding replaces whatever handler each element had for that event.
  void onClick(std::function<void(int)> f) { bind(&T::onClick, std::move(f)); }
  void onDblClick(std::function<void(int)> f) { bind(&T::onDblClick, std::move(f)); }
  void onMouseDown(std::function<void(int, const MouseArgs&)> f) { bindMouse(&T::onMouseDown, std::move(f)); }
  void onMouseUp(std::function<void(int, const MouseArgs&)> f) { bindMouse(&T::onMouseUp, std::move(f)); }
  void onMouseMove(std::function<void(int, const MouseArgs&)> f) { bindMouse(&T::onMouseMove, std::move(f)); }
  void onTimer(std::function<void(int)> f) { bind(&T::onTimer, std::move(f)); }
  void onChange(std::function<void(int)> f) { bind(&T::onChange, std::move(f)); }

 private:
  template <class Member>
  void bind(Member member, std::function<void(int)> f) {
    for (auto& e : elements_) {
      // The index is captured from the element itself, so the third element of an array over 1..8
      // calls the handler with 3.
      int i = e->index();
      (*e).*member = [f, i] { f(i); };
    }
  }
  template <class Member>
  void bindMouse(Member member, std::function<void(int, const MouseArgs&)> f) {
    for (auto& e : elements_) {
      int i = e->index();
      (*e).*member = [f, i](const MouseArgs& a) { f(i, a); };
    }
  }
  std::string name_;
  int lbound_;
  std::vector<std::unique_ptr<T>> elements_;
};

}  // namespace forms
