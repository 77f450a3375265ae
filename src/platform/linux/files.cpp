/*
 * Locates the app's directories and reads, writes and moves its files. The directory functions
 * create what is missing on each call and report no failure; it shows when the directory is used.
 * App data is kept to the user alone, with mode 0700 for directories and 0600 for files, while the
 * documents folder is created with 0755.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/console.h"
#include "platform/linux/glib_support.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path privateDirectory(const char* parent) {
  fs::path directory = fs::path(parent) / "zelto";
  g_mkdir_with_parents(directory.c_str(), 0700);
  std::error_code ignored;  // Whoever writes there reports the failure.
  // The mode given to mkdir applies to new directories, so one that already existed is narrowed
  // here.
  fs::permissions(directory, fs::perms::owner_all, ignored);
  return directory;
}

}  // namespace

fs::path dataDirectory() { return privateDirectory(g_get_user_data_dir()); }
fs::path cacheDirectory() { return privateDirectory(g_get_user_cache_dir()); }

fs::path documentsDirectory() {
  const char* configured = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
  fs::path directory = configured ? fs::path(configured) : fs::path(g_get_home_dir()) / "Documents";
  g_mkdir_with_parents(directory.c_str(), 0755);
  return directory;
}

std::optional<std::string> readFile(const fs::path& file) {
  OwnedText content;
  gsize size = 0;
  // The temporary made by out() hands over the text at the end of this condition, before the next
  // line reads it. The size is passed on so that zero bytes within the file survive.
  if (!g_file_get_contents(file.c_str(), out(content), &size, nullptr)) return std::nullopt;
  return std::string(content.get(), size);
}

bool writeFile(const fs::path& file, std::string_view content) {
  // Consistent means that a crash leaves the old or the new content, not a mixture; durable means
  // that the data is synced to disk.
  const auto flags = static_cast<GFileSetContentsFlags>(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_DURABLE);
  return g_file_set_contents_full(file.c_str(), content.data(), std::ssize(content), flags, 0600, nullptr);
}

std::error_code moveWithoutReplacing(const fs::path& from, const fs::path& to) {
  // The kernel checks and renames in one step, so a file that appears at the last moment is not
  // overwritten.
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
  std::error_code error(errno, std::generic_category());
  if (error != std::errc::cross_device_link && error != std::errc::invalid_argument) return error;

  // Another file system, or one that cannot rename on this condition: claim the name first, then fill the file.
  const int claimed = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (claimed < 0) return {errno, std::generic_category()};
  close(claimed);
  std::error_code ignored;
  // Overwriting is allowed because the target is the empty file just claimed. Success removes the
  // source and failure removes the claim. A successful copy also clears the error that the rename
  // left.
  fs::remove(fs::copy_file(from, to, fs::copy_options::overwrite_existing, error) ? from : to, ignored);
  return error;
}

void setAsideCorruptFile(const fs::path& file) {
  const fs::path aside = file.string() + ".corrupt";
  std::error_code error;
  // Replaces an older file set aside under the same name.
  fs::rename(file, aside, error);
  console().warn(file.string() + " is corrupt and " +
                 (error ? "could not be set aside: " + error.message() : "was set aside as " + aside.string()));
}

}  // namespace platform
