#include "art/catalogue.h"
#include "platform/ports.h"
#include "services/form2.h"
#include "shared/globals.h"

namespace game {

// Plays from memory, asynchronously; one sound at a time, a new one cutting the last. A name with no
// sound, or no sound device, plays nothing and says nothing. No event is processed in here.
void Form2::SonsHear() {
  const art::Bytes* bytes = art::sound(session().SoundToPlay);
  if (!bytes) return;
  platform::ports().sound->play(session().SoundToPlay, *bytes);
}

}  // namespace game
