#include "device/apple_wallet.h"

#include <utility>

#include "platform/wallet.h"

namespace zelto {

bool AppAppleWalletService::checkApplePayAvailability() { return platform::canAddPaymentPass(); }

namespace AppleWallet {
namespace {

std::unique_ptr<AppleWalletService>& service() {
  static std::unique_ptr<AppleWalletService> inUse = std::make_unique<AppAppleWalletService>();
  return inUse;
}

}  // namespace

void use(std::unique_ptr<AppleWalletService> replacement) { service() = std::move(replacement); }

bool checkApplePayAvailability() { return service()->checkApplePayAvailability(); }

}  // namespace AppleWallet
}  // namespace zelto
