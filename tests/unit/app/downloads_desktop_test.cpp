/*
 * Downloads files from a served page in a real screen and looks at what ends up in the documents
 * folder. A test serves its responses, launches a page that sets a state variable, and starts
 * downloads by script. That variable still being 'kept' at the end shows that the page was neither
 * replaced nor touched by downloaded content.
 */
#include <set>

#include "platform/files.h"
#include "support/screen.h"

namespace zelto {
namespace {

namespace fs = std::filesystem;
using namespace test;
using testing::ElementsAre;

nlohmann::json attachment(const std::string& name) {
  return {{"Content-Disposition", "attachment; filename=\"" + name + '"'}};
}

class Downloads : public Screen {
 protected:
  // An earlier preview may still be presented, so this waits for a different controller than
  // before. Waiting for just any preview would return at once from the second download on.
  void download(const std::string& script) {
    const auto previous = screen->presentedViewController();
    inPage(script);
    waitUntil("a preview", [&] { return screen->presentedViewController() != previous; });
  }

  static std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
  }

  const fs::path documents = platform::documentsDirectory();
};

TEST_F(Downloads, LinksBlobsAndThePortalsAttachmentsAreSavedAndPreviewed) {
  // The attachment is HTML with a script that would change state if it were shown as a page. Its
  // name also points to a parent folder, which must be reduced to page.html.
  serve(portal + "/statement", "<script>state = 'ran'</script>", attachment("../page.html"));
  serve(portal + "/report.txt", "linked");
  // Takes the name before any download, so the two linked copies have to become report (1).txt and
  // report (2).txt.
  platform::writeFile(documents / "report.txt", "the user's own");
  launchOn("<a href=/report.txt download></a><script>state = 'kept'</script>");

  download("location = '/statement'");
  download("document.links[0].click()");
  download("document.links[0].cloneNode().click()");
  download(
      "Object.assign(document.createElement('a'), {href: URL.createObjectURL(new Blob(['made'])), download: "
      "'made.csv'}).click()");

  // The set is sorted by bytes, and a space sorts before a dot, which is why "report (1).txt"
  // comes ahead of "report.txt".
  EXPECT_THAT(namesIn(documents),
              ElementsAre("made.csv", "page.html", "report (1).txt", "report (2).txt", "report.txt"));
  EXPECT_EQ(platform::readFile(documents / "report.txt"), "the user's own");
  EXPECT_EQ(platform::readFile(documents / "report (1).txt"), "linked");
  EXPECT_EQ(platform::readFile(documents / "made.csv"), "made");
  EXPECT_EQ(inPage("state"), "kept");
  EXPECT_TRUE(screen->loadingView->isHidden());
}

TEST_F(Downloads, AFramesAttachmentAndABrokenDownloadLeaveNothing) {
  serve(portal + "/framed", "<script>top.state = 'ran'</script>", attachment("framed.html"));
  nlohmann::json cutShort = attachment("broken.txt");
  // Announces 200000 bytes while 100000 are sent, so the transfer breaks off halfway.
  cutShort["Content-Length"] = "200000";
  serve(portal + "/broken", std::string(100'000, 'a'), cutShort);
  serve(portal + "/last", "whole", attachment("last.txt"));
  launchOn("<script>state = 'kept'</script><iframe src=/framed></iframe>");

  inPage("location = '/broken'");
  const fs::path staging = platform::cacheDirectory() / "downloads";
  // The staging folder appearing shows that the broken download has begun. Without this wait, the
  // next navigation could replace it before it was tried.
  waitUntil("the download is tried", [&] { return fs::exists(staging); });
  download("location = '/last'");
  waitUntil("nothing is staged", [&] { return fs::is_empty(staging); });

  EXPECT_THAT(namesIn(documents), ElementsAre("last.txt"));
  EXPECT_EQ(inPage("state"), "kept");
}

}  // namespace
}  // namespace zelto
