#include "party/party_records.h"

#include <string>

#include "base/game_error.h"
#include "party/actors.h"
#include "party/character_setup.h"

namespace game {

std::array<CharacterRecord, kCharacterRecords> Characters;
std::array<CompanionRecord, kCompanionRecords> Companions;
int CompanionKind = 0;
int StoreActiveCharacterCalls = 0;
int SetupActiveCharacterCalls = 0;
int SetupCompanionCalls = 0;

CharacterRecord& LeaderRecord() {
    if (CurrentCharacter < 0 || CurrentCharacter >= kCharacterRecords) {
        throw base::GameError("leader " + std::to_string(CurrentCharacter) + " has no party record");
    }
    return Characters[static_cast<size_t>(CurrentCharacter)];
}

CompanionRecord& CurrentCompanionRecord() {
    if (CompanionKind < 0 || CompanionKind >= kCompanionRecords) {
        throw base::GameError("companion kind " + std::to_string(CompanionKind) + " has no record");
    }
    return Companions[static_cast<size_t>(CompanionKind)];
}

void StoreActiveCharacter() {
    ++StoreActiveCharacterCalls;
    LeaderRecord().hp = Actors[1].hp;
}

void SetupActiveCharacter() {
    ++SetupActiveCharacterCalls;
    const CharacterRecord& leader = LeaderRecord();
    Actors[1].hp = leader.hp;
    Actors[1].maxHp = leader.maxHp;
}

void SetupCompanion() {
    ++SetupCompanionCalls;
    const CompanionRecord& companion = CurrentCompanionRecord();
    Actors[4].hp = companion.hp;
    Actors[4].maxHp = companion.reviveHp;
}

void ResetPartyRecordsState() {
    Characters.fill(CharacterRecord{});
    Companions.fill(CompanionRecord{});
    CompanionKind = 0;
    StoreActiveCharacterCalls = 0;
    SetupActiveCharacterCalls = 0;
    SetupCompanionCalls = 0;
}

}  // namespace game
