// Judging a released stripe: commit, rejection, completion of the level and the ad.
#include <cmath>
#include <sstream>
#include <string>

#include "game/Game.h"
#include "engine/Services.h"
#include "game/Mesh.h"
#include "game/Sounds.h"

namespace {

constexpr float kAdSpacingSeconds = 90;
constexpr const char* kAdPlacement = "video";

}  // namespace

// Each call writes the difference to the log before closeEnough() judges it, so every comparison
// made through here leaves a line.
bool Game::areCloseColorsEnough(const RYB& ryb1, const RYB& ryb2) {
    const float d = paintDifference(ryb1, ryb2);
    std::ostringstream line;
    line << "Color difference: " << d;
    services().log.info(line.str());
    return closeEnough(d);
}

// A release ends in one of three ways: short of the finish, at the finish with a wrong colour, or
// as a laid stripe. Both refusals count a mistake and leave through cancelDrag() before the board
// is touched; only the third changes cells, stripes and the main mesh.
void Game::finishDrag() {
    auto colourIsRight = [&] {
        return areCloseColorsEnough(dragCurrentColor, currentLevel->levelData.at(*dragFinish).getRYB());
    };

    // Let go before the finish: the stripe runs back; a colour that would be wrong also shakes.
    if (!dragFinished || !dragFinish) {
        // The lambda dereferences `dragFinish`, so the test for a finish has to stand before the
        // call.
        if (dragStarted && dragFinish && !colourIsRight()) {
            if (sounds) sounds->playFail();
            gameState = States::FAIL_ANIMATION;
        }
        // Letting go early counts as a mistake even when the colour would have been right.
        fails += 1;
        cancelDrag(dragStartPos, false);
        return;
    }

    const Int2 finish = *dragFinish;
    if (!colourIsRight()) {
        if (sounds) sounds->playFail();
        fails += 1;
        cancelDrag(dragStartPos, false);
        // The first wrong colour at a finish in a session brings the help screen; later ones only
        // get the fail animation.
        if (hintShownOnThisSession) {
            gameState = States::FAIL_ANIMATION;
        } else {
            hintShownOnThisSession = true;
            gameState = States::SHOW_HELP;
        }
        return;
    }

    PixelGrid& grid = currentLevel->levelData;
    // The id is the index the stripe will have in `stripes`, so it is taken before the push: with
    // three stripes laid, the new one is 3.
    const int id = static_cast<int>(stripes.size());
    Stripe stripe;
    stripe.from = dragStart;
    stripe.to = finish;
    // layoutWalk() fills `dragList` and `calculatedColors` in step, so one index serves both. The
    // colour added here becomes the cell's back(), which the next stripe to cross it mixes with.
    for (std::size_t i = 0; i < dragList.size(); ++i) {
        Pixel& inner = grid.at(dragList[i]);
        inner.previousColors.push_back(calculatedColors[i]);
        inner.stripeIDs.push_back(id);
    }
    // The two end dots take the id but no new colour.
    for (Int2 end : {dragStart, finish}) {
        Pixel& cell = grid.at(end);
        cell.stripeIDs.push_back(id);
        cell.isConnected = true;
    }
    // The stripe's place in the main mesh is noted before the merge, while the counts still say
    // where it will begin. With 400 vertices there and 60 in the drag mesh, it gets start 400,
    // count 60.
    stripe.verticesStartFrom = mesh->verticesCount();
    stripe.trianglesStartFrom = mesh->trianglesCount();
    stripe.verticesCount = mesh_animated->verticesCount();
    stripe.trianglesCount = mesh_animated->trianglesCount();
    stripes.push_back(stripe);

    mesh_animated->stopAnimation();
    mesh->combineMesh(*mesh_animated);
    // Clearing comes after the merge, which reads this mesh, and after its counts were stored.
    mesh_animated->clear();
    calculatedColors.clear();
    dragList.clear();
    // layoutWalk() draws at depth -zIndex, so without this step the next stripe would lie in the
    // same plane as this one.
    zIndex += zIndexDelta;

    // The level is done by the number of stripes laid; below it the gesture ends here.
    if (countStripes() < currentLevel->stripesNeeded) {
        if (sounds) sounds->playCorrect();
        return;
    }

    Services& s = services();
    s.log.info("LEVEL COMPLETED!");
    if (Camera* camera = cam()) cameraLastPosition = camera->position();
    moveForward = true;
    gameState = States::LEVEL_COMPLETED;
    // guiPass() looks for this key to enable the next button, so both must spell it alike.
    s.prefs.set("level_completed_" + std::to_string(currentLevelI), 1);
    const std::string category = "level-" + std::to_string(currentLevelI);
    reporter->event(category, "playtime", "", static_cast<long>(levelPlayTime));
    reporter->event(category, "mistakes", "", fails);
    if (sounds) sounds->playLevelCompleted();
    ShowVideoInterstitialAd();
}

void Game::ShowVideoInterstitialAd() {
    Services& s = services();
    const double now = s.time.time;
    // The time moves on only when an ad is shown; one that is not ready stays due for the next
    // completed level. Shown at 130 seconds, the next can come from 220.
    if (now >= nextAdShowtime && s.ads.isReady(kAdPlacement)) {
        s.ads.show(kAdPlacement);
        nextAdShowtime = static_cast<float>(now + kAdSpacingSeconds);
    }
}
