/*
 * Installs a shell script as a desktop application and checks that the opener passes it an address
 * unchanged, and that other addresses are refused. The script and the test meet in one file: the
 * application writes its environment and its argument there, and the test waits for the file to
 * appear.
 */
#include "platform/system_opener.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "device/url_opening.h"
#include "platform/files.h"
#include "platform/linux/renderer.h"
#include "support/desktop.h"

namespace platform {
namespace {

class Opener : public testing::Test {
 protected:
  // Installs an application that writes down its environment and the address it was given.
  Opener() {
    const auto applications = dataDirectory().parent_path() / "applications";
    const auto script = dataDirectory() / "record.sh";
    std::filesystem::create_directories(applications);
    // Renaming the finished file makes it appear whole, so its existence is enough to wait for.
    // The leading echo puts a line break before the first variable too, which the search for a
    // break, a name and "=" relies on.
    writeFile(script, R"({ echo; env; echo "$1"; } > "$0.part" && mv "$0.part" "$0.out")");
    writeFile(applications / "witness.desktop",
              "[Desktop Entry]\nType=Application\nName=Witness\nExec=sh " + script.string() + " %u\n");
    std::string defaults = "[Default Applications]\n";
    // The file system schemes get a handler as well, so their refusal cannot come from lacking
    // one.
    for (const std::string scheme : {"witness", "file", "smb", "sftp", "ftp", "dav", "davs", "nfs"}) {
      defaults += "x-scheme-handler/" + scheme + "=witness.desktop\n";
    }
    writeFile(applications / "mimeapps.list", defaults);
    test::startToolkit();
  }

  const std::filesystem::path record = dataDirectory() / "record.sh.out";
};

TEST_F(Opener, HandsTheAddressOverAsWrittenAndKeepsTheRendererToItself) {
  // Capitals, an escape, quotes and $(id) would each come out changed if the address were
  // normalised or passed through a shell.
  const auto url = URL::parse("witness://Pay/a%20b?sum=$(id)&x='1'").value();
  zelto::UIApplicationURLOpener opener;
  EXPECT_TRUE(opener.canOpenURL(url));
  opener.open(url);
  test::waitUntil("the other application", [&] { return std::filesystem::exists(record); });

  const std::string seen = readFile(record).value();
  EXPECT_THAT(seen, testing::EndsWith('\n' + url.absoluteString() + '\n'));
  for (const std::string name : rendererVariables()) EXPECT_THAT(seen, Not(testing::HasSubstr('\n' + name + '=')));
}

TEST_F(Opener, RefusesFileSystemsAndSchemesWithoutAHandler) {
  for (const char* address :
       {"file:///etc/passwd", "FILE://host/etc/passwd", "smb://host/share", "sftp://host/", "ftp://host/",
        "dav://host/", "davs://host/", "nfs://host/", "/etc/passwd", "unknown://host"}) {
    const auto url = URL::parse(address).value();
    EXPECT_FALSE(systemOpener().canOpenURL(url)) << address;
    std::optional<bool> opened;
    systemOpener().open(url, [&](bool success) { opened = success; });
    // The completion must not run inside open(), only later from the event loop.
    EXPECT_FALSE(opened.has_value());
    test::waitUntil("the completion", [&] { return opened.has_value(); });
    EXPECT_FALSE(*opened) << address;
  }
}

}  // namespace
}  // namespace platform
