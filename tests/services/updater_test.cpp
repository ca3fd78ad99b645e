// The updater in virtual time against a site the test plays: its states and texts from the button's click
// through the link check to the download, and the download's checks before it says "réussi".
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "platform/sha256.h"
#include "services/exit_screen.h"
#include "services/frm_update.h"
#include "services/launcher.h"
#include "services/record_file.h"
#include "services/site.h"
#include "services/site_fixture.h"
#include "support/captions.h"

namespace {

using namespace game;
using namespace sitetest;
namespace fs = std::filesystem;

// The updater's one azure and one red, deeper than the about box's so that they read on its pale ice and on
// the download frame's white.
constexpr forms::Color Ink = forms::rgb(8, 92, 186);
constexpr forms::Color Red = forms::rgb(192, 0, 0);

TEST(UpdaterTables, ElapsedTimeBySeconds) {
  struct Case {
    int n;
    const char* text;
  };
  const Case cases[] = {{0, "00 : 00"},    {1, "00 : 01"},    {59, "00 : 59"},   {60, "01 : 00"},
                        {61, "01 : 01"},   {600, "10 : 00"},  {1559, "25 : 59"}, {1560, "00 : 00"},
                        {1561, "00 : 00"}, {32767, "00 : 00"}};
  for (const Case& c : cases) EXPECT_EQ(ElapsedText(c.n), c.text) << c.n;
}

TEST(UpdaterTables, SizesInOneUnitBase) {
  struct Case {
    std::int64_t kilo;
    const char* text;
  };
  const Case cases[] = {{0, "0 KO"}, {999, "999 KO"}, {1000, "1,00 MO"}, {1536, "1,54 MO"}, {65536, "65,54 MO"}};
  for (const Case& c : cases) EXPECT_EQ(SizeText(c.kilo), c.text) << c.kilo;
}

TEST(UpdaterTables, ThePublishedFingerprint) {
  const std::string hex(64, 'a');
  struct Case {
    std::string text;
    std::string fingerprint;
  };
  const Case cases[] = {{hex, hex},
                        {hex + "  RDXexercice.exe\n", hex},
                        {std::string(64, 'A') + "\r\n", hex},
                        {hex.substr(1), ""},
                        {hex + "a", ""},
                        {"<html>" + hex, ""},
                        {std::string(63, 'a') + "g", ""}};
  for (const Case& c : cases) EXPECT_EQ(PublishedSha256(c.text), c.fingerprint) << c.text;
}

struct Updater : SiteFixture {
  const std::string Setup = "MZ le programme d'installation";
  static FrmUpdate& U() { return FrmUpdate::get(); }
  fs::path folder = h.dataDir() / "MiseaJour";

  Updater() {
    pages[SiteUrl + "/"] = Page(200, "<html>Rondelix</html>");
    pages[SetupUrl + ".sha256"] = Page(200, platform::sha256Hex(bytes(Setup)) + "  RDXexercice.exe\n");
    pages[SetupUrl] = Page(200, Setup, 3000);
  }
  static platform::Bytes bytes(const std::string& s) { return platform::Bytes(s.begin(), s.end()); }
  static std::string content(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Open(const std::string& siteVersion) {
    SiteVersion(siteVersion);
    U().show();
  }
  // The click, the link check's three ticks and the link test's answer.
  void ClickAndCheck() {
    h.click("frmUpdate", "LblUpdater");
    h.advance(3000 + 100);
  }
  bool Shows(const forms::Label& l, const std::string& text, forms::Color color) {
    return l.visible() && l.caption() == text && l.foreColor() == color;
  }
};

// With the site's version equal to ours or older, a click says there is no update and the button is back.
TEST_F(Updater, NoUpdateForAVersionThatIsNotNewer) {
  for (const char* version : {"5.30", "5.30.0", "5.20"}) {
    Open(version);
    h.click("frmUpdate", "LblUpdater");
    EXPECT_EQ(U().LblADV.caption(), std::string("Version disponible maintenant  ") + version);
    EXPECT_TRUE(Shows(U().LabelX3, "Aucune mise-à-jour de disponible en ce moment !", Ink)) << version;
    EXPECT_TRUE(U().LblUpdater.enabled());
    EXPECT_EQ(U().LblUpdater.caption(), "Mise à Jour");
    EXPECT_EQ(U().UpdateState, 0);
    EXPECT_FALSE(U().TimerDownload.enabled());
  }
  EXPECT_TRUE(h.http().requested.empty());
}

// No version read from the site: the game could not reach it as it started. "Mise à Jour" says so, as a
// failed link test does, and stays live for another try, which says it again; the site is asked nothing.
TEST_F(Updater, AnUnreadVersionSaysTheSiteCannotBeReached) {
  session().GotNewVersion = false;
  U().show();
  for (int press = 0; press < 2; ++press) {
    SCOPED_TRACE("press " + std::to_string(press + 1));
    Press("frmUpdate", "LblUpdater");
    h.advance(5000);
    EXPECT_TRUE(U().LblUpdater.enabled());
    EXPECT_EQ(U().LblUpdater.caption(), "Mise à Jour");
    EXPECT_TRUE(Shows(U().LabelX3, "Cet appareil n'est pas relié à l'internet !", Red));
    EXPECT_EQ(U().LblADV.caption(), "Version disponible maintenant  ???");
    EXPECT_FALSE(U().TimerDownload.enabled());
  }
  EXPECT_TRUE(h.http().requested.empty());
}

// A newer version: the link check ticks once a second, asks the site's root at the third tick, and the
// answer decides: "Télécharger", or the message that the machine is not linked, the button back.
TEST_F(Updater, TheLinkCheckThenTheSiteDecides) {
  struct Case {
    const char* what;
    Answer root;
    bool fromExit;
    bool reached;
  };
  const Case cases[] = {
      {"the site answers", Page(200, "<html/>"), false, true},
      {"the site answers with an error page", Page(500, "panne"), false, true},
      {"no network", NoLink(), false, false},
      {"no answer before the time-out", Hangs(), false, false},
      {"no network, offered by the exit screen", NoLink(), true, false},
  };
  for (const Case& c : cases) {
    pages[SiteUrl + "/"] = c.root;
    session().GotNewVersion = c.fromExit;
    Open("5.40");
    const int before = Requests(SiteUrl + "/");
    h.click("frmUpdate", "LblUpdater");
    EXPECT_TRUE(Shows(U().LabelX3, "OUI - Mise-à-Jour disponible maintenant", Ink)) << c.what;
    EXPECT_FALSE(U().LblUpdater.enabled());
    h.advance(2999);
    EXPECT_EQ(Requests(SiteUrl + "/"), before) << c.what;
    EXPECT_EQ(U().UpdateState, 2);
    EXPECT_TRUE(Shows(U().LabelX3, "Vérifiant la liaison à rondelix.test . . .", Ink)) << c.what;
    h.advance(1);
    EXPECT_EQ(Requests(SiteUrl + "/"), before + 1) << c.what;
    EXPECT_EQ(U().UpdateState, 2) << "the answer is waited for without holding anything up";
    h.advance(16000);
    EXPECT_EQ(h.http().pending(), 0u) << c.what;
    if (c.reached) {
      EXPECT_EQ(U().UpdateState, 3) << c.what;
      EXPECT_EQ(U().LblUpdater.caption(), "Télécharger");
      EXPECT_TRUE(U().LblUpdater.enabled());
      EXPECT_EQ(U().LblADV.caption(), "Version disponible maintenant  5.40");
      EXPECT_TRUE(Shows(U().LabelX3, "OUI - Mise-à-Jour disponible maintenant", Ink));
    } else {
      EXPECT_EQ(U().UpdateState, 0) << c.what << ": never left at 2";
      EXPECT_TRUE(U().LblUpdater.enabled());
      EXPECT_EQ(U().LblUpdater.caption(), "Mise à Jour");
      if (c.fromExit) {
        EXPECT_TRUE(Shows(U().LabelX2, "Cet appareil n'est pas relié à l'internet !", Red));
        EXPECT_TRUE(Shows(U().LabelX3, "Relier-vous à l'internet avant tout puis", Ink));
        EXPECT_TRUE(U().LabelX6.visible());
        EXPECT_EQ(U().LabelX6.caption(), "Cliquer sur le joueur pour        aller directement au site.");
        EXPECT_EQ(U().LabelX6.foreColor(), Ink) << "the sentence goes on in the ink it started in";
        EXPECT_EQ(U().Image2.toolTipText(), "vérifier sur le site maintenant");
      } else {
        EXPECT_TRUE(Shows(U().LabelX3, "Cet appareil n'est pas relié à l'internet !", Red)) << c.what;
        EXPECT_FALSE(U().LabelX6.visible());
      }
    }
    U().unload();
  }
}

// The player picture opens the home page in the browser only while its invitation shows; a second click
// after a failed test starts a new link check.
TEST_F(Updater, AfterAFailedLinkTheHomePageAndANewCheck) {
  pages[SiteUrl + "/"] = NoLink();
  Open("5.40");
  h.click("frmUpdate", "Image2");
  EXPECT_TRUE(h.urls().opened.empty());
  session().GotNewVersion = true;
  ClickAndCheck();
  ASSERT_TRUE(U().LabelX6.visible());
  h.click("frmUpdate", "Image2");
  EXPECT_EQ(h.urls().opened, std::vector<std::string>{SiteUrl + "/index.php"});
  pages[SiteUrl + "/"] = Page(200, "<html/>");
  ClickAndCheck();
  EXPECT_EQ(Requests(SiteUrl + "/"), 2);
  EXPECT_EQ(U().LblUpdater.caption(), "Télécharger");
}

TEST_F(Updater, TheDownloadKeepsTheVerifiedSetupBesideItsNotice) {
  Open("5.40");
  ClickAndCheck();
  ASSERT_EQ(U().LblUpdater.caption(), "Télécharger");
  h.click("frmUpdate", "LblUpdater");
  EXPECT_FALSE(U().LblUpdater.enabled());
  EXPECT_TRUE(U().FrameDownLoad.visible());
  EXPECT_EQ(U().FrameDownLoad.top(), 2160);
  EXPECT_EQ(U().LabelEtat1.caption(), "Vérifiant la liaison à rondelix.test . . .");
  EXPECT_EQ(U().Soorce.text(), SetupUrl);
  EXPECT_TRUE(U().TimerCNT.enabled());
  h.advance(3100);
  EXPECT_EQ(U().LabelEtat1.caption(), "Transfert de fichier par téléchargement réussi.");
  EXPECT_EQ(U().LabelEtat2.caption(), "Le dossier MiseaJour contient RDXexercice.exe");
  EXPECT_EQ(U().LabelEtat1.foreColor(), 8388608);
  EXPECT_EQ(U().UpdateState, 5);
  EXPECT_EQ(U().ProgressBar.value(), 100);
  EXPECT_TRUE(session().GotNewVersion);
  EXPECT_FALSE(U().TimerCNT.enabled());
  EXPECT_FALSE(U().LblUpdater.enabled());
  EXPECT_EQ(U().Infos.text(),
            "Connection à l'hote : rondelix.test\r\nConnecté à : rondelix.test\r\nRecuperation du fichier : "
            "RDXexercice.exe\r\nTéléchargement terminée...\r\n");
  EXPECT_EQ(U().sbStatus.panelText(3), "100%");
  EXPECT_EQ(content(folder / "RDXexercice.exe"), Setup);
  struct stat st;
  ASSERT_EQ(::stat((folder / "RDXexercice.exe").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0111, 0u) << "never executable";
  EXPECT_EQ(content(folder / "Mise-A-Jour.txt"),
            "Ce Logiciel utilise une connection internet active pour vérifier des mise-à-jour si disponible.\r\n"
            "Quand une mise-à-jour est disponible vous serez avisé de la télécharger, il est recommandé de le "
            "faire.\r\n"
            "Elle sera télécharger dans un dossier nommé 'MiseaJour' là où vous aviez déjà installé le jeu.\r\n"
            "Fermer le logiciel puis débutez l'installation de la nouvelle version au même endroit "
            "qu'auparavant.\r\n"
            "(si vous désirez désinstaller la version anti-daté, vous pouvez le faire avant d'installer la "
            "nouvelle)\r\n\r\n");
}

// A set-up already in the folder stays as it is: the new one takes a name of its own.
TEST_F(Updater, AFileAlreadyThereIsNeverOverwritten) {
  fs::create_directories(folder);
  std::ofstream(folder / "RDXexercice.exe") << "ancien";
  Open("5.40");
  ClickAndCheck();
  h.click("frmUpdate", "LblUpdater");
  h.advance(3100);
  EXPECT_EQ(U().UpdateState, 5);
  EXPECT_EQ(content(folder / "RDXexercice.exe"), "ancien");
  EXPECT_EQ(content(folder / "RDXexercice-2.exe"), Setup);
  EXPECT_EQ(U().LabelEtat2.caption(), "Le dossier MiseaJour contient RDXexercice-2.exe");
}

// The set-up is written as it arrives, into a temporary file of the user's only beside the names it may
// take; once whole and verified it takes its name, and nothing else stays.
TEST_F(Updater, TheSetupIsWrittenAsItArrives) {
  Open("5.40");
  ClickAndCheck();
  Press("frmUpdate", "LblUpdater");
  h.advance(20 + 1500 + 80);  // the fingerprint, then half the set-up
  ASSERT_TRUE(fs::is_directory(folder));
  const std::vector<fs::directory_entry> inside{fs::directory_iterator(folder), {}};
  ASSERT_EQ(inside.size(), 1u);
  const std::string name = inside[0].path().filename();
  EXPECT_TRUE(std::regex_match(name, std::regex(R"(\.RDXexercice\.exe\.rondelix-temp-[A-Za-z0-9]{6})"))) << name;
  EXPECT_EQ(content(inside[0].path()), Setup.substr(0, Setup.size() / 2));
  EXPECT_EQ(inside[0].status().permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
  h.advance(1500);
  EXPECT_EQ(U().LabelEtat1.caption(), "Transfert de fichier par téléchargement réussi.");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Mise-A-Jour.txt", "RDXexercice.exe"}));
  EXPECT_EQ(content(folder / "RDXexercice.exe"), Setup);
}

// The player's own copies beside the game's files, whatever their names, are never taken for what a
// killed write left behind: neither a save of the record nor a download takes them away.
TEST_F(Updater, ThePlayersOwnCopiesStay) {
  fs::create_directories(folder);
  const std::vector<fs::path> copies = {h.dataDir() / "RDXsimple.bin.backup", h.dataDir() / "HRX.bin.backup",
                                        folder / "RDXexercice.exe.backup",
                                        folder / "Mise-A-Jour.txt.backup", folder / "RDXexercice.exe.Copie1"};
  for (const fs::path& copy : copies) std::ofstream(copy) << "copie du joueur";
  ASSERT_TRUE(WriteRecordFiles());
  Open("5.40");
  ClickAndCheck();
  Press("frmUpdate", "LblUpdater");
  h.advance(3100);
  EXPECT_EQ(U().LabelEtat1.caption(), "Transfert de fichier par téléchargement réussi.");
  for (const fs::path& copy : copies) EXPECT_EQ(content(copy), "copie du joueur") << copy;
}

// The set-up's file is closed once, by its keep. A file opened once the keep has closed it may take the
// same number: it stays open, and its own, when the updater lets the set-up go and writes the notice.
TEST_F(Updater, AFileOpenedAfterTheKeepStaysOpenWhenTheUpdaterLetsTheSetupGo) {
  Open("5.40");
  ClickAndCheck();
  Press("frmUpdate", "LblUpdater");
  for (int ms = 0; ms < 5000 && !U().TimerEcriture.enabled(); ++ms) h.advance(1);
  ASSERT_TRUE(U().TimerEcriture.enabled()) << "the set-up is being kept";
  // The keep runs beside the game and closes the file before the file takes its name.
  ASSERT_TRUE(harness::WaitBeside([&] { return fs::exists(folder / "RDXexercice.exe"); }, "the set-up's name"));
  const fs::path others = h.dataDir() / "autres";
  fs::create_directories(others);
  std::vector<int> opened;
  for (int n = 0; n < 4; ++n)
    opened.push_back(::open((others / std::to_string(n)).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
  h.advance(100);
  EXPECT_EQ(U().LabelEtat1.caption(), "Transfert de fichier par téléchargement réussi.");
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(::write(opened[n], "mien", 4), 4) << "file " << n << " was closed under its owner";
    ::close(opened[n]);
    EXPECT_EQ(content(others / std::to_string(n)), "mien") << n;
  }
  EXPECT_EQ(content(folder / "RDXexercice.exe"), Setup);
}

// Closed while the verified set-up takes its name, the updater lets the set-up finish on its own: once it
// has its name, the update is obtained and its notice written, once, as if the updater had stayed open,
// also when the game ends at once. A set-up that gets no name (every one taken) claims nothing.
TEST_F(Updater, ASetupLetGoAsTheUpdaterClosesIsFollowedAsIfItHadStayedOpen) {
  // The services form, which hears how the set-up ends, loaded as in the game; its launcher gone.
  Form2::get().load();
  session().PlayGoesOn = true;
  Form1::get().unload();
  struct Case {
    const char* what;
    bool namesFree;
    bool gameEnds;
  };
  // The game's end last: nothing runs after it.
  for (const Case c : {Case{"a name free", true, false}, Case{"every name taken", false, false},
                       Case{"the game ends at once", true, true}}) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder);
    fs::create_directories(folder);
    session().GotNewVersion = false;
    h.files().started.clear();
    if (!c.namesFree) {
      std::ofstream(folder / "RDXexercice.exe") << "ancien";
      for (int n = 2; n <= 99; ++n) std::ofstream(folder / ("RDXexercice-" + std::to_string(n) + ".exe")) << "ancien";
    }
    Open("5.40");
    ClickAndCheck();
    Press("frmUpdate", "LblUpdater");
    for (int ms = 0; ms < 5000 && !U().TimerEcriture.enabled(); ++ms) h.advance(1);
    ASSERT_TRUE(U().TimerEcriture.enabled()) << "the set-up is being kept";
    Press("frmUpdate", "ImgCloseWndw");
    ASSERT_FALSE(session().FormLoadedFlags.FrmUpdateLoaded);
    if (c.gameEnds) QuitAll();
    h.advance(1000);
    EXPECT_EQ(session().GotNewVersion, c.namesFree);
    EXPECT_EQ(std::count(h.files().started.begin(), h.files().started.end(), "Mise-A-Jour.txt"), c.namesFree ? 1 : 0);
    EXPECT_EQ(fs::exists(folder / "Mise-A-Jour.txt"), c.namesFree);
    EXPECT_EQ(content(folder / "RDXexercice.exe"), c.namesFree ? Setup : "ancien");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), c.namesFree ? 2 : 99) << "nothing else stays";
  }
}

// Offered by the exit screen while it downloads, the updater comes to the front and goes on with its
// download: the set-up still arriving, or already taking its name on a slow disk as the updater is then
// closed or the game quit, takes its name whole and its notice is written; the game's end waits for it.
// Closed while the set-up still arrives, the updater stops its download, and nothing answers it later.
TEST_F(Updater, TheExitScreensOfferDuringTheDownloadLetsItGoOnToItsNotice) {
  h.rt().setStartupForm(&Form2::get());
  Form2::get().load();
  session().PlayGoesOn = true;
  Form1::get().unload();
  enum class Then { staysOpen, closed, gameQuit };
  struct Case {
    const char* what;
    bool flushing;
    Then then;
    bool obtained;
  };
  // The game's end last: nothing runs after it.
  for (const Case c : {Case{"the set-up arriving, the updater left open", false, Then::staysOpen, true},
                       Case{"the set-up arriving, the updater closed", false, Then::closed, false},
                       Case{"the set-up taking its name, the updater closed", true, Then::closed, true},
                       Case{"the set-up taking its name, the game quit", true, Then::gameQuit, true}}) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder);
    session().GotNewVersion = false;
    // Arriving, the set-up comes after the time a new link check would take.
    pages[SetupUrl] = Page(200, Setup, c.flushing ? 3000 : 6000);
    Open("5.40");
    ClickAndCheck();
    if (c.flushing) h.files().holdFlushes();
    Press("frmUpdate", "LblUpdater");
    h.advance(c.flushing ? 3100 : 1000);
    ASSERT_FALSE(fs::exists(folder / "RDXexercice.exe"));
    // Asked to leave as the menu's "Sortie" asks it, the updater already loaded.
    session().ExitCameFrom = "MnuXit";
    session().LeaveAsked = true;
    FormSortie::get().show();
    Press("FormSortie", "LblLveRnk");
    EXPECT_TRUE(U().visible());
    h.advance(3100);  // as long as a new link check and its answer would take
    if (c.then == Then::staysOpen) {
      h.advance(2000);
      EXPECT_EQ(U().LabelEtat1.caption(), "Transfert de fichier par téléchargement réussi.");
    } else if (c.then == Then::closed) {
      Press("frmUpdate", "ImgCloseWndw");
      h.files().releaseFlushes();
      h.advance(3000);  // past the time the set-up would have come
    } else {
      h.rt().requestClose();
      ASSERT_TRUE(h.rt().ended());
    }
    EXPECT_EQ(content(folder / "RDXexercice.exe"), c.obtained ? Setup : "");
    EXPECT_EQ(fs::exists(folder / "Mise-A-Jour.txt"), c.obtained);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), c.obtained ? 2 : 0) << "nothing else stays";
    EXPECT_TRUE(session().GotNewVersion) << "offered once";
    if (c.then == Then::staysOpen) U().unload();
  }
}

// The data folder may be a link, as the player chose it (to another disk, say): the set-up is kept
// through it. Inside it nothing is followed: a link at MiseaJour is refused, and nothing goes where it
// leads.
TEST_F(Updater, TheDataFolderMayBeALinkButNothingInsideIs) {
  const fs::path disk = h.dataDir() / "disque", elsewhere = h.dataDir() / "ailleurs";
  fs::create_directories(disk);
  fs::create_directories(elsewhere);
  fs::create_directory_symlink(disk, h.dataDir() / "lien");
  const fs::path own = h.dataDir();
  h.useDataDir(own / "lien");
  Open("5.40");
  ClickAndCheck();
  Press("frmUpdate", "LblUpdater");
  h.advance(3100);
  EXPECT_EQ(U().LabelEtat1.caption(), "Transfert de fichier par téléchargement réussi.");
  EXPECT_EQ(content(disk / "MiseaJour" / "RDXexercice.exe"), Setup);
  U().unload();

  h.useDataDir(disk);
  fs::remove_all(disk / "MiseaJour");
  fs::create_directory_symlink(elsewhere, disk / "MiseaJour");
  Open("5.40");
  ClickAndCheck();
  Press("frmUpdate", "LblUpdater");
  h.advance(3100);
  EXPECT_EQ(U().LabelEtat1.caption(), "Erreur: 6 - dossier MiseaJour non créé");
  EXPECT_TRUE(fs::is_empty(elsewhere));
  h.useDataDir(own);
}

// A notice that cannot be written (a folder stands at its name) is said: the download is not called a
// plain success, and the set-up, verified, stays.
TEST_F(Updater, ANoticeThatCannotBeWrittenIsSaid) {
  fs::create_directories(folder / "Mise-A-Jour.txt");
  Open("5.40");
  ClickAndCheck();
  Press("frmUpdate", "LblUpdater");
  h.advance(3100);
  EXPECT_EQ(U().LabelEtat1.caption(), "Téléchargé, mais avis Mise-A-Jour.txt non écrit.");
  EXPECT_EQ(U().LabelEtat1.foreColor(), Red);
  EXPECT_EQ(U().LabelEtat2.caption(), "Le dossier MiseaJour contient RDXexercice.exe");
  EXPECT_EQ(U().UpdateState, 5);
  EXPECT_TRUE(session().GotNewVersion);
  EXPECT_EQ(content(folder / "RDXexercice.exe"), Setup);
  EXPECT_NE(U().Infos.text().find("Avis Mise-A-Jour.txt non écrit\r\n"), std::string::npos) << U().Infos.text();
}

// Every way a download can go wrong ends red, with its timers stopped and nothing kept.
TEST_F(Updater, AFailedDownloadKeepsNothingAndSaysSo) {
  const std::string fingerprint = platform::sha256Hex(bytes(Setup));
  struct Case {
    const char* what;
    Answer published;
    Answer setup;
    const char* error;  // LabelEtat1
  };
  Answer truncated = Page(200, Setup.substr(0, 10));
  const Case cases[] = {
      {"no fingerprint published", Page(404, "introuvable"), Page(200, Setup),
       "Erreur: 2 - empreinte SHA-256 introuvable"},
      {"a fingerprint that is not one", Page(200, "<html>erreur</html>"), Page(200, Setup),
       "Erreur: 2 - empreinte SHA-256 introuvable"},
      {"a server error with a body", Page(200, fingerprint), Page(500, "<html>panne</html>"),
       "Erreur: 500 - réponse du site 500"},
      {"an error page given as the set-up", Page(200, fingerprint), Page(200, "<html>404 Not Found</html>"),
       "Erreur: 5 - empreinte SHA-256 différente"},
      {"a truncated set-up", Page(200, fingerprint), truncated,
       "Erreur: 5 - empreinte SHA-256 différente"},
      {"an empty set-up", Page(200, fingerprint), Page(200, ""), "Erreur: 4 - taille inattendue"},
      {"a fingerprint off in its last digit only", Page(200, fingerprint.substr(0, 63) + (fingerprint[63] == '0' ? "1" : "0")),
       Page(200, Setup), "Erreur: 5 - empreinte SHA-256 différente"},
      {"the link lost", Page(200, fingerprint), NoLink(), "Erreur: 8 - liaison interrompue"},
      {"a set-up that never comes", Page(200, fingerprint), Hangs(), "Erreur: 7 - délai dépassé"},
  };
  for (const Case& c : cases) {
    pages[SetupUrl + ".sha256"] = c.published;
    pages[SetupUrl] = c.setup;
    session().GotNewVersion = false;
    Open("5.40");
    ClickAndCheck();
    ASSERT_EQ(U().LblUpdater.caption(), "Télécharger") << c.what;
    h.click("frmUpdate", "LblUpdater");
    h.advance(21 * 60 * 1000);
    EXPECT_EQ(U().LabelEtat1.caption(), c.error) << c.what;
    EXPECT_EQ(U().LabelEtat1.foreColor(), Red);
    EXPECT_EQ(U().LabelEtat2.caption(), "Le transfert de RDXexercice.exe a échoué.");
    EXPECT_NE(U().Infos.text().find(std::string("Erreur : ") + (c.error + 8)), std::string::npos) << U().Infos.text();
    EXPECT_EQ(U().UpdateState, 3) << c.what;
    EXPECT_FALSE(U().TimerCNT.enabled()) << c.what << ": the elapsed time stops";
    EXPECT_FALSE(U().TimerLiaison.enabled());
    EXPECT_FALSE(U().LblUpdater.enabled());
    EXPECT_FALSE(session().GotNewVersion);
    EXPECT_EQ(h.http().pending(), 0u);
    EXPECT_FALSE(fs::exists(folder / "RDXexercice.exe")) << c.what;
    EXPECT_FALSE(fs::exists(folder / "Mise-A-Jour.txt")) << c.what;
    U().unload();
  }
}

// A set-up larger than the updater takes (64 MiB) is dropped as soon as its size shows; closing the
// updater while a download runs stops it and says so.
TEST_F(Updater, TooLargeAndClosedDownloads) {
  Open("5.40");
  ClickAndCheck();
  Answer huge = Page(200, "MZ");
  huge.total = 64LL * 1024 * 1024 + 1;
  pages[SetupUrl] = huge;
  h.click("frmUpdate", "LblUpdater");
  h.advance(1000);
  EXPECT_EQ(U().LabelEtat1.caption(), "Erreur: 3 - fichier trop volumineux");
  EXPECT_EQ(h.http().cancelled.size(), 1u);
  U().unload();

  pages[SetupUrl] = Hangs();
  Open("5.40");
  ClickAndCheck();
  h.click("frmUpdate", "LblUpdater");
  h.advance(500);
  h.click("frmUpdate", "ImgCloseWndw");
  EXPECT_FALSE(session().FormLoadedFlags.FrmUpdateLoaded);
  EXPECT_EQ(h.http().pending(), 0u) << "the transfer stops with the updater";
  EXPECT_FALSE(fs::exists(folder / "RDXexercice.exe"));
}

// The elapsed time and the counters while a slow download runs.
TEST_F(Updater, TheStatusBarFollowsTheDownload) {
  Open("5.40");
  ClickAndCheck();
  pages[SetupUrl] = Page(200, Setup, 61500);
  h.click("frmUpdate", "LblUpdater");
  h.advance(61000);
  EXPECT_EQ(U().LblTime.caption(), "01 : 00") << "the 61st tick";
  EXPECT_EQ(U().DownloadSeconds, 61);
  h.advance(600);
  EXPECT_EQ(U().sbStatus.panelText(1), "0 KO");
  EXPECT_EQ(U().sbStatus.panelText(2), "30 / 30 (0 KO/s)");
  EXPECT_EQ(U().sbStatus.panelText(4), "01 : 00");
  EXPECT_EQ(U().UpdateState, 5);
}

}  // namespace

namespace {

// The invitation leaves eight blanks for the player picture: the picture, where it is not see-through, stands
// between "pour" and "aller", clear of both words, over the height of the line.
void ExpectThePlayerInItsGap() {
  const forms::Label& invitation = game::FrmUpdate::get().LabelX6;
  const forms::Image& player = game::FrmUpdate::get().Image2;
  const std::string before = "Cliquer sur le joueur pour", after = "aller directement au site.";
  const auto& measurer = forms::runtime().textMeasurer();
  const forms::RectF line = invitation.rectInForm();
  const double lineHeight = measurer.measure(invitation.font(), invitation.caption(), 0).height;
  const double gapLeft = line.x + measurer.measure(invitation.font(), before, 0).width;
  const double gapRight = line.x + measurer.measure(invitation.font(), invitation.caption(), 0).width -
                          measurer.measure(invitation.font(), after, 0).width;
  const forms::Picture& pic = player.picture();
  ASSERT_TRUE(pic);
  const forms::RectF place = player.rectInForm();
  double left = place.x + place.width, right = place.x;
  for (int py = 0; py < pic->height; ++py)
    for (int px = 0; px < pic->width; ++px) {
      const double x0 = place.x + px * place.width / pic->width, x1 = x0 + place.width / pic->width;
      const double y0 = place.y + py * place.height / pic->height, y1 = y0 + place.height / pic->height;
      if ((pic->pixels()[static_cast<size_t>(py * pic->width + px)] >> 24) < 64 || y1 <= line.y ||
          y0 >= line.y + lineHeight)
        continue;
      left = std::min(left, x0);
      right = std::max(right, x1);
    }
  EXPECT_GE(left, gapLeft) << "the player covers \"pour\"";
  EXPECT_LE(right, gapRight) << "the player covers \"aller\"";
}

// Every caption the updater shows fits its label, in each state a player can see; the screens are kept
// as pictures for review.
TEST_F(Updater, EveryStateShowsItsCaptionsWhole) {
  auto check = [this](const std::string& name) {
    EXPECT_EQ(captions::clippedCaptions(U()), std::vector<std::string>{}) << name;
    h.renderPng(U(), "updater_" + name);
  };
  Open("5.30");
  h.click("frmUpdate", "LblUpdater");
  check("no_update");
  U().unload();
  pages[SiteUrl + "/"] = NoLink();
  Open("5.40");
  ClickAndCheck();
  check("not_linked_asked");
  U().unload();
  session().GotNewVersion = true;
  Open("5.40");
  ClickAndCheck();
  check("not_linked");
  ExpectThePlayerInItsGap();
  U().unload();
  pages[SiteUrl + "/"] = Page(200, "<html/>");
  Open("5.40");
  ClickAndCheck();
  check("download_offered");
  h.click("frmUpdate", "LblUpdater");
  h.advance(1500);
  check("downloading");
  h.advance(2000);
  check("downloaded");
  U().unload();
  pages[SetupUrl] = Page(200, "<html>erreur</html>");
  Open("5.40");
  ClickAndCheck();
  h.click("frmUpdate", "LblUpdater");
  h.advance(3500);
  check("failed");
  for (const char* longest : {"Erreur: 1 - aucun dossier de téléchargement", "Erreur: 6 - fichier impossible à écrire",
                              "Téléchargé, mais avis Mise-A-Jour.txt non écrit.", "Erreur: 9 - redirection refusée",
                              "Erreur: 10 - certificat refusé",
                              "Erreur: 3 - fichier trop volumineux", "Erreur: 500 - réponse du site 500"}) {
    U().LabelEtat1.setCaption(longest);
    EXPECT_EQ(captions::clippedCaptions(U()), std::vector<std::string>{}) << longest;
  }
}

}  // namespace
