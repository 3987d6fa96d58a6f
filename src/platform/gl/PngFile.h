// Writing an RGBA image (row 0 at the top) as a PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

bool writePng(const std::string& path, int width, int height,
              const std::vector<std::uint8_t>& rgba);
