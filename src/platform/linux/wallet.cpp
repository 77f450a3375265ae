#include "platform/wallet.h"

namespace platform {

// Linux has no wallet that takes payment cards.
bool canAddPaymentPass() { return false; }

}  // namespace platform
