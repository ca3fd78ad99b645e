// The connection check and the updater against a hostile site (services/hostile_site.h): one bad
// behaviour a run, the game's own network client talking to it. Only the honest runs may end in
// "réussi", each failure says its own cause in the updater's own French lines alone, nothing is kept but
// in the download folder, nothing kept can be run, and the event loop is never held up.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/sha256.h"
#include "services/hostile_site.h"

namespace {

using namespace hostile;
namespace fs = std::filesystem;

const std::string SetupBytes(20000, 'S');
const std::string Reussi = "Transfert de fichier par téléchargement réussi.";

Behaviour Cut(Behaviour::Kind kind, const std::string& head = "HTTP/1.1 200 OK\r\nContent-Length: 20000",
              const std::string& body = SetupBytes) {
  return Kind(kind, head, body);
}
Behaviour RedirectTo(const std::string& location) { return Answer("302 Found", "", "Location: " + location + "\r\n"); }

// The set-up at the end of a chain of redirections on the same site, hops long.
std::map<std::string, Behaviour> Chain(int hops) {
  std::map<std::string, Behaviour> paths;
  std::string from = SetupPath;
  for (int hop = 1; hop <= hops; ++hop) {
    const std::string to = "/saut" + std::to_string(hops) + "-" + std::to_string(hop);
    paths[from] = RedirectTo(to);
    from = to;
  }
  paths[from] = Answer("200 OK", SetupBytes);
  return paths;
}

// The lines of the download log that are not the updater's own French ones: the state changes, the end,
// and the numbered error of the outcome.
std::vector<std::string> ForeignLines(const std::string& log, const std::string& outcome) {
  const std::string error = "Erreur: ";
  std::vector<std::string> own = {"",
                                  "Connection à l'hote : 127.0.0.1",
                                  "Connecté à : 127.0.0.1",
                                  "Recuperation du fichier : RDXexercice.exe",
                                  "Téléchargement terminée..."};
  if (outcome.rfind(error, 0) == 0) own.push_back("Erreur : " + outcome.substr(error.size()));
  std::vector<std::string> foreign;
  for (std::size_t at = 0, end; (end = log.find("\r\n", at)) != std::string::npos; at = end + 2)
    if (std::find(own.begin(), own.end(), log.substr(at, end - at)) == own.end()) foreign.push_back(log.substr(at, end - at));
  return foreign;
}

// What the data folder holds beside the record.
std::vector<std::string> Kept(const fs::path& data) {
  std::vector<std::string> kept;
  for (const auto& entry : fs::recursive_directory_iterator(data)) {
    const std::string name = fs::relative(entry.path(), data).string();
    if (name != "RDXsimple.bin" && name != "HRX.bin") kept.push_back(name);
    struct stat st;
    if (entry.is_regular_file() && ::stat(entry.path().c_str(), &st) == 0) {
      EXPECT_EQ(st.st_mode & 0111, 0u) << entry.path() << " can be run";
    }
  }
  std::sort(kept.begin(), kept.end());
  return kept;
}

TEST(HostileSite, OnlyTheHonestSiteEndsInReussiAndEachFailureSaysItsCause) {
  platform::qt::ensureGuiApplication();
  if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS back-end";
  const std::string fingerprint = platform::sha256Hex(platform::Bytes(SetupBytes.begin(), SetupBytes.end()));
  // Another https site on the loopback address, at another port, serving the same set-up.
  Site elsewhere;
  elsewhere.paths = HonestPaths(SetupBytes, fingerprint);
  const std::string otherPort = elsewhere.address();
  struct Case {
    const char* what;
    std::map<std::string, Behaviour> paths;  // over the honest site's
    std::string outcome;                     // the first state line; empty when none is offered or started
    std::string untrustedAfter = {};         // the path after which the server's certificate is refused
  };
  Site site;
  const std::string sameSite = site.address(), port = std::to_string(site.port());
  const Case cases[] = {
      {"the honest site", {}, Reussi},
      {"a redirect on the same site", {{SetupPath, RedirectTo("/ailleurs/RDXexercice.exe")},
                                       {"/ailleurs/RDXexercice.exe", Answer("200 OK", SetupBytes)}}, Reussi},
      {"a slow drip", {{SetupPath, Cut(Behaviour::Drip)}}, "Erreur: 7 - délai dépassé"},
      {"a 500 with a body", {{SetupPath, Answer("500 Internal Server Error", SetupBytes)}},
       "Erreur: 500 - réponse du site 500"},
      {"a redirect to http", {{SetupPath, RedirectTo("http://127.0.0.1:" + port + SetupPath)}},
       "Erreur: 9 - redirection refusée"},
      {"a redirect to another host", {{SetupPath, RedirectTo("https://localhost:" + port + SetupPath)}},
       "Erreur: 9 - redirection refusée"},
      {"a redirect to another port", {{SetupPath, RedirectTo(otherPort + SetupPath)}},
       "Erreur: 9 - redirection refusée"},
      {"the fingerprint redirected to another host",
       {{SetupPath + ".sha256", RedirectTo("https://localhost:" + port + SetupPath + ".sha256")}},
       "Erreur: 9 - redirection refusée"},
      {"a redirect loop", {{SetupPath, RedirectTo(SetupPath)}}, "Erreur: 9 - redirection refusée"},
      {"a redirect that brings a user name and password",
       {{SetupPath, RedirectTo("https://joueur:secret@127.0.0.1:" + port + "/ailleurs/RDXexercice.exe")},
        {"/ailleurs/RDXexercice.exe", Answer("200 OK", SetupBytes)}},
       "Erreur: 9 - redirection refusée"},
      {"five redirects, the most followed", Chain(5), Reussi},
      {"six redirects", Chain(6), "Erreur: 9 - redirection refusée"},
      {"a certificate refused", {}, "Erreur: 10 - certificat refusé", SetupPath + ".sha256"},
      {"a certificate refused after a redirect",
       {{SetupPath, RedirectTo(sameSite + "/ailleurs/RDXexercice.exe")},
        {"/ailleurs/RDXexercice.exe", Answer("200 OK", SetupBytes)}},
       "Erreur: 10 - certificat refusé", SetupPath},
      {"a size announced larger",
       {{SetupPath, Cut(Behaviour::HalfThenClose, "HTTP/1.1 200 OK\r\nContent-Length: 40000", SetupBytes + SetupBytes)}},
       "Erreur: 8 - liaison interrompue"},
      {"a wrong fingerprint", {{SetupPath, Answer("200 OK", std::string(20000, 'T'))}},
       "Erreur: 5 - empreinte SHA-256 différente"},
      {"a truncated body", {{SetupPath, Cut(Behaviour::HalfThenClose)}}, "Erreur: 8 - liaison interrompue"},
      {"a huge body announced", {{SetupPath, Cut(Behaviour::Drip, "HTTP/1.1 200 OK\r\nContent-Length: 10000000000")}},
       "Erreur: 3 - fichier trop volumineux"},
      {"an HTML error page",
       {{SetupPath, Answer("200 OK", "<html><h1>404 Not Found</h1></html>", "Content-Type: text/html\r\n")}},
       "Erreur: 5 - empreinte SHA-256 différente"},
      {"a garbage version", {{"/dateRDX.php", Answer("200 OK", "VERnum ../../etc/passwd<")}}, ""},
      {"an older version", {{"/dateRDX.php", Answer("200 OK", "VERnum 5.20<")}}, ""},
      {"an equal version", {{"/dateRDX.php", Answer("200 OK", "VERnum 5.30<")}}, ""},
      {"no answer to the set-up", {{SetupPath, Cut(Behaviour::Hang)}}, "Erreur: 7 - délai dépassé"},
      {"a reset mid-body", {{SetupPath, Cut(Behaviour::HalfThenReset)}}, "Erreur: 8 - liaison interrompue"},
      {"no fingerprint published", {{SetupPath + ".sha256", Answer("404 Not Found", "introuvable")}},
       "Erreur: 2 - empreinte SHA-256 introuvable"},
      {"an HTML page for the fingerprint", {{SetupPath + ".sha256", Answer("200 OK", "<html>" + fingerprint + "</html>")}},
       "Erreur: 2 - empreinte SHA-256 introuvable"},
      {"a site that never answers its root", {{"/", Cut(Behaviour::Hang)}}, ""},
      {"a compressed set-up", {{SetupPath, Answer("200 OK", std::string(20000, '\0'), "Content-Encoding: gzip\r\n")}},
       "Erreur: 5 - empreinte SHA-256 différente"},
      {"a version page that never ends", {{"/dateRDX.php", Streamed(-1, false)}}, ""},
  };
  // A slow machine: the site answers each request only after more turns of the event loop than the game's
  // time-outs would last if each turn were worth the game's time. Every run ends as on a fast machine.
  const std::set<std::string> slowToo = {"the honest site",     "a certificate refused after a redirect",
                                         "a slow drip",         "a huge body announced",
                                         "no answer to the set-up", "a site that never answers its root"};
  struct Run {
    const Case* c;
    int turns;
  };
  std::vector<Run> runs;
  for (const int turns : {0, 1000})
    for (const Case& c : cases)
      if (turns == 0 || slowToo.count(c.what) > 0) runs.push_back({&c, turns});
  std::int64_t longest = 0;
  PlayEach(runs.size(), [&](std::size_t i, harness::Harness& h) {
    const Case& c = *runs[i].c;
    const int turns = runs[i].turns;
    SCOPED_TRACE(std::string(c.what) + (turns > 0 ? ", on a slow machine" : ""));
    site.answerAfterTurns = turns;
    site.paths = HonestPaths(SetupBytes, fingerprint);
    for (const auto& [path, b] : c.paths) site.paths[path] = b;
    site.untrustedAfter = c.untrustedAfter;
    site.trustAgain();
    const Outcome run = Play(site, h, 30000);
    if (run.hung) return run;
    longest = std::max(longest, run.longestGapMs);
    EXPECT_EQ(run.outcome, c.outcome);
    EXPECT_EQ(ForeignLines(run.log, c.outcome), std::vector<std::string>{});
    if (!c.outcome.empty() && c.outcome != Reussi) {
      EXPECT_NE(run.log.find("Erreur : " + c.outcome.substr(8) + "\r\n"), std::string::npos) << run.log;
    }
    if (c.outcome == Reussi) {
      EXPECT_EQ(Kept(h.dataDir()),
                (std::vector<std::string>{"MiseaJour", "MiseaJour/Mise-A-Jour.txt", "MiseaJour/RDXexercice.exe"}));
    } else {
      const auto kept = Kept(h.dataDir());
      EXPECT_TRUE(kept.empty() || kept == std::vector<std::string>{"MiseaJour"}) << kept.size();
    }
    return run;
  });
  ::unsetenv("RDX_SITE_URL");
  // The longest the event loop waited between two turns. A request waited for would hold it for the
  // client's 20 s of silence (the drip and the silent server); a busy machine can hold a turn a few
  // seconds. How short each step is, is measured by bench_download.
  EXPECT_LT(longest, 10000);
}

}  // namespace

namespace {

// One cap on the set-up, the updater's 64 MiB, through the game's own client: a set-up of exactly that
// size is kept; one byte more, announced, or a body that announces nothing and never ends, ends in "fichier
// trop volumineux", the endless one on the bytes received, long before any time-out would end it.
TEST(HostileSite, OneCapTheUpdatersOnTheBytesReceived) {
  platform::qt::ensureGuiApplication();
  if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS back-end";
  constexpr std::int64_t Cap = 64LL * 1024 * 1024;
  std::string fingerprint;
  {
    platform::Bytes whole;
    whole.reserve(Cap);
    const std::string& block = StreamBlock();
    while (static_cast<std::int64_t>(whole.size()) < Cap) whole.insert(whole.end(), block.begin(), block.end());
    fingerprint = platform::sha256Hex(whole);
  }
  struct Case {
    const char* what;
    Behaviour setup;
    std::string outcome;
  };
  const Case cases[] = {
      {"a set-up of the cap exactly", Streamed(Cap, true), Reussi},
      {"one byte more, announced", Streamed(Cap + 1, true), "Erreur: 3 - fichier trop volumineux"},
      {"an endless body announcing nothing", Streamed(-1, false), "Erreur: 3 - fichier trop volumineux"},
  };
  PlayEach(std::size(cases), [&](std::size_t i, harness::Harness& h) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    Site site;
    site.paths = HonestPaths("", fingerprint);
    site.paths[SetupPath] = c.setup;
    const Outcome run = Play(site, h);
    if (run.hung) return run;
    EXPECT_EQ(run.outcome, c.outcome);
    EXPECT_EQ(ForeignLines(run.log, c.outcome), std::vector<std::string>{});
    const fs::path setup = h.dataDir() / "MiseaJour" / "RDXexercice.exe";
    EXPECT_EQ(fs::exists(setup), c.outcome == Reussi);
    if (fs::exists(setup)) {
      EXPECT_EQ(static_cast<std::int64_t>(fs::file_size(setup)), Cap);
    }
    return run;
  });
  ::unsetenv("RDX_SITE_URL");
}

}  // namespace

namespace {

// A redirection that brings a user name or password is refused however it is spelt, and the client's own
// error, which nobody is shown, names neither: not even where no host stands before them.
TEST(HostileSite, ARefusedRedirectNamesNoUserNorPassword) {
  platform::qt::ensureGuiApplication();
  if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS back-end";
  harness::Harness h;
  Site site;
  const std::string at = "joueur:secret@127.0.0.1:" + std::to_string(site.port()) + "/ailleurs/RDXexercice.exe";
  const std::string locations[] = {
      "https://" + at, "https:" + at,       "https:/" + at,         "https:///" + at,     "HTTPS:" + at,
      "https:\\\\" + at, "//" + at,         "https:joueur%3Asecret@127.0.0.1/x", "https://joueur@127.0.0.1/x",
      "https://:secret@127.0.0.1/x",        "https://joueur:secret@localhost/x", "https://joueur:secret@127.0.0.1:99999/x",
      "joueur:secret@127.0.0.1/x",
  };
  platform::qt::HttpLimits limits = platform::qt::GameHttpLimits();
  limits.trustedCaPem = harness::LoopbackCertificatePem;
  const auto client = platform::qt::makeHttpClient(limits);
  for (const std::string& location : locations) {
    SCOPED_TRACE(location);
    site.paths[SetupPath] = RedirectTo(location);
    std::optional<platform::HttpClient::Reply> reply;
    client->get(site.address() + SetupPath, [&reply](const platform::HttpClient::Reply& r) { reply = r; });
    ASSERT_TRUE(harness::RunEventsUntil([&reply] { return reply.has_value(); }, "the redirection's answer"));
    EXPECT_EQ(reply->failure, platform::HttpClient::Failure::redirect) << reply->error;
    EXPECT_EQ(reply->error.find("secret"), std::string::npos) << reply->error;
    EXPECT_EQ(reply->error.find("joueur"), std::string::npos) << reply->error;
  }
}

}  // namespace
