#pragma once

#include "almanac/files/settings_location.h"

namespace tavrel {

// Where this run of the program keeps the place: beside the program when its
// folder is the user's, else in the folders the desktop's rules give the user
// and the system for configuration (XDG_CONFIG_HOME, XDG_CONFIG_DIRS).
SettingsLocation UserSettingsLocation();

}  // namespace tavrel
