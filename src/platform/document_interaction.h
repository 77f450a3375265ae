#pragma once

#include <filesystem>
#include <memory>

#include "platform/view_controller.h"

namespace platform {

class UIDocumentInteractionControllerDelegate {
 public:
  virtual ~UIDocumentInteractionControllerDelegate() = default;

  virtual UIViewController& documentInteractionControllerViewControllerForPreview() = 0;
};

/// Previews a file: a PDF, an image or a text as such, any other kind by its name and folder. A preview runs no script
/// of the file's and fetches nothing. It ends with its controller.
class UIDocumentInteractionController {
 public:
  explicit UIDocumentInteractionController(std::filesystem::path file) : file_(std::move(file)) {}
  ~UIDocumentInteractionController();

  std::weak_ptr<UIDocumentInteractionControllerDelegate> delegate;

  void presentPreview();

 private:
  std::filesystem::path file_;
  std::weak_ptr<UIViewController> preview_;
};

}  // namespace platform
