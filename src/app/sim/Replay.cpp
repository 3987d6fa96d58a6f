// The replay runner and its output.
#include "app/sim/Replay.h"

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <utility>

#include "app/replay/ReplayPlayer.h"
#include "app/replay/ScreenPoints.h"
#include "app/sim/HeadlessGame.h"
#include "app/sim/Json.h"
#include "game/Game.h"
#include "game/maker/MyLevels.h"
#include "game/play/FrameLayout.h"
#include "game/ui/LevelMenu.h"
#include "game/view/Mesh.h"
#include "rules/CellText.h"
#include "rules/LevelFacts.h"
#include "rules/Levels.h"
#include "rules/Pixel.h"

namespace {

// The disc as the menu last drew it; "none" before the menu was ever built.
const char* discState(const Game& game, int i) {
    std::optional<MenuDiscState> shown = menuDiscStateShown(game.levelMenu, i);
    return shown ? menuDiscStateName(*shown) : "none";
}

// The colour a paint shows in, as "[r,g,b]".
std::string shows(const std::optional<RYB>& paint) {
    // The null goes out without quotes, so a reader of the JSON sees a missing colour and not a
    // string.
    if (!paint) return "null";
    // Only the three colour channels are written; alpha is dropped.
    const Rgba c = Pixel::rybToColor(*paint);
    std::string out = "[";
    return out.append(jsonNumber(c.r))
        .append(",")
        .append(jsonNumber(c.g))
        .append(",")
        .append(jsonNumber(c.b))
        .append("]");
}

// Returns the members of a JSON object without the enclosing braces, which dumpFields puts around
// them. An addition here must therefore start with a comma and use a key not already taken in this
// object.
std::string editorFields(EditorScreen& editor) {
    const EditorModel& m = editor.model();
    const LevelDesign& d = m.design();
    std::ostringstream o;
    o << "\"rows\":" << d.rows << ",\"cols\":" << d.cols << ",\"holes\":[";
    for (std::size_t i = 0; i < d.holes.size(); ++i) o << (i ? "," : "") << jsonCell(d.holes[i]);
    o << "],\"dots\":[";
    for (std::size_t i = 0; i < d.starts.size(); ++i)
        o << (i ? "," : "") << "{\"cell\":" << jsonCell(d.starts[i].cell)
          << ",\"paint\":" << jsonString(rybText(d.starts[i].paint))
          << ",\"shows\":" << shows(d.starts[i].paint) << "}";
    o << "],\"stripes\":[";
    // The separator depends on the stripe's own number and not on a loop index: number 1 gets no
    // comma, 2 and up get one. The array is well formed only while the first stripe listed is
    // number 1. The paint is looked up by the stripe's end cell, and a stripe with none there
    // gives an empty "paint" and a null "shows".
    for (const NumberedStripe& s : m.stripes())
        o << (s.number > 1 ? "," : "") << "{\"from\":" << jsonCell(s.from)
          << ",\"to\":" << jsonCell(s.to)
          << ",\"paint\":" << jsonString(m.shownPaint(s.to) ? rybText(*m.shownPaint(s.to)) : "")
          << ",\"shows\":" << shows(m.shownPaint(s.to)) << "}";
    o << "],\"panel\":[";
    const std::vector<std::string> lines = editor.panelLines();
    for (std::size_t i = 0; i < lines.size(); ++i) o << (i ? "," : "") << jsonString(lines[i]);
    o << "],\"paint\":" << jsonString(rybText(m.paint()))
      << ",\"message\":" << jsonString(editor.message());
    return o.str();
}

}  // namespace

// Builds the state of the game as JSON members without outer braces, because formatEvent either
// merges them into the event's object or wraps them itself. Keys written unconditionally fall back
// to 0 or an empty list when their source is absent; the optional ones are left out entirely.
std::string dumpFields(HeadlessGame& headless) {
    Game& game = headless.game();
    std::ostringstream o;
    o << "\"gameState\":" << jsonString(stateName(game.play().state()))
      << ",\"currentLevelI\":" << game.play().levelIndex() << ",\"stripes\":[";
    // Gives the reference below something to bind to when there is no board; the loop then runs
    // zero times and the dump shows an empty list. It has to be declared here so that it outlives
    // that loop.
    const std::vector<LaidStripe> none;
    const std::vector<LaidStripe>& stripes =
        game.play().board() ? game.play().board()->stripes() : none;
    // Deleted stripes stay in the list with their flag set, so the array's length can't be read as
    // the number of stripes on the board.
    for (std::size_t i = 0; i < stripes.size(); ++i) {
        const LaidStripe& s = stripes[i];
        o << (i ? "," : "") << "{\"from\":" << jsonCell(s.from) << ",\"to\":" << jsonCell(s.to)
          << ",\"deleted\":" << (s.deleted ? "true" : "false") << "}";
    }
    o << "],\"presentStripes\":" << game.play().stripesLaid()
      << ",\"stripesNeeded\":" << (game.play().level() ? game.play().level()->stripesNeeded : 0)
      << ",\"fails\":" << game.play().mistakes()
      << ",\"levelPlayTime\":" << jsonNumber(static_cast<float>(game.play().playTime()))
      << ",\"prefs\":{";
    // The entries are walked without an index, so a flag decides the comma.
    bool first = true;
    for (const auto& [k, v] : headless.prefs->entries()) {
        o << (first ? "" : ",") << jsonString(k) << ":" << v;
        first = false;
    }
    o << "}";
    // Only once a level is saved, so that a run without one dumps as it always did.
    const std::vector<SavedLevel> made = MyLevels(*headless.prefs).list();
    if (!made.empty()) {
        o << ",\"myLevels\":[";
        for (std::size_t i = 0; i < made.size(); ++i)
            o << (i ? "," : "") << "{\"id\":" << jsonString(made[i].id)
              << ",\"name\":" << jsonString(made[i].name)
              << ",\"code\":" << jsonString(made[i].code) << "}";
        o << "]";
    }
    // The rig's camera wins over the one found on the game object. With neither, the whole
    // "camera" key is missing.
    if (Camera* cam =
            game.rig.cameraRef ? game.rig.cameraRef : game.object().getComponent<Camera>()) {
        Vec3 p = cam->position();
        o << ",\"camera\":{\"x\":" << jsonNumber(p.x) << ",\"y\":" << jsonNumber(p.y)
          << ",\"z\":" << jsonNumber(p.z) << ",\"size\":" << jsonNumber(cam->orthographicSize)
          << "}";
    }
    // A mesh that doesn't exist counts as 0 vertices, the same as an empty one.
    o << ",\"boardVertices\":" << (game.view.mesh ? game.view.mesh->verticesCount() : 0)
      << ",\"dragVertices\":"
      << (game.view.mesh_animated ? game.view.mesh_animated->verticesCount() : 0)
      << ",\"signalVertices\":" << (game.aid.signal ? game.aid.signal->verticesCount() : 0);
    // A 0 here can also mean that there is no menu.
    o << ",\"menuRootY\":"
      << jsonNumber(game.levelMenu.menu ? game.levelMenu.menu->position().y : 0) << ",\"discs\":[";
    const int n = Levels::levelCount();
    for (int i = 0; i < n; ++i) o << (i ? "," : "") << jsonString(discState(game, i));
    o << "]";
    // The history and the hint only once used, so that plain play dumps as it always did.
    const int undoDepth = game.history.undoDepth(), redoDepth = game.history.redoDepth();
    // The undo depth alone does not bring these keys out: with a depth of 3 but no undo, no
    // restart and nothing to redo, neither is written. Once undos is 1, both are.
    if (game.history.undos > 0 || game.history.restarts > 0 || redoDepth > 0)
        o << ",\"undoDepth\":" << undoDepth << ",\"redoDepth\":" << redoDepth;
    // Three outcomes are kept apart: no key when there is no last hint, null when the hint has
    // neither a next stripe nor a take-back, and otherwise an object. A next stripe takes
    // precedence over a take-back.
    if (const std::optional<Hint>& hint = game.controls.lastHint) {
        o << ",\"hint\":";
        if (hint->next)
            o << "{\"from\":" << jsonCell(hint->next->from)
              << ",\"to\":" << jsonCell(hint->next->to) << "}";
        else if (hint->takeBack)
            o << "{\"takeBack\":" << *hint->takeBack << "}";
        else
            o << "null";
    }
    // These three are left out while unset, so an absent key is how a reader sees that there is no
    // cursor or focus.
    if (game.keys.cursor) o << ",\"cursor\":" << jsonCell(*game.keys.cursor);
    if (game.keys.focus) o << ",\"menuFocus\":" << *game.keys.focus;
    if (game.keys.buttonFocus) o << ",\"menuButtonFocus\":" << jsonString(*game.keys.buttonFocus);
    // Only while the editor shows, likewise.
    if (game.maker.open()) o << ",\"editor\":{" << editorFields(game.maker) << "}";
    // Only while a card shows, so that a run without one dumps as it always did.
    if (headless.session().notices().showing())
        o << ",\"notice\":" << jsonString(headless.session().notices().text());
    return o.str();
}

// Gives one event as text without a line end, which the caller adds. A kind not listed in the
// branches still prints its common fields.
std::string formatEvent(const Event& e, bool json) {
    std::ostringstream o;
    // A dump's text has no braces and joins the event's object directly, as in
    // {"frame":12,...,"kind":"dump","gameState":...}. A layout's text is a complete object, so its
    // first and last characters are cut off before joining; it must have at least one member,
    // since a comma is already written before it.
    if (json) {
        o << "{\"frame\":" << e.frame << ",\"time\":" << jsonSeconds(e.time)
          << ",\"kind\":" << jsonString(e.kind);
        if (e.kind == "log")
            o << ",\"level\":" << jsonString(e.level) << ",\"text\":" << jsonString(e.text);
        else if (e.kind == "report" && e.type == "screen")
            o << ",\"type\":\"screen\",\"title\":" << jsonString(e.title);
        else if (e.kind == "report")
            o << ",\"type\":\"event\",\"category\":" << jsonString(e.category)
              << ",\"action\":" << jsonString(e.action) << ",\"label\":" << jsonString(e.label)
              << ",\"value\":" << e.value;
        else if (e.kind == "sound" || e.kind == "state")
            o << ",\"name\":" << jsonString(e.name);
        else if (e.kind == "ad")
            o << ",\"placement\":" << jsonString(e.placement);
        else if (e.kind == "dump")
            o << "," << e.text;
        else if (e.kind == "layout")
            o << "," << e.text.substr(1, e.text.size() - 2);
        o << "}";
        return o.str();
    }
    // The plain form leaves out the time. An empty label is printed as a pair of quotes so that
    // the value after it keeps its place in the line.
    o << e.frame << " " << e.kind;
    if (e.kind == "log")
        o << " " << e.level << " " << e.text;
    else if (e.kind == "report" && e.type == "screen")
        o << " screen " << e.title;
    else if (e.kind == "report")
        o << " event " << e.category << " " << e.action << " "
          << (e.label.empty() ? "\"\"" : e.label) << " " << e.value;
    else if (e.kind == "sound" || e.kind == "state")
        o << " " << e.name;
    else if (e.kind == "ad")
        o << " " << e.placement;
    else if (e.kind == "dump")
        o << " {" << e.text << "}";
    // The layout is a JSON line of its own, for tools to read as it stands.
    else if (e.kind == "layout")
        return e.text;
    return o.str();
}

namespace {

// Owns the running game for the player and can swap it for a new one, so a reference got from
// headless(), game(), session() or prefs() is good only until the next relaunch().
class HeadlessTarget : public ReplayTarget {
public:
    HeadlessTarget(const ReplayOptions& options, std::function<void(HeadlessGame&)> flush)
        : options_(options), flush_(std::move(flush)), g_(launch(options.prefsPath)) {}
    HeadlessGame& headless() { return *g_; }
    // The code is opened after the game is created, and only here: relaunch() calls the game's own
    // create(), so a relaunched run does not open it again.
    void create() override {
        g_->create();
        if (options_.code) g_->session().openCodeAtStart(*options_.code);
    }
    Game& game() override { return g_->game(); }
    Session& session() override { return g_->session(); }
    const Screen& screen() override { return g_->screen; }
    void setScreen(int width, int height) override { g_->screen = {width, height}; }
    Prefs& prefs() override { return *g_->prefs; }
    double clock() override { return g_->time.time; }
    void setFrameTime(float dt) override { g_->dt = dt; }
    // The state is turned into text at once and queued with the other events, so the output shows
    // it as it was at this point and in the right order.
    void dump() override {
        Event e;
        e.kind = "dump";
        e.text = dumpFields(*g_);
        g_->recorder.add(std::move(e));
    }
    void dumpLayout() override {
        Event e;
        e.kind = "layout";
        e.text = layoutJson(drawnLayout(g_->session()));
        g_->recorder.add(std::move(e));
    }
    bool relaunch() override {
        // Quitting comes before the flush so that events recorded by it are printed too; the
        // recorder goes away with the old game.
        g_->session().quit();
        flush_(*g_);
        // A file is read again as a new start would; a store in memory is handed over.
        std::unique_ptr<HeadlessGame> next =
            options_.prefsPath ? launch(options_.prefsPath)
                               : std::make_unique<HeadlessGame>(std::move(g_->prefs));
        // Screen size and frame time carry over, so what was set before the relaunch still holds
        // when the new game is created.
        next->screen = g_->screen;
        next->dt = g_->dt;
        g_ = std::move(next);
        // Needed for the game built around the handed-over store, which does not go through
        // launch(). It is set before create(), as on a first start.
        g_->ads.ready = options_.adsReady;
        g_->create();
        return true;
    }

private:
    std::unique_ptr<HeadlessGame> launch(const std::optional<std::string>& path) {
        auto g = std::make_unique<HeadlessGame>(path);
        g->ads.ready = options_.adsReady;
        return g;
    }

    // Held by reference, so the options must outlive this object. It must also stay declared
    // before g_: members are initialised in this order, and launch() reads options_ while g_ is
    // being made.
    const ReplayOptions& options_;
    std::function<void(HeadlessGame&)> flush_;
    std::unique_ptr<HeadlessGame> g_;
};

}  // namespace

// Returns 0 when the commands ran through and 2 when the player failed, with its message on err.
int runReplay(const std::vector<ReplayCommand>& commands, const ReplayOptions& options,
              std::ostream& out, std::ostream& err) {
    std::size_t printed = 0;
    const HeadlessGame* printing = nullptr;  // the run whose events `printed` counts
    // Prints only the events not yet printed. The target gets a copy of this function, but the two
    // counters are captured by reference, so both copies share them.
    auto flush = [&](HeadlessGame& headless) {
        // A new game starts with its own event list. Without the reset, 12 events printed from the
        // old run would make the first 12 of the new one go missing. Comparing addresses works
        // because relaunch() builds the new game while the old one still exists.
        if (printing != &headless) printed = 0;
        printing = &headless;
        for (; printed < headless.recorder.events.size(); ++printed)
            out << formatEvent(headless.recorder.events[printed], options.json) << "\n";
    };
    HeadlessTarget target(options, flush);
    ReplayPlayer player(commands, target);
    while (player.nextFrame()) {
        // The game is fetched afresh each time, as nextFrame() may have replaced it through
        // relaunch().
        target.headless().frame();
        flush(target.headless());
    }
    // Picks up events recorded during the last nextFrame() call, the one that ended the loop, so
    // they come out even when the replay failed.
    flush(target.headless());
    if (player.failed()) {
        err << player.error() << "\n";
        return 2;
    }
    return 0;
}
