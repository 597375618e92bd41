#pragma once

#include <filesystem>

namespace platform {

// The user's home folder: HOME when it is an absolute path, else the password
// database's folder of the user; empty without either. A relative HOME, which
// would move with the working folder, is ignored, as the XDG rules ignore a
// relative XDG_CONFIG_HOME.
std::filesystem::path HomeFolder();

}  // namespace platform
