/*
 * Provides the toolbar, pull-to-refresh and the window's light or dark style. The style follows
 * the page's background colour, which is remembered whenever it changes but applied only while a
 * page is shown; the reveal after a load calls overrideUIStyle again to catch up.
 */
#include "app/brightness.h"
#include "app/view_controller.h"
#include "platform/while_alive.h"

namespace zelto {

using Style = platform::UIUserInterfaceStyle;

std::shared_ptr<platform::UIToolbar> ViewController::createToolbarView() {
  auto toolbar = std::make_shared<platform::UIToolbar>(platform::whileAlive(weak(this), &ViewController::loadRootUrl));
  toolbar->setHidden(true);
  return toolbar;
}

void ViewController::initToolbarView() {
  toolbarView = createToolbarView();
  webviewView->addSubview(toolbarView);
}

void ViewController::refreshWebView(platform::UIRefreshControl& control) {
  linkInLoad_.reset();
  webViewWrapper().reload();
  // The spinner is ended as soon as the reload has been requested, without waiting for its result.
  control.endRefreshing();
}

void ViewController::pageColorDidChange(platform::UIColor color) {
  currentWebViewTheme_ = isLight(color) ? Style::light : Style::dark;
  overrideUIStyle(false);
}

void ViewController::overrideUIStyle(bool toDefault) {
  const bool pageIsShown = htmlIsLoaded_ && !webViewWrapper().view().isHidden();
  // Going back to the default is allowed with no page shown, as the connection problem needs it.
  // Before the first colour is known there is no override to undo.
  if ((!pageIsShown && !toDefault) || currentWebViewTheme_ == Style::unspecified) return;
  if (auto* window = platform::UIWindow::keyWindow()) {
    window->setOverrideUserInterfaceStyle(toDefault ? Style::unspecified : currentWebViewTheme_);
  }
}

}  // namespace zelto
