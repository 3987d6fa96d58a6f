// The layer check on small planted trees: an include a layer may not make (a backend including
// the game, the rules or another backend; the game a backend; the rules anything; the art the
// rest of the game), a confined header out of its backend, a cycle between folders of one
// layer, and a clean tree whose game rooms include one another.
#include <gtest/gtest.h>

#include <fstream>

#include "LayerCheck.h"

namespace fs = std::filesystem;

namespace {

class PlantedTree : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("layercheck-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        write("engine/Scene.h", "#include <vector>\n");
        write("rules/Board.h", "#include \"rules/Paint.h\"\n");
        write("rules/Paint.h", "#include <array>\n");
        write("game/Play.cpp", "#include \"rules/Board.h\"\n#include \"engine/Scene.h\"\n");
        write("platform/gl/Draw.cpp", "#include <GLES2/gl2.h>\n#include \"engine/Scene.h\"\n");
        write("game/art/Paint.cpp", "#include \"engine/Scene.h\"\n");
        write("game/ui/Menu.cpp", "#include \"game/play/Flow.h\"\n#include \"game/art/Paint.h\"\n");
        write("game/play/Flow.cpp", "#include \"game/ui/Menu.h\"\n#include \"game/Play.h\"\n");
        // The level editor's room uses the menu, the flow, the art and the rules.
        write("game/maker/Editor.cpp",
              "#include \"game/ui/Menu.h\"\n#include \"game/play/Flow.h\"\n"
              "#include \"game/art/Paint.h\"\n#include \"rules/Board.h\"\n");
        write("app/game/main.cpp", "#include \"platform/gl/Draw.h\"\n#include \"game/Play.h\"\n");
    }
    void TearDown() override { fs::remove_all(root); }

    void write(const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }
    std::vector<LayerViolation> check() { return checkLayers(root, projectLayers()); }

    fs::path root;
};

std::string describe(const std::vector<LayerViolation>& violations) {
    std::string out;
    for (const auto& v : violations)
        out += v.file + ":" + std::to_string(v.line) + ": " + v.message + "\n";
    return out;
}

}  // namespace

TEST_F(PlantedTree, CleanTreePasses) { EXPECT_TRUE(check().empty()) << describe(check()); }

TEST_F(PlantedTree, EachPlantedFaultIsNamed) {
    struct Case {
        const char* file;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"rules/Solver.cpp", "#include \"game/Play.h\"\n",
         "rules stands alone but includes game/Play.h"},
        {"platform/web/Keys.cpp", "#include \"game/Play.h\"\n",
         "platform/web includes game/Play.h, of the game; the backends may include only the "
         "engine"},
        {"platform/glfw/Input.cpp", "#include \"game/play/Flow.h\"\n",
         "platform/glfw includes game/play/Flow.h, of the game"},
        {"platform/openal/Sound.cpp", "#include \"rules/Board.h\"\n",
         "platform/openal includes rules/Board.h, of the rules; the backends may include only "
         "the engine"},
        {"platform/glfw/Window.cpp", "#include \"platform/gl/Draw.h\"\n",
         "platform/glfw includes platform/gl/Draw.h, of another of the backends (platform/gl)"},
        {"game/play/Board.cpp", "#include \"platform/gl/Draw.h\"\n",
         "game/play includes platform/gl/Draw.h, of the backends; the game may include only the "
         "engine, the rules and the art"},
        {"game/Session.cpp", "#include \"platform/openal/Sound.h\"\n",
         "game includes platform/openal/Sound.h, of the backends"},
        {"game/art/Badge.cpp", "#include \"game/ui/Menu.h\"\n",
         "game/art includes game/ui/Menu.h, of the game; the art may include only the engine and "
         "the rules"},
        {"game/art/Swatch.cpp", "#include \"game/maker/Editor.h\"\n",
         "game/art includes game/maker/Editor.h, of the game"},
        {"game/art/Glow.cpp", "#include \"platform/gl/Draw.h\"\n",
         "game/art includes platform/gl/Draw.h, of the backends"},
        {"rules/Design.cpp", "#include \"game/maker/Editor.h\"\n",
         "rules stands alone but includes game/maker/Editor.h"},
        {"rules/Screen.cpp", "#include \"platform/gl/Draw.h\"\n",
         "rules stands alone but includes platform/gl/Draw.h"},
        {"platform/web/Page.cpp", "#include \"game/maker/Editor.h\"\n",
         "platform/web includes game/maker/Editor.h, of the game"},
        {"game/ui/Band.cpp", "#include \"app/game/main.h\"\n",
         "game/ui includes app/game/main.h, of the programs"},
        {"engine/Time.h", "\n\n#include \"rules/Paint.h\"\n",
         "engine/Time.h:3: engine stands alone but includes rules/Paint.h"},
        {"engine/Frame.cpp", "#include \"platform/gl/Draw.h\"\n",
         "engine stands alone but includes platform/gl/Draw.h"},
        {"game/View.cpp", "#include <GLES2/gl2.h>\n", "<GLES2/gl2.h> belongs in platform/gl"},
        {"platform/gl/Window.cpp", "#include <GLFW/glfw3.h>\n",
         "<GLFW/glfw3.h> belongs in platform/glfw"},
        {"rules/Audio.cpp", "#include <AL/al.h>\n", "<AL/al.h> belongs in platform/openal"},
        {"game/Loop.cpp", "#include <emscripten.h>\n", "<emscripten.h> belongs in platform/web"},
        {"extras/Thing.cpp", "#include <vector>\n", "folder 'extras' belongs to no layer"},
        {"rules/Level.h", "#include \"engine/Scene.h\"\n",
         "rules stands alone but includes engine/Scene.h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        write(c.file, c.text);
        const std::string report = describe(check());
        EXPECT_NE(report.find(c.expected), std::string::npos) << report;
        fs::remove(root / c.file);
        EXPECT_TRUE(check().empty()) << describe(check());
    }
}

// Two backends including each other: each include is named, and so is the cycle they make.
TEST_F(PlantedTree, BackendsIncludingEachOtherAreNamedAndSoIsTheirCycle) {
    write("platform/web/Canvas.cpp", "#include \"platform/headless/Clock.h\"\n");
    write("platform/headless/Clock.cpp", "#include \"platform/web/Canvas.h\"\n");
    const std::string report = describe(check());
    EXPECT_EQ(check().size(), 3u) << report;
    for (const char* expected :
         {"platform/web includes platform/headless/Clock.h, of another of the backends",
          "platform/headless includes platform/web/Canvas.h, of another of the backends",
          "platform/headless -> platform/web -> platform/headless"})
        EXPECT_NE(report.find(expected), std::string::npos) << report;
}

// The game's rooms share its parts (the planted tree's ui and play include each other), but
// the art stays below them: a room including the art is fine, not the other way round, and a
// folder that is no room still makes a cycle with them.
TEST_F(PlantedTree, TheGamesRoomsMayIncludeOneAnotherButNotMakeACycleWithTheRest) {
    EXPECT_TRUE(check().empty()) << describe(check());
    write("app/web/Page.cpp", "#include \"app/game/main.h\"\n");
    write("app/game/Window.cpp", "#include \"app/web/Page.h\"\n");
    const std::string report = describe(check());
    EXPECT_NE(report.find("app/game -> app/web -> app/game"), std::string::npos) << report;
}

TEST_F(PlantedTree, IncludesBesideTheFileAreNotFolders) {
    write("game/Menu.cpp", "#include \"Menu.h\"\n#include \"game/Menu.h\"\n");
    EXPECT_TRUE(check().empty()) << describe(check());
}
