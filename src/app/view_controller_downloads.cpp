/*
 * Takes a download from its start to a preview: the controller becomes its delegate, names a
 * staging path, and opens the finished file once it has been kept.
 */
#include "app/downloaded_files.h"
#include "app/view_controller.h"

namespace zelto {

void ViewController::webViewDidBecomeDownload(WKWebView&, platform::WKDownload& download) {
  download.delegate = weak(this);
}

std::filesystem::path ViewController::downloadDecideDestination(const platform::WKDownload&) {
  return DownloadedFiles::makeStagingPath();
}

void ViewController::downloadDidFinish(const platform::WKDownload& download) {
  // If keeping fails, no preview opens.
  if (const auto file = DownloadedFiles::keep(download.destination, download.suggestedFilename)) openFile(*file);
}

void ViewController::openFile(const std::filesystem::path& file) {
  // Held in a field because the preview outlasts this call; a new file replaces the previous
  // controller.
  documentController_.emplace(file);
  documentController_->delegate = weak(this);
  documentController_->presentPreview();
}

}  // namespace zelto
