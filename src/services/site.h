#pragma once
// The maker's web site as the game reaches it: its address (https only, a build setting that the
// environment variable RDX_SITE_URL overrides), the version it publishes on its information page, and the
// comparison of versions by their numbers.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/side_screens.h"

namespace game {

// "https://host" or "https://host:port", without a path; empty when the address is not a plain https
// address: the game then never goes on the network. Its host is SiteHost() (services/side_screens.h).
std::string SiteAddress();

// The information page's version: the text after the whole word "VERnum", from one character past it to
// the next "<" within 50 characters, blanks trimmed; nothing when the key or the "<" is missing.
std::optional<std::string> FindSiteVersion(std::string_view page);

// A version as its numbers ("5.30" is 5 and 30); nothing unless it is one to four groups of one to six
// digits separated by full stops.
std::optional<std::vector<int>> ParseVersion(std::string_view text);
// Whether a is greater than b, missing trailing groups counting as 0 ("5.30" equals "5.30.0").
bool VersionGreater(const std::vector<int>& a, const std::vector<int>& b);

// The site's version as read (Form2.LblVERnumSite's Caption), and whether it is a version newer than the
// game's own: an unread or malformed one is never newer.
inline constexpr std::string_view UnreadSiteVersion = "Version # on Site";
std::string SiteVersionCaption();
bool NewerVersionKnown();

// Where the updater keeps what it downloads: the folder "MiseaJour" in the player's data folder; empty
// without a data folder.
std::string DownloadFolder();

}  // namespace game
