#include "platform/text/home_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

// HOME set for one test, and put back after it.
class ScopedHome {
 public:
  explicit ScopedHome(const char* value) {
    if (const char* old = std::getenv("HOME")) old_ = old;
    if (value)
      ::setenv("HOME", value, 1);
    else
      ::unsetenv("HOME");
  }
  ScopedHome(const ScopedHome&) = delete;
  ScopedHome& operator=(const ScopedHome&) = delete;
  ~ScopedHome() {
    if (old_)
      ::setenv("HOME", old_->c_str(), 1);
    else
      ::unsetenv("HOME");
  }

 private:
  std::optional<std::string> old_;
};

TEST(HomeFolder, IsHomeWhenAbsoluteElseThePasswordDatabases) {
  const passwd* entry = ::getpwuid(::geteuid());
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
    const ScopedHome home(row.home);
    EXPECT_EQ(platform::HomeFolder(), row.folder);
  }
}

}  // namespace
