#include "harness/scenarios/decision_handler_test_interactor.h"

#include "navigation/app_scheme_handlers.h"
#include "navigation/auth_redirect_handlers.h"
#include "navigation/scheme_handlers.h"
#include "settings/settings.h"

namespace zelto {
namespace {

std::string firstOf(const Settings::Texts& list) { return list.empty() ? "" : list.front(); }

/// Empty for a handler that no address can reach.
std::string testUrl(DecisionHandlers handler) {
  switch (handler) {
    case DecisionHandlers::about: return std::string(WebViewAboutDecisionHandler::testUrl);
    case DecisionHandlers::otpAuth: return std::string(WebViewOtpAuthDecisionHandler::testUrl);
    case DecisionHandlers::otpAuthHttp: return WebViewHttpsAuthDecisionHandler::testUrl();
    case DecisionHandlers::mfaRedirect: return WebViewMfaRedirectDecisionHandler::testUrl();
    case DecisionHandlers::closeExtraInstances: return std::string(WebViewCloseExtraInstancesDecisionHandler::testUrl);
    case DecisionHandlers::allowedOrigins: return firstOf(Settings::allowedOrigins());
    case DecisionHandlers::inSafariInternal: return "https://" + firstOf(Settings::internalSafariOrigins()) + '/';
    case DecisionHandlers::inSafariExternal: return "https://" + firstOf(Settings::externalSafariOrigins()) + '/';
    case DecisionHandlers::customScheme: return "somecustomscheme://placeholder.example/";
    case DecisionHandlers::walletScheme: return "wallet://";
    case DecisionHandlers::overlay:
    case DecisionHandlers::authOrigins: break;
  }
  return "";
}

}  // namespace

void DecisionHandlerTestInteractor::testWebViewDecisionHandler() {
  const auto url = platform::URL::parse(testUrl(testDecisionHandler));
  if (!url) return reportVerdict(false);
  onPage(&ViewInteractorDelegate::webViewLoadRequest, *url);
}

void DecisionHandlerTestInteractor::webViewTestDecisionHandler(const std::optional<platform::URL>& url,
                                                               bool wasLoaded) {
  const std::string loaded = wasLoaded && url ? url->absoluteString() : "";
  const auto loadedFirstOf = [&](const Settings::Texts& origins) {
    return !origins.empty() && loaded.starts_with(origins.front());
  };
  switch (testDecisionHandler) {
    case DecisionHandlers::about: return reportVerdict(loaded == WebViewAboutDecisionHandler::testUrl);
    case DecisionHandlers::authOrigins: return reportVerdict(loadedFirstOf(Settings::authOrigins()));
    case DecisionHandlers::allowedOrigins: return reportVerdict(loadedFirstOf(Settings::allowedOrigins()));
    case DecisionHandlers::mfaRedirect:
    case DecisionHandlers::closeExtraInstances:
    case DecisionHandlers::customScheme: return reportVerdict(!wasLoaded);
    default: return;  // The runner checks the effect.
  }
}

}  // namespace zelto
