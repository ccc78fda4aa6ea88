// combat/leader_reactions.h: what puts the leader down outside an ordinary hit, and the leader's
// cries: the collapse on a damaging floor, the throw that ends a monster's hold, the pained voice
// of each playable character, and the blows that land on a leader that is already collapsing.
#pragma once
#include <array>
#include <string_view>

namespace game {

// The leader's voices play on this sound channel, at this horizontal position.
inline constexpr int kLeaderVoiceChannel = 2;
inline constexpr double kLeaderVoiceX = 500;
// Volume kinds of PlaySoundEffect.
inline constexpr int kEffectVolume = 1;
inline constexpr int kVoiceVolume = 2;
// The attack value that asks for a random push instead of a fixed one.
inline constexpr double kRandomPush = 999.0;

// Pained voices of CurrentCharacter 1..8 (row 0 unused) for the roll 0..2. While a monster holds
// the first character its roll 2 cries kHeldDamageVoice instead.
inline constexpr std::array<std::array<std::string_view, 3>, 9> kDamageVoices = {{
    {"", "", ""},
    {"\\data\\def\\tiadam1", "\\data\\def\\tiadam2", "\\data\\def\\tiadam3"},
    {"\\data\\def\\mordam2", "\\data\\def\\mordam3", "\\data\\def\\mordam4"},
    {"\\data\\def\\crodam3", "\\data\\def\\crodam4", "\\data\\def\\crodamKDA1"},
    {"\\data\\def\\livdam2", "\\data\\def\\livdam3", "\\data\\def\\livdam4"},
    {"\\data\\def\\rildam02", "\\data\\def\\rildam03", "\\data\\def\\rildam04"},
    {"\\data\\def\\resdam4", "\\data\\def\\resdam5", "\\data\\def\\resdam8"},
    {"\\data\\def\\olidam2", "\\data\\def\\olidam4", "\\data\\def\\olidam6"},
    {"\\data\\def\\lasdam3", "\\data\\def\\lasdam4", "\\data\\def\\lasdam5"},
}};
inline constexpr std::string_view kHeldDamageVoice = "\\data\\def\\tiadamK2";

// The cry of a collapsing leader struck again, by the leader's code: a roll of 0..rolls-1 picks
// the voice (rolls 0: always the first, no roll); whileHeld: it also cries while a monster holds it.
struct CollapseCry {
    std::string_view code;
    int rolls;
    std::array<std::string_view, 3> voices;
    bool whileHeld;
};
inline constexpr CollapseCry kCollapseCries[] = {
    //  code   rolls  voices                                                                  held
    {"tia", 3, {"\\data\\def\\tiaoiuti2", "\\data\\def\\tiaoiuti1", "\\data\\def\\tiaoiuti4"}, false},
    {"mor", 0, {"\\data\\def\\mordam5", "", ""}, false},
    {"ril", 2, {"\\data\\def\\riloiuti1", "\\data\\def\\rildam04", ""}, false},
    {"cro", 2, {"\\data\\def\\crooiuti1", "\\data\\def\\crooiuti2", ""}, false},
    {"oli", 2, {"\\data\\def\\olioiuti5", "\\data\\def\\olidam5", ""}, false},
    {"liv", 2, {"\\data\\def\\livdam1", "\\data\\def\\livdam4", ""}, true},
    {"res", 3, {"\\data\\def\\resdam5", "\\data\\def\\resdam6", "\\data\\def\\resdam8"}, true},
    {"las", 2, {"\\data\\def\\lasoiuti1", "\\data\\def\\lasdam6", ""}, false},
};

// The attack definition the actor in slot 0..10 is using now (AttackIndex), or -1 when the slot
// or the index lies outside the tables: a technique with more DAM steps than definitions raises
// the index past them, and such an attack strikes nobody.
int CurrentAttackOf(int slot);
// The horizontal push of a monster's blow on the leader before its direction and scale: the
// attack's own value, or -1..-15 at random for the value 999.
double LeaderPushOf(double knockX);

// The leader collapses where it stands (a damaging floor took its last hit points): on its floor,
// statuses cleared, no revival, its collapse motion started.
void PlayerForceDown();
// The monster in `holder` lets the leader go: with hit points left the leader is hurt (or down
// while paralysed or fainted); killed while held it is thrown down with the holder's current push.
void PlayerThrowDown(int holder);
// One of the leader character's pained voices.
void PlayDamageVoice();
// A blow of the monster in `slot` on a leader that is collapsing or has no hit points: no damage;
// the motion restarts, the hit sounds, a cry or the thrown-down pose, and the body is juggled.
void PlayPlayerHitReaction(int slot);

}  // namespace game
