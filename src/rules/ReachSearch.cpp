// The search over the boards a player reaches. Stripes that share no cell never change what
// the other can carry, so the level is cut into groups of stripes joined by shared cells; each
// group's boards are searched alone, and the groups are put together by their counts: a way to
// finish is a board of each group whose counts add up to what the level needs.
#include "rules/ReachSearch.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string>
#include <unordered_map>

namespace {

const Int2 kDirections[] = {Int2(1, 0), Int2(0, 1), Int2(-1, 0), Int2(0, -1)};

// A stripe a player may draw: a dot, a way out of it, and the segment it lies on (both ways
// along one segment share it).
struct Move {
    Int2 from, dir;
    int segment = 0;
};

struct SegmentInfo {
    Segment cells;      // as first found, from its upper-left end
    int solution = -1;  // its position in the facts' stripes, -1 when off the solution
};

struct Group {
    std::vector<int> segments;
    std::vector<Move> moves;
    std::vector<Int2> cells;  // the inner cells of its segments, once each
};

int find(std::vector<int>& parent, int k) {
    while (parent[static_cast<std::size_t>(k)] != k) {
        parent[static_cast<std::size_t>(k)] =
            parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(k)])];
        k = parent[static_cast<std::size_t>(k)];
    }
    return k;
}

bool sameEnds(const Segment& s, Int2 a, Int2 b) {
    return (s.from == a && s.to == b) || (s.from == b && s.to == a);
}

// Every segment between two dots a stripe could be drawn along, and the groups they form.
void cutIntoGroups(const LevelFacts& f, const Board& empty, std::vector<SegmentInfo>& segments,
                   std::vector<Group>& groups, std::vector<int>& groupOf) {
    const PixelGrid& g = empty.cells();
    std::vector<Move> moves;
    for (int row = 0; row < g.rows(); ++row)
        for (int col = 0; col < g.cols(); ++col) {
            const Int2 from(col, row);
            if (!g.at(from).isClickable()) continue;
            for (Int2 dir : kDirections) {
                if (!empty.isValidDirection(from, dir)) continue;
                const StripePreview p = empty.preview(from, dir);
                if (!p.finish) continue;
                int segment = -1;
                for (std::size_t k = 0; k < segments.size(); ++k)
                    if (sameEnds(segments[k].cells, from, *p.finish)) segment = static_cast<int>(k);
                if (segment < 0) {
                    SegmentInfo info;
                    info.cells = Segment{from, *p.finish, p.cells};
                    for (std::size_t k = 0; k < f.stripes.size(); ++k)
                        if (sameEnds(f.stripes[k], from, *p.finish))
                            info.solution = static_cast<int>(k);
                    segment = static_cast<int>(segments.size());
                    segments.push_back(info);
                }
                moves.push_back({from, dir, segment});
            }
        }
    std::vector<int> parent(segments.size());
    std::iota(parent.begin(), parent.end(), 0);
    std::vector<int> ownerOfCell(static_cast<std::size_t>(g.rows() * g.cols()), -1);
    for (std::size_t k = 0; k < segments.size(); ++k)
        for (Int2 c : segments[k].cells.inner) {
            int& owner = ownerOfCell[static_cast<std::size_t>(c.y * g.cols() + c.x)];
            if (owner < 0)
                owner = static_cast<int>(k);
            else
                parent[static_cast<std::size_t>(find(parent, static_cast<int>(k)))] =
                    find(parent, owner);
        }
    std::vector<int> groupOfRoot(segments.size(), -1);
    groupOf.assign(segments.size(), -1);
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const auto root = static_cast<std::size_t>(find(parent, static_cast<int>(k)));
        if (groupOfRoot[root] < 0) {
            groupOfRoot[root] = static_cast<int>(groups.size());
            groups.emplace_back();
        }
        groupOf[k] = groupOfRoot[root];
        Group& group = groups[static_cast<std::size_t>(groupOf[k])];
        group.segments.push_back(static_cast<int>(k));
        for (Int2 c : segments[k].cells.inner) group.cells.push_back(c);
    }
    for (const Move& m : moves)
        groups[static_cast<std::size_t>(groupOf[static_cast<std::size_t>(m.segment)])]
            .moves.push_back(m);
}

// One group's boards, depth first, each set of laid stripes and top paints once. For every
// stripe laid it notes the most stripes of the group that can be on the board after it.
class GroupSearch {
public:
    GroupSearch(const LevelFacts& f, const std::vector<SegmentInfo>& segments, const Group& group,
                int needed, long& boards, long maxBoards)
        : f_(f),
          segments_(segments),
          group_(group),
          board_(startingBoard(f)),
          needed_(needed),
          boards_(boards),
          maxBoards_(maxBoards),
          laid_(segments.size(), 0),
          offSolutionBest_(-1),
          crossingBest_(f.crossings.size(), -1) {}

    // The most stripes of the group a player can have on the board at once (at most the
    // level's count).
    int run() { return search(0); }

    bool stopped() const { return stopped_; }
    // The most stripes of the group on a board after a stripe off the solution is laid; -1
    // when none is ever accepted. `offSolution` is such a stripe and what it lies on.
    int offSolutionBest() const { return offSolutionBest_; }
    const ShortcutWay& offSolution() const { return offSolution_; }
    // For each crossing of the group: the most stripes of the group on a board after its
    // second stripe is laid without its first; -1 when that never happens.
    int crossingBest(std::size_t k) const { return crossingBest_[k]; }

private:
    std::string key() const {
        std::string k;
        k.reserve(group_.cells.size() * sizeof(float) * 3 + group_.segments.size());
        for (Int2 c : group_.cells) {
            const std::vector<RYB>& paint = board_.previousColors(c);
            const RYB top = paint.empty() ? kNoPaint : paint.back();
            k.append(reinterpret_cast<const char*>(top.data()), sizeof(float) * 3);
        }
        for (int s : group_.segments) k.push_back(laid_[static_cast<std::size_t>(s)]);
        return k;
    }

    int search(int count) {
        if (count >= needed_) return count;
        std::string k = key();
        if (const auto known = reach_.find(k); known != reach_.end()) return known->second;
        if (++boards_ > maxBoards_) {
            stopped_ = true;
            return count;
        }
        int best = count;
        for (const Move& m : group_.moves) {
            if (stopped_) break;
            if (laid_[static_cast<std::size_t>(m.segment)]) continue;
            const StripePreview p = board_.preview(m.from, m.dir);
            if (p.takeBack || !board_.accepts(p)) continue;
            board_.lay(p);
            laid_[static_cast<std::size_t>(m.segment)] = 1;
            const int after = search(count + 1);
            laid_[static_cast<std::size_t>(m.segment)] = 0;
            board_.dropNewest();
            note(m, p, after);
            best = std::max(best, after);
        }
        reach_.emplace(std::move(k), best);
        return best;
    }

    // `m`, previewed as `p`, was laid on the board as it is now, and `after` stripes of the
    // group can be on the board from there.
    void note(const Move& m, const StripePreview& p, int after) {
        const SegmentInfo& s = segments_[static_cast<std::size_t>(m.segment)];
        if (s.solution < 0 && after >= offSolutionBest_) {
            // Of the ways that finish as far, the one whose stripe lies over the fewest
            // stripes off the solution: a witness named by the solution's own stripes.
            ShortcutWay way{Segment{m.from, *p.finish, p.cells}, {}};
            for (Int2 c : p.cells) {
                const std::vector<std::int32_t>& ids = board_.stripeIDs(c);
                if (ids.empty()) continue;
                const LaidStripe& under = board_.stripes()[static_cast<std::size_t>(ids.back())];
                const bool known = std::any_of(
                    way.over.begin(), way.over.end(),
                    [&](const Segment& o) { return o.from == under.from && o.to == under.to; });
                if (!known) way.over.push_back(Segment{under.from, under.to, under.inner});
            }
            if (after > offSolutionBest_ ||
                offSolutionUnder(way) < offSolutionUnder(offSolution_)) {
                offSolutionBest_ = after;
                offSolution_ = std::move(way);
            }
        }
        if (s.solution < 0) return;
        for (std::size_t k = 0; k < f_.crossings.size(); ++k) {
            const Crossing& c = f_.crossings[k];
            if (c.second != s.solution || after <= crossingBest_[k]) continue;
            if (!laidAlready(f_.stripes[static_cast<std::size_t>(c.first)]))
                crossingBest_[k] = after;
        }
    }

    int offSolutionUnder(const ShortcutWay& way) const {
        return static_cast<int>(
            std::count_if(way.over.begin(), way.over.end(), [&](const Segment& o) {
                return std::none_of(
                    f_.stripes.begin(), f_.stripes.end(),
                    [&](const SolutionStripe& s) { return sameEnds(s, o.from, o.to); });
            }));
    }

    bool laidAlready(const Segment& stripe) const {
        for (int s : group_.segments)
            if (laid_[static_cast<std::size_t>(s)] &&
                sameEnds(segments_[static_cast<std::size_t>(s)].cells, stripe.from, stripe.to))
                return true;
        return false;
    }

    const LevelFacts& f_;
    const std::vector<SegmentInfo>& segments_;
    const Group& group_;
    Board board_;
    int needed_;
    long& boards_;
    long maxBoards_;
    bool stopped_ = false;
    std::vector<char> laid_;  // by segment
    std::unordered_map<std::string, int> reach_;
    int offSolutionBest_;
    ShortcutWay offSolution_;
    std::vector<int> crossingBest_;
};

}  // namespace

ReachFacts searchReach(const LevelFacts& f, long maxBoards) {
    ReachFacts out;
    out.orderForced.assign(f.crossings.size(), true);
    const Board empty = startingBoard(f);
    std::vector<SegmentInfo> segments;
    std::vector<Group> groups;
    std::vector<int> groupOf;
    cutIntoGroups(f, empty, segments, groups, groupOf);
    const int needed = f.stripesNeeded;

    std::vector<GroupSearch> searches;
    searches.reserve(groups.size());
    std::vector<int> most;  // the most stripes each group can have on the board
    for (const Group& group : groups) {
        searches.emplace_back(f, segments, group, needed, out.boards, maxBoards);
        most.push_back(searches.back().run());
        if (searches.back().stopped()) out.complete = false;
    }
    const int all = std::accumulate(most.begin(), most.end(), 0);
    // What the other groups can add to a board of group k: any count up to the sum of theirs.
    auto finishes = [&](std::size_t k, int stripesOfGroup) {
        return stripesOfGroup >= 0 && stripesOfGroup + (all - most[k]) >= needed;
    };
    for (std::size_t k = 0; k < searches.size() && !out.shortcut; ++k)
        if (finishes(k, searches[k].offSolutionBest())) out.shortcut = searches[k].offSolution();
    for (std::size_t c = 0; c < f.crossings.size(); ++c) {
        const Segment& second = f.stripes[static_cast<std::size_t>(f.crossings[c].second)];
        for (std::size_t s = 0; s < segments.size(); ++s) {
            if (!sameEnds(segments[s].cells, second.from, second.to)) continue;
            const auto k = static_cast<std::size_t>(groupOf[s]);
            if (finishes(k, searches[k].crossingBest(c))) out.orderForced[c] = false;
        }
    }
    // A stopped search proves nothing forced.
    if (!out.complete) out.orderForced.assign(f.crossings.size(), false);
    return out;
}
