#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "page/record_decoder.h"
#include "platform/console.h"
#include "platform/web_configuration.h"

namespace zelto {

/// The one handler name under which the page is understood.
inline constexpr std::string_view WKWebViewPostedMessageNameZelto = "zelto";

/// What every page-to-app record has. A record adds its `messageType`, and `decode` for any further fields.
struct WKWebViewPostedMessage {
  std::string type;

  const std::string& actualMessageType() const { return type; }
  void decode(RecordDecoder&) {}
};

/// A script message, read once and then offered to any number of record types. It must not outlive the message.
class PostedMessage {
 public:
  explicit PostedMessage(const platform::WKScriptMessage&);
  ~PostedMessage();

  /// The message as a `Record`, if it is one. A message that does not have the record's shape prints a line,
  /// whichever type it says it is.
  template <std::derived_from<WKWebViewPostedMessage> Record>
  std::optional<Record> as() const {
    if (!content_) return std::nullopt;
    Record record;
    RecordDecoder decoder(*content_, correlation_.get());
    record.decode(decoder.field("type", record.type));
    if (decoder.error()) platform::console().print(decoder.error()->description);
    if (decoder.error() || record.actualMessageType() != Record::messageType) return std::nullopt;
    return record;
  }

 private:
  std::unique_ptr<const platform::Json> parsedText_;
  /// Null for a message that is not meant for us.
  const platform::Json* content_ = nullptr;
  /// Holds `eventId` where the page posted it as `id`.
  std::unique_ptr<const platform::Json> correlation_;
};

}  // namespace zelto
