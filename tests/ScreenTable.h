// The screens the layout tests go over: phones both ways (and with a browser's bars taking
// some height), tablets, desktops, a square, and the very narrow, wide and short shapes where a
// layout gives way first.
#pragma once

#include <string>

#include "engine/Screen.h"

struct TableScreen {
    int width, height;
    const char* what;

    Screen screen() const { return Screen{width, height}; }
    std::string name() const {
        return std::to_string(width) + "x" + std::to_string(height) + " (" + what + ")";
    }
};

inline constexpr TableScreen kScreenTable[] = {
    {320, 1000, "narrow and tall"},
    {390, 740, "phone, browser bars shown"},
    {390, 780, "phone, browser bars shown"},
    {412, 780, "phone, browser bars shown"},
    {390, 844, "phone"},
    {360, 640, "small phone"},
    {540, 960, "the desktop window"},
    {1080, 1920, "phone, full HD"},
    {1080, 2340, "phone, taller than 1:2"},
    {768, 1024, "tablet"},
    {1000, 1000, "square"},
    {1024, 768, "tablet on its side"},
    {1920, 1080, "desktop"},
    {844, 390, "phone on its side"},
    {900, 400, "phone on its side, browser bars shown"},
    {1180, 500, "wide and short"},
    {1180, 300, "very short"},
    {2560, 1080, "ultra-wide"},
};
