// Every voice, sound, technique and effect that a monster's blow on the party can ask for is in
// the built content kit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/effect_images.h"
#include "combat/leader_guard.h"
#include "combat/leader_reactions.h"
#include "combat/monster_attacks.h"
#include "combat/technique_files.h"
#include "platform/files.h"
#include "support/game_fixture.h"

namespace {

using namespace game;

// Gathers the sound names out of the combat tables into one list and asks the platform layer for
// the file behind each, then checks a technique file, a picture and three effect animations.
// Because the names are read from the tables themselves, a row added there is checked without a
// change here.
class MonsterHitKit : public testsupport::GameFixture {};

std::vector<std::string> SoundsNamed() {
    std::vector<std::string> names = {std::string(kHeldDamageVoice), "\\data\\def\\wakeup", "\\data\\def\\REN1"};
    for (const GuardRow& row : kGuardRows) {
        for (std::string_view n : {row.voiceOnZero, row.voiceOtherwise, row.impactSound}) {
            if (!n.empty()) names.emplace_back(n);
        }
    }
    // Row 0 is passed over. The later rows go in unfiltered, so an empty entry would become the
    // bare name ".qlw" and be looked up as such.
    for (size_t c = 1; c < kDamageVoices.size(); ++c) {
        for (std::string_view n : kDamageVoices[c]) names.emplace_back(n);
    }
    for (const CollapseCry& cry : kCollapseCries) {
        for (std::string_view n : cry.voices) {
            if (!n.empty()) names.emplace_back(n);
        }
    }
    for (const FallenCompanionCry& cry : kFallenCompanionCries) {
        for (std::string_view n : cry.voices) names.emplace_back(n);
    }
    return names;
}

TEST_F(MonsterHitKit, EveryNamedSoundTechniqueAndEffectExists) {
    const std::vector<std::string> sounds = SoundsNamed();
    // Without a lower bound, emptied tables would let the loop below pass after checking only the
    // three fixed names.
    EXPECT_GT(sounds.size(), 60u);
    for (const std::string& name : sounds) {
        EXPECT_EQ(plat::GameFileExists(name + ".qlw"), plat::Found::Yes) << name;
    }
    EXPECT_EQ(plat::GameFileExists(TechniqueFilePath("tiadowOTO")), plat::Found::Yes);
    EXPECT_EQ(plat::GameFileExists("data\\stk\\ef\\PRREF1.qlp"), plat::Found::Yes);
    for (const char* effect : {"EFFHibana1", "EFFdam1", "EFFGuard"}) {
        // Clearing the image state first keeps an effect loaded in an earlier turn from
        // influencing this one.
        ResetEffectImagesState();
        EXPECT_GT(FindOrLoadEffectAnim(effect), 0) << effect;
    }
}

}  // namespace
