#pragma once

#include <clocale>
#include <cstring>
#include <locale>
#include <string>

// A locale that writes a comma for the decimal point, for the C library and
// C++'s streams alike, for as long as the object lives; the locales before are
// restored. Applied() is false where no such locale is installed: a minimal
// machine has only C, and tools/dev makes de_DE.UTF-8 with localedef.
class DecimalCommaLocale {
 public:
  static constexpr const char* kMissing =
      "no locale here writes a decimal comma (tools/dev test makes de_DE.UTF-8 with localedef, "
      "from Debian's locales)";

  DecimalCommaLocale() : savedC_(std::setlocale(LC_ALL, nullptr)) {
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", "es_ES.UTF-8"}) {
      if (std::setlocale(LC_ALL, name) == nullptr) continue;
      if (std::strcmp(std::localeconv()->decimal_point, ",") != 0) continue;
      savedCpp_ = std::locale::global(std::locale(name));
      name_ = name;
      return;
    }
    std::setlocale(LC_ALL, savedC_.c_str());
  }
  DecimalCommaLocale(const DecimalCommaLocale&) = delete;
  DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;
  ~DecimalCommaLocale() {
    if (Applied()) std::locale::global(savedCpp_);
    std::setlocale(LC_ALL, savedC_.c_str());
  }

  bool Applied() const { return !name_.empty(); }
  const std::string& Name() const { return name_; }

 private:
  std::string savedC_;
  std::locale savedCpp_;
  std::string name_;
};
