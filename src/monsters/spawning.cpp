#include "monsters/spawning.h"

#include <string>

#include "areas/dungeons.h"
#include "base/numbers.h"
#include "base/random.h"
#include "combat/effect_images.h"
#include "combat/technique_cache.h"
#include "combat/technique_start.h"
#include "combat/technique_files.h"
#include "combat/technique_loading.h"
#include "field/ground.h"
#include "field/screen_edges.h"
#include "field/screen_entry.h"
#include "field/screen_graphics.h"
#include "field/screens.h"
#include "items/screen_reward.h"
#include "media/music.h"
#include "media/picture_loader.h"
#include "monsters/behaviours_wraiths.h"
#include "monsters/kind_table.h"
#include "monsters/monster_drawing.h"
#include "monsters/monster_life.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "shell/actor_pass.h"
#include "shell/call_trace.h"
#include "shell/field_state.h"
#include "shell/main_loop.h"

namespace game {

int BossPhase = 0;
IconCell BossIcon;
int ElementVariantMode = 0;

namespace {

float Rnd() { return base::RandomUnit(); }

// Int(Rnd * n): one draw, 0..n-1.
int Draw(int n) { return base::RandomDraw(n); }

bool SpawnsOnClearedScreen(const MonsterKindRecord& k, int kind) {
    return k.code == "zseb" || k.code == "zsac" || k.subCode == "zslb" || kind > 14;
}

// Level from the leader's level, the kind, the area's floor and the screen's bonus.
int MonsterLevel(const MonsterKindRecord& k, const ScreenRecord& screen) {
    int level = LeaderRecord().level + k.levelOffset;
    if (level < 1) level = 1;
    if (level < MinMonsterLevel) level = MinMonsterLevel;
    if (screen.levelBonus > 0) {
        level = base::RoundHalfEven(screen.levelBonus * 1.5 + level);
    } else if (screen.levelBonus < 0) {
        level += screen.levelBonus;
    }
    return base::Clamp16(level);
}

// base + level + a whole multiple of the level from the growth roll (+ the bonus terms).
int GrownStat(int base, int grow, int level, double bonus) {
    const double growth = base::Floor(grow * static_cast<double>(Rnd()) / 120.0) * static_cast<double>(level);
    return base::Clamp16(base::RoundHalfEven(base + level + growth + bonus));
}

// Facing towards the leader from the slot's present position; "シャドウ" turns the other way.
int FacingToLeader(const ActorRecord& a, int slot) {
    const float px = ActorX[kLeaderSlot];
    const float sx = ActorX[static_cast<size_t>(slot)];
    if (a.name == "シャドウ") return px > sx ? 1 : 0;
    return px >= sx ? 0 : 1;
}

// The away-from-leader rule (spawnRuleX 1000 or 1001) for try t.
float AwayFromLeaderX(int t) {
    const float px = ActorX[kLeaderSlot];
    if (ScreenEntryFrame == 1) {
        if (px > 800) return static_cast<float>(Draw(600) + 50);
        if (px >= 200) return static_cast<float>(Draw(900) + 100);
        return static_cast<float>(Draw(300) + 400);
    }
    if (t >= 5) return static_cast<float>(Draw(900) + 100);
    if (px > 600) return static_cast<float>(Draw(100) + 50);
    if (px < 500) return static_cast<float>(Draw(100) + 900);
    return Draw(2) != 0 ? static_cast<float>(Draw(100) + 900) : static_cast<float>(Draw(100) + 50);
}

// Up to ten tries for a walkable point; the last try stays when none is found.
void PlaceMonster(int slot) {
    const size_t s = static_cast<size_t>(slot);
    ActorRecord& a = Actors[s];
    for (int t = 0; t < 10; ++t) {
        if (a.code != "zdea") {
            if (a.spawnRuleX != 0) ActorX[s] = static_cast<float>(a.spawnRuleX);
            if (a.spawnRuleX == 999 || a.spawnRuleX == 0) ActorX[s] = static_cast<float>(Draw(1024));
            if (a.spawnRuleY != 0) ActorY[s] = static_cast<float>(a.spawnRuleY);
            if (a.spawnRuleY == 999 || a.spawnRuleY == 0) ActorY[s] = static_cast<float>(Draw(380) + 50);
            if (a.spawnRuleX >= 1000) ActorX[s] = AwayFromLeaderX(t);
        }
        CheckGround(slot);
        if (a.hoverHeight != 0) {
            ActorZ[s] = static_cast<float>(-FloorHeight[s] - 50);
            a.spawnZ = static_cast<int32_t>(ActorZ[s]);
        } else {
            ActorZ[s] = static_cast<float>(-FloorHeight[s] - 10);
        }
        ActorJumpZ[s] = 0;
        int px = base::RoundHalfEven(ActorX[s]);
        int py = base::RoundHalfEven(ActorY[s]);
        if (ProbeFloorAtPoint(px, py) == 1) return;
    }
}

// The parts of a many-bodied boss stand at fixed places around the main body in slot 5.
void PlaceBossPart(int slot) {
    struct PartPlace { int x, dy, facing; };
    constexpr PartPlace kPlaces[] = {{452, 40, 1}, {572, 40, 0}, {452, -20, 1}, {572, -20, 0}, {462, 95, 1}};
    if (slot < 6 || slot > 10) return;
    const PartPlace& p = kPlaces[slot - 6];
    const size_t s = static_cast<size_t>(slot);
    ActorX[s] = static_cast<float>(p.x);
    ActorY[s] = ActorY[5] + static_cast<float>(p.dy);
    Actors[s].facing = p.facing;
}

// Starts a technique that has to be read from its file; a missing or unreadable file leaves the
// slot with no steps, and the monster then simply stands in its stance.
void StartEntranceMotion(int slot, const std::string& name) {
    const size_t s = static_cast<size_t>(slot);
    ActionFrames[s][1].opcode = 0;
    LoadActorTechnique(slot, name);
    if (ActionFrames[s][1].opcode != 0) {
        Actors[s].state = 5;
        return;
    }
    Actors[s].state = 1;
    StartActorStance(slot);
}

// Reads one motion into the slot's cache row (the heading of the file may move the section).
void CacheMotion(int slot, const std::string& name, int kind, int subRow) {
    int row = slot - kFirstMonsterSlot;
    LoadTechniqueCache(row, name, kind, subRow);
}

// The motions of the slot's cache row and the start of the new monster. The row is emptied
// first: it belongs to the new monster, and a section its files leave unfilled (a file missing,
// empty or damaged) holds no step, which the starters end or hold, never the motion of the
// monster that held the slot before.
void LoadMonsterMotions(int slot) {
    const size_t s = static_cast<size_t>(slot);
    const ActorRecord& a = Actors[s];
    ClearActorCacheSections(slot);
    if (a.singlePose == -1) {
        CacheMotion(slot, a.code + "POSE", kCacheReactions, 0);
    } else {
        CacheMotion(slot, a.code + "dam1", kCacheReactions, 0);
        CacheMotion(slot, a.code + "dow1", kCacheReactions, 1);
        CacheMotion(slot, a.code + "huk1", kCacheReactions, 2);
        CacheMotion(slot, a.code + "ido1", kCacheReactions, 3);
        // The second move (reaction 4) has a file of its own too.
        CacheMotion(slot, a.code + "ido2", kCacheReactions, 4);
        if (a.evadeRate > 0) CacheMotion(slot, a.code + "ido1", kCacheReactions, 5);
        const bool darkHallSnake = a.code == "zsne" && AreaName == "闇の間";
        CacheMotion(slot, a.code + (darkHallSnake ? "kam2" : "kam1"), kCacheStances, 0);
    }
    if (a.spawnRuleX > 0 && a.spawnRuleX <= 1000) {
        StartEntranceMotion(slot, a.code + "sta1");
    } else {
        StartActorStance(slot);
    }
}

void ClearHitState(int slot) {
    const size_t s = static_cast<size_t>(slot);
    LastHitName[s].clear();
    KnockSpeedX[s] = 0;
    KnockState[s] = 0;
    ActorMoveMode[s] = 0;
    PoisonFlag[s] = 0;
    StatusA[s] = 0;
    StatusB[s] = 0;
    Invulnerable[s] = 0;
}

}  // namespace

namespace {

// The kind's name, codes, body geometry and placement rules, which a monster and a scripted actor
// both take from their kind.
void CopyKindShape(ActorRecord& a, const MonsterKindRecord& k) {
    a.name = k.name;
    a.code = k.code;
    a.subCode = k.subCode;
    a.weaponCode = k.weaponCode;
    a.armed = k.armed;
    a.hitWidth = k.hitWidth;
    a.hitHeight = k.hitHeight;
    a.visualHeight = k.visualHeight;
    a.moveWidth = k.moveWidth;
    a.hitDepth = k.hitDepth;
    a.geometry6 = k.geometry6;
    a.moveFactor = k.moveFactor;
    a.spawnRuleX = k.spawnRuleX;
    a.spawnRuleY = k.spawnRuleY;
}

}  // namespace

void MonsterSpawn(int slot, int kind) {
    // Callers pick the slot from 5..10; a search that found none must not land in another slot.
    if (slot < kFirstMonsterSlot || slot > kLastMonsterSlot || kind < 0 || kind >= kMonsterKindCount) return;
    const size_t s = static_cast<size_t>(slot);
    const MonsterKindRecord& k = MonsterKinds[static_cast<size_t>(kind)];
    ScreenRecord& screen = CurrentScreen();

    // A refused spawn leaves the slot exactly as it was: the slot may still hold a dying monster.
    if (screen.monstersLeft < 1 && !SpawnsOnClearedScreen(k, kind)) return;
    ActorRecord& a = Actors[s];
    a.armor = 0;
    MonsterFadeMode[s] = 1;
    MonsterFadeStep[s] = 0;
    if (k.code == "zseb" || k.code == "zsac") MonsterFadeMode[s] = 0;

    a.state = 1;
    GuardStateValue[s] = 0;
    KnockState[s] = 0;

    CopyKindShape(a, k);
    a.tint = k.tint;
    a.kindFactor = k.kindFactor;

    const int level = MonsterLevel(k, screen);
    a.level = level;
    const double levelFifth = level / 5.0;
    a.attack = GrownStat(k.baseAttack, k.growAttack, level, k.attackBonus + levelFifth);
    a.magic = GrownStat(k.baseMagic, k.growMagic, level, k.attackBonus + levelFifth);
    a.critical = GrownStat(k.baseCritical, k.growCritical, level, 0);
    a.defense = GrownStat(k.baseDefense, k.growDefense, level, 0);

    const int32_t h = base::RoundHalfEven(static_cast<double>(level) * k.hpGrowth / 50.0 + level + k.baseHp);
    a.hp = base::Clamp32(base::RoundHalfEven(h * 1.4));

    a.dropValue = base::Clamp32(base::RoundHalfEven(k.dropBase * 1.5 + level));
    a.pointsValue = base::Clamp16(base::RoundHalfEven(base::IntegerPart(level / 10.0) + static_cast<double>(k.pointsBase)));
    a.expValue = base::Clamp16(base::IntegerPart(level / 10.0 + k.expBase));
    const CharacterRecord& leader = LeaderRecord();
    if (leader.equipAEntry == 24 && leader.level < level) {
        a.expValue = base::Clamp16(a.expValue + base::IntegerPart((level - leader.level) / 3.0));
    }

    a.singlePose = k.singlePose;
    a.element = k.presetElement;
    a.armor = k.armor;
    a.evadeRate = k.evadeRate;
    a.guardRate = k.guardRate;
    a.hoverHeight = k.hoverHeight;
    a.actionRange = k.actionRange;
    a.maxHp = a.hp;
    a.elementFactor = k.elementFactor;
    for (size_t i = 1; i <= 5; ++i) a.statusResist[i] = k.statusResist[i];

    constexpr double kChanceScale[] = {1.0, 1.1, 1.2, 1.3};
    for (size_t i = 1; i <= 5; ++i) {
        a.dropB[i] = k.dropItem[i];
        a.dropA[i] = k.dropCategory[i];
        a.dropC[i] = k.dropChance[i];
        if (Difficulty >= 1 && Difficulty <= 3) {
            a.dropC[i] = base::Clamp16(base::RoundHalfEven(k.dropChance[i] * kChanceScale[Difficulty]));
        }
    }

    if (a.subCode == "zkom") {
        a.hp = 1;
        a.attack = base::Clamp16(k.baseAttack + level);
    }
    if (TowerFloorFlagA == -1) {
        a.subCode = "znon";
        a.armed = 0;
    }
    // A kind without a name brings nobody and leaves the slot free: among them a kind the area's
    // table leaves empty (a spell, a throw or a summon calls kinds by number, and not every area
    // where its caster walks defines them), which would have no sheet and no motions.
    if (a.name.empty()) {
        a.state = 0;
        return;
    }

    a.facing = FacingToLeader(a, slot);
    AfterimageOn[s] = 0;
    PlaceMonster(slot);
    if (AreaName == "魔神殿") ApplyDemonShrineVariant(slot);
    LoadActorSheets(slot);
    if (a.code == "zeab" || (a.code == "zskp" && Actors[5].code == "zeat")) PlaceBossPart(slot);
    LoadMonsterMotions(slot);

    ClearHitState(slot);
    HitStun[s] = 0;
    SpawnSpeedX[s] = 0;
    SpawnSpeedY[s] = 0;
    AttackWindow[s] = 0;

    screen.monstersLeft = screen.monstersLeft > 0 ? screen.monstersLeft - 1 : 0;
    EnemiesPresent = 1;
    if (a.code == "zseab") {
        MonWorkA[s] = ActorX[s];
        MonWorkB[s] = ActorY[s];
        SpawnSpeedY[s] = static_cast<float>(Draw(100) + 50);
        SpawnSpeedX[s] = 0;
    } else if (a.code == "zharp") {
        MonWorkA[s] = 0;
        MonWorkB[s] = 0;
        SpawnSpeedX[s] = 0;
    }
    SetWorkValuesAtPlacement(slot);
}

void SetupScriptedActor(int slot, int kind) {
    if (slot < kFirstMonsterSlot || slot > kLastMonsterSlot || kind < 0 || kind >= kMonsterKindCount) return;
    const size_t s = static_cast<size_t>(slot);
    const MonsterKindRecord& k = MonsterKinds[static_cast<size_t>(kind)];
    ActorRecord& a = Actors[s];
    a.state = 1;
    MonsterFadeMode[s] = 1;
    MonsterFadeStep[s] = 0;
    GuardStateValue[s] = 0;
    KnockState[s] = 0;

    CopyKindShape(a, k);
    a.actionRange = k.actionRange;
    a.evadeRate = k.evadeRate;
    a.guardRate = k.guardRate;
    a.hoverHeight = k.hoverHeight;
    a.kindFactor = k.kindFactor;
    a.dropValue = k.dropBase;
    a.pointsValue = base::Clamp16(k.pointsBase);
    a.expValue = k.expBase;
    a.hp = 0;
    a.maxHp = 0;
    a.tint = 0xFFFFFF;
    a.facing = FacingToLeader(a, slot);

    CheckGround(slot);
    ActorZ[s] = static_cast<float>(-FloorHeight[s]);
    AfterimageOn[s] = 0;
    LoadActorSheets(slot);
    CacheMotion(slot, a.code + "kam1", kCacheStances, 0);
    StartActorStance(slot);

    ClearHitState(slot);
    a.armor = 0;
    for (size_t i = 1; i < kEffectInstanceSlots; ++i) EffectInstances[s][i].phase = 0;
    SetWorkValuesAtPlacement(slot);
}

void MonsterRespawnTick() {
    TraceCall("MonsterRespawnTick");
    if (EventRunning == 1) return;
    const ScreenRecord& screen = CurrentScreen();
    if (screen.monstersLeft <= 0 || screen.spawnEntries == 0) return;
    LiveMonsterCount = 0;
    for (int slot = kFirstMonsterSlot; slot <= kLastMonsterSlot; ++slot) {
        if (Actors[static_cast<size_t>(slot)].state > 0) ++LiveMonsterCount;
    }
    if (LiveMonsterCount >= screen.maxMonsters) return;
    const int entries = screen.spawnEntries < kSpawnEntries ? screen.spawnEntries : kSpawnEntries - 1;
    for (int slot = kFirstMonsterSlot; slot <= kLastMonsterSlot; ++slot) {
        if (Actors[static_cast<size_t>(slot)].state != 0) continue;
        const int r = Draw(100);
        int sum = 0;
        int chosen = 0;
        for (int e = 1; e <= entries; ++e) {
            const int weight = screen.spawnWeight[static_cast<size_t>(e)];
            if (r <= sum + weight) {
                chosen = e;
                break;
            }
            sum += weight;
        }
        if (chosen != 0) {
            MonsterSpawn(slot, screen.spawnKind[static_cast<size_t>(chosen)]);
            ++LiveMonsterCount;
        }
        if (slot == kFirstMonsterSlot && screen.bossMark == -1) BossIconSelect();
        if (LiveMonsterCount >= screen.maxMonsters) return;
    }
}

void SetupScreenMonsters() {
    EnemiesPresent = 0;
    for (int x = 1; x <= 20; ++x) {
        for (int y = 1; y <= 20; ++y) {
            ScreenRecord& other = Screens[static_cast<size_t>(x)][static_cast<size_t>(y)];
            if (other.respawnCountdown >= 1 && other.respawnCountdown <= 399) --other.respawnCountdown;
        }
    }
    ScreenRecord& screen = CurrentScreen();
    if (screen.respawnCountdown < 1) screen.monstersLeft = screen.initialMonsters;
    screen.respawnCountdown = screen.respawnDelay;
    if (screen.monstersLeft < 0) screen.monstersLeft = 0;

    if (screen.bossKind > 0 && screen.monstersLeft > 0) {
        MonsterSpawn(5, screen.bossKind);
        if (Actors[5].maxHp > 0) EnemiesPresent = 1;
    }

    constexpr size_t c = kCompanionSlot;
    ActorX[c] = ActorX[kLeaderSlot];
    ActorY[c] = ActorY[kLeaderSlot];
    if (Actors[c].state > 0 && CompanionKind > 0 && CurrentCompanionRecord().hp > 0) {
        Actors[c].state = 1;
        StartActorStance(kCompanionSlot);
    }
    ActorMoveMode[c] = 0;
    AfterimageOn[c] = 0;
    const int column = base::IntegerPart(ActorX[c] / 10.0);
    const int row = base::IntegerPart(ActorY[c] / 10.0);
    int height = 0;
    if (column >= 0 && column < kHeightGridColumns && row >= 0 && row < kHeightGridRows) {
        height = -HeightGrid[static_cast<size_t>(column)][static_cast<size_t>(row)];
    }
    ActorZ[c] = static_cast<float>(height >= 200 ? 0 : height);
    ActorJumpZ[c] = 0;

    if (screen.bossFight == 1) {
        BossBannerTimer = 0;
        BossBannerX = -480;
        if (screen.monstersLeft < 1 && EnemiesPresent == 0) {
            BossBannerTimer = 300;
        } else {
            StartBossFight();
        }
    }

    bool occupied = false;
    for (int slot = kFirstMonsterSlot; slot <= kLastMonsterSlot; ++slot) {
        if (Actors[static_cast<size_t>(slot)].state > 0) occupied = true;
    }
    if (!occupied && screen.monstersLeft < 1 && screen.rewardOnClear == 1) DropScreenReward();
}

void StartBossFight() {
    if (FieldSubState == 1) return;
    const ScreenRecord& screen = CurrentScreen();
    if (AreaName != "魔神殿") {
        PlayMusic("fight");
    } else if (screen.deepLine < -100) {
        PlayMusic("gear");
    } else if (CurrentScreenX == 13 && CurrentScreenY == 8) {
        PlayMusic("boss");
    } else {
        PlayMusic("fight");
    }
    // Without a companion the slot has no code and no battle stance to load.
    if (!Actors[kCompanionSlot].code.empty()) LoadActorTechnique(kCompanionSlot, Actors[kCompanionSlot].code + "comB1");
    Actors[kCompanionSlot].state = 5;
    if (screen.bossMark == -1) BossIconSelect();
}

void ResetSpawningState() {
    BossPhase = 0;
    BossIcon = IconCell{};
    ElementVariantMode = 0;
}

}  // namespace game
