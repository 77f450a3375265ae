#pragma once

#include "bridge/test_delegates.h"

/// Round trips through the real keychain. Each runs to its end and reports one verdict.
namespace zelto::TestArguments {

void testKeychainKey(ViewInteractorTestDelegate&);
/// A login that the user had saved is gone afterwards.
void testKeychainCredentials(ViewInteractorTestDelegate&);

}  // namespace zelto::TestArguments
