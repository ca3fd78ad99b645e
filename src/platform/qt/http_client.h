#pragma once
// HTTP on Qt's network access manager: answers come through the event loop, redirects are followed only
// to http and https (never from https down to http, never with a user name or password), and a download
// stops at a size cap or when the server falls silent. The game's own client speaks https only, to its
// site only.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ports.h"

namespace platform::qt {

struct HttpLimits {
  std::int64_t maxBytes = LargestDownload;  // announced or received
  // A transfer fails when no byte of its body has come this long after the request (a status line and
  // headers, however they trickle, count as nothing: Qt shows them only whole), or this long after the
  // body's last byte.
  int silenceMs = 30000;
  int maxRedirects = 10;
  // Every address must be https, and a redirection is followed only over https to the same host and port.
  bool siteOnly = false;
  // When set, the only certificate authorities trusted (PEM): a test's own, for its loopback server.
  std::string trustedCaPem;
};

// The limits the game's own client runs with.
HttpLimits GameHttpLimits();

std::unique_ptr<HttpClient> makeHttpClient(HttpLimits limits = {});

}  // namespace platform::qt
