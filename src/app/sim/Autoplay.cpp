// stripemix-sim autoplay: plays levels through the real gesture path.
#include <iostream>

#include "app/sim/Commands.h"

int autoplayCommand(const std::vector<std::string>&) {
    std::cerr << "autoplay: not built yet\n";
    return 2;
}
