// Whether the person asked their system for less motion (`prefers-reduced-motion: reduce`).
#pragma once

bool pageAsksLessMotion();
