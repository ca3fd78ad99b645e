#pragma once
// The maker's site as the updater's tests play it: pages by their paths, answered in virtual time through
// the fake client, at an address of the tests' own.
#include <cstdlib>
#include <map>
#include <string>

#include "services/form2.h"
#include "shared/globals.h"
#include "support/harness.h"
#include "support/presses.h"

namespace sitetest {

using Answer = harness::FakeHttpClient::Answer;

inline Answer Page(int status, const std::string& body, std::int64_t delayMs = 20) {
  Answer a;
  a.reply.status = status;
  a.reply.ok = status >= 200 && status < 300;
  a.reply.body.assign(body.begin(), body.end());
  a.delayMs = delayMs;
  return a;
}
inline Answer NoLink() {
  Answer a;
  a.reply.error = "Host not found";
  a.reply.failure = platform::HttpClient::Failure::network;
  return a;
}
inline Answer Hangs() {
  Answer a;
  a.hang = true;
  return a;
}

inline const std::string SiteUrl = "https://rondelix.test";
inline const std::string SetupUrl = SiteUrl + "/miscGame/RDXExercice/RDXexercice.exe";

struct SiteFixture : ::testing::Test {
  harness::Harness h;
  std::map<std::string, Answer> pages;  // by address; an address not there fails as an unknown host

  SiteFixture() {
    ::setenv("RDX_SITE_URL", SiteUrl.c_str(), 1);
    h.http().site = [this](const std::string& url) {
      auto it = pages.find(url);
      return it == pages.end() ? NoLink() : it->second;
    };
  }
  ~SiteFixture() override { ::unsetenv("RDX_SITE_URL"); }

  // The site version as the connection check leaves it.
  void SiteVersion(const std::string& version) { game::Form2::get().LblVERnumSite.setCaption(version); }
  // A press of the player's on a control of a form, through the screen's pointer events.
  void Press(const std::string& form, const std::string& name) {
    const auto at = harness::PointOnTop(h.rt(), h.control(form, name));
    ASSERT_TRUE(at) << name << " cannot be pressed";
    harness::Perform(h.rt(), harness::Gesture::Click, *at);
  }
  int Requests(const std::string& url) {
    int n = 0;
    for (const auto& r : h.http().requested) n += r == url;
    return n;
  }
};

}  // namespace sitetest
