/*
 * Builds two short texts by looking at single bytes, without regard to locale.
 */
#include "platform/text/error_report_text.h"

namespace platform {

std::string MessageWithPeriod(std::string message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.')) {
    message += '.';
  }
  return message;
}

std::string ApplicationTitleFromFileName(std::string_view fileName) {
  // Without a "." the whole name is kept; a name starting with "." gives an empty title.
  std::string title(fileName.substr(0, fileName.find('.')));
  for (std::size_t i = 1; i < title.size(); ++i) {
    if (title[i] >= 'A' && title[i] <= 'Z') title[i] = static_cast<char>(title[i] - 'A' + 'a');
  }
  return title;
}

}  // namespace platform
