/*
 * Sees each download of a session through from start to end. Every download gets the same
 * handlers, but only an adopted one carries a record, and a download without one is cancelled when
 * its destination is asked for. Adoption must therefore come before that question. The record
 * names the delegate that chooses the file and hears of its completion.
 */
#include "platform/linux/web/download.h"

namespace platform {
namespace {

constexpr const char* recordKey = "zelto-download";

WKDownload* recordOf(WebKitDownload* download) {
  return static_cast<WKDownload*>(g_object_get_data(G_OBJECT(download), recordKey));
}

gboolean decideDestination(WebKitDownload* download, const char* suggestedFilename, gpointer) {
  WKDownload* record = recordOf(download);
  const auto delegate = record ? record->delegate.lock() : nullptr;
  // Either nobody adopted the download or its delegate has gone since.
  if (!delegate) {
    webkit_download_cancel(download);
    return true;
  }
  record->suggestedFilename = suggestedFilename ? suggestedFilename : "";
  record->destination = delegate->downloadDecideDestination(*record);
  webkit_download_set_destination(download, record->destination.c_str());
  return true;
}

// Forgetting the record keeps the "finished" that follows a failure from counting.
void didFail(WebKitDownload* download, GError*, gpointer) { g_object_set_data(G_OBJECT(download), recordKey, nullptr); }

// Where a server has said that it will close the connection, the engine takes any end of it for the end of the file.
bool brokeOff(WebKitDownload* download) {
  WebKitURIResponse* response = webkit_download_get_response(download);
  SoupMessageHeaders* headers = response ? webkit_uri_response_get_http_headers(response) : nullptr;
  // With an encoding, the length in the header is that of the encoded body and need not match the
  // bytes counted.
  if (!headers || soup_message_headers_get_one(headers, "Content-Encoding")) return false;
  // 700 bytes received of 1000 announced is a break. A length of 0 can never be one, as both
  // numbers are unsigned.
  return webkit_download_get_received_data_length(download) < webkit_uri_response_get_content_length(response);
}

void didFinish(WebKitDownload* download, gpointer) {
  const WKDownload* record = recordOf(download);
  if (!record) return;
  if (const auto delegate = record->delegate.lock(); delegate && !brokeOff(download)) {
    delegate->downloadDidFinish(*record);
  } else {
    // A partial file, or one that nobody waits for, is removed. The error code keeps a failed
    // removal from throwing.
    std::error_code ignored;
    std::filesystem::remove(record->destination, ignored);
  }
}

void didStart(WebKitNetworkSession*, WebKitDownload* download, gpointer) {
  g_signal_connect(download, "decide-destination", G_CALLBACK(decideDestination), nullptr);
  g_signal_connect(download, "failed", G_CALLBACK(didFail), nullptr);
  g_signal_connect(download, "finished", G_CALLBACK(didFinish), nullptr);
}

}  // namespace

void superviseDownloads(WebKitNetworkSession* session) {
  g_signal_connect(session, "download-started", G_CALLBACK(didStart), nullptr);
}

void adoptDownload(WebKitDownload* download, WKDownload record) {
  // The download owns the record and deletes it when it is itself destroyed or when `didFail`
  // clears the key.
  g_object_set_data_full(G_OBJECT(download), recordKey, new WKDownload(std::move(record)),
                         [](gpointer held) { delete static_cast<WKDownload*>(held); });
}

}  // namespace platform
