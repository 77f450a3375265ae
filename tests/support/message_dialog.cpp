/*
 * Finds and works the controls of an open message dialog by walking the toolkit's widget trees.
 * Queries look once and answer at once, while actions run the main loop until their control is
 * there and then emit the signal a user's click or Enter would cause.
 */
#include "support/message_dialog.h"

#include <adwaita.h>

#include "platform/linux/glib_support.h"
#include "support/desktop.h"

namespace test::dialog {
namespace {

using Predicate = std::function<bool(GtkWidget*)>;

// Searches depth first, a parent before its children. An unmapped widget ends the search of its
// whole branch, so hidden controls are not found.
GtkWidget* findIn(GtkWidget* widget, const Predicate& matches) {
  if (!gtk_widget_get_mapped(widget)) return nullptr;
  if (matches(widget)) return widget;
  for (auto* child = gtk_widget_get_first_child(widget); child; child = gtk_widget_get_next_sibling(child)) {
    if (auto* found = findIn(child, matches)) return found;
  }
  return nullptr;
}

GtkWidget* find(const Predicate& matches) {
  const platform::Owned<GList, g_list_free> windows(gtk_window_list_toplevels());
  for (const GList* window = windows.get(); window; window = window->next) {
    if (!ADW_IS_MESSAGE_DIALOG(window->data)) continue;
    if (auto* found = findIn(GTK_WIDGET(window->data), matches)) return found;
  }
  return nullptr;
}

GtkWidget* waitFor(std::string_view what, const Predicate& matches) {
  waitUntil(what, [&] { return find(matches) != nullptr; });
  // The main loop does not run between the last check and this search, so the widget is still
  // there.
  return find(matches);
}

Predicate labelled(std::string_view text) {
  return [text](GtkWidget* widget) { return GTK_IS_LABEL(widget) && gtk_label_get_text(GTK_LABEL(widget)) == text; };
}

}  // namespace

bool isUp() {
  return find([](GtkWidget*) { return true; });
}

bool shows(std::string_view text) { return find(labelled(text)); }

void press(std::string_view caption) {
  // The caption is a label inside the button, so the click goes to the enclosing button.
  g_signal_emit_by_name(gtk_widget_get_ancestor(waitFor(caption, labelled(caption)), GTK_TYPE_BUTTON), "clicked");
}

void enterPassword(const std::string& password) {
  GtkWidget* field = waitFor("a password field that takes input", [](GtkWidget* widget) {
    return GTK_IS_PASSWORD_ENTRY(widget) && gtk_editable_get_editable(GTK_EDITABLE(widget));
  });
  gtk_editable_set_text(GTK_EDITABLE(field), password.c_str());
  g_signal_emit_by_name(field, "activate");
}

}  // namespace test::dialog
