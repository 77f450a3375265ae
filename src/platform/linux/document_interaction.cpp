/*
 * Shows a saved file inside the app. The controller presents a preview on the view controller its
 * delegate supplies, and the preview builds its view when that loads. It first fills in the file's
 * name and folder, then maps the file and guesses its type. If the type can be shown, a web view
 * with the bytes goes on top; otherwise the name and folder are all there is to see.
 */
#include "platform/document_interaction.h"

#include "platform/controls.h"
#include "platform/linux/web/environment.h"
#include "platform/linux/widgets.h"
#include "platform/nib.h"

namespace platform {
namespace {

constexpr std::string_view pdf = "application/pdf";

// Gives null for a file that cannot be mapped and for an empty one. The bytes hold their own
// reference to the mapping, so it outlasts `mapped`.
OwnedBytes mapFile(const std::filesystem::path& file) {
  const Owned<GMappedFile, g_mapped_file_unref> mapped(g_mapped_file_new(file.c_str(), false, nullptr));
  return OwnedBytes(mapped && g_mapped_file_get_length(mapped.get()) > 0 ? g_mapped_file_get_bytes(mapped.get())
                                                                         : nullptr);
}

/// The type as which a file is shown. Every kind of text, HTML too, is shown as plain text.
std::optional<std::string> previewType(const std::filesystem::path& file, std::string_view content) {
  const auto* bytes = reinterpret_cast<const guchar*>(content.data());
  const std::string type = OwnedText(g_content_type_guess(file.c_str(), bytes, content.size(), nullptr)).get();
  // Images are compared before the text test because SVG is XML, which can itself count as a kind
  // of plain text.
  for (const char* image : {"png", "jpeg", "gif", "webp", "bmp", "avif", "svg+xml"}) {
    if (type == std::string("image/") + image) return type;
  }
  if (type == pdf) return type;
  if (g_content_type_is_a(type.c_str(), "text/plain")) return "text/plain";
  return std::nullopt;
}

class Preview final : public UIViewController {
 public:
  explicit Preview(std::filesystem::path file) : file_(std::move(file)) {}

 private:
  void viewDidLoad() override {
    const Nib nib("platform/linux/preview.ui");
    view().addSubview(nib.outlet("preview"));
    const OwnedText name(g_filename_display_basename(file_.c_str()));
    nib.outlet<UILabel>("name")->setText(name.get());
    // The click handler ends with the UIButton object, so the preview holds on to it.
    done_ = nib.outlet<UIButton>("done");
    done_->addAction([this] { dismiss(true); });

    AdwStatusPage* whereabouts = ADW_STATUS_PAGE(widgetOf(nib.widget("whereabouts")));
    const OwnedText folder(g_filename_display_name(file_.parent_path().c_str()));
    adw_status_page_set_title(whereabouts, name.get());
    // The description is parsed as markup, unlike the title, so the folder is escaped: "R&D" goes
    // in as "R&amp;D".
    adw_status_page_set_description(whereabouts, OwnedText(g_markup_printf_escaped("Saved in %s", folder.get())).get());

    // The viewer lies above the file's whereabouts, which show again should its process die.
    const OwnedBytes content = mapFile(file_);
    if (const auto type = content ? previewType(file_, contentOf(content.get())) : std::nullopt) {
      gtk_widget_set_parent(makeViewer(content.get(), *type), widgetOf(nib.widget("content")));
    }
  }

  // The bytes go in without an address: shown by its path, a file could read the files beside it.
  GtkWidget* makeViewer(GBytes* content, const std::string& type) {
    viewer_ =
        makeEngineView(makeEphemeralSession().get(), "default-src 'none'; style-src 'unsafe-inline'; img-src data:");
    WebKitWebView* viewer = viewer_.get();
    // The engine's own PDF viewer is a script.
    webkit_settings_set_enable_javascript(webkit_web_view_get_settings(viewer), type == pdf);
    signals_.connect(viewer, "decide-policy", stayOnTheFile);
    signals_.connect(viewer, "web-process-terminated",
                     [](GtkWidget* dead, WebKitWebProcessTerminationReason) { gtk_widget_set_visible(dead, false); });
    // Returning TRUE keeps the context menu from opening.
    signals_.connect(viewer, "context-menu",
                     [](WebKitWebView*, WebKitContextMenu*, WebKitHitTestResult*) { return TRUE; });
    // Without a base address the page counts as about:blank, which is what stayOnTheFile lets
    // through.
    webkit_web_view_load_bytes(viewer, content, type.c_str(), "UTF-8", nullptr);
    markAsOpaque(GTK_WIDGET(viewer));
    return GTK_WIDGET(viewer);
  }

  // Returning false leaves a response to the engine's default handling. For navigations and new
  // windows the decision is made here, and true says so: a link in the file that leads to a web
  // address is ignored.
  static gboolean stayOnTheFile(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return false;
    const std::string_view address = addressOf(actionOf(decision));
    const bool isTheFile = address == "about:blank" || isPdfViewer(address);
    isTheFile ? webkit_policy_decision_use(decision) : webkit_policy_decision_ignore(decision);
    return true;
  }

  std::filesystem::path file_;
  std::shared_ptr<UIButton> done_;
  EngineView viewer_;
  // Declared after the viewer and so destroyed before it, which disconnects the handlers first.
  Signals signals_;
};

}  // namespace

UIDocumentInteractionController::~UIDocumentInteractionController() {
  // A preview that is still open goes away with its controller.
  if (const auto preview = preview_.lock()) preview->dismiss(false);
}

void UIDocumentInteractionController::presentPreview() {
  const auto host = delegate.lock();
  if (!host) return;
  const auto preview = std::make_shared<Preview>(file_);
  // A weak reference, so the destructor finds nothing to dismiss once the preview is gone.
  preview_ = preview;
  host->documentInteractionControllerViewControllerForPreview().present(preview);
}

}  // namespace platform
