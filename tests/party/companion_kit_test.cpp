// Every technique, motion, sound, effect and particle file that the companion's code names is in
// the built kit and reads.
#include <gtest/gtest.h>

#include <string>

#include "combat/effect_images.h"
#include "combat/technique_files.h"
#include "combat/technique_loading.h"
#include "party/party_records.h"
#include "party_fixture.h"
#include "media/prepared_files.h"
#include "media/sound.h"
#include "platform/files.h"

namespace {

using namespace game;

using CompanionKitTest = partytest::PartyTest;

// Tells only that the file can be read within the size limit, not that its steps parse; the loop
// below loads each technique for that.
bool HasTechnique(const std::string& name) {
    return plat::ReadGameFile("\\data\\stk\\" + name + ".qln", game::kLargestTechniqueFile).has_value();
}

// Uses EXPECT throughout, so one run lists every missing file instead of stopping at the first.
TEST_F(CompanionKitTest, EveryKindsTechniquesMotionsAndGuardLoad) {
    InitCompanions();
    for (int kind = 1; kind <= kCompanionKinds; ++kind) {
        const CompanionRecord& rec = Companions[static_cast<size_t>(kind)];
        for (const char* suffix : {"POSE", "OTM", "DEF"}) EXPECT_TRUE(HasTechnique(rec.code + suffix)) << rec.code << suffix;
        for (int k = 1; k < kCompanionTechniques; ++k) {
            // Code "zinu" with script "waz4" gives "zinuwaz4", read from \data\stk\zinuwaz4.qln.
            const std::string name = rec.code + rec.techniqueScript[static_cast<size_t>(k)];
            // An empty script means no technique in this entry. The script is tested because the
            // name still holds the code and is not empty.
            if (rec.techniqueScript[static_cast<size_t>(k)].empty()) continue;
            EXPECT_TRUE(HasTechnique(name)) << name;
            // It loads into the companion's steps as a technique that shows something.
            ActionFrames[4][1] = ActionFrameRecord{};
            // Step 1 was blanked first, so an opcode left by the previous technique cannot pass
            // the check below.
            LoadActorTechnique(4, name);
            EXPECT_EQ(ActionFrames[4][1].opcode, kOpHY) << name;
        }
    }
    EXPECT_TRUE(HasTechnique("zariido5m"));
}

TEST_F(CompanionKitTest, SoundsEffectsAndParticlesOfTheCompanion) {
    // The guard asks for this sound without its extension; a direct read needs it.
    EXPECT_TRUE(plat::ReadGameFile("\\data\\def\\REN1.qlw", game::kLargestSoundFile).has_value());
    EXPECT_TRUE(plat::ReadGameFile("\\data\\stk\\ef\\PRS5.qlp", game::kLargestTechniqueFile).has_value());
    EXPECT_TRUE(LoadEffectAnimFile(1, "EFFGuard"));
    EXPECT_TRUE(LoadEffectAnimFile(2, "EFFheal1"));
}

}  // namespace
