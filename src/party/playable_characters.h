// party/playable_characters.h: what sets the eight playable characters apart, one row each. The
// leader's input, update and pose procedures are shared by all eight and read the row of
// CurrentCharacter: voices, walking and jumping numbers, the struggle, the charged releases in the
// air, and the loops, cells and weapon layers of the hand-set poses.
#pragma once
#include <array>
#include <string_view>

#include "party/party_records.h"

namespace game {

// kPlayableCharacters (8) comes with the party records.

// How a charge released while falling after a technique ("JUMB") or during an air attack
// ("J-ATK1") picks the jump-attack section.
enum class AirCharge {
    Section6,      // JUMB: above 40/80/120/160/200 sections 1/2/3/4/6; J-ATK1 above 40: code & "wazJ2", section 2
    Section5,      // as Section6, but section 5 above 200
    KeepMotion,    // as Section5; J-ATK1 above 40: section 2, the queued motion kept
    RisingFiles,   // one rule for both: section 7, or the files code & "wazJ7".."wazJ9" rising higher
    Lowering,      // one rule for both: sections 2..5, the jump speed lowered by 5, then 2 more
};

// Pose kinds for the weapon-layer mask: a set bit puts the weapon overlay behind the body.
enum PoseBit : unsigned {
    kPoseIdle = 1u << 0,
    kPoseWalk = 1u << 1,
    kPoseGuard = 1u << 2,
    kPoseLying = 1u << 3,    // lying and falling poses of the collapse and the knock-down
    kPoseJump = 1u << 4,
    kPoseCollapseStand = 1u << 5,   // the first (standing) collapse frame
};

// One playable character: control and motion numbers.
struct CharacterRow {
    int id;
    std::string_view word;    // the character word of its procedures ("Tial" ...)
    std::string_view code;    // technique-name prefix, the actor's code
    std::string_view jumpVoiceA, jumpVoiceB;   // "" none; two names: one drawn with draw(2)
    std::array<std::string_view, 3> knockDownVoices;
    float walkAcross, walkDepth, diagonalAcross, diagonalDepth;
    int walkPeriod, dashWalkPeriod;
    float dashFactor;
    double jumpSpeed, jumpSpeedInWater;
    int escapeDivisorHigh, escapeDivisorLow;   // struggle: gauge at least half / below half
    AirCharge airCharge;
};

// clang-format off
inline constexpr std::array<CharacterRow, kPlayableCharacters + 1> kCharacterRows = {{
    // id word    code   jump voices              knock-down voices                           across depth diagA diagD period dash dashF jump  water esc   air charge
    {0, "",     "",    "",         "",          {"", "", ""},                                  6.5f, 4.5f, 5.5f, 3.5f, 6, 5, 1.3f, -12, -9, 4, 2, AirCharge::Section6},
    {1, "Tial", "tia", "tiaido1",  "",          {"tiadamr", "tiaoiuti1", "tiaoiuti4"},         6.5f, 4.5f, 5.5f, 3.5f, 6, 5, 1.3f, -12, -9, 4, 2, AirCharge::Section6},
    {2, "Mori", "mor", "",         "",          {"mordam2", "mordam4", "mordam5"},             7.0f, 5.0f, 6.0f, 4.5f, 6, 6, 1.3f, -13, -9, 4, 2, AirCharge::RisingFiles},
    {3, "Crow", "cro", "croido02", "",          {"crodam1", "crooiuti1", "crooiuti2"},         6.5f, 5.0f, 5.5f, 3.5f, 5, 5, 1.3f, -12, -9, 4, 2, AirCharge::KeepMotion},
    {4, "Live", "liv", "livido1",  "",          {"livdam1", "livdam1", "livdam2"},             6.0f, 4.0f, 5.0f, 3.5f, 6, 6, 1.3f, -11, -8, 6, 3, AirCharge::Section6},
    {5, "Rill", "ril", "rilido02", "",          {"rildam03", "riloiuti2", "riloiuti2"},        7.0f, 5.0f, 6.0f, 4.5f, 5, 4, 1.3f, -13, -9, 3, 2, AirCharge::Section5},
    {6, "Rest", "res", "resido1",  "resido2",   {"resdam1", "resdam1", "resdam2"},             6.5f, 4.0f, 5.5f, 3.5f, 6, 5, 1.2f, -12, -8, 3, 2, AirCharge::Section5},
    {7, "Oliv", "oli", "oliido02", "",          {"olidam1", "olioiuti1", "olioiuti2"},         6.5f, 4.5f, 5.5f, 3.5f, 5, 5, 1.3f, -12, -9, 4, 2, AirCharge::KeepMotion},
    {8, "Last", "las", "",         "",          {"lasdam4", "lasdam5", "lasdam7"},             6.5f, 4.5f, 5.5f, 3.5f, 6, 6, 1.3f, -13, -9, 3, 2, AirCharge::Lowering},
}};
// clang-format on

// The loops of one character's hand-set poses.
struct PoseRow {
    int id;
    bool weaponShown;          // false: the module writes no weapon values
    unsigned weaponBehind;     // PoseBit set: weapon overlay behind the body in that pose
    // Idle: the frame advances when the timer reaches `idlePeriod`, over idleFirst..idleLast,
    // showing idleCells cells (back and forth when idleBounce); the cells and their widths are the
    // pose table's (leader_pose_tables.h).
    int idlePeriod, idleFirst, idleLast, idleCells;
    bool idleBounce;
    // Walk: frames walkFirst..walkLast, footfalls on the first tick of footA and footB.
    int walkFirst, walkLast, footA, footB;
    // Idle and walk write the anchor y of each new frame as the frame advances. Where these are
    // set they write it before the frame wraps, into the record one past the last frame, so the
    // frame the wrap reaches keeps the anchor y its step record held.
    bool idleAnchorBeforeWrap, walkAnchorBeforeWrap;
    // Guard: the frame advances when the timer reaches guardPeriod; past guardLoopTo it returns
    // to guardLoopFrom (equal: the frame holds). A blocked hit (combat leaves the timer at 100)
    // goes to blockFirst, runs to blockLast and then returns to blockLoopFrom; -1: no reaction of
    // its own. guardHighTo: a frame above 100 becomes this one (-1: none). The step sound plays
    // on guardSoundFrame. The cells of every frame, the blocked hit's included, are the pose
    // table's guard frames.
    int guardPeriod, guardLoopFrom, guardLoopTo, blockFirst, blockLast, blockLoopFrom, guardHighTo, guardSoundFrame;
    // Lying: frames advance every 2 ticks up to lyingLast and hold; from frame 10 on, two cells
    // alternate when lyingLast is above 10.
    int lyingLast;
    // Falling bands by the vertical knock speed v (later tests win): v < firstBand, v < secondBand,
    // v < -5 when fastBand, v >= 1.
    double firstBand, secondBand;
    bool fastBand;
    bool secondDust;           // a second dust burst on frame 9 of the collapse
    bool knockDownDust;        // the same in the knock-down
    bool lyingKeepsAnchor;     // frames 3..9 of the lying animation leave the anchor y as it was
    bool animatedCollapse;     // the first collapse phase animates frames 9..10
    bool somersault;           // a somersault while rising slowly (kind 3)
    // The jump's cells by speed, alternations and landing cells: kLeaderJumpRows
    // (leader_pose_tables.h).
};

// clang-format off
inline constexpr std::array<PoseRow, kPlayableCharacters + 1> kPoseRows = {{
    // id weapon behind-mask                                                        idle: per first last cells bounce  walk: first last feet  anchor first: idle walk  guard: per from to blkF blkL blkLoop high snd  lying bands         fast   dust2  kdDust keepAy animC  somersault
    {0, true,  0,                                                                   4, 0, 9, 6,  true,   0, 8, 4, 8,   false, false,  2, 6, 8,   -1, -1, -1, -1, 0,   10, 3, -2,  true,  false, false, false, false, false},
    {1, true,  0,                                                                   4, 0, 9, 6,  true,   0, 8, 4, 8,   false, false,  2, 6, 8,   -1, -1, -1, -1, 0,   10, 3, -2,  true,  false, false, false, false, false},
    {2, false, 0,                                                                   3, 1, 12, 7, true,   0, 8, 4, 8,   false, false,  2, 6, 8,   -1, -1, -1, -1, 1,   10, 3, -2,  false, true,  false, true,  false, true},
    {3, true,  kPoseIdle | kPoseWalk | kPoseLying | kPoseJump,                      8, 1, 21, 11, true,  1, 9, 5, 9,   false, false,  3, 6, 9,   -1, -1, -1, 4,  0,   10, 3, -2,  false, true,  false, false, false, false},
    {4, true,  kPoseIdle | kPoseWalk | kPoseGuard | kPoseJump,                      10, 1, 14, 8, true,  0, 8, 4, 8,   false, false,  2, 3, 4,   5, 6, 6,    -1, 0,   10, 3, -3,  false, true,  false, false, false, false},
    {5, true,  kPoseLying | kPoseJump,                                              4, 1, 14, 14, false, 0, 8, 4, 8,   false, false,  3, 2, 2,   4, 8, 7,    -1, 0,   16, 3, -2,  false, true,  false, false, false, false},
    {6, true,  kPoseIdle | kPoseWalk | kPoseGuard | kPoseLying | kPoseJump,         5, 1, 7, 7,  false,  0, 8, 4, 8,   true,  true,   2, 2, 2,   4, 9, 9,    -1, 0,   10, 1, -3,  false, true,  false, false, false, false},
    {7, true,  0,                                                                   12, 1, 21, 11, true, 1, 9, 5, 9,   false, true,   3, 3, 3,   5, 10, 10,  -1, 0,   16, 1, -2,  false, true,  true,  false, true,  false},
    {8, false, 0,                                                                   4, 1, 10, 10, false, 0, 8, 4, 8,   false, false,  2, 2, 2,   101, 200, 200, -1, 1, 10, 1, -2,  false, true,  false, true,  false, false},
}};
// clang-format on

// The row of character 1..8; the reference row (character 1) for any other value.
constexpr const CharacterRow& CharacterRowOf(int character) {
    return kCharacterRows[character >= 1 && character <= kPlayableCharacters ? static_cast<size_t>(character) : 1];
}
constexpr const PoseRow& PoseRowOf(int character) {
    return kPoseRows[character >= 1 && character <= kPlayableCharacters ? static_cast<size_t>(character) : 1];
}

}  // namespace game
