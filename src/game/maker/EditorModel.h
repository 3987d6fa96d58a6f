// The level editor as a plain value: the design being built (size, holes, start dots and their
// paint, the solution's stripes in order), the dot being painted, undo and redo, and what the
// live panel shows of the design as it stands. No screen, no services: a test drives it alone.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rules/Int2.h"
#include "rules/Level.h"
#include "rules/Phrase.h"
#include "rules/Ryb.h"
#include "rules/design/Difficulty.h"
#include "rules/design/LevelDesign.h"

// What a cell of the design is. A target is the far end of a solution stripe.
enum class EditorCell { Empty, Hole, Start, Target };

// What a tap on a cell of the grid does, as the tool chosen on screen says.
enum class EditorTool { Dot, Hole, Clear };

// A step of the paint mixer.
inline constexpr float kMixerStep = 0.05f;
inline constexpr int kMixerSteps = 20;  // steps from no paint to full

// A stripe of the solution as the screen numbers it: its place in the order counts from 1.
struct NumberedStripe {
    int number = 0;
    Int2 from, to;
};

// What Share gives: the link, or why the level is not shared.
struct ShareOutcome {
    std::string link;  // "?level=CODE"; empty when refused
    Phrase refusal;    // the failing check and its reason; empty when shared
};

class EditorModel {
public:
    // An empty 5 x 5 grid, painting red.
    EditorModel();
    explicit EditorModel(LevelDesign design);

    const LevelDesign& design() const { return design_; }
    EditorCell cellAt(Int2 cell) const;
    bool contains(Int2 cell) const;

    // A new size, 3 to 9 a side: what lies outside goes, and every stripe that touched it.
    bool resize(int rows, int cols);
    // A tap with `tool` on a cell. The dot tool puts a start dot in the brush's paint (and it
    // becomes the dot being painted), and on a start dot chooses it for the mixer or, chosen
    // already, lets go of it; the hole tool makes a hole, the clear tool an empty cell. A cell
    // a stripe lies over or ends at cannot change: false, with the reason.
    bool use(EditorTool tool, Int2 cell);
    // The start dot being painted, if one is.
    std::optional<Int2> selected() const { return selected_; }
    // The paint the mixer shows: the selected dot's, else the paint the next dot gets.
    RYB paint() const { return brush_; }
    // One mixer button: `channel` 0 red, 1 yellow, 2 blue, `steps` of kMixerStep up or down.
    bool stepPaint(int channel, int steps);
    // A paint from the palette, for the selected dot and the next ones.
    bool setPaint(const RYB& paint);

    // A solution stripe out of the dot at `from` (a start dot or an earlier stripe's far end)
    // along its row or column to the empty cell `to`, which becomes a target dot worked out by
    // laying the stripes. False, and the reason in refusal(), when it cannot be drawn there.
    bool drawStripe(Int2 from, Int2 to);
    std::vector<NumberedStripe> stripes() const;

    // Every change above is undone and redone as a whole.
    bool undo();
    bool redo();
    int undoDepth() const { return static_cast<int>(undo_.size()); }
    int redoDepth() const { return static_cast<int>(redo_.size()); }

    // Why the last change was refused; empty after one that went through.
    // Why the last change was refused, in English and as the player reads it.
    std::string refusal() const { return englishText(refusal_); }
    const Phrase& refusalPhrase() const { return refusal_; }

    // The level the design makes, its targets worked out.
    const Level& level() const { return level_; }
    // The paint a cell shows with the whole solution laid, or none for an untouched cell or
    // a hole.
    std::optional<RYB> shownPaint(Int2 cell) const;
    // The checks of the design as it stands.
    const std::vector<DesignCheck>& checks() const { return checks_; }
    // The first two dots that look too alike (ΔE00 under 10), for the panel to mark.
    std::optional<std::pair<Int2, Int2>> alikePair() const { return alike_; }
    // The stripes the level asks for.
    int stripesNeeded() const;
    // How hard the level is, once it has stripes and can be won.
    const std::optional<LevelDifficulty>& difficulty() const { return difficulty_; }

    // The link to share, or the reason it is refused: a level failing a required check is
    // never shared.
    ShareOutcome share() const;

private:
    void change(LevelDesign next);
    bool refuse(Phrase why);
    void workOut();
    bool touchedByStripe(Int2 cell) const;

    LevelDesign design_;
    std::optional<Int2> selected_;
    RYB brush_{1, 0, 0};
    std::vector<LevelDesign> undo_, redo_;
    Phrase refusal_;
    Level level_;
    std::vector<RYB> shown_;  // row-major, the top paint of each cell or kNoPaint
    std::vector<DesignCheck> checks_;
    std::optional<std::pair<Int2, Int2>> alike_;
    std::optional<LevelDifficulty> difficulty_;
};

// Two display colours this close (CIEDE2000) are too alike to tell apart.
inline constexpr double kAlikeLimit = 10;
// The first pair of `dots` whose display colours are closer than kAlikeLimit, in the order
// given; dots whose paints match (a stripe may join them) are meant to look the same.
std::optional<std::pair<Int2, Int2>> firstAlikePair(const std::vector<std::pair<Int2, RYB>>& dots);
