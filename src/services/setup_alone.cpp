// The set-ups that the updater let go, closed while they took their names: the services form, loaded from
// the start to the end, looks at them from the game's thread and follows each one that gets its name as the
// updater would have, once and only then.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/form2.h"
#include "services/frm_update.h"
#include "shared/globals.h"

namespace game {

void Form2::KeepSetupAlone(std::unique_ptr<platform::GrowingFile> setup) {
  if (!setup) return;
  setupsAlone_.push_back(std::move(setup));
  TimerMiseaJour.setInterval(KeepPollMs);
  TimerMiseaJour.setEnabled(true);
}

void Form2::TimerMiseaJour_Timer() {
  std::vector<std::string> kept;
  std::erase_if(setupsAlone_, [&kept](const std::unique_ptr<platform::GrowingFile>& setup) {
    const std::optional<std::string> name = setup->kept();
    if (name) kept.push_back(*name);
    return name.has_value();
  });
  if (setupsAlone_.empty()) TimerMiseaJour.setEnabled(false);
  for (const std::string& name : kept) SetupKeptAlone(name);
}

// Nothing is left to hold up as the game ends: the flushes under way are waited for here rather than
// after the last screen has gone, so that their notices are written all the same.
void Form2::FinishSetupsAlone() {
  TimerMiseaJour.setEnabled(false);
  std::vector<std::unique_ptr<platform::GrowingFile>> setups = std::move(setupsAlone_);
  setupsAlone_.clear();
  for (const auto& setup : setups) SetupKeptAlone(setup->waitKept());
}

// The notice's own keep needs nobody to hear it: dropped under way, it goes on to its end, and the game
// waits for it as it ends.
void Form2::SetupKeptAlone(const std::string& name) {
  if (name.empty()) return;
  session().GotNewVersion = true;
  StartUpdateNotice();
}

}  // namespace game
