// The record of one committed stripe; its position in the game's stripe list is its id.
#pragma once

#include <cstdint>

#include "rules/Int2.h"

struct Stripe {
    Int2 from;
    Int2 to;
    std::int32_t verticesStartFrom = 0;
    std::int32_t verticesCount = 0;
    std::int32_t trianglesStartFrom = 0;
    std::int32_t trianglesCount = 0;
    bool disabled = false;
    bool crossed = false;
    bool deleted = false;
};
