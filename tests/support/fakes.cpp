#include "support/fakes.h"

#include "forms/runtime.h"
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

struct FakeHttpClient::Pending final : forms::Scheduled {
  FakeHttpClient* owner = nullptr;
  int id = 0;
  Reply reply;
  std::function<void(const Reply&)> done;
  std::function<void(const Progress&)> progress;
  void fire() override { owner->finish(this); }
};

FakeHttpClient::FakeHttpClient() = default;

FakeHttpClient::~FakeHttpClient() {
  if (!forms::hasRuntime()) return;
  for (auto& p : pending_) forms::runtime().scheduler().disarm(p.get());
}

int FakeHttpClient::get(const std::string& url, std::function<void(const Reply&)> done,
                        std::function<void(const Progress&)> progress) {
  requested.push_back(url);
  const int id = static_cast<int>(requested.size());
  Answer answer;
  if (site) answer = site(url);
  else answer.reply.error = "no site";
  auto p = std::make_unique<Pending>();
  p->owner = this;
  p->id = id;
  p->reply = answer.reply;
  p->done = std::move(done);
  p->progress = std::move(progress);
  if (!answer.hang) forms::runtime().scheduler().arm(p.get(), forms::runtime().scheduler().now() + answer.delayMs);
  pending_.push_back(std::move(p));
  return id;
}

void FakeHttpClient::cancel(int id) {
  cancelled.push_back(id);
  if (id == finishing_) finishing_ = 0;
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if ((*it)->id != id) continue;
    forms::runtime().scheduler().disarm(it->get());
    pending_.erase(it);
    return;
  }
}

void FakeHttpClient::finish(Pending* p) {
  std::unique_ptr<Pending> own;
  for (auto it = pending_.begin(); it != pending_.end(); ++it)
    if (it->get() == p) {
      own = std::move(*it);
      pending_.erase(it);
      break;
    }
  if (!own) return;
  // Progress at half and at the whole; a cancel from within it drops the answer, as a real client does.
  finishing_ = own->id;
  const auto size = static_cast<std::int64_t>(own->reply.body.size());
  if (own->progress && size > 0) {
    own->progress({size / 2, size});
    if (finishing_ == own->id) own->progress({size, size});
  }
  const bool live = finishing_ == own->id;
  finishing_ = 0;
  if (live && own->done) own->done(own->reply);
}

}  // namespace harness
