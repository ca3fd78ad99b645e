// The connection check: the site's address, the version read from its information page, the comparison
// of versions, and the request itself, which never holds the launcher up and is bounded in time and size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "services/form2.h"
#include "services/launcher.h"
#include "services/site.h"
#include "services/site_fixture.h"
#include "support/launcher_road.h"

namespace {

using namespace game;
using namespace sitetest;

TEST(SitePage, TheVersionAfterItsKey) {
  struct Case {
    const char* what;
    std::string page;
    std::optional<std::string> version;
  };
  // The '<' here lies 50 characters past the character skipped after the key, one beyond the 49
  // that the next case shows are still in reach.
  const std::string far = "<p>VERnum " + std::string(50, 'x') + "<";
  const Case cases[] = {
      {"one blank, the version, a tag", "<td>VERnum 5.40</td>", "5.40"},
      {"blanks around the version are dropped", "VERnum    5.41   <br>", "5.41"},
      {"the character after the key is skipped whatever it is", "VERnum=5.42<", "5.42"},
      {"a < 49 characters on is within reach", "VERnum " + std::string(49, '7') + "<", std::string(49, '7')},
      {"a < 50 characters on is too far", far, std::nullopt},
      {"no key", "<p>Version 5.40</p>", std::nullopt},
      {"the key inside a longer word is not the key", "XVERnum 5.40< VERnumber 5.50<", std::nullopt},
      {"the whole word after a longer one", "VERnumber 1< VERnum 5.43<", "5.43"},
      {"the key at the very end", "VERnum", std::nullopt},
  };
  // FindSiteVersion returns an empty optional for every page with no usable version, so one
  // equality covers both found and not found.
  for (const Case& c : cases) EXPECT_EQ(FindSiteVersion(c.page), c.version) << c.what;
}

TEST(SitePage, VersionsCompareByTheirNumbers) {
  struct Case {
    const char* site;
    bool newer;  // than "5.30"
  };
  // Parts compare as numbers, not text: "5.4" has 4 against 30 and is older, and "5.30.0" ties
  // with "5.30". Malformed versions such as "", "5..30", "v5.40" or a trailing blank count as not
  // newer.
  const Case cases[] = {{"5.30", false},   {"5.30.0", false}, {"5.4", false},     {"5.31", true},
                        {"6", true},       {"5.30.1", true},  {"10.0", true},     {"5.29", false},
                        {"", false},       {"5..30", false},  {"5.30a", false},   {"v5.40", false},
                        {"5.40 ", false},  {"1.2.3.4.5", false}, {"9999999.0", false}, {"-6.0", false}};
  // Every case is compared with this one, so a failed parse here stops the test rather than making
  // each case fail.
  const auto ours = ParseVersion("5.30");
  ASSERT_TRUE(ours);
  for (const Case& c : cases) {
    const auto site = ParseVersion(c.site);
    // A version that does not parse short-circuits the && and counts as not newer without reaching
    // VersionGreater.
    EXPECT_EQ(site && VersionGreater(*site, *ours), c.newer) << c.site;
  }
}

TEST(SitePage, OnlyAPlainHttpsAddressIsUsed) {
  struct Case {
    const char* setting;
    const char* address;
    const char* host;
  };
  const Case cases[] = {
      {"https://rondelix.test", "https://rondelix.test", "rondelix.test"},
      {"https://127.0.0.1:8443/", "https://127.0.0.1:8443", "127.0.0.1"},
      {"http://rondelix.test", "", ""},
      {"https://rondelix.test/chemin", "", ""},
      {"https://user@rondelix.test", "", ""},
      {"https://rondelix.test:", "", ""},
      {"file:///etc/passwd", "", ""},
  };
  // The setting is overwritten on each pass, and SiteAddress and SiteHost both read it: an
  // accepted address loses its trailing '/', its host loses the port, and a refused one gives
  // empty strings for both.
  for (const Case& c : cases) {
    ::setenv("RDX_SITE_URL", c.setting, 1);
    EXPECT_EQ(SiteAddress(), c.address) << c.setting;
    EXPECT_EQ(SiteHost(), c.host) << c.setting;
  }
  ::unsetenv("RDX_SITE_URL");
}

// The services form loaded, as at start: its time-out timer runs only then.
struct ConnectionCheck : SiteFixture {
  // The page the check asks for, built on the fixture's SiteUrl, under which each case's answer is
  // filed.
  const std::string InfoUrl = SiteUrl + "/dateRDX.php";
  ConnectionCheck() {
    // Setting the startup form before load makes load run as it does at start, which is the only
    // time the time-out timer runs.
    h.rt().setStartupForm(&Form2::get());
    Form2::get().load();
  }
  std::string Caption() { return Form2::get().LblVERnumSite.caption(); }
  void Check() {
    Form2::get().CheckConnection();
    // 20000 ms passes both the 16000 ms late answer and the time-out, so every answer, or the lack
    // of one, is settled before the caller asserts.
    h.advance(20000);
  }
};

// The answers a site may give: only a whole, small page of status 200 with a well-formed version changes
// the site version.
TEST_F(ConnectionCheck, TheSiteVersionComesOnlyFromAGoodAnswerInTime) {
  struct Case {
    const char* what;
    Answer answer;
    const char* caption;
  };
  const Case cases[] = {
      {"a page with the version", Page(200, "<b>VERnum 5.40</b>"), "5.40"},
      {"no network", NoLink(), "Version # on Site"},
      {"a server error with the version in its body", Page(500, "VERnum 5.40<"), "Version # on Site"},
      {"a version that is not one", Page(200, "VERnum <script>alert(1)</script><"), "Version # on Site"},
      {"a page over the cap", Page(200, "VERnum 5.40<" + std::string(20000, ' ')), "Version # on Site"},
      {"an answer after the time-out", Page(200, "VERnum 5.40<", 16000), "Version # on Site"},
      {"no answer at all", Hangs(), "Version # on Site"},
  };
  for (const Case& c : cases) {
    // Reset on every pass, so a case that should leave the caption alone cannot pass on a version
    // shown by an earlier case.
    Form2::get().LblVERnumSite.setCaption("Version # on Site");
    pages[InfoUrl] = c.answer;
    // Counting from here checks that each check makes exactly one request, whatever the answers
    // before it.
    const std::size_t before = h.http().requested.size();
    Check();
    EXPECT_EQ(Caption(), c.caption) << c.what;
    EXPECT_EQ(h.http().requested.size(), before + 1) << c.what;
    EXPECT_EQ(h.http().pending(), 0u) << c.what << ": nothing left waiting";
    EXPECT_FALSE(Form2::get().TimerSiteCheck.enabled()) << c.what;
  }
}

TEST_F(ConnectionCheck, AnAddressThatIsNotHttpsIsNeverAsked) {
  ::setenv("RDX_SITE_URL", "http://rondelix.test", 1);
  // The address is read when the check runs, so the http setting made above takes effect with no
  // reload.
  Check();
  EXPECT_TRUE(h.http().requested.empty());
}

// Accepting the conditions asks for the page once and goes on at once: the panel is gone before any
// answer.
TEST_F(ConnectionCheck, TheLauncherAsksOnceAndDoesNotWait) {
  // The answer is held back 5000 ms, so the launcher can be seen to return and hide its panel
  // before the page comes.
  pages[InfoUrl] = Page(200, "VERnum 5.40<", 5000);
  EXPECT_TRUE(h.http().requested.empty()) << "nothing before the conditions are accepted";
  ASSERT_TRUE(harness::AcceptAtLauncher(h));
  EXPECT_EQ(h.http().requested, std::vector<std::string>{InfoUrl});
  EXPECT_FALSE(Form1::get().Frame1.visible());
  EXPECT_EQ(Caption(), "Version # on Site");
  // Only once the held-back answer arrives does the site version reach the caption.
  h.advance(5000);
  EXPECT_EQ(Caption(), "5.40");
}

}  // namespace
