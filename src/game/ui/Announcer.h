// What a screen reader is told as the game goes: the level opened, each stripe laid or refused,
// undo, redo, the hint, the level solved, the menu and its focused entry. It watches the game's
// parts after each frame and turns what changed into sentences; a front end takes them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "game/play/PlayFlow.h"
#include "rules/Level.h"

class DragGesture;
class Game;
class GeneratedPlay;
class History;
class KeyboardPlay;
class PaintAid;
class PlayControls;
class ScreenStack;
class GameScreen;
class Session;

struct Announcement {
    enum class Kind {
        LevelOpened,
        Laid,
        Refused,    // the board said no: the fail sound plays
        LetGo,      // let go before a dot, nothing wrong with the paint
        TakenBack,  // a take-back drag
        Undone,
        Redone,
        Restarted,
        Hint,
        Solved,
        Menu,
        MenuFocus,
        Cursor,     // keyboard play: the cell the cursor moved to, or where the stripe would run
        Shown,      // a help screen, a card or a screen over the game: what it shows
        BoardText,  // the board as text, every line, when the player asks for it
    };
    Kind kind;
    std::string text;
};

// "{1}", "{2}"... in `text` replaced by the values in order; the sentences stay whole for
// translation.
std::string fillIn(const std::string& text, const std::vector<std::string>& values);

class Announcer : public Component {
public:
    Announcer(const PlayFlow& flow, const History& history, const PaintAid& aid,
              const PlayControls& controls, const KeyboardPlay& keys,
              const GeneratedPlay& generated, const DragGesture& gesture)
        : flow_(flow),
          history_(history),
          aid_(aid),
          controls_(controls),
          keys_(keys),
          generated_(generated),
          gesture_(gesture) {}

    // After the game's own parts (it is added to the scene after them).
    void lateUpdate() override;
    // The sentences since the last take, oldest first.
    std::vector<Announcement> take();

    // The level on the board: its name, size and dot count ("Level 3: 5 by 4, 6 dots.").
    std::string levelText() const;
    // While a front end lays a stripe by the game's keys for the player (the page's list), the
    // cursor's steps are not said: only what the stripe did.
    void quietCursor(bool quiet) { quietCursor_ = quiet; }
    // The session's cards (notices, the solved card, the code entry) and the screens over the
    // game are said too.
    void watchShown(Session& session, const ScreenStack& screens) {
        session_ = &session;
        screens_ = &screens;
    }

private:
    struct Seen {
        States state = States::LOAD_MENU;
        int fails = 0, undos = 0, restarts = 0, hints = 0;
        int redoDepth = 0, stripes = 0, boardReadings = 0;
        std::optional<int> focus;
        std::optional<std::string> buttonFocus;
        std::optional<Int2> cursor;
        bool keyDrawing = false;
        bool soundOff = false, marksOn = false;
        std::vector<StripeMove> present;   // the stripes on the board, in the order laid
        std::string card;                  // what the card over the game shows
        std::optional<std::string> typed;  // the code entry's typing, while it is open
        const GameScreen* screen = nullptr;
        std::uint64_t screenContent = 0;
    };
    Seen now() const;
    void say(Announcement::Kind kind, std::string text);
    void stripeChanges(const Seen& was, const Seen& is);
    void menuChanges(const Seen& is);
    void stateChanges(const Seen& was, const Seen& is);
    void shownChanges(const Seen& was, const Seen& is);
    std::string cardText(std::optional<std::string>& typed) const;
    std::string helpText() const;
    void focusChanged(const Seen& is);
    void cursorChanged(const Seen& is);
    // The stripes on one list and not the other, in words.
    std::string stripesBetween(const std::vector<StripeMove>& a,
                               const std::vector<StripeMove>& b) const;
    std::string refusedText() const;
    std::string laidText(const Seen& is) const;
    std::string countText() const;

    const PlayFlow& flow_;
    const History& history_;
    const PaintAid& aid_;
    const PlayControls& controls_;
    const KeyboardPlay& keys_;
    const GeneratedPlay& generated_;
    const DragGesture& gesture_;
    Session* session_ = nullptr;  // read only: its accessors are not const
    const ScreenStack* screens_ = nullptr;
    int screenWait_ = -1;  // frames before the screen on top is said; -1 when nothing waits
    Seen seen_;
    bool watching_ = false, menuSaid_ = false, quietCursor_ = false;
    std::vector<Announcement> pending_;
};

// Why no stripe can run from dot `from` to dot `to` (not in one row or column, a dot between, a
// hole on the way), or empty when one can.
std::string stripeProblem(const PixelGrid& cells, Int2 from, Int2 to);
// What a stripe asked for while the board takes none (gliding in, a help screen) is told.
std::string boardBusyText();

// An announcer on `scene` watching `game`'s parts, stepped after them every frame.
Announcer& addAnnouncer(Scene& scene, const Game& game);
// One watching the session's game and its cards and screens too.
Announcer& addAnnouncer(Session& session);
