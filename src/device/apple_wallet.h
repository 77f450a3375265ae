#pragma once

#include <memory>

namespace zelto {

class AppleWalletService {
 public:
  virtual ~AppleWalletService() = default;

  /// Whether a payment card can be added to the wallet, not whether the device can pay with one.
  virtual bool checkApplePayAvailability() = 0;
};

class AppAppleWalletService final : public AppleWalletService {
 public:
  bool checkApplePayAvailability() override;
};

namespace AppleWallet {

void use(std::unique_ptr<AppleWalletService>);
/// The answer of the service in use, which at first is the platform's.
bool checkApplePayAvailability();

}  // namespace AppleWallet

}  // namespace zelto
