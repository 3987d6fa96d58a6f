// Uploaded images: the smaller levels made on the CPU are the ones the driver would make, and
// the game's images are painted only when drawn, keeping no pixels of their own.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "EglContext.h"
#include "GlTestGame.h"
#include "app/common/GlGame.h"
#include "engine/Translate.h"
#include "game/Game.h"
#include "game/play/Session.h"
#include "platform/gl/TexturedQuads.h"

namespace {

// Level `level` of the bound texture `id`, `side` texels square, read through a framebuffer.
std::vector<std::uint8_t> readLevel(GLuint id, int level, int side) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, level);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(side * side * 4));
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
        glReadPixels(0, 0, side, side, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    else
        out.clear();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return out;
}

TEST(TextureLevels, AreTheDriversOwnMipmapsForSquareAndWideImages) {
    EglContext egl;
    std::string why;
    if (!egl.open(why)) GTEST_SKIP() << why;
    LinesLog log;
    TexturedQuads quads;
    ASSERT_TRUE(quads.init(log));
    std::mt19937 random(15);
    Texture images[2];
    const std::pair<int, int> sizes[] = {{64, 64}, {32, 8}};
    for (int n = 0; n < 2; ++n) {
        const auto [width, height] = sizes[n];
        Texture& image = images[n];  // the renderer keeps its uploads by image
        image.width = width;
        image.height = height;
        image.rgba.resize(static_cast<std::size_t>(width * height * 4));
        // Opaque, so premultiplying leaves the colours as they are.
        for (std::size_t i = 0; i < image.rgba.size(); ++i)
            image.rgba[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(random() & 255);
        const GLuint ours = quads.texture(&image);
        GLuint drivers = 0;
        glGenTextures(1, &drivers);
        glBindTexture(GL_TEXTURE_2D, drivers);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.rgba.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        for (int level = 1; level <= 2; ++level) {
            // Square reads of the corner the smaller side allows.
            const int side = std::min(width, height) >> level;
            const auto got = readLevel(ours, level, side), want = readLevel(drivers, level, side);
            if (want.empty()) GTEST_SKIP() << "this driver cannot read texture levels back";
            EXPECT_EQ(got, want) << width << "x" << height << " level " << level;
        }
        glDeleteTextures(1, &drivers);
    }
}

// Every image of the game's but the backdrop is painted when first drawn and keeps no pixels of
// its own; the large help screens are let go after a frame without them, the buttons stay.
TEST(PaintedImages, ArePaintedWhenFirstDrawnAndOnlyTheHelpScreensAreLetGo) {
    EglContext egl;
    std::string why;
    if (!egl.open(why)) GTEST_SKIP() << why;
    LinesLog log;
    GlGameOptions options;
    options.memoryPrefs = true;
    options.sound = GlGameOptions::Sound::Silent;
    options.log = &log;
    GlGame game(options);
    ASSERT_TRUE(game.init(540, 960));
    const GameAssets& a = game.assets();
    const struct {
        const Texture* image;
        bool letGo;
    } cases[] = {{&a.help.help1, true},           {&a.help.help3, true}, {&a.menuTexture, false},
                 {&a.nextDisabledTexture, false}, {&a.undo, false},      {&a.cursor, false}};
    TexturedQuads quads;
    ASSERT_TRUE(quads.init(log));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image->name);
        EXPECT_TRUE(c.image->rgba.empty()) << "painted before it was needed";
        ASSERT_TRUE(c.image->paint);
        Texture painted;
        c.image->paint(painted);
        EXPECT_EQ(painted.width, c.image->width);
        EXPECT_EQ(painted.height, c.image->height);
        EXPECT_EQ(painted.rgba.size(),
                  static_cast<std::size_t>(c.image->width * c.image->height * 4));

        const GLuint id = quads.texture(c.image);
        EXPECT_NE(id, 0u);
        EXPECT_TRUE(c.image->rgba.empty()) << "the painted pixels stayed after the upload";
        EXPECT_EQ(quads.texture(c.image), id) << "painted once while it shows";
        quads.endFrame();
        quads.endFrame();  // a frame without it
        EXPECT_EQ(glIsTexture(id) == GL_TRUE, !c.letGo);
    }
}

// An image painted on demand may hold words: it is painted again once the language changes,
// and not before; given pixels are not.
TEST(TexturePainting, AnImagePaintedWithWordsIsPaintedAgainAfterALanguageChange) {
    EglContext egl;
    std::string why;
    if (!egl.open(why)) GTEST_SKIP() << why;
    LinesLog log;
    TexturedQuads quads;
    ASSERT_TRUE(quads.init(log));
    int paints = 0;
    Texture pill;
    pill.width = pill.height = 4;
    pill.paint = [&paints](Texture& into) {
        ++paints;
        into.rgba.assign(static_cast<std::size_t>(into.width * into.height * 4), 255);
    };
    quads.texture(&pill);
    quads.texture(&pill);
    EXPECT_EQ(paints, 1);
    const int german = 2;
    Language::applySetting(german);
    quads.texture(&pill);
    EXPECT_EQ(paints, 2) << "painted again in German";
    quads.texture(&pill);
    EXPECT_EQ(paints, 2);
    Language::applySetting(german);  // the same language again changes nothing
    quads.texture(&pill);
    EXPECT_EQ(paints, 2);
    Language::applySetting(0);
    quads.texture(&pill);
    EXPECT_EQ(paints, 3);
}

// The image named `name` the last frame drew, or null.
const Texture* drawnImage(GlTestGame& t, const std::string& name) {
    for (const GuiCommand& c : t.game().scene().services().gui.commands())
        if (c.texture && c.texture->name == name) return c.texture;
    return nullptr;
}

std::vector<std::uint8_t> paintedPixels(const Texture& image) {
    Texture into;
    into.width = image.width;
    into.height = image.height;
    image.paint(into);
    return into.rgba;
}

// The cards over the game (the code entry, the solved card) make their words when painted: a
// card open when the language changes is painted again as one opened in the new language is.
TEST(TexturePainting, TheCardsOverTheGamePaintTheLanguageShownNowNotTheOneTheyOpenedIn) {
    GlTestGame t(540, 960);
    SKIP_WITHOUT_GL(t);
    const int german = 2;
    t.replay("today 2024 5 17\nwait 1.4\nkey o\nframes 2\n");
    SolvedResult solved;
    solved.daily = true;
    solved.code = "1NB4KABP";
    solved.date = {2024, 5, 17};
    solved.streak = solved.bestStreak = 1;
    for (const char* card : {"code-entry", "solved-card"}) {
        SCOPED_TRACE(card);
        if (std::string(card) == "solved-card") {
            t.replay("key escape\nframes 2\n");
            t.game().game().generated.onSolved(solved);
            t.steps(2);
        }
        const Texture* image = drawnImage(t, card);
        ASSERT_TRUE(image && image->paint);
        const std::vector<std::uint8_t> english = paintedPixels(*image);
        Language::applySetting(german);
        t.steps(1);
        const std::vector<std::uint8_t> switched = paintedPixels(*image);
        EXPECT_NE(switched, english) << "still painted in English";
        // Opened again in German: the same picture.
        if (std::string(card) == "code-entry") {
            t.replay("key escape\nframes 2\nkey o\nframes 2\n");
        } else {
            t.game().game().generated.onSolved(solved);
            t.steps(2);
        }
        const Texture* reopened = drawnImage(t, card);
        ASSERT_TRUE(reopened && reopened->paint);
        EXPECT_EQ(paintedPixels(*reopened), switched);
        Language::applySetting(0);
        t.steps(1);
    }
}

}  // namespace
