/*
 * Cuts the engine's context menu down to cut, copy, paste and select all, and suppresses it where
 * there is neither a selection nor an editable field.
 */
#include "platform/linux/web/context_menu.h"

#include "platform/linux/glib_support.h"

namespace platform {

gboolean trimContextMenu(WebKitWebView*, WebKitContextMenu* menu, WebKitHitTestResult* target) {
  if (!webkit_hit_test_result_context_is_editable(target) && !webkit_hit_test_result_context_is_selection(target)) {
    return true;
  }
  // Removing an item changes the menu's own list, so the loop walks a copy.
  const Owned<GList, g_list_free> items(g_list_copy(webkit_context_menu_get_items(menu)));
  for (GList* entry = items.get(); entry; entry = entry->next) {
    auto* item = WEBKIT_CONTEXT_MENU_ITEM(entry->data);
    switch (webkit_context_menu_item_get_stock_action(item)) {
      case WEBKIT_CONTEXT_MENU_ACTION_CUT:
      case WEBKIT_CONTEXT_MENU_ACTION_COPY:
      case WEBKIT_CONTEXT_MENU_ACTION_PASTE:
      case WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL: break;
      default: webkit_context_menu_remove(menu, item);
    }
  }
  // True tells the engine to show no menu, here because nothing is left.
  return webkit_context_menu_get_n_items(menu) == 0;
}

}  // namespace platform
