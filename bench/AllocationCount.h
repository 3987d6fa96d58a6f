// How many times the program has allocated (operator new, every form), counted by the
// replacements in AllocationCount.cpp linked into the benchmarks.
#pragma once

#include <cstddef>

std::size_t allocationsSoFar();
