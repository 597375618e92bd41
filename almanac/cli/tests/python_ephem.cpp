/*
 * Hands the questions, dumped as JSON text, to the ephem check script and passes its parsed answer
 * back unchanged.
 */
#include "almanac/cli/tests/python_ephem.h"

#include "testing/python_check.h"

namespace testing_ephem {

std::optional<nlohmann::json> AskPyEphem(const nlohmann::json& questions, std::string& missing) {
  return AnswerOfPythonCheckOnFile(EPHEM_CHECK_PATH, questions.dump(), ".json", {"ephem", "python3-ephem"},
                                   missing);
}

}  // namespace testing_ephem
