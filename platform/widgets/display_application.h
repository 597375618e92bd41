#pragma once

#include <QApplication>

#include <memory>
#include <string>

namespace platform {

// The application object of a windowed program. Where no display can be
// opened, or the platform asked for cannot start, the program says so in one
// line on stderr (the display; or the platform and Qt's reasons), naming its
// command-line twin that needs none, and ends with status 1, instead of Qt's
// abort; the messages Qt gives while it starts are passed on only when it
// succeeds.
std::unique_ptr<QApplication> OpenApplicationOrExit(int& argc, char** argv, const std::string& program,
                                                    const std::string& commandLineTwin);

}  // namespace platform
