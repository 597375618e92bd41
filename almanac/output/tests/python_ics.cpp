/*
 * Runs the Python check script on the calendar text as an .ics file, naming the module it needs.
 */
#include "almanac/output/tests/python_ics.h"

#include "testing/python_check.h"

namespace testing_ics {

std::optional<nlohmann::json> ParsedByPython(const std::string& file, std::string& missing) {
  return AnswerOfPythonCheckOnFile(ICS_CHECK_PATH, file, ".ics", {"icalendar", "python3-icalendar"}, missing);
}

}  // namespace testing_ics
