// Committed stripes on the board: lookup, crossing tests, removal and the paint bookkeeping.
#include <cstdlib>
#include <string>

#include "game/Game.h"
#include "engine/Services.h"
#include "game/Mesh.h"

namespace {

// The unit step from `from` towards `to` along the line they share; horizontal when the
// column difference is the larger one.
Int2 stepTowards(Int2 from, Int2 to) {
    if (std::abs(from.x - to.x) > std::abs(from.y - to.y)) return Int2(to.x > from.x ? 1 : -1, 0);
    return Int2(0, to.y > from.y ? 1 : -1);
}

std::string joined(Int2 c) { return std::to_string(c.x) + "," + std::to_string(c.y); }

}  // namespace

int Game::alreadyStripeInThere(const std::vector<std::int32_t>& stripeIDs) const {
    for (std::int32_t id : stripeIDs) {
        const Stripe& s = stripes[static_cast<std::size_t>(id)];
        if (s.deleted) continue;
        if (s.from == dragStart || s.to == dragStart) return id;
    }
    return -1;
}

bool Game::isStripeCrossedXY(int stripeID, int x, int y) {
    bool previousWasThisStripe = false;
    for (std::int32_t id : currentLevel->levelData(y, x).stripeIDs) {
        if (stripes[static_cast<std::size_t>(id)].deleted) continue;
        if (previousWasThisStripe) {
            services().log.info("Stripe crossed: " + std::to_string(stripeID) + ", " + std::to_string(x) + ", " +
                                std::to_string(y));
            return true;
        }
        previousWasThisStripe = id == stripeID;
    }
    return false;
}

// Every inner cell is examined, the one next to `to` included: a later stripe lying only there
// would otherwise lose its paint when this one is taken off.
bool Game::isStripedCrossed(int stripeID) {
    const Stripe& s = stripes[static_cast<std::size_t>(stripeID)];
    if (s.from == s.to) return false;
    const Int2 step = stepTowards(s.from, s.to);
    for (Int2 c = s.from + step; c != s.to && inGrid(c.x, c.y); c = c + step)
        if (isStripeCrossedXY(stripeID, c.x, c.y)) return true;
    return false;
}

void Game::applyRemovalRule(int stripeID) {
    Log& log = services().log;
    log.info("Stripe in there");
    Stripe& s = stripes[static_cast<std::size_t>(stripeID)];
    if (s.disabled || isStripedCrossed(stripeID)) return;

    s.disabled = true;
    log.info(joined(dragStart));
    log.info(joined(s.from));
    MeshHolder lifted = mesh->separateFromMesh(s.verticesStartFrom, s.verticesCount, s.trianglesStartFrom,
                                               s.trianglesCount);
    mesh_animated->combineMeshHolder(lifted);
    // The stripe vanishes starting from the end the gesture pressed on.
    const Vec3 fromCentre{gridSpacing * static_cast<float>(s.from.x), -gridSpacing * static_cast<float>(s.from.y), 0};
    mesh_animated->animateClear(fromCentre, dragStart == s.from);
    deleteStripe(stripeID);
    stripeDeleted = true;
    gameState = States::WAITING_INPUT;
}

void Game::deleteStripe(int id) {
    Stripe& removed = stripes[static_cast<std::size_t>(id)];
    removed.deleted = true;
    clearStripe(removed.from, removed.to);
    // Its geometry block is gone from the board mesh, so every later block moved down.
    for (std::size_t j = static_cast<std::size_t>(id) + 1; j < stripes.size(); ++j) {
        stripes[j].verticesStartFrom -= removed.verticesCount;
        stripes[j].trianglesStartFrom -= removed.trianglesCount;
    }
}

void Game::clearStripe(Int2 from, Int2 to) {
    if (from == to) return;
    const Int2 step = stepTowards(from, to);
    for (Int2 c = from; c != to && inGrid(c.x, c.y); c = c + step) {
        std::vector<RYB>& paint = currentLevel->levelData.at(c).previousColors;
        if (!paint.empty()) paint.pop_back();
    }
}

int Game::countStripes() const {
    int present = 0;
    for (const Stripe& s : stripes)
        if (!s.deleted) ++present;
    return present;
}
