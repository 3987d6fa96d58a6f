// Paint amounts at the catalogue's precision: the floats that a text of at most seven decimals
// reads back as, which is how the catalogue and the generator write every start paint.
#pragma once

#include <optional>

inline constexpr int kShortDecimals = 3, kLongDecimals = 7;

// The float that `whole / 10^decimals`, written with that many decimals, reads back as.
// `whole` must lie in 0 .. 10^decimals - 1.
float amountFromDecimals(long whole, int decimals);
// The whole number `amount` is written as with `decimals` decimals, if it reads back as
// exactly `amount` (0 <= amount < 1).
std::optional<long> amountInDecimals(float amount, int decimals);
