#pragma once
// The ports through which the game reaches the machine: small interfaces, each with a real driver
// (under qt/ and sdl/) and a null driver here. Start-up installs the real ones; tests install fakes.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;

// Plays one WAV sound at a time, asynchronously; a new sound cuts the one playing. Silent on failure.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual bool play(const std::string& name, const Bytes& wav) = 0;
  virtual void stop() = 0;
};

// A MIDI sequencer with one tune loaded at a time. Positions are the service's own business.
class MidiDevice {
 public:
  virtual ~MidiDevice() = default;
  virtual bool open(const std::string& name, const Bytes& midi) = 0;
  virtual bool play() = 0;    // from the start after open or rewind, else resumes
  virtual bool pause() = 0;
  virtual bool rewind() = 0;
  virtual void close() = 0;
};

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual bool open(const std::string& url) = 0;
};

class Beeper {
 public:
  virtual ~Beeper() = default;
  virtual void beep() = 0;
};

// Tells whether another copy of the game is already running.
class InstanceGuard {
 public:
  virtual ~InstanceGuard() = default;
  virtual bool anotherIsRunning() = 0;
};

// The per-user folder where the game keeps its files.
class DataFolder {
 public:
  virtual ~DataFolder() = default;
  // Empty when the user has none: the game then keeps no files.
  virtual std::filesystem::path path() = 0;
};

// A new file written as its content arrives, in a temporary file of the user's only beside the names it
// may take. It takes one only when kept; dropped unkept, it is taken away; dropped while its keep runs,
// the keep goes on to its end without holding up whoever dropped it.
class GrowingFile {
 public:
  virtual ~GrowingFile() = default;
  virtual bool append(const std::uint8_t* data, std::size_t size) = 0;
  // Flushes the content to disk, makes it readable and writable by the user only, and gives it the first of
  // the names in its folder at which nothing stands: nothing is ever replaced. The flush can take long, so
  // it runs beside the caller, who asks kept() for the outcome.
  virtual void keep(std::vector<std::string> names) = 0;
  // The same for a file written anew each time: it takes the place of whatever stands at the name, a link
  // included (not followed); a folder there is left as it is, and the keep fails.
  virtual void keepInPlaceOf(const std::string& name) = 0;
  // Nothing until the keep is over; then the name taken, or an empty one when none could be.
  virtual std::optional<std::string> kept() = 0;
  // The same, waited for: only where nothing is left to hold up, as the game ends. Empty when no keep was
  // asked for.
  virtual std::string waitKept() = 0;
};

// Small files in one folder, kept only as regular files: nothing is read or written through a link, a
// pipe, a device or a folder standing at a file's name, and nothing blocks.
class FileStore {
 public:
  virtual ~FileStore() = default;
  // Whether anything stands at the name (a link counts; it is not followed).
  virtual bool exists(const std::filesystem::path& file) = 0;
  // Creates an empty regular file; false when anything already stands at the name or it cannot be made.
  virtual bool createEmpty(const std::filesystem::path& file) = 0;
  // The whole content of a regular file of at most limit bytes; nothing for anything else.
  virtual std::optional<Bytes> read(const std::filesystem::path& file, std::size_t limit) = 0;
  // Whether a regular file stands at the name that cannot be read: another user's, one whose mode forbids
  // it, one the disk fails to give back. What it holds is not known, so it is not the game's to replace.
  virtual bool unreadable(const std::filesystem::path& file) = 0;
  // Puts content at the name in one step that survives a power cut: a fresh temporary file in the same
  // folder, flushed to disk, renamed over the name, then the folder flushed. Whatever stood at the name
  // is replaced, never written through; a folder there is left as it is, and the write fails. False when
  // a step failed: the name then holds what it held, or the new content when only the last flush failed.
  // The temporary files of the name that a write cut short left behind are removed first; those that a
  // write under way holds, of this copy of the game or another, stay.
  virtual bool replace(const std::filesystem::path& file, const Bytes& content) = 0;
  // Makes the folder when nothing stands at its name; true when a folder (not a link) stands there after.
  virtual bool makeFolder(const std::filesystem::path& folder) = 0;
  // Starts a new file to be named name (or another name of the folder) once kept; nothing when it cannot be
  // made. The temporary files of the name that a write cut short left behind are removed first, as by
  // replace().
  virtual std::unique_ptr<GrowingFile> startFile(const std::filesystem::path& folder, const std::string& name) = 0;
};

// The largest body the game takes from its site: its set-up program.
inline constexpr std::int64_t LargestDownload = 64LL * 1024 * 1024;

// Fetches a page or a file over HTTP; answers arrive through the event loop.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // Why a request ended without the site's whole answer.
  enum class Failure {
    none,         // the site answered (whatever its status)
    redirect,     // a redirection refused: to another site, away from https, or too many
    certificate,  // the site's certificate refused
    tooLarge,     // more than the client takes, announced or received
    silence,      // the site fell silent
    network,      // anything else: no route, a connection cut, an address refused
  };
  struct Reply {
    bool ok = false;
    int status = 0;
    Bytes body;
    std::string error;
    Failure failure = Failure::none;
  };
  struct Progress {
    std::int64_t received = 0;
    std::int64_t total = -1;
  };
  using Arrived = std::function<void(const std::uint8_t* data, std::size_t size)>;
  // Returns an id; done is called once. progress may be called many times before it. With arrived, the
  // body is handed over piece by piece as it comes and not kept in the reply.
  virtual int get(const std::string& url, std::function<void(const Reply&)> done,
                  std::function<void(const Progress&)> progress = {}, Arrived arrived = {}) = 0;
  virtual void cancel(int id) = 0;
};

// The local date and hour, for the stamp of the record file.
class Calendar {
 public:
  virtual ~Calendar() = default;
  virtual std::string localStamp() = 0;  // "yyyymmddhh"
};

// The single-instance guard stands before the file store, so that it goes after it, once the store has
// seen its unfinished writes through: a second copy of the game never starts while this one writes. The
// program's end, which puts null drivers in place of them all, lets it go last likewise.
struct Ports {
  Ports();
  std::unique_ptr<SoundPlayer> sound;
  std::unique_ptr<MidiDevice> midi;
  std::unique_ptr<UrlOpener> url;
  std::unique_ptr<Beeper> beeper;
  std::unique_ptr<InstanceGuard> instance;
  std::unique_ptr<DataFolder> data;
  std::unique_ptr<FileStore> files;
  std::unique_ptr<HttpClient> http;
  std::unique_ptr<Calendar> calendar;
};

// The ports of the running program (null drivers until others are installed).
Ports& ports();

}  // namespace platform
