#pragma once

#include <sys/types.h>

#include <string>

/// Takes the windows of process `pid` off the screen, as a window manager does when the player minimises them: the
/// program sees them unmapped. Returns how many it found; `error` says why when none could be.
int MinimiseWindowsOf(pid_t pid, std::string& error);
