// The page's own words in the player's language (PageTexts.cpp).
#pragma once

#include <string>

class PageTexts {
public:
    // Once a frame: a language other than the page's last tells the page to say its words in it.
    void update();

private:
    std::string shown_ = "en";  // the page is written in English
};
