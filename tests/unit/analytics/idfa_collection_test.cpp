/*
 * Checks what the collection step writes into an event's device context for each consent status,
 * and which events it passes on untouched. The fake consent is changed between events, so the
 * shared instance has to read the status anew each time.
 */
#include "analytics/idfa_collection.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/device.h"
#include "support/fixed_consent.h"

namespace zelto {
namespace {

using platform::Json;
using Status = test::FixedConsent::AuthorizationStatus;

TEST(IDFACollection, GivesTheAdvertisingIdentifierOnlyWithConsent) {
  test::FixedConsent consent(Status::authorized);
  // Read while consent is given, since the identifier changes without it.
  const std::string advertising = consent.advertisingIdentifier();
  const std::string vendor = platform::UIDevice::identifierForVendor();
  // Were the two identifiers equal, the cases below could not tell which one was used.
  ASSERT_NE(advertising, vendor);
  const std::pair<Status, const char*> cases[] = {
      {Status::authorized, "authorized"},       {Status::denied, "denied"}, {Status::restricted, "restricted"},
      {Status::notDetermined, "notDetermined"}, {Status{9}, "unknown"},
  };
  for (const auto& [status, text] : cases) {
    consent.status = status;
    const bool isAllowed = status == Status::authorized;
    // The field already in the device object must survive beside the added ones.
    const Json expected = {{"kept", 1},
                           {"adTrackingEnabled", isAllowed},
                           {"advertisingId", isAllowed ? advertising : vendor},
                           {"trackingStatus", text}};
    auto event = IDFACollection::shared().execute(Json::parse(R"({"context": {"device": {"kept": 1}}})"));
    EXPECT_EQ(event.value()["context"]["device"], expected);
    EXPECT_EQ(consent.advertisingIdentifier() == advertising, isAllowed);
  }
}

TEST(IDFACollection, LeavesAnEventWithoutAContextObjectAlone) {
  for (const char* text : {"{}", R"({"context": "text"})"}) {
    EXPECT_EQ(IDFACollection::shared().execute(Json::parse(text)).value(), Json::parse(text));
  }
  // No event in gives no event out.
  EXPECT_FALSE(IDFACollection::shared().execute(std::nullopt));
}

}  // namespace
}  // namespace zelto
