// Depth on the field reads from the ground shadows: the leader's and every monster's shadow, as
// the game draws them from the kit's shadow picture, lies on the ground at the body's ground point
// (its y), shows beside the feet instead of behind them, and is dark enough to see; so a monster
// standing deeper or shallower than the leader casts its shadow on another row than hers, even
// where its body is drawn over her blade. The frames are drawn over a flat grey ground twice, with
// the shadow picture and with an empty one in its slot: the pixels that differ are the shadow a
// player sees (what a body covers is not). No kind's cells paint a shadow of their own, which
// would rise with a body that flies or leaps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "combat/technique_files.h"
#include "combat/technique_loading.h"
#include "field/field_fixture.h"
#include "field/map_registry.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "media/picture_loader.h"
#include "media/textures.h"
#include "media/tint.h"
#include "monsters/kind_table.h"
#include "monsters/monster_drawing.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_action.h"
#include "party/leader_drawing.h"
#include "party/party_records.h"
#include "platform/display.h"
#include "platform/texture.h"
#include "shell/reset.h"
#include "support/game_fixture.h"

namespace {

using namespace game;

constexpr uint32_t kGround = 0xFF808080u, kDarkGround = 0xFF404040u;
constexpr int kWidth = plat::kBackBufferWidth, kHeight = plat::kBackBufferHeight;

struct Kind {
    std::string name, code, subCode;
    int hitWidth = 0;
    float kindFactor = 1;
};

// Every kind of every area's kind table that draws a creature sheet, once per sheet, code, scale
// and shadow size.
std::vector<Kind> AllKinds() {
    std::vector<Kind> all;
    std::set<std::string> seen;
    for (const MapSetOfArea& row : kMapSetOfArea) {
        ResetAllGameState();
        AreaName = std::string(row.area);
        BuildMapSet(row.mapSet);
        for (const MonsterKindRecord& k : MonsterKinds) {
            if (k.code.empty() || k.code == "non" || k.subCode.empty() || k.subCode == "non") continue;
            if (k.visualHeight >= 400) continue;   // the column a spell strikes in, not a body
            const std::string key = k.code + "/" + k.subCode + "/" + std::to_string(k.kindFactor) + "/" + std::to_string(k.hitWidth > 60);
            if (!seen.insert(key).second) continue;
            all.push_back({k.name, k.code, k.subCode, k.hitWidth, k.kindFactor});
        }
    }
    ResetAllGameState();
    return all;
}

// One shadow as a player sees it: the rows it darkens, where its weight lies, how dark it gets,
// and how far it shows on the ground row beside what the body covers there.
struct Seen {
    int top = -1, bottom = -1;
    double centreY = 0, centreX = 0;
    double darkest = 0;   // share of the ground's brightness taken away, at the darkest pixel
};

// The camp's shared sheets of the story's people, which the save screen also cuts for the
// leaders' portraits where the game lays no shadow: they keep the one painted at their feet (on
// the ground point, where the game's lies too).
bool SharedPeopleSheet(const std::string& subCode) { return subCode == "pam" || subCode == "las" || subCode == "nik"; }

class GroundShadow : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Prepare();
    }
    // The leader 1 standing on a flat test screen, the fixed pictures (the shadow's among them).
    static void Prepare() {
        fieldtest::ResetFieldModules();
        fieldtest::BuildTestScreen({});
        InitCharacters();
        LoadFixedTextures();
        CurrentCharacter = 1;
        SetupActiveCharacter();
        LoadLeaderPictures();
        LoadLeaderWeaponSprite();
        Actors[1].state = 1;
        Actors[1].facing = 1;   // looking toward larger x
        LoadActorTechnique(1, Actors[1].code + "sta1");
        PlayerPose = FirstDrawnStep(1);
        WorldTint2 = 0xFFFFFF;
        CameraX = 0;
    }
    static int FirstDrawnStep(int slot) {
        for (int k = 0; k < kTechniqueSteps; ++k)
            if (ActionFrames[static_cast<size_t>(slot)][static_cast<size_t>(k)].operand1 > 0) return k;
        return 0;
    }
    // A monster of `kind` standing (its stance's first cell) in slot 5 at (x, y), `z` over it.
    static void PlaceMonster(const Kind& kind, float x, float y, float z) {
        ActorRecord& a = Actors[5];
        a.state = 1;
        a.name = kind.name;
        a.code = kind.code;
        a.subCode = kind.subCode;
        a.weaponCode = "W000";
        a.armed = 0;
        a.hp = a.maxHp = 100;
        a.kindFactor = kind.kindFactor;
        a.tint = 0xFFFFFF;
        a.hitWidth = kind.hitWidth;
        a.facing = 0;
        ActorX[5] = x;
        ActorY[5] = y;
        ActorZ[5] = z;
        ActorJumpZ[5] = 0;
        FloorHeight[5] = 0;
        MonsterFadeMode[5] = 0;
        LoadActorSheets(5);
        LoadActorTechnique(5, kind.code + "kam1");
        a.frame = FirstDrawnStep(5);
    }
    static void DrawLeaderNow() {
        const ActionFrameRecord& step = ActionFrames[1][static_cast<size_t>(PlayerPose)];
        DrawLeader(step.operand3, step.operand4);
    }
    static void DrawMonsterNow() {
        const ActionFrameRecord& step = ActionFrames[5][static_cast<size_t>(Actors[5].frame)];
        DrawMonster(5, step.operand3, step.operand4, 1);
    }
    // The frame `draw` makes over the grey ground, with the shadow picture and without it (and,
    // when `dark` is given, without it over a ground half as bright).
    void Frames(const std::function<void()>& draw, std::vector<uint32_t>& with, std::vector<uint32_t>& without,
                std::vector<uint32_t>* dark = nullptr) {
        auto once = [&](std::vector<uint32_t>& out, uint32_t ground) {
            RunFrames(1, [&] {
                plat::ClearBackBuffer(ground);
                draw();
            });
            out = plat::ReadBackBufferPixels();
        };
        ASSERT_TRUE(LoadScrambledTexture(kShadowTexture, "data\\qlcg\\ic2\\kage.qas"));
        once(with, kGround);
        const std::vector<uint32_t> clear(128 * 128, 0u);
        StoreTexture(kShadowTexture, plat::CreateTextureFromPixels(128, 128, clear));
        once(without, kGround);
        if (dark != nullptr) once(*dark, kDarkGround);
        ASSERT_TRUE(LoadScrambledTexture(kShadowTexture, "data\\qlcg\\ic2\\kage.qas"));
    }
    static int Green(uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
    // The shadow within the rows [from, to): each pixel the shadow darkens, weighted by how much.
    static Seen ShadowIn(const std::vector<uint32_t>& with, const std::vector<uint32_t>& without, int from, int to) {
        Seen s;
        double weight = 0, sumY = 0, sumX = 0;
        for (int y = std::max(from, 0); y < std::min(to, kHeight); ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const size_t i = static_cast<size_t>(y * kWidth + x);
                const int d = Green(without[i]) - Green(with[i]);
                if (d <= 0) continue;
                if (s.top < 0) s.top = y;
                s.bottom = y;
                weight += d;
                sumY += d * y;
                sumX += d * x;
                s.darkest = std::max(s.darkest, static_cast<double>(d) / std::max(1, Green(without[i])));
            }
        }
        if (weight > 0) {
            s.centreY = sumY / weight;
            s.centreX = sumX / weight;
        }
        return s;
    }
    // How far the shadow shows on row y to the left and the right of what the body covers there
    // (drawn pixels of the frame without the shadow that are not the ground).
    static void ShowsBeside(const std::vector<uint32_t>& with, const std::vector<uint32_t>& without, int y, int& left, int& right) {
        int bodyLeft = kWidth, bodyRight = -1, shadeLeft = kWidth, shadeRight = -1;
        for (int x = 0; x < kWidth; ++x) {
            const size_t i = static_cast<size_t>(y * kWidth + x);
            if (without[i] != kGround) {
                bodyLeft = std::min(bodyLeft, x);
                bodyRight = std::max(bodyRight, x);
            } else if (Green(with[i]) < Green(kGround) - 8) {
                shadeLeft = std::min(shadeLeft, x);
                shadeRight = std::max(shadeRight, x);
            }
        }
        if (shadeRight < 0) {
            left = right = 0;
            return;
        }
        if (bodyRight < 0) bodyLeft = bodyRight = (shadeLeft + shadeRight) / 2;
        left = bodyLeft - shadeLeft;
        right = shadeRight - bodyRight;
    }
};

// A tester's jaguar stood 50 pixels deeper than the leader, drawn over her blade, and nothing
// showed it. Leader at y 250, the jaguar at y 300 just ahead of her, drawn over her legs: two
// shadows, 50 rows apart, each on its own ground row, each dark and showing beside the feet.
TEST_F(GroundShadow, TheLeaderAndAJaguarFiftyPixelsDeeperShadowTheirOwnGroundRows) {
    const float leaderY = 250, jaguarY = 300;
    ActorX[1] = 300;
    ActorY[1] = leaderY;
    // The blade laid by no weapon track here stands upright beside her down to her ground row,
    // where it would hide what the row check reads: it is drawn off the top of the frame.
    DrawOffsetY = -400;
    for (const int hitWidth : {60, 80}) {   // the game's small and large shadow
        PlaceMonster({"ジャガー", "zjab", "zjab", hitWidth, 1.0f}, 310, jaguarY, 0);
        std::vector<uint32_t> with, without;
        Frames([] {
            DrawLeaderNow();
            DrawMonsterNow();
        }, with, without);
        // Each shadow alone in the rows nearer its own ground point than the other's.
        const int middle = static_cast<int>((leaderY + jaguarY) / 2);
        const Seen leader = ShadowIn(with, without, 0, middle), jaguar = ShadowIn(with, without, middle, kHeight);
        ASSERT_GE(leader.top, 0) << hitWidth;
        ASSERT_GE(jaguar.top, 0) << hitWidth;
        // The leader's written draw lays the shadow picture 6 pixels higher than a monster's.
        EXPECT_NEAR(leader.centreY, leaderY, 7) << hitWidth;
        EXPECT_NEAR(jaguar.centreY, jaguarY, 3) << hitWidth;
        EXPECT_LE(leader.top, leaderY);
        EXPECT_GE(leader.bottom, leaderY - 3);   // its soft lower rim ends on the ground row
        EXPECT_LE(jaguar.top, jaguarY);
        EXPECT_GE(jaguar.bottom, jaguarY);
        EXPECT_NEAR(jaguar.centreY - leader.centreY, jaguarY - leaderY, 8) << hitWidth;
        EXPECT_NEAR(jaguar.centreX, 310, 4) << hitWidth;
        // Dark enough to see on the ground: at its darkest it takes half the ground's light.
        EXPECT_GE(leader.darkest, 0.5) << hitWidth;
        EXPECT_GE(jaguar.darkest, 0.5) << hitWidth;
        // And not hidden behind the legs: on the ground row it shows beside the feet.
        int left = 0, right = 0;
        ShowsBeside(with, without, static_cast<int>(leaderY) - 2, left, right);
        EXPECT_GE(left, 8) << "leader, " << hitWidth;
        EXPECT_GE(right, 8) << "leader, " << hitWidth;
        ShowsBeside(with, without, static_cast<int>(jaguarY) - 1, left, right);
        EXPECT_GE(left, 8) << "jaguar, " << hitWidth;
        EXPECT_GE(right, 8) << "jaguar, " << hitWidth;
    }
}

// Every kind of the kind tables, standing and up in the air: its shadow on its ground row, under
// it and showing beside it; its figure stands on that row, not below it; and its cells hold no
// shadow of their own (translucent black, which the kit paints only as a shadow).
TEST_F(GroundShadow, EveryKindsShadowLiesOnItsGroundPointAndItsCellsPaintNone) {
    const std::vector<Kind> kinds = AllKinds();
    Prepare();
    ActorX[1] = 60;   // the leader far off: a monster over her hides its shadow (written)
    ActorY[1] = 60;
    ASSERT_GT(kinds.size(), 100u);
    const float x = 320, y = 330;
    std::vector<std::string> faults;
    for (const Kind& kind : kinds) {
        const std::string who = kind.name + " (" + kind.code + " on " + kind.subCode + "1 at " + std::to_string(kind.kindFactor).substr(0, 4) + ")";
        for (const float z : {0.0f, -60.0f}) {
            PlaceMonster(kind, x, y, z);
            std::vector<uint32_t> with, without, dark;
            Frames(DrawMonsterNow, with, without, &dark);
            const Seen s = ShadowIn(with, without, 0, kHeight);
            const std::string at = who + (z < 0 ? " flying: " : ": ");
            if (s.top < 0) {
                faults.push_back(at + "no shadow shows");
                continue;
            }
            if (std::fabs(s.centreY - y) > 3 || std::fabs(s.centreX - x) > 6) {
                faults.push_back(at + "shadow centred at (" + std::to_string(static_cast<int>(std::lround(s.centreX))) + ", " +
                                 std::to_string(static_cast<int>(std::lround(s.centreY))) + ")");
            }
            int left = 0, right = 0;
            ShowsBeside(with, without, static_cast<int>(y) - 1, left, right);
            if (left < 6 || right < 6) faults.push_back(at + "shadow hidden under the body (" + std::to_string(left) + " / " + std::to_string(right) + " px beside it)");
            if (z < 0) continue;
            // The figure stands on its ground row: nothing of it lower than two pixels below.
            int lowest = -1;
            for (int row = kHeight - 1; row >= 0 && lowest < 0; --row)
                for (int col = 0; col < kWidth && lowest < 0; ++col)
                    if (without[static_cast<size_t>(row * kWidth + col)] != kGround) lowest = row;
            if (lowest > y + 2) faults.push_back(at + "figure reaches " + std::to_string(lowest - static_cast<int>(y)) + " px below its ground point");
            // A painted shadow: translucent black, so over a ground half as bright it is half as
            // bright too (a figure's opaque pixels stay as they are, its glows keep their colour).
            int painted = 0;
            for (size_t i = 0; i < without.size(); ++i) {
                const int g = Green(without[i]), h = Green(dark[i]);
                if (without[i] != kGround && without[i] != dark[i] && g < 0x78 && std::abs(g - 2 * h) <= 2) ++painted;
            }
            if (painted > 10 && !SharedPeopleSheet(kind.subCode)) faults.push_back(at + std::to_string(painted) + " grey pixels of a painted shadow");
        }
    }
    std::string list;
    for (const std::string& f : faults) list += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults in " << kinds.size() << " kinds:" << list;
}

}  // namespace
