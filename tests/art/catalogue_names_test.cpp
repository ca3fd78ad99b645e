// Every picture, list, sound and tune that the program's code asks for by a written name is in the
// catalogue: a misspelt name would otherwise show nothing or stay silent without a word.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "art/catalogue.h"
#include "art/registry.h"
#include "art_fixture.h"

#ifndef RDX_SOURCE_DIR
#error "RDX_SOURCE_DIR must name the program's source folder"
#endif

namespace {

namespace fs = std::filesystem;
struct CatalogueNames : arttest::QtArt {};

// One place in the code that asks for a name. For pictures, exactIndex with index -1 means the
// call gave no index; exactIndex with another index means a literal integer index; exactIndex
// false means the index is an expression, so any definition under the name will do. Lists, sounds
// and tunes leave both at their defaults.
struct Use {
  std::string file;
  std::string what;  // "picture", "list", "sound", "tune"
  std::string name;
  bool exactIndex = false;
  int index = -1;
};

// Reads the whole file as raw bytes; each text line is later split out of it by usesIn.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<Use> usesInLine(const std::string& file, const std::string& text) {
  // Group 1 is the name; the optional group 2 is the second argument, which may hold one pair of
  // parentheses, as in code - 10 or f(n).
  static const std::regex picture(R"re(art::picture\(\s*"([^"]+)"\s*(?:,\s*([^()]*(?:\([^()]*\))?[^()]*))?\))re");
  static const std::regex list(R"re(art::imageList\(\s*"([^"]+)"\s*\))re");
  // An empty assignment also matches here and is dropped below.
  static const std::regex sound(R"re(SoundToPlay\s*=\s*"([^"]*)")re");
  static const std::regex tune(R"re(NextTune\s*=\s*"([^"]*)")re");
  // Names written in tables are caught by their shape, unless they are pieces of a longer name.
  static const std::regex soundWord(R"re((\+\s*)?"(Pok[A-Za-z0-9]+)(?:\.wav)?"(\s*\+)?)re");
  // Matches whole tune names such as "menupre1m16s": a known prefix, lower-case letters and
  // digits, then a digit and a final s. Groups 1 and 3 catch a + before or after the literal,
  // which marks it as a piece of a built name.
  static const std::regex tuneWord(R"re((\+\s*)?"((?:prd|midi|menu|male)[a-z0-9]*[0-9]s)"(\s*\+)?)re");
  // Only an optional minus and digits, with spaces around them, count as a literal index; code -
  // 10 does not.
  static const std::regex integer(R"re(^\s*-?[0-9]+\s*$)re");
  std::vector<Use> out;
  for (std::sregex_iterator it(text.begin(), text.end(), picture), end; it != end; ++it) {
    Use u{file, "picture", (*it)[1].str()};
    std::string idx = (*it)[2].matched ? (*it)[2].str() : "";
    // No second argument: the lookup needs a definition whose index is -1, as with
    // "FrmPeriod.ImgFermeA@-1" in the scan test.
    if (idx.empty()) {
      u.exactIndex = true;
    } else if (std::regex_match(idx, integer)) {
      u.exactIndex = true;
      u.index = std::stoi(idx);
    }
    out.push_back(u);
  }
  for (std::sregex_iterator it(text.begin(), text.end(), list), end; it != end; ++it)
    out.push_back({file, "list", (*it)[1].str()});
  for (std::sregex_iterator it(text.begin(), text.end(), sound), end; it != end; ++it)
    if (!(*it)[1].str().empty()) out.push_back({file, "sound", (*it)[1].str()});
  for (std::sregex_iterator it(text.begin(), text.end(), tune), end; it != end; ++it)
    if (!(*it)[1].str().empty()) out.push_back({file, "tune", (*it)[1].str()});
  // A line such as SoundToPlay = "PokFrmz" matches both the assignment pattern and this one, so it
  // yields two uses. "PokPTYr" + std::to_string(n) is skipped because group 3 sees the +.
  for (std::sregex_iterator it(text.begin(), text.end(), soundWord), end; it != end; ++it)
    if (!(*it)[1].matched && !(*it)[3].matched) out.push_back({file, "sound", (*it)[2].str()});
  for (std::sregex_iterator it(text.begin(), text.end(), tuneWord), end; it != end; ++it)
    if (!(*it)[1].matched && !(*it)[3].matched) out.push_back({file, "tune", (*it)[2].str()});
  return out;
}

// Line by line: the regular expressions stay quick, and only the lines that can hold a name are read.
std::vector<Use> usesIn(const std::string& file, const std::string& text) {
  // These are the literal starts of the six patterns ("art::" covers both picture and imageList);
  // a line holding none of them cannot match any pattern.
  static const char* const hints[] = {"art::", "SoundToPlay", "NextTune", "\"Pok", "\"prd", "\"midi", "\"menu", "\"male"};
  std::vector<Use> out;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    bool hinted = false;
    for (const char* h : hints) hinted |= line.find(h) != std::string::npos;
    if (!hinted) continue;
    auto found = usesInLine(file, line);
    out.insert(out.end(), found.begin(), found.end());
  }
  return out;
}

// Walks every .cpp and .h file under RDX_SOURCE_DIR; paths are kept relative to it so failure
// messages stay short.
std::vector<Use> allUses() {
  std::vector<Use> uses;
  for (const auto& entry : fs::recursive_directory_iterator(RDX_SOURCE_DIR)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    auto found = usesIn(fs::relative(entry.path(), RDX_SOURCE_DIR).string(), slurp(entry.path()));
    uses.insert(uses.end(), found.begin(), found.end());
  }
  return uses;
}

// Sounds and tunes are looked up by name. Pictures and lists scan the registry: a literal index
// must equal a definition's index (FrmPeriod.ImgBtnz with 14 needs a definition with index 14),
// and an expression index accepts any definition under the name.
bool known(const Use& u) {
  if (u.what == "sound") return art::sound(u.name) != nullptr;
  if (u.what == "tune") return art::tune(u.name) != nullptr;
  for (const auto& def : art::registry().pictures)
    if (def.name == u.name && (!u.exactIndex || u.what == "list" || def.index == u.index)) return true;
  return false;
}

TEST_F(CatalogueNames, EveryNameTheCodeAsksForIsInTheCatalogue) {
  std::vector<Use> uses = allUses();
  // The catalogue's own sound list is written in the same shape, so the scan always finds something.
  ASSERT_FALSE(uses.empty());
  for (const Use& u : uses)
    EXPECT_TRUE(known(u)) << u.file << " asks for the " << u.what << " \"" << u.name << "\""
                          << (u.what == "picture" && u.exactIndex ? " index " + std::to_string(u.index) : "");
}

// Runs the line scan on a fixed snippet, so the patterns can be checked without the source tree.
TEST(CatalogueNameScan, TheScanFindsEachWayOfAsking) {
  const std::string code = R"(
    auto a = art::picture("FrmPeriod.ImgBtnz", 14);
    auto b = art::picture("FrmPeriod.ImgFermeA");
    auto c = art::picture("FrmPeriod.CardDeck", code - 10);
    auto d = art::imageList("HockeyRXForm.SmPlyrCrds");
    session().SoundToPlay = "PokFrmz";
    session().NextTune = "menupre1m16s";
    constexpr const char* whistles[] = {"PokPTYr1", "PokPTYr2"};
    std::string built = "PokPTYr" + std::to_string(n);
    std::string file = name + ".wav";
  )";
  std::vector<Use> uses = usesIn("x.cpp", code);
  std::multiset<std::string> names;
  // Each use is keyed as kind:name, with @index appended only for exact picture indexes. The
  // CardDeck call with code - 10 therefore has no @.
  for (const Use& u : uses) names.insert(u.what + ":" + u.name + (u.exactIndex ? '@' + std::to_string(u.index) : ""));
  // Two entries each for PokFrmz and menupre1m16s: once from the assignment pattern and once from
  // the name-shape pattern. The built "PokPTYr" and the ".wav" line add nothing.
  EXPECT_EQ(names, (std::multiset<std::string>{"picture:FrmPeriod.ImgBtnz@14", "picture:FrmPeriod.ImgFermeA@-1",
                                               "picture:FrmPeriod.CardDeck", "list:HockeyRXForm.SmPlyrCrds",
                                               "sound:PokFrmz", "sound:PokFrmz", "tune:menupre1m16s",
                                               "tune:menupre1m16s", "sound:PokPTYr1", "sound:PokPTYr2"}));
}

}  // namespace
