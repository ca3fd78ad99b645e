#pragma once
// A number a form keeps of itself for a look from outside the program: a measure of the program at rest
// asks, at the two ends of its measure, how many panels it opened or plays it showed, and whether one is
// on show. It is read only when asked; the reader never changes what it reads.
#include <cstdint>
#include <functional>
#include <string>

#include "forms/control.h"

namespace forms {

class Probe : public Component {
 public:
  Probe(Container* parent, std::string name, std::function<std::int64_t()> read)
      : Component(parent, std::move(name), -1), read_(std::move(read)) {}
  ControlKind kind() const override { return ControlKind::Probe; }
  std::int64_t read() const { return read_(); }

 private:
  std::function<std::int64_t()> read_;
};

}  // namespace forms
