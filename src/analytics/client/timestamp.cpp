/*
 * Formats the main queue's clock as UTC text with milliseconds.
 */
#include "analytics/client/timestamp.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "platform/main_queue.h"

namespace zelto::analytics {

std::string timestamp() {
  using namespace std::chrono_literals;
  const auto now = platform::mainQueue().now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  std::ostringstream text;
  // The remainder after whole seconds is padded to three digits: 7 ms is written as 007.
  text << std::put_time(&utc, "%FT%T.") << std::setfill('0') << std::setw(3) << now.time_since_epoch() % 1s / 1ms
       << 'Z';
  return text.str();
}

}  // namespace zelto::analytics
