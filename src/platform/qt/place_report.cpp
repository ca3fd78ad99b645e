/*
 * Writes a report of the screen each time a line arrives on the input. A socket notifier on the
 * input descriptor calls read whenever bytes wait, and each newline among them calls write once.
 * The report gives a forms line, then one line per shown control (depth first), then the armed
 * timers, the sorted probes, and a closing "end". Control points are mapped through the screen
 * window's view and its device pixel ratio into desktop pixels.
 */
#include "platform/qt/place_report.h"

#include <unistd.h>

#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "forms/forms.h"
#include "platform/qt/screen_window.h"

namespace platform::qt {

namespace {

// Only these five kinds carry a caption. Any other control gets an empty one, so its line ends
// after the point.
std::string captionOf(const forms::Control& c) {
  using forms::ControlKind;
  switch (c.kind()) {
    case ControlKind::Label: return static_cast<const forms::Label&>(c).caption();
    case ControlKind::CommandButton: return static_cast<const forms::CommandButton&>(c).caption();
    case ControlKind::OptionButton: return static_cast<const forms::OptionButton&>(c).caption();
    case ControlKind::CheckBox: return static_cast<const forms::CheckBox&>(c).caption();
    case ControlKind::Frame: return static_cast<const forms::Frame&>(c).caption();
    default: return {};
  }
}

// One line a control: its caption's line breaks become blanks.
std::string oneLine(std::string text) {
  // Each CR and LF becomes a blank, so "A\r\nB" reads "A  B" and each control stays on one report
  // line.
  std::replace_if(text.begin(), text.end(), [](char ch) { return ch == '\n' || ch == '\r'; }, ' ');
  return text;
}

}  // namespace

std::unique_ptr<PlaceReport> PlaceReport::ifAsked(const ScreenWindow& screen) {
  const char* asked = std::getenv("RDX_PLACES");
  // Only the exact value "1" turns the report on.
  if (!asked || std::strcmp(asked, "1") != 0) return nullptr;
  return std::make_unique<PlaceReport>(screen, STDIN_FILENO, stdout);
}

PlaceReport::PlaceReport(const ScreenWindow& screen, int input, std::FILE* output)
    : screen_(screen), input_(input), output_(output) {
  notifier_ = std::make_unique<QSocketNotifier>(input_, QSocketNotifier::Read);
  // The notifier itself is the receiver, so the connection ends when the notifier is destroyed.
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { read(); });
}

PlaceReport::~PlaceReport() = default;

bool PlaceReport::reading() const { return notifier_->isEnabled(); }

void PlaceReport::read() {
  char bytes[256];
  const ssize_t n = ::read(input_, bytes, sizeof bytes);
  // An empty pipe or an interrupted read leaves the notifier on, to try again when it next fires.
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
  // Its end, or an input that cannot be read, asks for nothing more.
  if (n <= 0) {
    notifier_->setEnabled(false);
    return;
  }
  // Several newlines in one read give as many reports. A line split across two reads counts once,
  // at its newline.
  for (ssize_t i = 0; i < n; ++i)
    if (bytes[i] == '\n') write();
}

void PlaceReport::write() const {
  forms::Runtime& rt = forms::runtime();
  const ScreenView view = screen_.view();
  const double ratio = screen_.devicePixelRatioF();
  std::string report = "forms";
  const std::vector<forms::Form*> order = rt.paintOrder();
  // The paint order is walked backwards, so the front form comes first.
  for (auto it = order.rbegin(); it != order.rend(); ++it) report += " " + (*it)->name();
  report += "\n";
  auto controls = [&](auto& self, const forms::Container& container) -> void {
    for (const forms::Control* c : container.children()) {
      if (!c->shown()) continue;
      std::string at = "- -";
      // A control that no press reaches shows "- -". Otherwise its model point goes to the window,
      // then to the desktop in logical pixels, then is scaled to device pixels. For example, (100,
      // 50) at ratio 2 gives "200 100".
      if (const std::optional<forms::PointF> p = rt.pointOnTop(*c)) {
        const QPoint desktop = screen_.mapToGlobal(view.toWindow(QPointF(p->x, p->y)).toPoint());
        at = std::to_string(std::lround(desktop.x() * ratio)) + " " + std::to_string(std::lround(desktop.y() * ratio));
      }
      report += "control " + c->path() + " " + at + " " + oneLine(captionOf(*c)) + "\n";
      // A container's children follow its own line, depth first.
      if (const auto* inner = dynamic_cast<const forms::Container*>(c)) self(self, *inner);
    }
  };
  for (auto it = order.rbegin(); it != order.rend(); ++it) controls(controls, **it);
  for (const forms::Timer* timer : rt.armedTimers())
    report += "timer " + timer->path() + " " + std::to_string(timer->interval()) + "\n";
  std::vector<std::string> probes;
  for (const forms::Form* form : rt.liveForms()) {
    if (!form->loaded()) continue;
    for (const forms::Component* c : form->components())
      if (const auto* probe = dynamic_cast<const forms::Probe*>(c))
        probes.push_back("probe " + probe->path() + " " + std::to_string(probe->read()) + "\n");
  }
  // Probe lines are sorted as whole lines, so by path, and come out in the same order whatever
  // order liveForms gives.
  std::sort(probes.begin(), probes.end());
  for (const std::string& line : probes) report += line;
  report += "end\n";
  std::fwrite(report.data(), 1, report.size(), output_);
  // The flush sends each report at once, even when the output is a buffered pipe.
  std::fflush(output_);
}

}  // namespace platform::qt
