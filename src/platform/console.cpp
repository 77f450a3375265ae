#include "platform/console.h"

#include <cstdio>

#include "platform/replaceable.h"

namespace platform {
namespace {

int openBatches = 0;

class StandardStreams final : public Console {
 public:
  void print(std::string_view line) override { write(stdout, "", line); }
  void warn(std::string_view line) override { write(stderr, "zelto: ", line); }

 private:
  // Flushed at once: whoever reads a pipe must not wait for a buffer to fill.
  static void write(std::FILE* stream, const char* prefix, std::string_view line) {
    std::fprintf(stream, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    if (openBatches == 0) std::fflush(stream);
  }
};

}  // namespace

ConsoleBatch::ConsoleBatch() { ++openBatches; }

ConsoleBatch::~ConsoleBatch() {
  if (--openBatches == 0) std::fflush(stdout);
}

Console& console() { return Replacement<Console>::orElse<StandardStreams>(); }

}  // namespace platform
