/*
 * Checks how a suggested download name becomes a single file name, and how a staged file gets its
 * place in the documents folder. The first test is a table for safeName(); the second calls keep()
 * twice with one name.
 */
#include "app/downloaded_files.h"

#include <gmock/gmock.h>

#include "platform/files.h"

namespace zelto::DownloadedFiles {
namespace {

namespace fs = std::filesystem;

fs::path stage(std::string_view content) {
  fs::path staged = makeStagingPath();
  platform::writeFile(staged, content);
  return staged;
}

TEST(DownloadedFiles, GetANameThatIsOneVisibleEntry) {
  // The last two rows show the limit of 200 bytes. After 199 letters an é needs two bytes and
  // would end at 201, so it is dropped whole, while .pdf is kept on top. An overlong extension is
  // cut like the rest: 2 + 198 = 200.
  const std::pair<std::string, std::string> cases[] = {
      {"report.pdf", "report.pdf"},
      {"../../.bashrc", "bashrc"},
      {"C:\\Users\\a.txt", "a.txt"},
      {"two\nlines", "two_lines"},
      {"", "download"},
      {"..", "download"},
      {"folder/", "download"},
      {std::string(199, 'a') + "ééé.pdf", std::string(199, 'a') + ".pdf"},
      {"a." + std::string(300, 'b'), "a." + std::string(198, 'b')},
  };
  for (const auto& [suggested, name] : cases) EXPECT_EQ(safeName(suggested), name);
}

TEST(DownloadedFiles, NeverTakeThePlaceOfAFileOrFollowALink) {
  const fs::path documents = platform::documentsDirectory();
  EXPECT_EQ(keep(stage("first"), "report.pdf"), documents / "report.pdf");
  // The link's target does not exist, so a check that follows links would call the name free and
  // write through to "elsewhere". The number must move on to 2 instead.
  fs::create_symlink("elsewhere", documents / "report (1).pdf");
  EXPECT_EQ(keep(stage("second"), "report.pdf"), documents / "report (2).pdf");

  EXPECT_EQ(platform::readFile(documents / "report.pdf"), "first");
  EXPECT_EQ(platform::readFile(documents / "report (2).pdf"), "second");
  EXPECT_FALSE(fs::exists(documents / "elsewhere"));
}

}  // namespace
}  // namespace zelto::DownloadedFiles
