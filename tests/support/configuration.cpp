/*
 * Builds the information dictionary that tests run with and writes it as JSON to the place the
 * bundle names, replacing what an earlier call wrote.
 */
#include "support/configuration.h"

#include "platform/bundle.h"
#include "platform/files.h"

void test::configure(const nlohmann::json& changes) {
  nlohmann::json info = {
      {"API_BASE_URL", "app.portal.example"}, {"API_BASE_URL2", "alt.portal.example"},
      {"PORTAL_DOMAIN", "portal.example"},    {"BANK_DOMAINS", {"savings.example", "bank.example"}},
      {"SEGMENT_WRITE_KEY", "test-key"},
  };
  info.merge_patch(changes);
  platform::writeFile(platform::Bundle::infoDictionaryFile(), info.dump());
}
