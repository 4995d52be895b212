#include "host/desktop/file_settings.h"

#include <gmock/gmock.h>

#include "scratch_directory.h"
#include "support/fake_ports.h"

namespace host {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct FileSettingsTest : testing::Test {
  ScratchDirectory directory;
  sparkle::test::FakeLog log;
};

TEST_F(FileSettingsTest, ValuesOutliveTheRunWithOrWithoutAFlush) {
  {
    FileSettings settings(directory.path / "new/settings", log);
    EXPECT_FALSE(settings.getBool("SoundOn"));
    settings.setBool("SoundOn", true);
    settings.flush();
    EXPECT_EQ(directory.read("new/settings"), "SoundOn=true\n");
    settings.setInt("Unlock_7", 107);
  }
  FileSettings settings(directory.path / "new/settings", log);
  EXPECT_TRUE(settings.getBool("SoundOn"));
  settings.setBool("SoundOn", false);
  EXPECT_FALSE(settings.getBool("SoundOn"));
  settings.flush();
  EXPECT_EQ(directory.read("new/settings"), "SoundOn=false\nUnlock_7=107\n");
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(FileSettingsTest, TheFileIsReplacedAndNeverWrittenInPlace) {
  directory.write("settings", "Unlock_1=101\n");
  std::filesystem::create_hard_link(directory.path / "settings", directory.path / "old");
  FileSettings(directory.path / "settings", log).setInt("Unlock_2", 102);
  EXPECT_EQ(directory.read("old"), "Unlock_1=101\n");
  EXPECT_EQ(directory.read("settings"), "Unlock_1=101\nUnlock_2=102\n");
}

TEST_F(FileSettingsTest, ADamagedFileKeepsItsGoodLines) {
  directory.write("settings", "Unlock_1=101\r\nrubbish\n=5\n\xff\0=\x01\nUnlock_3=\nUnlock_2=102"s);
  FileSettings(directory.path / "settings", log).setBool("SoundOn", true);
  EXPECT_EQ(directory.read("settings"), "SoundOn=true\nUnlock_1=101\nUnlock_2=102\n");
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("damaged")));
}

TEST_F(FileSettingsTest, AnUnwritableFileWarnsOnceAndTheValuesStillHold) {
  directory.write("not-a-directory", "");
  FileSettings settings(directory.path / "not-a-directory/settings", log);
  for (const bool on : {true, false, true}) {
    settings.setBool("SoundOn", on);
    settings.flush();
    EXPECT_EQ(settings.getBool("SoundOn"), on);
  }
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cannot save")));
}

}  // namespace
}  // namespace host
