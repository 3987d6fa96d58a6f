// The real backend's services, start-up and frame step.
#include "app/common/GlGame.h"

#include <string>

#include "engine/DrawnState.h"
#include "engine/Translate.h"
#include "platform/gl/EmbeddedFont.h"
#include "platform/gl/GuiRenderer.h"
#include "platform/gl/Offscreen.h"
#include "platform/gl/SceneRenderer.h"
#include "platform/gl/TexturedQuads.h"
#include "platform/local/ConsoleLog.h"

namespace {

#ifdef __EMSCRIPTEN__
using SoundDevice = WebAudio;
#else
using SoundDevice = OpenAlAudio;
#endif

std::unique_ptr<AudioDevice> openAudio(const GlGameOptions& options, Log& log) {
    if (options.audio) return nullptr;
    if (options.sound == GlGameOptions::Sound::Silent) return SoundDevice::silent(log);
    return SoundDevice::openDefault(log);
}

}  // namespace

GlGame::GlGame(const GlGameOptions& options)
    : log_(options.log, options.log ? nullptr : std::make_unique<ConsoleLog>()),
      files_(openGameFiles(options, *log_)),
      prefs_(options.prefs, std::move(files_.prefs)),
      reporter_(options.reporter, std::move(files_.reporter)),
      ads_(options.ads, *log_),
      audio_(options.audio, openAudio(options, *log_)),
      services_{time_, input_, screen_, gui_, *prefs_, *log_, *reporter_, ads_, *audio_},
      session_(services_, assets_) {}

GlGame::~GlGame() = default;

bool GlGame::init(int width, int height) {
    setScreenSize(width, height);
    font_.build(kEmbeddedFont, kEmbeddedFontSize, *log_,
                {kLanguageFonts, kLanguageFonts + kLanguageFontCount});
    font_.showLanguage(Language::current(), *log_);
    makeAssets(assets_, true, font_.ready() ? &font_ : nullptr);
    return makeRenderers();
}

bool GlGame::restoreGraphics() {
    kept_.valid = false;
    // The old objects' names mean nothing to the new context; deleting them does no harm.
    renderers_.gui.reset();
    renderers_.scene.reset();
    renderers_.quads.reset();
    return makeRenderers();
}

bool GlGame::makeRenderers() {
    renderers_.quads = std::make_unique<TexturedQuads>();
    if (!renderers_.quads->init(*log_)) return false;
    GLuint fontTexture = 0;
    if (font_.ready() && font_.restorePixels(*log_)) {
        fontTexture =
            renderers_.quads->uploadAlpha(font_.pixels(), FontAtlas::kAtlasSize, font_.height());
        // The texture holds them now; they are packed again should it be lost.
        font_.releasePixels();
    }
    renderers_.scene = std::make_unique<SceneRenderer>(*renderers_.quads, font_, fontTexture);
    if (!renderers_.scene->init(*log_)) return false;
    renderers_.gui = std::make_unique<GuiRenderer>(*renderers_.quads, font_, fontTexture);
    return true;
}

void GlGame::setScreenSize(int width, int height) {
    if (width > 0 && height > 0) {
        screen_.width = width;
        screen_.height = height;
    }
}

void GlGame::draw(int width, int height) {
    // Drawn into the kept buffer, the frame there no longer matches what the meshes were.
    if (kept_.valid) {
        GLint bound = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        if (bound == kept_.framebuffer) kept_.valid = false;
    }
    drawInto(width, height, nullptr);
}

void GlGame::drawInto(int width, int height, const SceneRenderer::PixelBox* clip) {
    // A language with a font of its own packs its letters when it is shown; the atlas goes to
    // the GPU again (with everything else, as after a lost context).
    if (font_.showLanguage(Language::current(), *log_)) restoreGraphics();
    if (!renderers_.scene || !started() || !built().camera) {
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    renderers_.scene->draw(scene(), *built().camera, width, height, clip);
    renderers_.gui->draw(gui_.commands(), input_, screen_, width, height);
    if (ads_.showing()) renderers_.gui->drawAdCard(ads_.secondsShown(), width, height);
    if (clip) glDisable(GL_SCISSOR_TEST);
    renderers_.gui->endFrame();
    renderers_.quads->endFrame();
}

namespace {

constexpr int kCheckSide = 16;

std::vector<std::uint8_t> patchAtMiddle(int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kCheckSide) * kCheckSide * 4);
    glReadPixels((width - kCheckSide) / 2, (height - kCheckSide) / 2, kCheckSide, kCheckSide,
                 GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

// Software renderers on a window system that copies the back buffer out on a swap keep it; a
// GPU's swap may hand back another buffer.
bool softwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string renderer = name ? name : "";
    return renderer.find("llvmpipe") != std::string::npos ||
           renderer.find("softpipe") != std::string::npos;
}

}  // namespace

void GlGame::drawChanged(int width, int height, bool keepsLastFrame) {
    if (!keepsLastFrame || !renderers_.scene || !started() || !built().camera ||
        width < kCheckSide || height < kCheckSide) {
        draw(width, height);
        return;
    }
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    if (bound != kept_.framebuffer) {
        const long inPart = kept_.inPart;
        kept_ = KeptFrame();
        kept_.inPart = inPart;
    }
    kept_.framebuffer = bound;
    const std::uint64_t besideMeshes = drawnStateBesideMeshes(scene(), gui_, input_, screen_);
    const SceneRenderer::PixelBox changed =
        renderers_.scene->changedMeshes(scene(), *built().camera, width, height);
    // The first frame is drawn whole and its middle read back; before the second, the back
    // buffer must still show it.
    if (kept_.checks == 1) {
        kept_.kept = kept_.valid && patchAtMiddle(width, height) == kept_.patch;
        kept_.checks = 2;
    }
    const bool onlyMeshes = kept_.kept && kept_.valid && kept_.width == width &&
                            kept_.height == height && kept_.besideMeshes == besideMeshes &&
                            !ads_.showing();
    kept_.besideMeshes = besideMeshes;
    kept_.width = width;
    kept_.height = height;
    const long area = static_cast<long>(changed.x1 - changed.x0) * (changed.y1 - changed.y0);
    if (onlyMeshes && changed.empty()) {
        // The same picture (the pointer moved over nothing that shows it): the buffer has it.
        ++kept_.inPart;
    } else if (onlyMeshes && area < static_cast<long>(width) * height / 2) {
        drawInto(width, height, &changed);
        ++kept_.inPart;
    } else {
        drawInto(width, height, nullptr);
    }
    kept_.valid = true;
    if (kept_.checks == 0) {
        kept_.checks = softwareRenderer() ? 1 : 2;
        if (kept_.checks == 1) kept_.patch = patchAtMiddle(width, height);
    }
}

Capture GlGame::capture(int supersample) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    Capture out;
    for (int factor = std::max(supersample, 1); factor >= 1 && out.rgba.empty();
         factor = factor > 1 ? 1 : 0) {
        OffscreenTarget target;
        const int w = screen_.width * factor, h = screen_.height * factor;
        if (!target.create(w, h, *log_)) continue;
        target.bind();
        draw(w, h);
        out.rgba = downsample(readPixels(w, h), w, h, factor);
        out.width = screen_.width;
        out.height = screen_.height;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    // The framebuffer's alpha means nothing on screen.
    for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return out;
}

std::size_t GlGame::verticesDrawn() const {
    return renderers_.scene ? renderers_.scene->verticesDrawn() : 0;
}
