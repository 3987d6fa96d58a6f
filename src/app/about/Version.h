// The version the build was made as: the project's version from CMake and, when the build was
// made from a git checkout, its commit.
#pragma once

#include <string>

// "1.0.0"
const char* stripemixVersion();
// The commit's short hash, with "-modified" when the checkout had changes; empty outside git.
const char* stripemixCommit();
// "NAME 1.0.0 (commit abc123def456)", as --version prints it.
std::string versionLine(const std::string& program);
