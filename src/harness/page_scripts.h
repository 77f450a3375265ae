#pragma once

#include <string>

#include "page/injection.h"

/// The scripts with which the harness watches and works the portal. Their selectors are its contract with the portal's
/// markup.
namespace zelto {

/// A script without fields, written by a function of page_scripts.cpp.
template <std::string (*write)()>
struct FixedInjection final : WKWebViewInjectionSimple {
  std::string injectedJavaScriptCode() const override { return write(); }
};

namespace PageScripts {

std::string waitLoginReady();
std::string waitLoggedIn();
std::string waitBiometricsSuggestion();
std::string waitEulaAppearing();
std::string waitEulaDisappearing();
std::string waitLoggedOutBanner();
std::string waitSwiper();
std::string waitDismissBiometryButton();
std::string waitQuillonAnnouncement();

std::string checkBiometryModalVisibility();
std::string dismissBiometryButtonClick();
std::string platformNavClickAndDashboardReturn();
std::string acceptEula();
std::string previewPlatforms();
std::string selectLanguages();

}  // namespace PageScripts

using WKWebViewInjectionWaitLoginReady = FixedInjection<PageScripts::waitLoginReady>;
using WKWebViewInjectionWaitLoggedIn = FixedInjection<PageScripts::waitLoggedIn>;
using WKWebViewInjectionWaitBiometricsSuggestion = FixedInjection<PageScripts::waitBiometricsSuggestion>;
using WKWebViewInjectionWaitEulaAppearing = FixedInjection<PageScripts::waitEulaAppearing>;
using WKWebViewInjectionWaitEulaDisappearing = FixedInjection<PageScripts::waitEulaDisappearing>;
using WKWebViewInjectionWaitLoggedOutBanner = FixedInjection<PageScripts::waitLoggedOutBanner>;
using WKWebViewInjectionWaitSwiper = FixedInjection<PageScripts::waitSwiper>;
using WKWebViewInjectionWaitDismissBiometryButton = FixedInjection<PageScripts::waitDismissBiometryButton>;
using WKWebViewInjectionWaitQuillonAnnouncement = FixedInjection<PageScripts::waitQuillonAnnouncement>;

using WKWebViewInjectionCheckBiometryModalVisibility = FixedInjection<PageScripts::checkBiometryModalVisibility>;
using WKWebViewInjectionDismissBiometryButtonClick = FixedInjection<PageScripts::dismissBiometryButtonClick>;
using WKWebViewInjectionPlatformNavClickAndDashboardReturn =
    FixedInjection<PageScripts::platformNavClickAndDashboardReturn>;
using WKWebViewInjectionTestAcceptEula = FixedInjection<PageScripts::acceptEula>;
using WKWebViewInjectionTestPreviewPlatforms = FixedInjection<PageScripts::previewPlatforms>;
using WKWebViewInjectionTestSelectLanguages = FixedInjection<PageScripts::selectLanguages>;

/// Fills the login form and submits it.
struct WKWebViewInjectionTestLogin final : WKWebViewInjectionSimple {
  WKWebViewInjectionTestLogin(std::string identifier, std::string password)
      : identifier(std::move(identifier)), password(std::move(password)) {}
  std::string injectedJavaScriptCode() const override;

  const std::string identifier, password;
};

}  // namespace zelto
