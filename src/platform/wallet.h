#pragma once

namespace platform {

/// Whether this device has a wallet to which a payment card can be added.
bool canAddPaymentPass();

}  // namespace platform
