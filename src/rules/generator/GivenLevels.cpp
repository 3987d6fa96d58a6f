// The given levels, taken from the catalogue where they stand as written.
#include "rules/generator/GivenLevels.h"

#include "rules/Levels.h"

std::map<int, Level> givenLevels() {
    const std::vector<Level> catalogue = buildCatalogue();
    std::map<int, Level> given;
    for (int number : {1, 2, 3, 4, 5, 9})
        given.emplace(number, catalogue.at(static_cast<std::size_t>(number - 1)));
    return given;
}
