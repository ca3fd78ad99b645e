#include "services/record_file.h"

#include <cstdio>
#include <system_error>

#include "platform/ports.h"
#include "shared/globals.h"

namespace game {

namespace fs = std::filesystem;

namespace {

constexpr size_t RecordSize = 18;
constexpr int StampLength = 10;

void put16(std::string& b, int v) {
  b.push_back(static_cast<char>(v & 0xFF));
  b.push_back(static_cast<char>((v >> 8) & 0xFF));
}
int get16(const std::string& b, size_t at) {
  auto lo = static_cast<unsigned char>(b[at]), hi = static_cast<unsigned char>(b[at + 1]);
  return static_cast<std::int16_t>(lo | (hi << 8));
}

// Empty when the player has no data folder: the game then runs without a record.
fs::path dataFolder() {
  fs::path dir = platform::ports().data->path();
  std::error_code ec;
  if (!dir.empty()) fs::create_directories(dir, ec);
  return dir;
}

platform::FileStore& files() { return *platform::ports().files; }

// A record file as the game can use it: a regular file small enough to be one of its own.
std::optional<std::string> readRecordFile(const fs::path& p) {
  auto bytes = files().read(p, LargestRecordFile);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

// Bytes past the record in a longer file of the game's are kept; anything else at the name (a link, a
// pipe, a file too large to be a record) is replaced by the record alone.
bool writeRecordFile(const fs::path& p, const std::string& record) {
  std::string content = record;
  if (auto old = readRecordFile(p); old && old->size() > record.size()) content += old->substr(record.size());
  return files().replace(p, platform::Bytes(content.begin(), content.end()));
}

void pointAt(const std::string& name) {
  session().RecordFilePath = RecordPathFor(name);
  session().RecordFileName = name;
}

// A failed save is said once on standard error, and again only after a save has gone through since.
void noteSave(bool kept, const fs::path& folder, bool unreadable) {
  if (!kept && !session().RecordUnsaved && !folder.empty())
    std::fprintf(stderr, "rondelix: the record of games won, lost and played could not be saved in %s%s\n",
                 folder.c_str(), unreadable ? ": a record file there cannot be read, and is left as it is" : "");
  session().RecordUnsaved = !kept;
}

// A record file that cannot be read (another user's, as a run under sudo leaves it, or one without read
// rights) may hold the player's record: it is never written over, and neither is the other file, so that
// the two never part.
bool anyUnreadable() {
  for (const char* name : {CopyRecordName, PrimaryRecordName}) {
    const std::string path = RecordPathFor(name);
    if (!path.empty() && files().unreadable(path)) return true;
  }
  return false;
}

// The copy wins at read, so it goes first: a write that stops half-way leaves the copy as new as or newer
// than the primary, and the next read finds the record of before or after the write, never older.
bool writeBothFiles(const RecordValues& values) {
  for (const char* name : {CopyRecordName, PrimaryRecordName}) {
    pointAt(name);
    MakeRecordFile();
    if (session().RecordFileReady != "YES") return false;
    session().RecordStamp = platform::ports().calendar->localStamp();
    if (!writeRecordFile(session().RecordFilePath, EncodeRecord(values, session().RecordStamp))) return false;
  }
  return true;
}

}  // namespace

std::string RecordPathFor(const std::string& name) {
  const fs::path folder = dataFolder();
  return folder.empty() ? std::string() : (folder / name).string();
}

std::string EncodeRecord(const RecordValues& v, const std::string& stamp) {
  std::string b;
  put16(b, v.GamesWon);
  put16(b, v.GamesLost);
  put16(b, v.GamesPlayed);
  put16(b, StampLength);
  std::string s = stamp.substr(0, StampLength);
  s.resize(StampLength, '0');
  return b + s;
}

std::optional<RecordValues> DecodeRecord(const std::string& bytes) {
  if (bytes.size() < RecordSize || get16(bytes, 6) != StampLength) return std::nullopt;
  RecordValues v{static_cast<std::int16_t>(get16(bytes, 0)), static_cast<std::int16_t>(get16(bytes, 2)),
                 static_cast<std::int16_t>(get16(bytes, 4))};
  if (v.GamesWon < 0 || v.GamesLost < 0 || v.GamesPlayed < 0) return std::nullopt;
  return v;
}

void MakeRecordFile() {
  if (!session().RecordFilePath.empty() && files().exists(session().RecordFilePath)) {
    session().RecordFileReady = "YES";
    return;
  }
  session().RecordFileReady = "NO";
  const fs::path folder = dataFolder();
  if (folder.empty()) return;
  for (const char* name : {PrimaryRecordName, CopyRecordName}) {
    if (session().RecordFileName != name) continue;
    if (files().createEmpty(folder / name)) {
      session().RecordFileName.clear();
      session().RecordFileReady = "YES";
    }
  }
}

bool WriteRecordFiles() {
  const RecordValues values{session().GamesWon, session().GamesLost, session().GamesPlayed};
  // Counters the reader would refuse would cost the record kept before: they are not written.
  const bool unreadable = anyUnreadable();
  const bool kept = !unreadable && DecodeRecord(EncodeRecord(values, "")) && writeBothFiles(values);
  session().RecordFileReady = kept ? "YES" : "NO";
  noteSave(kept, dataFolder(), unreadable);
  return kept;
}

void ReadRecordFiles() {
  for (const char* name : {PrimaryRecordName, CopyRecordName}) {
    pointAt(name);
    MakeRecordFile();
    if (session().RecordFileReady == "YES") {
      // An empty (just created) or damaged file keeps the values already held.
      if (auto bytes = readRecordFile(session().RecordFilePath))
        if (auto v = DecodeRecord(*bytes)) {
          session().GamesWon = v->GamesWon;
          session().GamesLost = v->GamesLost;
          session().GamesPlayed = v->GamesPlayed;
          session().RecordStamp = bytes->substr(8, StampLength);
        }
    }
    session().RecordFileReady.clear();
  }
}

}  // namespace game
