/*
 * Builds widgets from an interface description in the bundle and hands them out by id.
 */
#include "platform/nib.h"

#include "platform/bundle.h"
#include "platform/linux/widgets.h"

namespace platform {

struct Nib::Builder {
  Owned<GtkBuilder> objects;
};

Nib::Nib(std::string_view resource) {
  // GtkBuilder looks types up by name, so this one must be registered before a description that
  // uses it is parsed.
  g_type_ensure(layersType());
  const std::string description = Bundle::resource(resource).value();
  builder_.reset(
      new Builder{Owned<GtkBuilder>(gtk_builder_new_from_string(description.data(), std::ssize(description)))});
}

Nib::~Nib() = default;

NativeView* Nib::widget(const char* id) const {
  GObject* object = gtk_builder_get_object(builder_->objects.get(), id);
  if (!GTK_IS_WIDGET(object)) g_error("the interface file has no widget \"%s\"", id);
  return nativeView(GTK_WIDGET(object));
}

}  // namespace platform
