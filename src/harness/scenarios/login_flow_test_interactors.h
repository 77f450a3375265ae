#pragma once

#include "harness/scenarios/scenario.h"

namespace zelto {

/// Accepts the agreement and logs in, which is step 1. It acts on the page's reports alone.
class LoginFlowScenario : public Scenario {
 public:
  LoginFlowScenario(std::weak_ptr<ViewInteractor> viewInteractor, CredentialPair testCredential)
      : Scenario(std::move(viewInteractor)), testCredential_(std::move(testCredential)) {}
  virtual ~LoginFlowScenario() = default;

  void handleEulaAppearedMessage(bool eulaExists);
  virtual void handleLoggedIn();

 private:
  CredentialPair testCredential_;
};

/// Passes when the portal, after the login, says that it has logged the idle user out.
class InactivitiesTestInteractor final : public LoginFlowScenario {
 public:
  using LoginFlowScenario::LoginFlowScenario;

  void handleLoggedIn() override;
  void handleLoggedOutBanner();

 private:
  bool testBackgroundCheckLogOut_ = false;
};

/// Goes on to dismiss the portal's offer of biometric login, which is step 2.
class DismissingScenario : public LoginFlowScenario {
 public:
  using LoginFlowScenario::LoginFlowScenario;

  void handleDismissBiometryButtonAppeared();
};

/// Step 3: the offer stays away after a visit to another page.
class BiometricsDismissModalTestInteractor final : public DismissingScenario {
 public:
  using DismissingScenario::DismissingScenario;

  void handleDismissBiometryButtonClicked();
  void handlePlatformRedirectCompleted();
  void handleCheckBiometryModalVisibility(bool isVisible);
};

/// Step 3: the portal shows its announcement.
class BiometricConfirmModalShownWithQuillonAnnouncementTestInteractor final : public DismissingScenario {
 public:
  using DismissingScenario::DismissingScenario;

  void handleQuillonAnnouncementAppeared();
};

}  // namespace zelto
