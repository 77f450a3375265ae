#pragma once

namespace zelto {

/// The page events that a web view reports. All but the first come from the mock web view alone.
class ZeltoScriptMessageDelegate {
 public:
  virtual ~ZeltoScriptMessageDelegate() = default;

  virtual void eulaTransitionReceived(bool appeared) = 0;
  virtual void firstLoggedInReceived() = 0;
  virtual void biometricsSuggestionReceived() = 0;
  virtual void loggedOutReceived() = 0;
  virtual void injectBiometryEnabled() = 0;
  virtual void biometricsStatusRecieved() = 0;
  virtual void biometricsLoginReceived() = 0;
  virtual void loggedInReceived() = 0;
};

}  // namespace zelto
