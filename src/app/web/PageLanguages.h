// The languages the page does not carry: when one is chosen (the menu's plate, a progress code,
// the browser's languages at start), its messages and its own font are fetched from beside the
// page, and it shows once both are in. Until then the language shown stays; when a file cannot
// be had, a card says so and it stays for good (choosing the language again tries again).
#pragma once

#include <map>
#include <string>
#include <vector>

class GlGame;
class Log;

class PageLanguages {
public:
    PageLanguages(GlGame& game, Log& log) : game_(game), log_(log) {}

    // Sends for the files of the language waiting for them, when they are not on their way.
    void update();
    // Whether the files of a language asked for are on their way (the page's first frame
    // waits for them, so it opens in the player's language).
    bool fetching() const;

    // A file's bytes came, or it could not be had (`reason` for the log).
    void fetched(int request, std::string bytes);
    void failed(int request, const std::string& reason);

private:
    struct Fetch {
        std::string code;
        std::string catalogue;  // the messages, once they came
        std::vector<unsigned char> font;
        int waitingFor = 0;   // files still on their way
        bool broken = false;  // one could not be had
    };

    void send(Fetch& fetch, bool font);
    void finish(Fetch& fetch);
    void fail(Fetch& fetch, const std::string& why);

    GlGame& game_;
    Log& log_;
    struct Request {
        std::string code;
        bool font = false;  // the language's font, else its messages
    };
    std::map<int, Request> requests_;       // on their way
    std::map<std::string, Fetch> fetches_;  // by language
    int nextRequest_ = 1;
};
