/*
 * Checks that wallet availability is false by default and comes from the installed service after
 * use(), which takes ownership of it.
 */
#include "device/apple_wallet.h"

#include <gtest/gtest.h>

namespace zelto {
namespace {

TEST(AppleWallet, AnswersFromThePlatformUntilAnotherServiceIsInstalled) {
  struct WalletWithRoom final : AppleWalletService {
    bool checkApplePayAvailability() override { return true; }
  };
  EXPECT_FALSE(AppleWallet::checkApplePayAvailability());
  AppleWallet::use(std::make_unique<WalletWithRoom>());
  EXPECT_TRUE(AppleWallet::checkApplePayAvailability());
}

}  // namespace
}  // namespace zelto
