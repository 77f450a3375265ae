/*
 * Turns a script's result into a typed record, and builds completions that report to the console.
 * The record type comes from the request's own decodeResponse, so the parsing here is the same for
 * all requests.
 */
#include "page/injection.h"

#include <nlohmann/json.hpp>

#include "platform/console.h"

namespace zelto {

using platform::Error;
using platform::Json;

// Success leaves parsingError as it was, so a caller that tests it should pass it in empty. An
// array is refused at once, but the text of an array gets as far as the decoder and fails there.
std::any WKWebViewInjectionRequest::tryParse(const Json& response, std::optional<Error>& parsingError) const {
  if (!response.is_object() && !response.is_string()) {
    parsingError = WKWebViewInjectionRequestError::unsupportedType;
    return {};
  }
  const Json parsedText = response.is_string() ? readJson(response.get_ref<const std::string&>()) : Json();
  // Both arms are const lvalues, so nothing is copied; the decoder keeps a reference, and
  // parsedText has to outlive it.
  RecordDecoder decoder(response.is_string() ? parsedText : response);
  std::any record = decodeResponse(decoder);
  if (!decoder.error()) return record;
  parsingError = decoder.error();
  return {};
}

InjectionCompletion printingFailure(std::string prefix) {
  return [prefix = std::move(prefix)](const std::optional<Error>& error) {
    if (error) platform::console().print(prefix + error->description);
  };
}

std::function<void(const Json*, const std::optional<Error>&)> printingOutcome(std::string success,
                                                                              std::string failurePrefix) {
  return [success = std::move(success), failurePrefix = std::move(failurePrefix)](const Json*,
                                                                                  const std::optional<Error>& error) {
    platform::console().print(error ? failurePrefix + error->description : success);
  };
}

}  // namespace zelto
