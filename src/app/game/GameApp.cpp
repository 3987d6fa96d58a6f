// Start-up, the main-loop step, replays and screenshots.
#include "app/game/GameApp.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "app/replay/ReplayScript.h"
#include "game/Game.h"
#include "game/play/FrameLayout.h"
#include "game/ui/Announcer.h"
#include "platform/gl/PngFile.h"
#include "platform/local/PrefsLocation.h"
#include "platform/speech/ScreenReaderProbe.h"

namespace {

constexpr float kLongestFrame = 0.1f;  // seconds; a stall does not jump the game ahead
constexpr int kScreenshotSupersample = 2;
constexpr double kSoundCheck = 0.1;  // seconds between looks at a sound playing while asleep

// The game in the window, as a replay drives it.
class WindowReplayTarget : public ReplayTarget {
public:
    explicit WindowReplayTarget(GameApp& app) : app_(app) {}
    void create() override { app_.startGame(); }
    Game& game() override { return app_.game().game(); }
    Session& session() override { return app_.game().session(); }
    const Screen& screen() override { return app_.game().screen(); }
    void setScreen(int width, int height) override { app_.resizeScreen(width, height); }
    Prefs& prefs() override { return app_.game().prefs(); }
    double clock() override { return app_.game().time().time; }
    void setFrameTime(float dt) override { app_.setFixedFrameTime(dt); }
    void dumpLayout() override {
        std::cout << layoutJson(drawnLayout(app_.game().session())) << std::endl;
    }

private:
    GameApp& app_;
};

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

GameApp::GameApp(GameOptions options, std::unique_ptr<AppWindow> window,
                 Clock::time_point processStart)
    : options_(std::move(options)), log_(options_.verbose), window_(std::move(window)) {
    pacing_.processStart = processStart;
}

GameApp::~GameApp() {
    // GL objects go before the context does.
    game_.reset();
    window_.reset();
}

bool GameApp::start() {
    const bool scripted = options_.replayPath || options_.frames || options_.screenshotPath;
    pacing_.fixedStep = scripted;
    // Scripted runs never touch the player's stored files unless a preferences file is named:
    // without one, progress stays in memory and the log on the terminal.
    std::optional<std::string> prefsPath = options_.prefsPath;
    if (!prefsPath && !scripted) prefsPath = defaultPrefsPath(log_);
    if (prefsPath) log_.openFile(logPathBeside(*prefsPath));
    Log& log = log_;

    std::vector<ReplayCommand> commands;
    if (options_.replayPath) {
        auto text = readFile(*options_.replayPath);
        if (!text) {
            log.error("Cannot read the replay script " + *options_.replayPath);
            exitCode_ = 2;
            return false;
        }
        ReplayParse parsed = parseReplayScript(*text);
        if (!parsed.error.empty()) {
            log.error(*options_.replayPath + ": " + parsed.error);
            exitCode_ = 2;
            return false;
        }
        commands = std::move(parsed.commands);
    }

    WindowConfig config;
    config.width = options_.width;
    config.height = options_.height;
    config.pointerInput = !options_.replayPath;
    if (!window_->open(config, log)) {
        exitCode_ = 1;
        return false;
    }
    // The game only once there is a window: without a display the one message says so. The
    // sound device opens after the first frame is drawn, and each frame's sounds start after
    // its draw.
    audio_ = std::make_unique<FrameEndAudio>([this] { return OpenAlAudio::openDefault(log_); },
                                             FrameEndAudio::Open::ForFirstSound);
    GlGameOptions gameOptions;
    gameOptions.audio = audio_.get();
    gameOptions.prefsPath = prefsPath;
    gameOptions.memoryPrefs = !prefsPath;
    gameOptions.ads = options_.ads;
    gameOptions.log = &log_;
    game_ = std::make_unique<GlGame>(gameOptions);
    int w = 0, h = 0;
    window_->framebufferSize(w, h);
    if (!game_->init(w, h)) {
        exitCode_ = 1;
        return false;
    }
    game_->screen().touchPixels = window_->touchPixels();
    window_->connect(game_->session());
    // The window shares a level by putting its code on the clipboard; the code entry pastes.
    LevelLinks& links = game_->session().sharing().links;
    links.share = [this](const std::string& code) {
        return window_->copyText(code) ? LevelLinks::Outcome::Copied : LevelLinks::Outcome::Failed;
    };
    links.paste = [this] { return window_->clipboardText(); };
    if (options_.replayPath) {
        replayTarget_ = std::make_unique<WindowReplayTarget>(*this);
        player_ = std::make_unique<ReplayPlayer>(std::move(commands), *replayTarget_);
    } else {
        startGame();
    }
    pacing_.lastFrame = Clock::now();
    return true;
}

void GameApp::startGame() {
    Session& session = game_->session();
    session.start();
    speech_ = std::make_unique<DesktopSpeech>(addAnnouncer(session), session.game().controls,
                                              game_->prefs(), game_->log(), session.notices(),
                                              options_.speak, screenReaderRunning());
    if (options_.reducedMotion) game_->session().game().motion.asked = true;
    if (options_.level) game_->session().openLevelAtStart(*options_.level - 1);
    if (options_.code) game_->session().openCodeAtStart(*options_.code);
}

void GameApp::resizeScreen(int width, int height) {
    window_->resize(width, height);
    game_->setScreenSize(width, height);
    game_->screen().touchPixels = window_->touchPixels();
}

bool GameApp::frame() {
    // While the game stands still the loop blocks in the window's event wait (Session::idleFor)
    // and hands the seconds slept to the game as the frames they held (Session::wake). After a
    // frame that showed nothing new with something still to come, it sleeps until the next
    // step is due. Fixed-step runs step every frame.
    Session& session = game_->session();
    const bool mayWait = !pacing_.fixedStep && !window_->iconified();
    const double idle = mayWait ? session.idleFor() : 0;
    const bool slept = idle > 0;
    if (slept)
        sleep(idle);
    else if (pacing_.waitUntil && mayWait)
        window_->waitEvents(
            std::chrono::duration<double>(*pacing_.waitUntil - Clock::now()).count());
    else
        window_->poll();
    pacing_.waitUntil.reset();
    if (window_->closeRequested()) {
        session.quit();
        return false;
    }
    if (window_->iconified() && !pacing_.fixedStep) return true;

    const Clock::time_point now = Clock::now();
    float dt = pacing_.fixedFrameTime;
    if (!pacing_.fixedStep) {
        double elapsed = std::chrono::duration<double>(now - pacing_.lastFrame).count();
        if (slept) elapsed = session.wakeUp();
        dt = static_cast<float>(std::clamp(elapsed, 0.0, static_cast<double>(kLongestFrame)));
    }
    pacing_.lastFrame = now;

    if (player_ && !player_->nextFrame()) return finish();
    int w = 0, h = 0;
    window_->framebufferSize(w, h);
    game_->setScreenSize(w, h);
    game_->screen().touchPixels = window_->touchPixels();
    const bool changed = session.frame(dt);
    if (speech_) speech_->update();
    const bool exposed = window_->takeRedrawRequest();
    const int target = game_->time().targetFrameRate;
    const auto budget =
        std::chrono::duration<float>(1.0f / static_cast<float>(target > 0 ? target : 60));
    if (changed || exposed || w != frames_.drawnWidth || h != frames_.drawnHeight ||
        frames_.drawn == 0) {
        game_->drawChanged(w, h, true);
        window_->swap();
        // Taken the moment the frame is handed over, before any pacing sleep, as the bare
        // window's "first frame presented" is.
        if (frames_.drawn == 0) logFirstFrame();
        frames_.drawnWidth = w;
        frames_.drawnHeight = h;
        ++frames_.drawn;
        // Without vsync (some drivers, virtual displays) keep to the game's frame rate.
        if (!pacing_.fixedStep && target > 0) {
            auto spent = Clock::now() - now;
            if (spent < budget * 0.8f) std::this_thread::sleep_for(budget * 0.95f - spent);
        }
    } else if (!pacing_.fixedStep) {
        pacing_.waitUntil = now + std::chrono::duration_cast<Clock::duration>(budget);
    }
    ++frames_.stepped;
    audio_->startHeldSounds();
    if (options_.frames && frames_.stepped >= *options_.frames) return finish();
    return true;
}

void GameApp::sleep(double seconds) {
    game_->session().beginSleep(
        [] { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); },
        std::chrono::duration<double>(pacing_.lastFrame.time_since_epoch()).count());
    // A sound still playing is heard to its end, so the wait ends with it and the device
    // rests only in silence.
    if (audio_->sounding()) {
        window_->waitEvents(std::min(seconds, kSoundCheck));
        return;
    }
    audio_->rest(true);
    window_->waitEvents(seconds);
    audio_->rest(false);
}

void GameApp::logFirstFrame() {
    auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - pacing_.processStart)
            .count();
    game_->log().info("First frame drawn " + std::to_string(ms) + " ms after start");
}

bool GameApp::finish() {
    if (player_ && player_->failed()) {
        game_->log().error(*options_.replayPath + ": " + player_->error());
        exitCode_ = 2;
    }
    if (options_.screenshotPath && exitCode_ == 0) {
        Capture image = game_->capture(kScreenshotSupersample);
        if (image.rgba.empty() ||
            !writePng(*options_.screenshotPath, image.width, image.height, image.rgba)) {
            game_->log().error("Cannot write the screenshot " + *options_.screenshotPath);
            exitCode_ = 1;
        } else {
            game_->log().info("Screenshot written to " + *options_.screenshotPath);
        }
    }
    game_->log().info(std::to_string(frames_.stepped) + " frames stepped, " +
                      std::to_string(frames_.drawn) + " drawn (the rest showed nothing new)");
    game_->session().quit();
    return false;
}
