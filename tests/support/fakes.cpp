#include "support/fakes.h"

#include "platform/posix/file_store.h"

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

FakeFileStore::FakeFileStore() : real_(platform::posix::makeFileStore()) {}

bool FakeFileStore::exists(const std::filesystem::path& file) { return real_->exists(file); }

bool FakeFileStore::createEmpty(const std::filesystem::path& file) {
  return !readOnlyFolder && real_->createEmpty(file);
}

std::optional<platform::Bytes> FakeFileStore::read(const std::filesystem::path& file, std::size_t limit) {
  if (unreadable.count(file.filename().string())) return std::nullopt;
  return real_->read(file, limit);
}

bool FakeFileStore::replace(const std::filesystem::path& file, const platform::Bytes& content) {
  if (readOnlyFolder || failReplace.count(file.filename().string())) return false;
  if (!real_->replace(file, content)) return false;
  // A new file, which its writer can read.
  unreadable.erase(file.filename().string());
  replaced.push_back(file.filename().string());
  return true;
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
