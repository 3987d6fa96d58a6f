// The whole game on the real backend, independent of the window system: the services (console
// log, file preferences, local statistics, local ads, OpenAL), the scene with the game's
// assets, and the renderers. The window (GLFW natively, the browser's canvas on the web) feeds
// it input through the session, steps it and calls draw() once per frame; nothing here loops
// or blocks.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/common/GameFiles.h"
#include "engine/Gui.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Services.h"
#include "engine/Time.h"
#include "game/GameScene.h"
#include "game/art/Assets.h"
#include "game/play/Session.h"
#include "platform/gl/FontAtlas.h"
#include "platform/gl/SceneRenderer.h"
#include "platform/local/LocalAds.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/WebAudio.h"
#else
#include "platform/openal/OpenAlAudio.h"
#endif

class Game;
class GuiRenderer;
class SceneRenderer;
class TexturedQuads;

struct GlGameOptions {
    enum class Sound { Device, Silent };
    // The preferences file; empty: the default place under the user's data folder.
    std::optional<std::string> prefsPath;
    bool memoryPrefs = false;  // keep progress in memory only (no files at all)
    bool ads = false;          // show the local "video" card
    Sound sound = Sound::Device;
    // Where the log goes; the console when not given. Must outlive the game.
    Log* log = nullptr;
    // An audio device to use instead of opening one (the tests' loopback, the page's sounds held
    // to the frame's end). Must outlive the game.
    AudioDevice* audio = nullptr;
    // A preferences store to use instead of a file (the browser's storage). Must outlive the game.
    Prefs* prefs = nullptr;
    // A reporter to use instead of the statistics file (the browser's console). Must outlive the
    // game.
    Reporter* reporter = nullptr;
};

// An image read back from the GL, RGBA, row 0 at the top.
struct Capture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

class GlGame {
public:
    explicit GlGame(const GlGameOptions& options = {});
    ~GlGame();
    GlGame(const GlGame&) = delete;
    GlGame& operator=(const GlGame&) = delete;

    // Makes the assets and sets up GL for a screen of this size. Needs a current OpenGL ES 2
    // context; false (logged) when GL cannot be set up.
    bool init(int width, int height);
    // After the GL context was lost and given back (a sleeping tab, a GPU reset): every GL object
    // made again, the scene, the session and progress untouched; the next draw() shows the same
    // frame. False (logged) when GL cannot be set up.
    bool restoreGraphics();
    // The frame step, the pointer, keys, pause and quit (start() builds the scene).
    Session& session() { return session_; }
    bool started() const { return session_.started(); }

    // The framebuffer's size in pixels: the screen size the game sees.
    void setScreenSize(int width, int height);
    // Draws the current frame into the bound framebuffer, `width` x `height` pixels.
    void draw(int width, int height);
    // The same into a window's back buffer that keeps the frame last drawn into it: where only
    // meshes changed since then (a stripe dragged, a dot pulsing), only their boxes are drawn
    // again. A full draw() between two of these is not drawn into that buffer, so the next one
    // draws whole. keepsLastFrame says the window's swaps leave the back buffer as it was drawn;
    // the first two frames check it.
    void drawChanged(int width, int height, bool keepsLastFrame);
    // How many of drawChanged()'s frames were drawn only in part, or not at all.
    long framesDrawnInPart() const { return kept_.inPart; }
    // Draws the current frame offscreen at `supersample` times the screen size and averages it
    // down: an antialiased image whatever the window gives. Empty when GL refuses.
    Capture capture(int supersample);

    Game& game() { return session_.game(); }
    Scene& scene() { return session_.scene(); }
    Input& input() { return input_; }
    Screen& screen() { return screen_; }
    Time& time() { return time_; }
    Prefs& prefs() { return *prefs_; }
    Log& log() { return *log_; }
    LocalAds& ads() { return ads_; }
    const GameAssets& assets() const { return assets_; }
    const GameScene& built() const { return session_.built(); }
    const FontAtlas& font() const { return font_; }
    // A language's own font fetched when the language is chosen; false (logged) when unreadable.
    bool addLanguageFont(const std::string& code, std::vector<unsigned char> ttf) {
        return font_.addLanguageFont(code, std::move(ttf), *log_);
    }
    std::size_t verticesDrawn() const;

private:
    // A service the options lend, or else one the game opens and owns.
    template <class T>
    struct LentOrOwned {
        std::unique_ptr<T> owned;
        T* inUse;
        LentOrOwned(T* lent, std::unique_ptr<T> own)
            : owned(lent ? nullptr : std::move(own)), inUse(lent ? lent : owned.get()) {}
        T& operator*() const { return *inUse; }
    };
    // What draws: made again when the GL context is.
    struct Renderers {
        std::unique_ptr<TexturedQuads> quads;
        std::unique_ptr<SceneRenderer> scene;
        std::unique_ptr<GuiRenderer> gui;
    };

    bool makeRenderers();
    void drawInto(int width, int height, const SceneRenderer::PixelBox* clip);

    // What drawChanged() knows of the window's back buffer.
    struct KeptFrame {
        int framebuffer = 0;  // its GL name (the window's is 0)
        bool valid = false;   // it holds the frame last drawn
        int width = 0, height = 0;
        std::uint64_t besideMeshes = 0;
        int checks = 0;     // frames drawn whole to check that it is kept
        bool kept = false;  // the check passed
        std::vector<std::uint8_t> patch;
        long inPart = 0;
    };
    KeptFrame kept_;

    LentOrOwned<Log> log_;
    GameFiles files_;  // handed on to prefs_ and reporter_
    LentOrOwned<Prefs> prefs_;
    LentOrOwned<Reporter> reporter_;
    LocalAds ads_;
    LentOrOwned<AudioDevice> audio_;
    Time time_;
    Input input_;
    Screen screen_;
    Gui gui_;
    Services services_;
    FontAtlas font_;
    GameAssets assets_;
    Session session_;
    Renderers renderers_;
};
