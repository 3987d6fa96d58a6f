// Whether the desktop's screen reader is running: a process of this user named "orca", the
// screen reader of the Linux desktops, read from /proc. Nothing is run and nothing written.
#pragma once

#include <string>

bool screenReaderRunning(const std::string& procFolder = "/proc");
