#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>

#include "page/record_decoder.h"
#include "platform/error.h"

namespace zelto {

using InjectionCompletion = std::function<void(const std::optional<platform::Error>&)>;
/// The response is the request's `ResponseType`, or empty.
using RequestCompletion = std::function<void(const std::any& response, const std::optional<platform::Error>&)>;

/// A script for the page, built from the injection's fields.
class WKWebViewInjectionSimple {
 public:
  virtual ~WKWebViewInjectionSimple() = default;

  virtual std::string injectedJavaScriptCode() const = 0;
};

namespace WKWebViewInjectionRequestError {

inline const platform::Error unsupportedType{"WKWebViewInjectionRequestError", 0, "unsupportedType"};

}  // namespace WKWebViewInjectionRequestError

/// A script whose value is read back.
class WKWebViewInjectionRequest : public WKWebViewInjectionSimple {
 public:
  /// Decodes an object, or the JSON text of one. A failure gives no value and replaces `parsingError`.
  std::any tryParse(const platform::Json& response, std::optional<platform::Error>& parsingError) const;

 private:
  virtual std::any decodeResponse(RecordDecoder&) const = 0;
};

template <class Response>
class WKWebViewInjectionRequestFor : public WKWebViewInjectionRequest {
 public:
  using ResponseType = Response;

 private:
  std::any decodeResponse(RecordDecoder& decoder) const final {
    ResponseType response;
    response.decode(decoder);
    return response;
  }
};

/// A completion that prints a failure, after `prefix`, and nothing else.
InjectionCompletion printingFailure(std::string prefix = {});

/// A completion for a script's evaluation that prints `success`, or `failurePrefix` and the error.
std::function<void(const platform::Json*, const std::optional<platform::Error>&)> printingOutcome(
    std::string success, std::string failurePrefix);

}  // namespace zelto
