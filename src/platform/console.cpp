#include "platform/console.h"

#include <cstdio>

#include "platform/replaceable.h"

namespace platform {
namespace {

class StandardStreams final : public Console {
 public:
  void print(std::string_view line) override { write(stdout, "", line); }
  void warn(std::string_view line) override { write(stderr, "zelto: ", line); }

 private:
  // Flushed at once: whoever reads a pipe must not wait for a buffer to fill.
  static void write(std::FILE* stream, const char* prefix, std::string_view line) {
    std::fprintf(stream, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    std::fflush(stream);
  }
};

}  // namespace

Console& console() { return Replacement<Console>::orElse<StandardStreams>(); }

}  // namespace platform
