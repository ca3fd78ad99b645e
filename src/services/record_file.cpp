#include "services/record_file.h"

#include <fstream>
#include <iterator>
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

fs::path dataFolder() {
  fs::path dir = platform::ports().data->path();
  std::error_code ec;
  fs::create_directories(dir, ec);
  return dir;
}

bool createEmpty(const fs::path& p) {
  std::ofstream out(p, std::ios::binary | std::ios::app);
  return static_cast<bool>(out);
}

std::optional<std::string> readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the file at once: a temporary file in the same folder, then a rename over the old one. Bytes
// past the record in a longer file are kept.
bool writeRecordAtomically(const fs::path& p, const std::string& record) {
  std::string content = record;
  if (auto old = readAll(p); old && old->size() > record.size()) content += old->substr(record.size());
  fs::path tmp = p;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.flush();
    if (!out) {
      std::error_code ec;
      fs::remove(tmp, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(tmp, p, ec);
  if (ec) fs::remove(tmp, ec);
  return !ec;
}

void pointAt(const std::string& name) {
  g().RecordFilePath = RecordPathFor(name);
  g().RecordFileName = name;
}

}  // namespace

std::string RecordPathFor(const std::string& name) { return (dataFolder() / name).string(); }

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
  auto& G = g();
  std::error_code ec;
  if (fs::is_regular_file(G.RecordFilePath, ec)) {
    G.RecordFileReady = "YES";
    return;
  }
  G.RecordFileReady = "NO";
  for (const char* name : {PrimaryRecordName, CopyRecordName}) {
    if (G.RecordFileName != name) continue;
    if (createEmpty(dataFolder() / name)) {
      G.RecordFileName.clear();
      G.RecordFileReady = "YES";
    }
  }
}

bool WriteRecordFiles() {
  auto& G = g();
  bool allWritten = true;
  for (const char* name : {PrimaryRecordName, CopyRecordName}) {
    pointAt(name);
    MakeRecordFile();
    bool written = false;
    if (G.RecordFileReady == "YES") {
      G.RecordStamp = platform::ports().calendar->localStamp();
      written = writeRecordAtomically(G.RecordFilePath,
                                      EncodeRecord({G.GamesWon, G.GamesLost, G.GamesPlayed}, G.RecordStamp));
    }
    G.RecordFileReady = written ? "YES" : "NO";
    allWritten = allWritten && written;
  }
  return allWritten;
}

void ReadRecordFiles() {
  auto& G = g();
  for (const char* name : {PrimaryRecordName, CopyRecordName}) {
    pointAt(name);
    MakeRecordFile();
    if (G.RecordFileReady == "YES") {
      // An empty (just created) or damaged file keeps the values already held.
      if (auto bytes = readAll(G.RecordFilePath))
        if (auto v = DecodeRecord(*bytes)) {
          G.GamesWon = v->GamesWon;
          G.GamesLost = v->GamesLost;
          G.GamesPlayed = v->GamesPlayed;
          G.RecordStamp = bytes->substr(8, StampLength);
        }
    }
    G.RecordFileReady.clear();
  }
}

}  // namespace game
