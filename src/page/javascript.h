#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace zelto {

/// `text` as a single-quoted JavaScript string literal. Every text that enters a script passes through here.
std::string stringLiteral(std::string_view text);

/// A member of an object literal in a script.
struct ScriptMember {
  ScriptMember(std::string_view key, std::string_view text) : key(key), value(stringLiteral(text)) {}
  ScriptMember(std::string_view key, bool flag) : key(key), value(flag ? "true" : "false") {}
  ScriptMember(std::string_view key, const char* text) = delete;  // It would be taken for a flag.

  std::string_view key;
  std::string value;
};

std::string objectLiteral(std::initializer_list<ScriptMember> members);

/// An expression that dispatches a custom event on `window`.
std::string customEvent(std::string_view name, std::initializer_list<ScriptMember> detail);

}  // namespace zelto
