/*
 * Checks that the home folder is HOME when that is an absolute path, and otherwise the one the
 * password database gives for the effective user.
 */
#include "platform/text/home_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "testing/scoped_environment.h"

namespace {

TEST(HomeFolder, IsHomeWhenAbsoluteElseThePasswordDatabases) {
  const passwd* entry = ::getpwuid(::geteuid());
  // With no entry, or one whose folder is not absolute, the expected fallback is an empty path.
  const std::filesystem::path own = entry && entry->pw_dir && *entry->pw_dir == '/' ? entry->pw_dir : "";
  struct Row {
    const char* name;
    const char* home;
    std::filesystem::path folder;
  };
  const Row rows[] = {
      {"an absolute HOME", "/srv/me", "/srv/me"},
      {"a relative HOME is ignored", "me", own},
      {"a dot is ignored", ".", own},
      {"an empty HOME is ignored", "", own},
      {"no HOME", nullptr, own},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ScopedEnvironment home("HOME", row.home);
    EXPECT_EQ(platform::HomeFolder(), row.folder);
  }
}

}  // namespace
