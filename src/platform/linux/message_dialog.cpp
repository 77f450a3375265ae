/*
 * Prepares a message dialog and shows it over its parent window. The dialog and its buttons are
 * named first, then the parent is dimmed by a CSS class until the dialog unmaps. Without a parent,
 * or with one already mapped, the dialog appears at once; otherwise it waits for the parent's map
 * signal.
 */
#include "platform/linux/message_dialog.h"

#include "platform/linux/widgets.h"

namespace platform {

GtkWindow* activeWindow() {
  GApplication* application = g_application_get_default();
  return GTK_IS_APPLICATION(application) ? gtk_application_get_active_window(GTK_APPLICATION(application)) : nullptr;
}

void nameButtons(GtkWidget* widget) {
  if (const char* caption = GTK_IS_BUTTON(widget) ? gtk_button_get_label(GTK_BUTTON(widget)) : nullptr) {
    // A labelled-by relation takes precedence over a plain accessible label, so it is cleared
    // before the caption is set.
    gtk_accessible_reset_relation(GTK_ACCESSIBLE(widget), GTK_ACCESSIBLE_RELATION_LABELLED_BY);
    setAccessibleName(widget, caption);
  }
  for (auto* child = gtk_widget_get_first_child(widget); child; child = gtk_widget_get_next_sibling(child)) {
    nameButtons(child);
  }
}

void presentModally(AdwMessageDialog* dialog) {
  setAccessibleName(dialog, adw_message_dialog_get_heading(dialog));
  nameButtons(GTK_WIDGET(dialog));
  gtk_window_set_modal(GTK_WINDOW(dialog), true);
  GtkWindow* parent = gtk_window_get_transient_for(GTK_WINDOW(dialog));
  if (!parent) return gtk_window_present(GTK_WINDOW(dialog));

  gtk_widget_add_css_class(GTK_WIDGET(parent), "behind-dialog");
  const auto brighten = +[](GtkWidget* window) { gtk_widget_remove_css_class(window, "behind-dialog"); };
  g_signal_connect_object(dialog, "unmap", G_CALLBACK(brighten), parent, G_CONNECT_SWAPPED);
  if (gtk_widget_get_mapped(GTK_WIDGET(parent))) return gtk_window_present(GTK_WINDOW(dialog));
  // The first dialog can come before its window is on screen, and belongs over it.
  const auto presentOnce = +[](GtkWindow* dialog, GtkWidget* window) {
    // Without this, each later mapping of the window would present the dialog again.
    g_signal_handlers_disconnect_by_data(window, dialog);
    gtk_window_present(dialog);
  };
  g_signal_connect_object(parent, "map", G_CALLBACK(presentOnce), dialog, G_CONNECT_SWAPPED);
}

}  // namespace platform
