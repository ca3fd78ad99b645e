#pragma once
// HTTP on Qt's network access manager: answers come through the event loop, redirects are followed only
// to http and https, and a download stops at a size cap or when the server falls silent.
#include <cstdint>
#include <memory>

#include "platform/ports.h"

namespace platform::qt {

struct HttpLimits {
  std::int64_t maxBytes = 50LL * 1024 * 1024;
  int silenceMs = 30000;  // a transfer that moves no byte for this long fails
  int maxRedirects = 10;
};

std::unique_ptr<HttpClient> makeHttpClient(HttpLimits limits = {});

}  // namespace platform::qt
