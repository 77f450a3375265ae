/*
 * Takes a download from a staging path in the cache to the documents folder. makeStagingPath()
 * gives it a unique place to be written, and keep() cleans the suggested name through safeName()
 * and moves the file there without replacing another.
 */
#include "app/downloaded_files.h"

#include <algorithm>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/text.h"

namespace zelto::DownloadedFiles {
namespace {

namespace fs = std::filesystem;

// Together with a counter these stay within the 255 bytes of a file name.
constexpr std::size_t longestStem = 200;
constexpr std::size_t longestExtension = 32;

std::string shortened(std::string text, std::size_t size) {
  if (text.size() <= size) return text;
  // Continuation bytes of UTF-8 have the form 10xxxxxx. If a character takes bytes 199 and 200, a
  // cut at 200 steps back to 199 and drops it whole.
  const auto continuesACharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
  while (size > 0 && continuesACharacter(text[size])) --size;
  text.resize(size);
  return text;
}

}  // namespace

fs::path makeStagingPath() {
  // Static, so the folder is emptied on the first call only; later calls leave downloads under way
  // alone.
  static const fs::path folder = [] {
    fs::path path = platform::cacheDirectory() / "downloads";
    // Whatever lies there was cut short by the end of an earlier run.
    std::error_code ignored;
    fs::remove_all(path, ignored);
    fs::create_directory(path, ignored);
    return path;
  }();
  return folder / platform::makeUUID();
}

std::string safeName(std::string_view suggested) {
  // Without a separator find_last_of() gives npos, and npos + 1 wraps to 0, so the whole name
  // stays.
  suggested.remove_prefix(suggested.find_last_of("/\\") + 1);
  // Leading dots would hide the file or, as "..", name a folder. A name of nothing else becomes
  // empty and ends as "download".
  suggested.remove_prefix(std::min(suggested.find_first_not_of(". "), suggested.size()));
  std::string name(suggested);
  std::ranges::replace_if(
      name, [](unsigned char c) { return c < ' ' || c == 0x7f; }, '_');

  std::string extension = fs::path(name).extension();
  // An overlong extension is not lost: it counts as part of the stem and is shortened with it.
  if (extension.size() > longestExtension) extension.clear();
  const std::string stem = shortened(name.substr(0, name.size() - extension.size()), longestStem);
  return (stem.empty() ? "download" : stem) + extension;
}

std::optional<fs::path> keep(const fs::path& staged, std::string_view suggestedName) {
  const fs::path wanted = platform::documentsDirectory() / safeName(suggestedName);
  fs::path destination = wanted;
  std::error_code error;
  // Each try builds on the wanted name, so "a.pdf" is followed by "a (1).pdf" and "a (2).pdf", not
  // "a (1) (2).pdf".
  for (int copy = 1; (error = platform::moveWithoutReplacing(staged, destination)) == std::errc::file_exists; ++copy) {
    destination.replace_filename(wanted.stem().string() + " (" + std::to_string(copy) + ')' +
                                 wanted.extension().string());
  }
  if (!error) return destination;

  // Logged before the removal, which overwrites the error.
  platform::console().warn("cannot save " + destination.string() + ": " + error.message());
  fs::remove(staged, error);
  return std::nullopt;
}

}  // namespace zelto::DownloadedFiles
