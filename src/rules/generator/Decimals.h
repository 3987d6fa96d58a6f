// A number cut to a few decimals as text would carry it: the generator's paint amounts are
// written with three or seven decimals and read back as floats.
#pragma once

// The float that `"%.*f"` of `value` with `decimals` decimals reads back as (strtof), worked
// out with arithmetic; only where the arithmetic cannot tell (a value at a rounding tie, in
// either step), or outside 0 <= value < 1 and 1 to 7 decimals, is the text written and read.
float readBackDecimals(double value, int decimals);
