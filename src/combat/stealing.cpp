// The steal steps of the leader (STEAL) and the companion (STEALG): the thief tries to take one
// of the items carried by the monsters within reach in front of it.
#include <initializer_list>
#include <string>

#include "base/numbers.h"
#include "base/random.h"
#include "combat/hit_checks.h"
#include "combat/technique_loading.h"
#include "items/item_table.h"
#include "media/sound.h"
#include "menus/item_popup.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"

namespace game {

namespace {

constexpr int kOwnedMax = 32767;   // an item count is 16-bit: a steal beyond it is not counted
constexpr int kStealPopupFrames = 300;

enum class Outcome { NobodyInReach, Failed, Stolen };

// A window from a to b reaches a body from lo to hi when it overlaps it (strictly).
bool Overlaps(double a, double b, double lo, double hi) { return b > lo && a < hi; }

// Whether monster i's body lies in the thief's reach: `ahead` pixels in front, 20 behind, 24 in
// depth either way and 100 up.
bool InReach(int thief, int i, bool looksToSmallerX, int ahead) {
    const size_t p = static_cast<size_t>(thief), m = static_cast<size_t>(i);
    const ActorRecord& body = Actors[m];
    const double left = ActorX[m] - body.hitWidth / 2.0;
    const double right = ActorX[m] + body.hitWidth / 2.0;
    const double a = looksToSmallerX ? ActorX[p] - ahead : ActorX[p] - 20.0;
    const double b = looksToSmallerX ? ActorX[p] + 20.0 : ActorX[p] + ahead;
    if (!Overlaps(a, b, left, right)) return false;
    const double near = static_cast<double>(ActorY[m]) - body.hitDepth + 10;
    const double far = static_cast<double>(ActorY[m]) + body.hitDepth;
    if (!Overlaps(ActorY[p] - 24.0, ActorY[p] + 24.0, near, far)) return false;
    const double bottom = static_cast<double>(ActorZ[m]) + ActorJumpZ[m];
    return Overlaps(ActorZ[p] - 100.0, ActorZ[p], bottom - body.hitHeight, bottom);
}

struct StealResult {
    Outcome outcome = Outcome::NobodyInReach;
    int slot = 0, entry = 0;
};

// Goes through the monsters 5..10; the last monster in reach decides the outcome. `range` gives
// the roll's range of entry j against monster i.
template <typename Range>
StealResult TrySteal(int thief, bool looksToSmallerX, int ahead, std::initializer_list<int> entries,
                     Range range) {
    StealResult r;
    for (int i = kFirstMonsterSlot; i <= kLastMonsterSlot; ++i) {
        const ActorRecord& m = Actors[static_cast<size_t>(i)];
        if (m.state <= 0 || m.maxHp < 1) continue;
        if (!InReach(thief, i, looksToSmallerX, ahead)) continue;
        r.outcome = Outcome::Failed;
        for (int j : entries) {
            const size_t e = static_cast<size_t>(j);
            if (m.dropA[e] <= 0) continue;
            const int roll = base::Floor(static_cast<float>(range(i, j)) * base::RandomUnit());
            if (roll < m.dropC[e]) {
                r.outcome = Outcome::Stolen;
                r.slot = i;
                r.entry = j;
            }
        }
    }
    return r;
}

// Takes entry j of monster i for good and gives its item to the party.
void TakeItem(const StealResult& r) {
    ActorRecord& m = Actors[static_cast<size_t>(r.slot)];
    const size_t e = static_cast<size_t>(r.entry);
    const int category = m.dropA[e];
    const int entry = m.dropB[e];
    m.dropA[e] = 0;
    PlaySoundEffect(3, "\\data\\def\\kira1", 500, 1);
    if (!IsItemIndex(category, entry)) return;
    int& owned = Items[static_cast<size_t>(category)][static_cast<size_t>(entry)].owned;
    if (owned < kOwnedMax) owned += 1;
    RenderItemObtainedPopup(category, entry, 2);
    ItemPopupTimer = kStealPopupFrames;
}

}  // namespace

void StealByPlayer() {
    if (CurrentCharacter < 0 || CurrentCharacter >= kCharacterRecords) return;
    const CharacterRecord& c = Characters[static_cast<size_t>(CurrentCharacter)];
    const int64_t skill = (c.equipACategory == 13 && c.equipAEntry == 23 ? 2 : 1) * static_cast<int64_t>(c.baseCritical);
    const int facing = Actors[kLeaderSlot].facing;
    const StealResult r = TrySteal(kLeaderSlot, facing == 0, 82, {1, 2, 5}, [&](int i, int j) {
        // A monster facing the thief is harder to rob; the leader's facing values run opposite
        // to the monsters', so equal values mean face to face.
        const int penalty = facing == Actors[static_cast<size_t>(i)].facing ? 100 : 0;
        return static_cast<int64_t>(500 + 50 * j + penalty) - skill;
    });
    if (r.outcome == Outcome::Stolen) {
        if (CurrentCharacter == 5) LoadActorTechnique(kLeaderSlot, "rilwaz30OK1");
        TakeItem(r);
    } else if (r.outcome == Outcome::Failed && CurrentCharacter == 5) {
        LoadActorTechnique(kLeaderSlot, "rilwaz30NG1");
    }
}

void StealByCompanion() {
    const int facing = Actors[kCompanionSlot].facing;
    const StealResult r = TrySteal(kCompanionSlot, facing == 1, 62, {1, 2}, [&](int i, int j) {
        // The companion's facing values run as the monsters' do.
        const int penalty = facing != Actors[static_cast<size_t>(i)].facing ? 100 : 0;
        return static_cast<int64_t>(500 + 100 * j + penalty);
    });
    if (r.outcome == Outcome::Stolen) {
        TakeItem(r);
    } else {
        PlaySoundEffect(3, "\\data\\def\\yoke1", 500, 1);
    }
}

}  // namespace game
