// The page's `prefers-reduced-motion`, read through one media query kept for the page's life.
#include "platform/web/WebMotion.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(int, stripemix_prefers_less_motion, (), {
    if (!window.matchMedia) return 0;
    if (!Module.stripemixMotionQuery)
        Module.stripemixMotionQuery = window.matchMedia('(prefers-reduced-motion: reduce)');
    return Module.stripemixMotionQuery.matches ? 1 : 0;
});
// clang-format on

}  // namespace

bool pageAsksLessMotion() { return stripemix_prefers_less_motion() != 0; }
