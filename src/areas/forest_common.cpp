// areas/forest_common.cpp: the helpers the forest area modules share.
#include "areas/forest_common.h"

#include "base/numbers.h"
#include "base/random.h"
#include "field/ground.h"
#include "field/screens.h"
#include "monsters/kind_table.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"

namespace game {

int ForestLeaderLevel() {
    if (CurrentCharacter < 1 || CurrentCharacter > 8) return 0;
    // The range check above makes this index valid: characters are numbered from 1, so slot 0 is
    // not read here.
    return Characters[static_cast<size_t>(CurrentCharacter)].level;
}

int LeaderLevelPlus(int offset) {
    // The sum is formed in 64 bits, so an extreme level plus the offset reaches the clamp without
    // overflowing int on the way.
    return base::Clamp16(static_cast<int64_t>(ForestLeaderLevel()) + offset);
}

// For 3..7 the span is 5, so a draw of 0..4 is shifted to 3..7. b must not be less than a, or the
// span is zero or negative.
int DrawKind(int a, int b) { return base::RandomDraw(b - a + 1) + a; }

void SetKindGeometry(int kind, const std::array<int, 6>& g) {
    MonsterKindRecord& k = MonsterKinds[static_cast<size_t>(kind)];
    k.hitWidth = g[0];
    k.hitHeight = g[1];
    k.visualHeight = g[2];
    k.moveWidth = g[3];
    k.hitDepth = g[4];
    k.geometry6 = g[5];
}

void WriteScriptedKindRow(const ScriptedKindRow& row) {
    MonsterKindRecord& k = MonsterKinds[static_cast<size_t>(row.kind)];
    k.name = row.name;
    k.code = row.code;
    k.subCode = row.subCode;
    k.weaponCode = row.weapon;
    k.armed = row.armed;
    k.tint = 0xFFFFFF;
    SetKindGeometry(row.kind, row.geometry);
    k.armor = 0;
    k.hoverHeight = -1;
}

void SetBuildSpawn(int i, int kind, int weight) {
    ScreenRecord& s = ScreenAt(BuildScreenX, BuildScreenY);
    s.spawnKind[static_cast<size_t>(i)] = kind;
    s.spawnWeight[static_cast<size_t>(i)] = weight;
}

void MoveLeaderOutOfWall() {
    // A height of exactly 450 still counts as walkable, both for the leader's own spot and for the
    // candidates.
    constexpr int kBlocked = 450;
    if (NineCellHeight(ActorX[1], ActorY[1]) <= kBlocked) return;
    // Candidate points at the centres of the visible floor's cells, kept off the screen's edges.
    bool found = false;
    float bestX = 0.0f, bestY = 0.0f;
    double bestDistance = 0.0;
    // Columns 2..102 and rows 5..42 give x from 25 to 1025 and y from 55 to 425, in steps of 10.
    for (int c = 2; c <= 102; ++c) {
        for (int r = 5; r <= 42; ++r) {
            const float x = static_cast<float>(c * 10 + 5);
            const float y = static_cast<float>(r * 10 + 5);
            if (NineCellHeight(x, y) > kBlocked) continue;
            const double dx = static_cast<double>(x) - ActorX[1];
            const double dy = static_cast<double>(y) - ActorY[1];
            const double distance = dx * dx + dy * dy;
            // Squared distances order the same way as real ones, so no root is needed. The strict
            // comparison keeps the first of two equally near points, the one in the lower column.
            if (!found || distance < bestDistance) {
                found = true;
                bestDistance = distance;
                bestX = x;
                bestY = y;
            }
        }
    }
    if (!found) return;
    ActorX[1] = bestX;
    ActorY[1] = bestY;
}

}  // namespace game
