#include <cmath>

#include "art/registry.h"
#include "art/wav.h"

namespace art {

namespace {

// A short soft tone whose pitch follows the name: every sound is told apart until its own is made.
Bytes placeholderTone(const std::string& name) {
  unsigned h = 0;
  for (char c : name) h = h * 31 + static_cast<unsigned char>(c);
  double freq = 300.0 + (h % 600);
  std::vector<float> s(SampleRate / 5);
  for (size_t i = 0; i < s.size(); ++i) {
    double env = 1.0 - static_cast<double>(i) / static_cast<double>(s.size());
    s[i] = static_cast<float>(0.25 * env * std::sin(2 * M_PI * freq * static_cast<double>(i) / SampleRate));
  }
  return makeWav(s);
}

}  // namespace

void addSounds(Registry& r) {
  static const char* const names[] = {
      "PokBS", "PokBRK", "PokDNZ", "PokDOZ", "PokDS", "PokHP", "PokICG", "PokITCP", "PokITCP2", "PokMN", "PokMP",
      "PokNZ1", "PokNZOZ", "PokOZ1", "PokOZ2", "PokOOR1", "PokOOR2", "PokOOR3", "PokOS", "PokPSTxxx", "PokRBD",
      "PokRCVR", "PokSCRS", "PokSLP1", "PokSLP2", "PokSPass1", "PokSPass2", "PokSVE1", "PokSVE2", "PokTLP", "PokWA",
      "PokWS1", "PokWS2", "PokCHKCrowdBoo", "PokCHKCrowdRoar", "PokCHKCrowdX", "PokFO1ohh", "PokFO2Crwd",
      "PokFO3Crwd", "PokFO4Crwd", "PokPTYr1", "PokPTYr2", "PokPTYr3", "PokPTYBox1", "PokPTYBox2", "PokPRD",
      "Pokboo2mn", "PokSCheer1", "PokSCheer2", "PokEndT1", "PokEndT2", "PokEndT3oh", "PokFrmz", "PokCancel1",
      "PokDscrd", "PokMNU", "PokOpsNext", "PokScardeal", "PokSshuffle", "PokZoomCrd", "PokIceMchne1",
      "PokIceMchne2"};
  for (const char* n : names) r.sounds.push_back({n, [name = std::string(n)] { return placeholderTone(name); }});
}

}  // namespace art
