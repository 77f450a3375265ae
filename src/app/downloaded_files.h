#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Where downloads go. A file is written out of the user's sight, and enters the documents folder only when complete.
namespace zelto::DownloadedFiles {

/// A path at which there is nothing yet.
std::filesystem::path makeStagingPath();

/// The name that a server or a page suggests, made fit to be one visible entry of a folder.
std::string safeName(std::string_view suggested);

/// Moves a staged file into the documents folder, as `report (1).pdf` if there is a `report.pdf`. Where that fails,
/// the file is dropped with a line on standard error.
std::optional<std::filesystem::path> keep(const std::filesystem::path& staged, std::string_view suggestedName);

}  // namespace zelto::DownloadedFiles
