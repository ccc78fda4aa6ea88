/*
 * Composes the leader's and the companion's figures into PanelTargetA in a single pass, which
 * BlitPanelA then shows every frame. Records and equipment cells are checked and looked up first,
 * and only then is the panel opened. Base stats come from the character and companion records,
 * while totals and hit points come from the actors in slots 1 and 4. The picture does not follow
 * later changes by itself: whoever changes a record has to call for a new one.
 */
#include "menus/member_panel.h"

#include <cstddef>
#include <cstdlib>
#include <string>

#include "base/game_error.h"
#include "media/coded_text.h"
#include "media/cursors.h"
#include "media/textures.h"
#include "menus/panel_drawing.h"
#include "party/actors.h"
#include "party/party_records.h"

namespace game {

namespace {

constexpr int kLabels = 61;
constexpr int kBackground = 62;
constexpr int kCompanionFaces = 63;
constexpr int kIcons = 64;
constexpr uint32_t kSignColour = 0xFFFFFF44u;

// One stat row's bonus: what the set-up added to the base, plus the weapon's own effective stat.
// A plus or minus sign and the amount in yellow; nothing when it is 0.
void DrawBonus(int actorStat, int baseStat, int weaponStat, int y) {
    // The weapon's stat is added on top of the actor's, so it has to be passed separately. Actor
    // 18, base 15 and weapon 4 give 18 - 15 + 4 = 7, drawn as a plus and 7; actor 10, base 12 and
    // weapon 0 give a minus and 2.
    const long bonus = static_cast<long>(actorStat) - baseStat + weaponStat;
    if (bonus == 0) return;
    if (bonus > 0) {
        DrawPanelRegion(kIcons, 100, 0, 110, 16, 202, y, kSignColour);
    } else {
        DrawPanelRegion(kIcons, 110, 0, 120, 16, 202, y, kSignColour);
    }
    // The sign is an icon of its own, so the number is drawn from the absolute value.
    DrawNumber(std::labs(bonus), 204, y, 3, 2);
}

}  // namespace

void RenderMemberPanel() {
    // CurrentCharacter indexes the table directly below, so it has to be in range first.
    if (CurrentCharacter < 0 || CurrentCharacter >= kCharacterRecords) {
        throw base::GameError("leader " + std::to_string(CurrentCharacter) + " has no record");
    }
    const CharacterRecord& leader = Characters[static_cast<size_t>(CurrentCharacter)];
    const ActorRecord& actor = Actors[1];
    // A kind of 0 or less means nobody travels along, so only the upper bound is left to check.
    const bool withCompanion = CompanionKind > 0;
    if (withCompanion && CompanionKind >= kCompanionRecords) {
        throw base::GameError("companion kind " + std::to_string(CompanionKind) + " has no record");
    }
    // Null without a companion, as is companionWeapon; every use of the two pointers below sits
    // behind withCompanion.
    const CompanionRecord* companion = withCompanion ? &Companions[static_cast<size_t>(CompanionKind)] : nullptr;
    // Every cell is looked up before the pass, so a bad cell never leaves the panel half open.
    const ItemRecord& cellA = PanelItem(leader.equipACategory, leader.equipAEntry);
    const ItemRecord& cellB = PanelItem(leader.equipBCategory, leader.equipBEntry);
    const ItemRecord& weapon = PanelItem(leader.weaponCategory, leader.weaponEntry);
    const ItemRecord* companionWeapon =
        withCompanion ? &PanelItem(companion->weaponCategory, companion->weaponEntry) : nullptr;

    // On false the render target was never switched, so returning without EndPanelRender is right
    // here.
    if (!OpenPanelPass(PanelTargetA)) return;
    // The background goes first because everything after it is drawn on top.
    DrawTexture(kBackground, 0, 0, kMenuWhite);
    const int face = LoadFaceTexture(actor.code + "F1");
    DrawPanelRegion(face, 0, 0, 128, 128, 7, 3, kMenuWhite);
    // The companion's picture is a 32 x 32 cell of a shared sheet, placed by the record's iconX
    // and iconY.
    if (withCompanion) {
        DrawPanelRegion(kCompanionFaces, companion->iconX, companion->iconY, companion->iconX + 32,
                        companion->iconY + 32, 4, 201, kMenuWhite);
    }

    DrawPanelRegion(kLabels, 0, 0, 40, 30, 130, 5, kMenuWhite);     // level and experience
    DrawPanelRegion(kLabels, 0, 30, 40, 45, 130, 38, kMenuWhite);   // hit points
    DrawPanelRegion(kLabels, 50, 0, 100, 75, 126, 56, kMenuWhite);  // the five stats
    if (withCompanion) {
        DrawPanelRegion(kLabels, 0, 0, 40, 30, 27, 203, kMenuWhite);
        DrawPanelRegion(kLabels, 50, 0, 100, 45, 126, 188, kMenuWhite);
    }

    DrawCodedText(cellA.name, 42, 133, 13, 1);
    DrawCodedText(cellB.name, 42, 149, 13, 1);
    DrawCodedText(weapon.name, 42, 165, 13, 1);
    if (withCompanion) DrawCodedText(companionWeapon->name, 42, 234, 13, 1);

    DrawNumber(leader.level, 197, 6, 4, 1);
    DrawNumber(leader.exp, 165, 22, 8, 1);
    // These are the bare base stats; DrawBonus puts the difference beside them on the same rows,
    // so the panel shows 15 and +3 and not a total of 18.
    DrawNumber(leader.baseAttack, 165, 58, 3, 1);
    DrawNumber(leader.baseMagic, 165, 73, 3, 1);
    DrawNumber(leader.baseCritical, 165, 88, 3, 1);
    DrawNumber(leader.baseDefense, 165, 103, 3, 1);
    DrawNumber(leader.baseGuardMax, 165, 118, 3, 1);
    // Hit points are read from the actor, not the record: StartMainMenu copies them into the
    // record only after this panel has been composed.
    DrawNumber(actor.hp, 165, 39, 4, 1);
    DrawNumber(actor.maxHp, 204, 39, 4, 1);
    DrawPanelRegion(kIcons, 190, 0, 200, 16, 205, 38, kMenuWhite);   // between the hit points

    DrawBonus(actor.attack, leader.baseAttack, weapon.effAttack, 58);
    DrawBonus(actor.magic, leader.baseMagic, weapon.effMagic, 73);
    DrawBonus(actor.critical, leader.baseCritical, weapon.effCritical, 88);
    DrawBonus(actor.defense, leader.baseDefense, weapon.effDefense, 103);
    DrawBonus(actor.guardMax, leader.baseGuardMax, weapon.effGuard, 118);

    if (withCompanion) {
        // The companion has three stat rows against the leader's five, with the base from its
        // record and the total from actor slot 4.
        const ActorRecord& follower = Actors[4];
        DrawNumber(companion->level, 82, 204, 4, 1);
        DrawNumber(companion->exp, 50, 219, 8, 1);
        DrawNumber(companion->attack, 165, 189, 3, 1);
        DrawNumber(companion->magic, 165, 204, 3, 1);
        DrawNumber(companion->critical, 165, 219, 3, 1);
        DrawBonus(follower.attack, companion->attack, companionWeapon->effAttack, 189);
        DrawBonus(follower.magic, companion->magic, companionWeapon->effMagic, 204);
        DrawBonus(follower.critical, companion->critical, companionWeapon->effCritical, 219);
    }

    // Each shadow lies 2 pixels right and 1 down of its icon, and the element mark stands 16
    // pixels right of the icon, directly beside it.
    DrawPanelItemIcon(cellA, 9, 136, 7, 135, 23, 135, kMenuBlack, kMenuWhite);
    DrawPanelItemIcon(cellB, 9, 150, 7, 149, 23, 149, kMenuBlack, kMenuWhite);
    DrawPanelItemIcon(weapon, 9, 166, 7, 165, 23, 165, kMenuBlack, kMenuWhite);
    if (withCompanion) DrawPanelItemIcon(*companionWeapon, 9, 235, 7, 234, 23, 234, kMenuBlack, kMenuWhite);

    // Until this call draws still land in the panel, so a new early return after OpenPanelPass
    // must call it too.
    EndPanelRender();
}

}  // namespace game
