// monsters/screen_preparation.cpp: planning and preparing a screen's pictures and files.
#include "monsters/screen_preparation.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "areas/dungeons.h"
#include "base/game_error.h"
#include "base/text_file.h"
#include "combat/effect_images.h"
#include "combat/technique_files.h"
#include "field/screens.h"
#include "media/picture_loader.h"
#include "media/prepared_files.h"
#include "media/sound.h"
#include "monsters/kind_table.h"
#include "monsters/spawning.h"
#include "monsters/spells.h"
#include "monsters/summons.h"
#include "party/actors.h"
#include "party/party_records.h"

namespace game {

namespace {

// The kinds each spawning keyword of a technique can bring (monsters/spells.cpp, summons.cpp).
struct SpawningKeyword {
    std::string_view keyword;
    std::array<int, 4> kinds;   // 0 ends the list
};
constexpr SpawningKeyword kSpawningKeywords[] = {
    {"UMA",      {kSummonRingKind, kSummonRandomKind, 0, 0}},
    {"UMB",      {kSummonRareKind, kSummonCommonKind, 0, 0}},
    {"UMZ",      {kSpellKind, kOrbKind, kValReinforcementKind, kDeaSummonKind}},
    {"SHOWEP",   {kShotKind, 0, 0, 0}},
    {"SHOWEP2",  {kFragmentKind, 0, 0, 0}},
    {"SHOWEP3",  {kPlacedShotKind, kPlacedObjectKind, 0, 0}},
    {"SHOWEP4",  {kThrownKind, kOrbKind, 0, 0}},
};

constexpr std::string_view kTechniqueFolder = "data\\stk";
constexpr std::string_view kTechniqueExtension = ".qln";

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(text[i]) != lower(prefix[i])) return false;
    }
    return true;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && StartsWithIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

void AddOnce(std::vector<std::string>& list, std::string item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(std::move(item));
}

void AddKind(std::vector<int>& kinds, int kind) {
    if (kind < 1 || kind >= kMonsterKindCount) return;
    if (MonsterKinds[static_cast<size_t>(kind)].name.empty()) return;   // a kind that brings nobody
    if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
}

// The planner's work list: technique names still to read, and what was found so far.
struct Planner {
    ScreenPreparation plan;
    std::vector<std::string> techniques;   // names read or queued
    size_t nextTechnique = 0;
    std::vector<int> spawningKinds;        // kinds techniques bring (added after the loop)

    void QueueCode(std::string_view code) {
        if (code.empty()) return;
        for (const std::string& file : DataFolderListing(kTechniqueFolder)) {
            if (!StartsWithIgnoringCase(file, code) || !EndsWithIgnoringCase(file, kTechniqueExtension)) continue;
            QueueTechnique(file.substr(0, file.size() - kTechniqueExtension.size()));
        }
    }
    void QueueTechnique(const std::string& name) {
        if (!IsPlainTechniqueName(name)) return;
        AddOnce(techniques, name);
    }

    // Reads a technique file for the names and kinds it brings in. The file is read as the
    // loaders read it, item by item; what cannot be read ends the scan quietly (the loader
    // reports it when the technique starts).
    void ScanTechnique(const std::string& name) {
        const std::string path = TechniqueFilePath(name);
        const auto bytes = ReadGameFileToPrepare(path);
        if (!bytes) return;
        AddOnce(plan.files, path);
        base::TextReader in(std::string(bytes->begin(), bytes->end()));
        try {
            while (!in.AtEnd()) {
                const std::string item = in.ReadString();
                for (const SpawningKeyword& k : kSpawningKeywords) {
                    if (item != k.keyword) continue;
                    for (int kind : k.kinds) {
                        if (kind != 0) spawningKinds.push_back(kind);
                    }
                }
                const TechniqueKeyword* keyword = FindTechniqueKeyword(item);
                if (keyword == nullptr || keyword->operands.empty() || keyword->operands.front() != 'a') continue;
                if (in.AtEnd()) break;
                const std::string named = in.ReadString();
                if (keyword->opcode == kOpCHAIN) QueueTechnique(named);
            }
        } catch (const base::GameError&) {
            // a damaged file: the loader reports it when the technique starts
        }
    }

    void ScanQueued() {
        while (nextTechnique < techniques.size()) ScanTechnique(techniques[nextTechnique++]);
    }
};

// The effect files (animations and particle showers, a few dozen small files that techniques,
// hits and steps start all the time) and the pictures they are cut from. The picture's name is
// the first item of an animation, the item after the thirteen numbers and the label of a shower.
void AddEffectFiles(Planner& p) {
    constexpr std::string_view kEffectFolder = "data\\stk\\ef";
    for (const std::string& file : DataFolderListing(kEffectFolder)) {
        const bool animation = EndsWithIgnoringCase(file, ".qlf");
        if (!animation && !EndsWithIgnoringCase(file, ".qlp")) continue;
        const std::string path = std::string(kEffectFolder) + "\\" + file;
        const auto bytes = ReadGameFileToPrepare(path);
        if (!bytes) continue;
        AddOnce(p.plan.files, path);
        base::TextReader in(std::string(bytes->begin(), bytes->end()));
        try {
            if (!animation) {
                for (int i = 0; i < 13; ++i) in.ReadNumber();
                in.ReadString();
            }
            const std::string image = StoredEffectImageName(in.ReadString());
            bool fixed = false;
            for (int c = 1; c <= kFixedEffectImages; ++c) fixed = fixed || EffectTextureNames[static_cast<size_t>(c)] == image;
            if (!fixed && IsPlainImageFileName(image)) AddOnce(p.plan.pictures, "data\\qlcg\\ef2\\" + image);
        } catch (const base::GameError&) {
            // a damaged file: its effect reports it when it starts
        }
    }
}

// The sheet and weapon pictures a monster of the kind shows on this screen.
void AddKindPictures(Planner& p, const MonsterKindRecord& k) {
    std::vector<std::string> sheets{TowerFloorFlagA == -1 ? std::string("znon") : k.subCode};
    std::vector<std::string> weapons{k.weaponCode};
    if (AreaName == "魔神殿") AddDemonShrineVariantLooks(k.code, sheets, weapons);
    for (const std::string& sheet : sheets) {
        if (sheet != "non" && !sheet.empty()) AddOnce(p.plan.pictures, "data\\qlcg\\ch2\\" + sheet + "1.qas");
    }
    if (k.subCode == "non") return;   // an actor without sheets shows no weapon picture either
    for (const std::string& weapon : weapons) {
        if (weapon != "W000" && !weapon.empty()) AddOnce(p.plan.pictures, "data\\bcag\\cgb\\" + weapon + ".qwn");
    }
}

}  // namespace

ScreenPreparation PlanScreenPreparation() {
    Planner p;
    const ScreenRecord& screen = CurrentScreen();
    const int entries = std::min(screen.spawnEntries, kSpawnEntries - 1);
    for (int e = 1; e <= entries; ++e) AddKind(p.plan.kinds, screen.spawnKind[static_cast<size_t>(e)]);
    if (screen.bossKind > 0) AddKind(p.plan.kinds, screen.bossKind);

    // The party's techniques: the leader's charged ones are read when they start, and the
    // companion's may summon the area's kinds.
    p.QueueCode(Actors[kLeaderSlot].code);
    if (CompanionKind > 0) p.QueueCode(Actors[kCompanionSlot].code);
    size_t done = 0;
    while (true) {
        for (; done < p.plan.kinds.size(); ++done) {
            const MonsterKindRecord& kind = MonsterKinds[static_cast<size_t>(p.plan.kinds[done])];
            AddKindPictures(p, kind);
            p.QueueCode(kind.code);
        }
        p.ScanQueued();
        for (int kind : p.spawningKinds) AddKind(p.plan.kinds, kind);
        p.spawningKinds.clear();
        if (done == p.plan.kinds.size()) break;   // no technique brought a kind not yet listed
    }
    AddEffectFiles(p);
    return p.plan;
}

namespace {
bool g_preparationOn = true;   // a tool's setting for the run, not game state: no reset clears it
}  // namespace

void SetScreenPreparation(bool on) { g_preparationOn = on; }
bool ScreenPreparationOn() { return g_preparationOn; }

void PrepareScreenMonsters() {
    if (!g_preparationOn) return;
    KeepSoundEffectFiles();   // the first entry reads them; they stay for the run
    const ScreenPreparation plan = PlanScreenPreparation();
    PrepareGameFiles(plan.files);
    PreparePictures(plan.pictures);
}

}  // namespace game
