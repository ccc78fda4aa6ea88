// party/actors.h: the sixteen actor slots of the field and the per-actor arrays beside them.
// Slot 1 is the leader, 4 the companion, 5..10 monsters, scripted figures and field items,
// 11..15 the prop sprites of the current screen, 2 a parked slot, 0 and 3 never filled.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace game {

inline constexpr int kActorSlots = 16;        // slots 0..15
// The slots' roles: 1 the leader, 4 the companion, 5..10 monsters, scripted characters and field
// items, 11..15 area objects and props.
inline constexpr int kLeaderSlot = 1;
inline constexpr int kCompanionSlot = 4;
inline constexpr int kFirstMonsterSlot = 5;
inline constexpr int kLastMonsterSlot = 10;
inline constexpr int kBodySlots = 11;         // arrays indexed 0..10 (no prop slots)
inline constexpr int kAfterimageEntries = 101;

// Entries of statusResist (and of an item's statusChance): the status each one is about. Entry 0
// is not used; every reader takes the entry of its own status.
inline constexpr int kStatusPoison = 1;       // PoisonFlag
inline constexpr int kStatusParalysis = 2;    // StatusA
inline constexpr int kStatusFaint = 3;        // StatusB
inline constexpr int kStatusDarkness = 4;     // StatusD
inline constexpr int kStatusFifth = 5;        // read by no status

// One moving body of the field.
struct ActorRecord {
    std::string name;            // plain text for monsters, glyph-code text for the party
    int frame = 0;               // step of the running technique
    int frameTicks = 0;          // ticks spent on that step
    int state = 0;               // 0 free; 1 idle; 2 walking; 5 acting; 40/41 hurt; -1 dying;
                                 // 43 evading; -176 field item; -10 parked; props: layer slot
    std::string code;            // kind code: technique file names are built from it
    std::string subCode;         // sprite-set code; "non" = no sheet
    int hitWidth = 0;            // body width for hit tests (field item: cell x)
    int hitHeight = 0;           // body height for hit tests (field item: cell y)
    int visualHeight = 0;        // drawn height; used by the movers' height test
    int moveWidth = 0;           // horizontal half-extent for blocking and probes
    int hitDepth = 0;            // depth half-extent for hit tests and blocking
    int geometry6 = 0;
    int facing = 0;              // 0 or 1
    int sheetSlot = 0;           // texture slot of a monster's sprite sheet
    std::string weaponCode;      // weapon overlay key; "W000" = none
    int armed = 0;               // 1 = drawn with the weapon overlay
    int element = 0;             // element 0..6 of the actor's own attacks
    int spawnRuleX = 0;
    int spawnRuleY = 0;
    int actionRange = 0;
    float moveFactor = 1.0f;     // speed factor; divides gravity; never 0 after a set-up
    int attack = 0;
    int guardMax = 0;
    int defense = 0;
    int magic = 0;
    int critical = 0;
    int32_t hp = 0;
    int32_t maxHp = 0;           // 0 = the actor cannot be hit (scripted figures, objects)
    int level = 0;
    int expValue = 0;
    int32_t dropValue = 0;
    int pointsValue = 0;
    int itemCategory = 0;
    int itemEntry = 0;
    std::array<int, 6> dropB{};  // drop i: item entry
    std::array<int, 6> dropA{};  // drop i: item category
    std::array<int, 6> dropC{};  // drop i: chance in thousandths
    std::array<float, 7> elementFactor{};
    int32_t tint = 0xFFFFFF;
    std::array<int, 6> statusResist{};   // entries kStatusPoison..kStatusFifth, in percent
    int armor = 0;
    int evadeRate = 0;
    int guardRate = 0;
    int hoverHeight = 0;         // height kept above the ground; 0 = walks
    int32_t spawnZ = 0;
    float kindFactor = 0.0f;
    int singlePose = 0;
};

extern std::array<ActorRecord, kActorSlots> Actors;

// Positions (pixels): across the 1024-wide screen, depth on the ground plane (also the drawing
// order), height of the base (negative is up) and the extra height of the running action.
extern std::array<float, kActorSlots> ActorX;
extern std::array<float, kActorSlots> ActorY;
extern std::array<float, kActorSlots> ActorZ;
extern std::array<float, kActorSlots> ActorJumpZ;
extern std::array<int, kBodySlots> FloorHeight;
extern std::array<float, kBodySlots> SlideX;
extern std::array<float, kBodySlots> SlideY;
extern std::array<float, kBodySlots> LastMoveX;
extern std::array<float, kBodySlots> LastMoveY;
extern std::array<int, kActorSlots> ActorMoveMode;
extern std::array<float, kActorSlots> MoveSpeedX;
extern std::array<float, kActorSlots> MoveSpeedY;
extern std::array<float, kActorSlots> MoveTargetX;
extern std::array<float, kActorSlots> MoveTargetY;
extern std::array<double, kBodySlots> KnockSpeedX;
extern std::array<double, kBodySlots> KnockSpeedZ;
extern std::array<double, kBodySlots> KnockState;
extern std::array<double, kBodySlots> GuardStateValue;
extern std::array<int, kBodySlots> HitStun;
extern std::array<int, kBodySlots> Invulnerable;
extern std::array<int, kBodySlots> InvulnerableB;
extern std::array<std::string, kBodySlots> LastHitName;
extern std::array<double, kBodySlots> GuardGauge;
extern std::array<int, kActorSlots> ActorTarget;
extern std::array<int, 21> AttackWindow;
extern std::array<int32_t, kBodySlots> ComboHits;
extern std::array<int32_t, kBodySlots> ComboDamage;
extern std::array<int, kBodySlots> LastAttacker;
extern std::array<float, kBodySlots> AttackScale;
extern std::array<int, kBodySlots> StatusA;
extern std::array<int, kBodySlots> StatusATimer;
extern std::array<int, kBodySlots> StatusB;
extern std::array<int, kBodySlots> StatusBTimer;
extern std::array<int, kBodySlots> PoisonFlag;
extern std::array<int, kBodySlots> StatusD;
extern std::array<int, kBodySlots> StatusDTimer;
extern std::array<int, 2> RegenFlag;
extern std::array<int32_t, 2> RegenAmount;
extern std::array<int, kActorSlots> AfterimageOn;
extern std::array<int, kBodySlots> AfterimageLength;
// Longest afterimage trail: its ghosts read history entries up to 5 x length + 5, which must stay
// within the 100-entry history.
inline constexpr int kMaxAfterimageLength = 19;
// Trail history per slot, entry 1 the newest.
using AfterimageTrack = std::array<std::array<float, kAfterimageEntries>, kBodySlots>;
using AfterimageIntTrack = std::array<std::array<int, kAfterimageEntries>, kBodySlots>;
extern AfterimageTrack AfterimageX;
extern AfterimageTrack AfterimageY;
extern AfterimageTrack AfterimageZ;
extern AfterimageIntTrack AfterimagePose;
extern AfterimageIntTrack AfterimageMotion;
extern std::array<int, kBodySlots> MonAirborne;
extern std::array<float, kBodySlots> MonFallSpeed;
extern std::array<float, kBodySlots> SpawnSpeedX;
extern std::array<float, kBodySlots> SpawnSpeedY;
extern std::array<float, kBodySlots> SpawnSpeedZ;
extern std::array<float, kBodySlots> MonWorkA;
extern std::array<float, kBodySlots> MonWorkB;
extern std::array<int, kBodySlots> CountsForRoom;

// True for a slot that indexes the arrays of range 0..10 / 0..15.
constexpr bool IsBodySlot(int slot) { return slot >= 0 && slot < kBodySlots; }
constexpr bool IsActorSlot(int slot) { return slot >= 0 && slot < kActorSlots; }

void ResetActorsState();

}  // namespace game
