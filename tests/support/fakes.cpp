#include "support/fakes.h"

namespace harness {

bool FakeSoundPlayer::play(const std::string& name, const platform::Bytes& wav) {
  if (wav.size() < 44) return false;
  played.push_back(name);
  return true;
}

bool FakeMidiDevice::open(const std::string& name, const platform::Bytes& midi) {
  commands.push_back("open " + name);
  if (failAll || midi.size() < 14) return false;
  if (failOpens > 0) {
    --failOpens;
    return false;
  }
  loaded = name;
  return true;
}

bool FakeMidiDevice::play() {
  commands.push_back("play");
  return !failAll && !loaded.empty();
}

bool FakeMidiDevice::pause() {
  commands.push_back("pause");
  return !loaded.empty();
}

bool FakeMidiDevice::rewind() {
  commands.push_back("rewind");
  return !failAll && !loaded.empty();
}

void FakeMidiDevice::close() {
  commands.push_back("close");
  loaded.clear();
}

int FakeHttpClient::get(const std::string& url, std::function<void(const Reply&)> done,
                        std::function<void(const Progress&)> progress) {
  requested.push_back(url);
  int id = static_cast<int>(requested.size());
  Reply r;
  if (!replies.empty()) {
    r = replies.front();
    replies.pop_front();
  } else {
    r.error = "no reply queued";
  }
  if (progress && r.ok) progress({static_cast<std::int64_t>(r.body.size()), static_cast<std::int64_t>(r.body.size())});
  if (done) done(r);
  return id;
}

}  // namespace harness
