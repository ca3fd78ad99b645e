#pragma once
// The player's record (games won, lost and played), kept in two files of 18 bytes that always receive
// the same content: "RDXsimple.bin" and its copy "HRX.bin", in the player's data folder.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace game {

constexpr const char* PrimaryRecordName = "RDXsimple.bin";
constexpr const char* CopyRecordName = "HRX.bin";

// The largest record file taken as one of the game's: the 18 bytes and a tail that a write keeps.
constexpr std::size_t LargestRecordFile = 4096;

struct RecordValues {
  std::int16_t GamesWon = 0;
  std::int16_t GamesLost = 0;
  std::int16_t GamesPlayed = 0;
  bool operator==(const RecordValues&) const = default;
};

// The full path of a record file in the data folder; empty without a data folder.
std::string RecordPathFor(const std::string& name);

// Makes sure something stands at RecordFilePath, creating the file named by RecordFileName when nothing
// does; answers "YES" or "NO" in RecordFileReady.
void MakeRecordFile();

// Writes the counters into the copy, then into the primary file, each replaced at once; stops at the
// first file that could not be written and answers false ("NO" in RecordFileReady). Counters that the
// reader would refuse are not written, and nothing is while a record file stands that cannot be read. A
// failed save is kept in RecordUnsaved and said on standard error, naming the folder, once until a save
// goes through again; without a data folder nothing is written and the data folder has said so.
bool WriteRecordFiles();
// Reads the primary file, then the copy; the copy's values win when the copy is a whole, valid record.
// Only regular files of at most LargestRecordFile bytes are read.
void ReadRecordFiles();

// The 18 bytes of a record, and their reading; nullopt for a file too short, with a wrong stamp length
// or a negative counter.
std::string EncodeRecord(const RecordValues& v, const std::string& stamp);
std::optional<RecordValues> DecodeRecord(const std::string& bytes);

}  // namespace game
