/*
 * Checks a settings store by the bytes it leaves on disk. A test prepares files in a scratch
 * directory, works a FileSettings on a path there and reads the file back as text. Values reach
 * the disk at a flush or, without one, by the time the object is destroyed. The fixture's log
 * collects errors, and where a test compares its whole list, a repeated warning fails just as a
 * missing one does.
 */
#include "host/desktop/file_settings.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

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
    // No flush follows, so the value has to be on disk by the end of this block, where the object
    // is destroyed.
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
  // A second name for the same data. Writing in place would change what `old` shows, while a new
  // file put under the name `settings` leaves it alone.
  std::filesystem::create_hard_link(directory.path / "settings", directory.path / "old");
  FileSettings(directory.path / "settings", log).setInt("Unlock_2", 102);
  EXPECT_EQ(directory.read("old"), "Unlock_1=101\n");
  EXPECT_EQ(directory.read("settings"), "Unlock_1=101\nUnlock_2=102\n");
}

TEST_F(FileSettingsTest, ADamagedFileKeepsItsGoodLines) {
  // The `s` suffix keeps the bytes after the embedded zero. Of the six lines two survive: the
  // first loses its carriage return, and the last counts though no newline ends it.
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

// As a full disk does, a limit on a file's size fails the save only as its lines are written out.
TEST_F(FileSettingsTest, ASaveThatFailsOrIsCutShortLeavesTheFileAsItWasAndNothingBesideIt) {
  directory.write("settings", "Unlock_1=101\n");
  // Stands for a save cut short in an earlier run. Opening the settings has to remove it, before
  // any value is set.
  directory.write("settings.new", "Unlock_1=");
  FileSettings settings(directory.path / "settings", log);
  EXPECT_FALSE(std::filesystem::exists(directory.path / "settings.new"));

  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // The old line takes 13 bytes and the new one 13 more, so 26 bytes meet a limit of 16. Only the
  // soft limit is lowered, which lets the process raise it again.
  const rlimit tight{.rlim_cur = 16, .rlim_max = limit.rlim_max};
  // By default this signal ends the process when the limit is passed. Ignored, it leaves the write
  // to fail with an error.
  const auto signal = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  settings.setInt("Unlock_2", 102);
  settings.flush();
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, signal);

  EXPECT_EQ(directory.read("settings"), "Unlock_1=101\n");
  EXPECT_FALSE(std::filesystem::exists(directory.path / "settings.new"));
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cannot save")));
}

// Run by a user who may not read the file: an administrator may read any, and would not show it.
TEST_F(FileSettingsTest, AFileThatCannotBeReadIsReportedAndNeverSavedOver) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  directory.write("settings", "Unlock_1=101\n");
  chmod(directory.path.c_str(), 0777);
  chmod((directory.path / "settings").c_str(), 0);
  // Runs in a child process, because root once given up cannot be had back. The group goes first,
  // since a process without root may no longer change it. Status 2 means that the switch failed, 1
  // that the report or the value was missing.
  EXPECT_EXIT(
      {
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
        FileSettings settings(directory.path / "settings", log);
        settings.setBool("SoundOn", true);
        settings.flush();
        const bool reported = log.errors.size() == 1 && log.errors[0].starts_with("cannot read");
        _exit(reported && settings.getBool("SoundOn") ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ(directory.read("settings"), "Unlock_1=101\n");
  EXPECT_FALSE(std::filesystem::exists(directory.path / "settings.new"));
}

}  // namespace
}  // namespace host
