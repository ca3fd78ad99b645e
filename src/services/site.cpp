/*
 * Works out where the maker's site is and compares the version it publishes with the game's own.
 * SiteAddress checks the address taken from the environment or from the build, and SiteHost gets
 * its host from that result. FindSiteVersion takes the version text out of a page, and
 * ParseVersion and VersionGreater compare versions group by group. NewerVersionKnown uses these to
 * compare the caption of Form2's site-version label with session().VersionNow. DownloadFolder is
 * worked out from the platform's data folder.
 */
#include "services/site.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/ports.h"
#include "services/form2.h"
#include "shared/globals.h"

#ifndef RDX_SITE_URL
// The build's fallback address, used when the build does not define one and the environment
// variable is unset or empty.
#define RDX_SITE_URL "https://rondelix.example"
#endif

namespace game {

namespace {

// Letters, digits and underscore: a neighbour of this kind means the key is part of a longer word.
bool wordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Only spaces are trimmed; tabs and line breaks stay.
std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// A plain https address: the scheme, a host of letters, digits, dots and hyphens, an optional port, and
// nothing after but an optional closing slash.
bool plainHttps(std::string_view url) {
  constexpr std::string_view Scheme = "https://";
  if (url.substr(0, Scheme.size()) != Scheme) return false;
  std::string_view rest = url.substr(Scheme.size());
  if (!rest.empty() && rest.back() == '/') rest.remove_suffix(1);
  const std::size_t colon = rest.find(':');
  // When there is no colon, npos takes the whole rest as the host.
  const std::string_view host = rest.substr(0, colon);
  if (host.empty() || host.size() > 253) return false;
  for (char c : host)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
  if (colon == std::string_view::npos) return true;
  const std::string_view port = rest.substr(colon + 1);
  return !port.empty() && port.size() <= 5 &&
         std::all_of(port.begin(), port.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

std::string SiteAddress() {
  const char* override = std::getenv("RDX_SITE_URL");
  // An empty environment variable counts as unset.
  std::string url = override && *override ? override : RDX_SITE_URL;
  if (!plainHttps(url)) return {};
  // The slash that plainHttps allows is dropped, so the result never ends in "/".
  if (url.back() == '/') url.pop_back();
  return url;
}

std::string SiteHost() {
  const std::string url = SiteAddress();
  if (url.empty()) return {};
  const std::string rest = url.substr(8);
  return rest.substr(0, rest.find(':'));
}

std::optional<std::string> FindSiteVersion(std::string_view page) {
  constexpr std::string_view Key = "VERnum";
  for (std::size_t at = page.find(Key); at != std::string_view::npos; at = page.find(Key, at + 1)) {
    const std::size_t end = at + Key.size();
    // Skips matches inside a longer word, such as "VERnumber" or "xVERnum". Only the first
    // whole-word match is used, because each path below returns.
    if ((at > 0 && wordChar(page[at - 1])) || (end < page.size() && wordChar(page[end]))) continue;
    // Skips exactly one character after the key. For example, "VERnum> 5.30 <" gives " 5.30 " and
    // then, once trimmed, "5.30".
    const std::size_t start = end + 1;
    // A key at the very end of the page gives start equal to size plus one, so there is nothing to
    // read; when start equals size, the search below finds no "<".
    if (start > page.size()) return std::nullopt;
    const std::size_t lt = page.substr(start, 50).find('<');
    if (lt == std::string_view::npos) return std::nullopt;
    return std::string(trimBlanks(page.substr(start, lt)));
  }
  return std::nullopt;
}

std::optional<std::vector<int>> ParseVersion(std::string_view text) {
  std::vector<int> parts;
  std::size_t i = 0;
  while (true) {
    std::size_t digits = 0;
    int value = 0;
    // Reading stops at seven digits, so the value never goes above 9999999 and fits an int; a
    // seventh digit then rejects the group.
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && digits < 7) {
      value = value * 10 + (text[i] - '0');
      ++i;
      ++digits;
    }
    if (digits == 0 || digits > 6) return std::nullopt;
    parts.push_back(value);
    if (i == text.size()) break;
    // "1.2.3.4.5" fails at the fourth dot, and "5." fails on the next pass because it finds no
    // digits.
    if (text[i] != '.' || parts.size() == 4) return std::nullopt;
    ++i;
  }
  return parts;
}

bool VersionGreater(const std::vector<int>& a, const std::vector<int>& b) {
  // Example: [5,31] against [5,30,9] decides at the second group, 31 > 30, so it is true; [5,30]
  // against [5,30,0] never differs and gives false.
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const int x = i < a.size() ? a[i] : 0;
    const int y = i < b.size() ? b[i] : 0;
    if (x != y) return x > y;
  }
  return false;
}

std::string SiteVersionCaption() { return Form2::get().LblVERnumSite.caption(); }

bool NewerVersionKnown() {
  const auto site = ParseVersion(SiteVersionCaption());
  const auto ours = ParseVersion(session().VersionNow);
  // An unread caption such as UnreadSiteVersion does not parse, so either side failing to parse
  // means no newer version.
  return site && ours && VersionGreater(*site, *ours);
}

std::string DownloadFolder() {
  const std::filesystem::path data = platform::ports().data->path();
  // Without a data folder the path is empty, and so is the result, instead of a relative
  // "MiseaJour".
  if (data.empty()) return {};
  return (data / "MiseaJour").string();
}

}  // namespace game
