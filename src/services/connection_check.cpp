// The connection check of the services form: one https request for the maker's information page, never
// waited for, bounded in time and in size.
#include <string>

#include "platform/ports.h"
#include "services/form2.h"
#include "services/site.h"

namespace game {

namespace {

constexpr int CheckTimeoutMs = 15000;
constexpr std::int64_t PageCap = 16 * 1024;  // the page is a few lines of text

}  // namespace

void Form2::CheckConnection() {
  const std::string site = SiteAddress();
  if (site.empty() || siteRequest_ != 0) return;
  auto& http = *platform::ports().http;
  TimerSiteCheck.setInterval(CheckTimeoutMs);
  TimerSiteCheck.setEnabled(true);
  siteRequest_ = -1;
  const int id = http.get(
      site + "/dateRDX.php",
      [this](const platform::HttpClient::Reply& reply) {
        TimerSiteCheck.setEnabled(false);
        siteRequest_ = 0;
        if (reply.ok && reply.status == 200 && reply.body.size() <= PageCap)
          RDXvaDate(std::string(reply.body.begin(), reply.body.end()));
      },
      [this](const platform::HttpClient::Progress& p) {
        if (p.received > PageCap || p.total > PageCap) StopConnectionCheck();
      });
  // A client that answered from within get() has already cleared the request.
  if (siteRequest_ == -1) siteRequest_ = id;
}

// The page is read as plain text: only the version after its key is taken, and only when it is a version.
void Form2::RDXvaDate(const std::string& page) {
  const auto version = FindSiteVersion(page);
  if (version && ParseVersion(*version)) LblVERnumSite.setCaption(*version);
}

void Form2::TimerSiteCheck_Timer() { StopConnectionCheck(); }

void Form2::StopConnectionCheck() {
  TimerSiteCheck.setEnabled(false);
  if (siteRequest_ > 0) platform::ports().http->cancel(siteRequest_);
  siteRequest_ = 0;
}

}  // namespace game
