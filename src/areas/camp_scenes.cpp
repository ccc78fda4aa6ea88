// areas/camp_scenes.cpp: the camp's talks, notices, joining scenes, shopkeeper and healer talks,
// and REST's trap chain, written through CampLines.
#include "areas/camp_scenes.h"

#include "areas/camp.h"
#include "areas/camp_lines.h"
#include "base/numbers.h"
#include "combat/technique_loading.h"
#include "items/excavation.h"
#include "items/item_table.h"
#include "media/tint.h"
#include "menus/cast.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "script/event_script.h"

namespace game {

namespace {

// Places of the two message windows in the talks: window 1 at the bottom with the face on the
// given side, window 2 at the top.
constexpr int kLowX = 70, kLowY = 320;
constexpr int kHighX = 50, kHighY = 40;
constexpr int kLeft = 1, kRight = 2;

constexpr int kShopkeeperSlot = 5;
constexpr int kHostSlot = 6;
constexpr int kTrapKind = 33;
constexpr int kShopkeeperKind = 29;
constexpr int kLiveKind = 23;

// Roster entries and story flags the scenes read and write.
constexpr int kCastTial = 1, kCastCrow = 3, kCastLive = 4, kCastRill = 5, kCastOliv = 7, kCastAriche = 47;
constexpr int kFlagCrowWaits = 20;
constexpr int kFlagTrap = 41;
constexpr int kFlagTrapSeen = 42;
// This flag and the two request flags below count steps, not yes or no: 0 before the first scene,
// 1 after it, 2 after the second. The scenes compare with == 0 or == 1, so a finished chain at 2
// matches neither test.
constexpr int kFlagMoriTial = 43;
constexpr int kFlagRestRequests = 44;
constexpr int kFlagMoriRequests = 75;

// Callers read a status above 0 as the person being there to take part in a scene. The entry is
// not range-checked here, unlike in OfferCastEntry.
int CastStatus(int entry) { return Cast[static_cast<size_t>(entry)].status; }

// A talk message at the bottom (window 1) or the top (window 2).
void Low(CampLines& s, const char* face, int side) { s.Say(1, face, kLowX, kLowY, side); }
// Low and High draw on the same message counter of the CampLines object, so texts are numbered in
// the order of the calls whatever the window: High, Low, High takes 01, 02, 03.
void High(CampLines& s, const char* face, int side) { s.Say(2, face, kHighX, kHighY, side); }

// Exactly half counts as hurt. Halving in double keeps the half point of an odd maximum: with
// maxHp 25 the limit is 12.5, so 12 is hurt and 13 is not.
bool LeaderHurt() {
    return static_cast<double>(Actors[1].hp) <= static_cast<double>(Actors[1].maxHp) / 2.0;
}

// Writes only the end line: a talk given a slot that holds nobody to talk to.
void Nothing() { CampLines("").End(); }

}  // namespace

// Moves a person only from unavailable to for hire. Any other status is left alone, so a scene may
// offer the same entry again without undoing what has happened to that person since.
void OfferCastEntry(int entry) {
    if (entry < 0 || entry >= kCastEntries) return;
    CastRecord& person = Cast[static_cast<size_t>(entry)];
    if (person.status == kCastUnavailable) person.status = kCastForHire;
}

// ---- The leaders' talks at the camp fire ----

void CampSceneTalkTial(int trigger) {
    // Both the hurt test and the choice of key happen while the script is being written, so a
    // change of hit points during the talk does not alter the text.
    if (trigger == 7) {   // OLIV
        CampLines s("camp.tial_oliv.");
        s.SayKey(1, "oliF1", kLowX, kLowY, kLeft, LeaderHurt() ? "camp.tial_oliv.hurt" : "camp.tial_oliv.fine");
        s.Close(1);
        s.SayKey(1, "tiaF4", kLowX, kLowY, kRight, "camp.tial_oliv.reply");
        s.End();
        return;
    }
    if (trigger == 9) {   // LIVE
        CampLines s("camp.tial_live.");
        Low(s, "livF1", kLeft);
        s.Close(1);
        Low(s, "tiaF4", kRight);
        // The extra exchange comes last, so its texts 03 and 04 can be left out without shifting
        // another number. The end line stays outside the branch because both lengths of the talk
        // need it.
        if (CastStatus(kCastOliv) > 0) {
            s.Close(1);
            Low(s, "oliF2", kLeft);
            s.Shake();
            s.Close(1);
            Low(s, "livF3", kLeft);
        }
        s.End();
        return;
    }
    Nothing();
}

void CampSceneTalkMori(int trigger) {
    // CampSceneMeetTial sets the flag to 1, which opens the joining scene here. That scene raises
    // it to 2, so a later trigger 9 falls through to Nothing().
    if (trigger == 9 && StoryFlags[kFlagMoriTial] == 1) return CampSceneTialJoins();
    if (trigger == 7) {
        CampLines s("camp.mori_live.");
        Low(s, "livF1", kLeft);
        return s.End();
    }
    if (trigger == 8) {
        CampLines s("camp.mori_rest.");
        Low(s, "resF2", kLeft);
        return s.End();
    }
    Nothing();
}

void CampSceneTalkCrow(int trigger) {
    if (trigger != 7) return Nothing();
    CampLines s("camp.crow_live.");
    const char* faces[] = {"livF4", "croF1", "livF4", "croF1", "livF2", "croF1", "livF1", "pamF1"};
    for (int i = 0; i < 8; ++i) {
        if (i > 0) s.Close(1);
        Low(s, faces[i], i % 2 == 0 ? kLeft : kRight);
    }
    s.End();
}

void CampSceneTalkLive(int trigger) {
    if (trigger == 7) {
        CampLines s("camp.live_mori.");
        Low(s, "morF2", kLeft);
        return s.End();
    }
    if (trigger == 8) {
        CampLines s("camp.live_rest.");
        Low(s, "resF2", kLeft);
        return s.End();
    }
    Nothing();
}

void CampSceneTalkRill(int trigger) {
    if (trigger == 7) {   // MORI, and the shopkeeper joins in
        CampLines s("camp.rill_mori.");
        Low(s, "rilF2", kRight);
        s.Close(1);
        s.Shake();
        Low(s, "morF2", kLeft);
        s.Close(1);
        // The gesture and the shake are script lines of their own and must stand before the
        // message they go with, because the script is written in playing order.
        s.Technique(kShopkeeperSlot, "pamcomO2");
        s.Shake();
        Low(s, "pamF4", kRight);
        s.Close(1);
        Low(s, "rilF1", kRight);
        return s.End();
    }
    if (trigger == 8) {   // REST
        CampLines s("camp.rill_rest.");
        Low(s, "resF2", kLeft);
        s.Close(1);
        Low(s, "rilF1", kRight);
        s.Close(1);
        s.Shake();
        Low(s, "resF3", kLeft);
        s.Shake();
        Low(s, "resF3", kLeft);
        s.Close(1);
        // Two messages from one speaker follow each other without a close. Each message clears the
        // window's text first, so the second does not run on from the first; closes are written
        // here where the speaker changes.
        Low(s, "rilF2", kRight);
        Low(s, "rilF2", kRight);
        s.Close(1);
        s.Shake();
        Low(s, "resF3", kLeft);
        s.Close(1);
        Low(s, "rilF2", kRight);
        s.Close(1);
        s.Shake();
        Low(s, "resF3", kLeft);
        return s.End();
    }
    Nothing();
}

void CampSceneTalkRest(int trigger) {
    if (trigger == 7) {
        CampLines s("camp.rest_mori.");
        Low(s, "morF2", kLeft);
        return s.End();
    }
    if (trigger == 8) {
        CampLines s("camp.rest_live.");
        Low(s, "livF1", kLeft);
        return s.End();
    }
    Nothing();
}

void CampSceneTalkOliv(int trigger) {
    if (trigger == 7) {   // TIAL; the hurt test is made now, not when the lines show
        const bool hurt = LeaderHurt();
        // Each version has its own prefix, so both start at 01: the hurt one uses two texts, the
        // other three. The tested value is kept in `hurt` so that prefix and length cannot
        // disagree.
        CampLines s(hurt ? "camp.oliv_tial_hurt." : "camp.oliv_tial.");
        Low(s, "tiaF1", kLeft);
        s.Close(1);
        Low(s, "oliF1", kRight);
        if (!hurt) {
            s.Close(1);
            Low(s, "tiaF4", kRight);
        }
        return s.End();
    }
    if (trigger == 8) {   // LIVE at the top, OLIV at the bottom
        CampLines s("camp.oliv_live.");
        // The speakers have a window each, so no close is needed between their turns and the
        // previous speaker's message can stay up during the answer.
        High(s, "livF4", kLeft);
        Low(s, "oliF1", kRight);
        High(s, "livF4", kLeft);
        s.Shake();
        High(s, "livF4", kLeft);
        Low(s, "oliF1", kRight);
        High(s, "livF2b", kLeft);
        return s.End();
    }
    Nothing();
}

void CampSceneTalkLast(int trigger) {
    if (trigger != 7) return Nothing();
    CampLines s("camp.last.");
    Low(s, "lasF1", kLeft);
    s.End();
}

void CampSceneNotice() {
    CampLines s("camp.notice.");
    Low(s, "damF1", kRight);
    Low(s, "damF1", kRight);
    s.End();
}

// Sets no flag, so a second call writes the same three messages again; showing it only once is up
// to the caller.
void CampSceneNoticeOnce() {
    CampLines s("camp.notice_once.");
    Low(s, "damF1", kRight);
    Low(s, "damF1", kRight);
    Low(s, "damF1", kRight);
    s.End();
}

// ---- Joining scenes ----

void CampSceneMeetTial() {
    CampLines s("camp.meet_tial.");
    s.Music("forest");
    // Slot 5 is written as a number here because this scene uses it for the visitor, who is given
    // "ptiakam2" and leaves at the end, and not for the shopkeeper.
    s.FaceLeader(5);
    s.LoadTechnique(5, "ptiakam2");
    // The text number follows from the row's position: row 1 takes text 01 and row 14 takes 14.
    // Adding or moving a row therefore shifts the texts after it, including the closing message
    // below, which takes 15.
    struct Row { int window; const char* face; int side; };
    const Row rows[] = {
        {1, "tiaF1", kLeft},  {2, "morF2", kRight}, {1, "tiaF1", kLeft},  {2, "morF1", kRight},
        {1, "tiaF1", kLeft},  {2, "morF1", kRight}, {1, "tiaF1", kLeft},  {1, "tiaF6", kLeft},
        {2, "morF1", kRight}, {2, "morF1", kRight}, {2, "morF2", kRight}, {2, "morF2", kRight},
        {1, "tiaF4", kLeft},  {1, "tiaF4", kLeft},
    };
    for (const Row& r : rows) {
        if (r.window == 1) s.Say(1, r.face, kLowX, kLowY, r.side);
        else s.Say(2, r.face, kHighX, kHighY, r.side);
    }
    s.Close(1);
    s.Close(2);
    s.Wait(60);
    // The actor is removed between fade-out and fade-in so that it does not vanish in view. The
    // wait before the removal gives the fade its 60 frames.
    s.FadeOut();
    s.Wait(60);
    s.Remove(5);
    s.FadeIn();
    s.Wait(30);
    s.Say(2, "morF1", kHighX, kHighY, kRight);
    s.Music("field");
    s.End();
    // Set as soon as the lines are written, not when they have been played. From here on
    // CampSceneTalkMori answers trigger 9 with CampSceneTialJoins.
    StoryFlags[kFlagMoriTial] = 1;
}

void CampSceneTialJoins() {
    CampLines s("camp.tial_joins.");
    auto low = [&s](const char* face, int side) { s.Say(1, face, kLowX, kLowY, side); };
    auto high = [&s](const char* face, int side) { s.Say(2, face, kHighX, kHighY, side); };
    s.FaceLeader(9);
    s.Music("ending");
    s.LoadTechnique(9, "ptiakam2");
    low("tiaF4", kLeft);
    high("pamF1", kLeft);
    s.Close(2);
    high("morF2", kRight);
    low("tiaF1", kLeft);
    low("tiaF1", kLeft);
    low("tiaF1", kLeft);
    high("morF1", kRight);
    s.Close(1);
    s.Close(2);
    s.Facing(9, 0);
    high("pamF1", kLeft);
    low("tiaF1", kLeft);
    high("pamF1", kLeft);
    high("pamF1", kLeft);
    s.Close(2);
    // The positions are compared while the script is written. Facing 1 looks towards larger x, so
    // the line is needed only if slot 9 stands left of the leader, such as 300 against 420;
    // otherwise facing 0 from above already fits. The script is one line shorter then, but no text
    // number changes.
    if (ActorX[9] < ActorX[1]) s.Facing(9, 1);   // she turns back towards the leader
    high("morF2", kRight);
    low("tiaF4", kLeft);
    low("tiaF4", kLeft);
    s.Close(2);
    high("pamF1", kLeft);
    s.Close(1);
    low("lasF1", kRight);
    s.Close(2);
    high("tiaF4", kLeft);
    s.Close(1);
    low("lasF2", kRight);
    // This part takes texts 19 to 21 and no numbered message follows it, so leaving it out moves
    // no other text. The closes after the branch serve both endings, whichever windows are still
    // open.
    if (CastStatus(kCastLive) > 0) {   // LIVE at the camp fire has his say
        s.Close(1);
        s.Close(2);
        s.Facing(kShopkeeperSlot, 0);
        low("livF4", kLeft);
        s.Shake();
        s.Technique(kShopkeeperSlot, "pamcomO2");
        high("pamF1", kRight);
        s.Shake();
        low("livF4", kLeft);
    }
    s.Close(1);
    s.Close(2);
    s.Wait(60);
    s.FadeOut();
    s.Wait(60);
    s.Music("field");
    s.Remove(9);
    s.FadeIn();
    s.Wait(30);
    s.End();
    // Both changes take effect when the scene is written. With the flag at 2 the joining scene
    // cannot be started again through CampSceneTalkMori.
    StoryFlags[kFlagMoriTial] = 2;
    OfferCastEntry(kCastTial);
}

void CampSceneCrowJoins() {
    StoryFlags[kFlagCrowWaits] = 2;
    // Window 1 stands at the top in this scene, window 2 at the bottom.
    CampLines s("camp.crow_joins.");
    // With the places swapped, the window numbers swap too: in this scene Close(1) takes away the
    // upper message and Close(2) the lower one. The local names keep Low and High, which use the
    // opposite windows, out of it.
    auto top = [&s](const char* face, int side) { s.Say(1, face, kHighX, kHighY, side); };
    auto bottom = [&s](const char* face, int side) { s.Say(2, face, kLowX, kLowY, side); };
    bottom("rilF1", kRight);
    s.FaceLeader(9);
    s.Music("ending");
    // Three exchanges with the same faces; with the opening message at 01 they take texts 02 to
    // 07.
    for (int i = 0; i < 3; ++i) {
        top("croF1", kLeft);
        bottom("rilF1", kRight);
    }
    s.Close(2);
    s.Shake();
    bottom("pamF4", kLeft);
    s.Close(2);
    s.Shake();
    bottom("rilF4", kRight);
    s.Close(1);
    s.Close(2);
    // Slot 9 stays through this first fade, since it still speaks and turns afterwards; it is
    // removed behind the second fade.
    s.Wait(60);
    s.FadeOut();
    s.Wait(60);
    s.FadeIn();
    s.Wait(30);
    top("croF2", kLeft);
    top("croF2", kLeft);
    s.Facing(9, 0);
    bottom("pamF1", kLeft);
    top("croF2", kLeft);
    top("croF2", kLeft);
    bottom("pamF1", kLeft);
    top("croF2", kLeft);
    s.Facing(9, 1);
    s.Close(2);
    bottom("lasF2", kRight);
    top("croF2", kLeft);
    bottom("rilF1", kRight);
    s.Close(1);
    s.Close(2);
    s.Wait(60);
    s.FadeOut();
    s.Wait(60);
    s.Remove(9);
    s.FadeIn();
    s.Wait(30);
    s.End();
    OfferCastEntry(kCastCrow);
}

void CampSceneAricheJoins() {
    OfferCastEntry(kCastAriche);
    CampLines s("camp.ariche_joins.");
    // Six messages in a row in window 1, texts 01 to 06, with one close after the last.
    for (const char* face : {"arbF3", "arbF3", "arbF3", "arbF1", "arbF1", "arbF3"}) Low(s, face, kLeft);
    s.Close(1);
    s.Wait(60);
    s.FadeOut();
    s.Wait(60);
    s.Roster(17);   // the companion roster, from entry 45 on
    s.Remove(5);
    s.FadeIn();
    s.End();
}

// ---- The shopkeeper ----

namespace {

// Returns a reference into the item table, so TakeFromShop changes the stock itself. The indexes
// are not checked; the callers here pass fixed pairs.
int& ShopStock(int category, int entry) {
    return Items[static_cast<size_t>(category)][static_cast<size_t>(entry)].shopStock;
}

// Takes `count` out of the shop's stock; saturates rather than wrapping.
void TakeFromShop(int category, int entry, int count) {
    // The subtraction is done in 64 bits so that it cannot overflow before the clamp. The
    // conditions in CampSceneShopkeeperTalk make sure that enough is in stock first: 7 less 5
    // leaves 2.
    int& stock = ShopStock(category, entry);
    stock = base::Clamp16(int64_t{stock} - count);
}

void MoriSecondRequest() {
    CampLines s("camp.shop_mori2.");
    Low(s, "pamF2", kLeft);
    s.Close(1);
    Low(s, "morF2", kRight);
    s.Close(1);
    Low(s, "pamF5", kLeft);
    s.Close(1);
    Low(s, "morF2", kRight);
    s.Close(1);
    s.Shake();
    s.Facing(kShopkeeperSlot, 0);
    Low(s, "livF3", kLeft);
    s.Shake();
    Low(s, "pamF4", kLeft);
    Low(s, "pamF5", kLeft);
    s.Close(1);
    // The gift is a script line and is handed over when playback reaches it, whereas the flag and
    // the stock below change at once, as the scene is written.
    s.GiveItem(2, 6, 1);
    Low(s, "morF2B", kRight);
    s.End();
    StoryFlags[kFlagMoriRequests] = 2;
    TakeFromShop(17, 7, 5);
    TakeFromShop(17, 20, 5);
}

void MoriFirstRequest() {
    CampLines s("camp.shop_mori1.");
    Low(s, "pamF2", kLeft);
    s.Close(1);
    Low(s, "morF2", kRight);
    s.Close(1);
    Low(s, "pamF2", kLeft);
    s.GiveItem(2, 5, 1);
    Low(s, "pamF5", kLeft);
    s.Close(1);
    Low(s, "morF2", kRight);
    s.Close(1);
    Low(s, "pamF2", kLeft);
    Low(s, "pamF5", kLeft);
    s.Shake();
    Low(s, "pamF2", kLeft);
    s.Shake();
    s.Close(1);
    Low(s, "morF2B", kRight);
    s.End();
    // Must become 1 here, or the next visit with five more in stock would repeat this request
    // instead of going on to the second one.
    StoryFlags[kFlagMoriRequests] = 1;
    TakeFromShop(17, 7, 5);
}

// REST's requests: the shopkeeper below, REST at the top, in turn.
void RestRequest(const char* keyPrefix) {
    // Both requests use the same order of faces and differ only in the prefix, which must supply
    // texts 01 to 05. Stock and flag are the caller's business.
    CampLines s(keyPrefix);
    Low(s, "pamF1", kLeft);
    High(s, "resF2", kRight);
    Low(s, "pamF1", kLeft);
    High(s, "resF2", kRight);
    Low(s, "pamF1", kLeft);
    s.End();
}

// Returns null for a time of day outside 1..4, and OrdinaryShopTalk then leaves the greeting out
// altogether.
const char* GreetingKey(int timeOfDay) {
    switch (timeOfDay) {
        case 1: return "camp.shop.greet_day";
        case 2: return "camp.shop.greet_evening";
        case 3: return "camp.shop.greet_night";
        case 4: return "camp.shop.greet_morning";
        default: return nullptr;
    }
}

void OrdinaryShopTalk() {
    CampLines s("camp.shop.");
    // Only a pending value of 0 greets. With 1 the talk goes straight on and the choice below uses
    // its "again" text, so a repeated round does not open with a second greeting.
    if (CampTalkPending == 0) {
        if (const char* key = GreetingKey(TimeOfDay)) s.SayKey(1, "pamF1", kLowX, kLowY, kLeft, key);
    }
    // The finds are collected while the script is written, before the panel and the message about
    // them are shown. With nothing dug up all three lines are left out.
    if (DigCount > 0) {
        CollectDigFinds();
        s.Command(campcmd::kPanelOn);
        s.SayKey(1, "pamF1", kLowX, kLowY, kLeft, "camp.shop.finds");
        s.Command(campcmd::kPanelOff);
    }
    if (CurrentCharacter == 1) s.Technique(0, "tiaTOKU1");
    // The choice command comes directly before the message that holds its options; RestMenu keeps
    // the same order. A line put between them would part the command from its options.
    s.Command(campcmd::kChoiceShop);
    s.SayKey(1, "pamF1", kLowX, kLowY, kLeft, CampTalkPending == 1 ? "camp.shop.choice_again" : "camp.shop.choice");
    s.SayKey(1, "pamF1", kLowX, kLowY, kLeft, "camp.shop.parting");
    // Counterpart of the technique before the choice. Both tests run in the same call with the
    // same leader, so the script holds either both lines or neither.
    if (CurrentCharacter == 1) s.Technique(0, "tiakam1");
    s.End();
}

}  // namespace

void CampSceneShopkeeperTalk() {
    bool settled = false;
    const bool liveJoined = CastStatus(kCastLive) > 0;
    // The second request is tested before the first on purpose. With flag 0, ten of (17, 7) and
    // five of (17, 20), the first request leaves five and sets the flag to 1; were the order
    // reversed, the second would pass at once and write over the first scene.
    if (StoryFlags[kFlagMoriRequests] == 1 && CurrentCharacter == 2 && ShopStock(17, 7) >= 5 &&
        ShopStock(17, 20) >= 5 && liveJoined) {
        MoriSecondRequest();
        settled = true;
    }
    if (StoryFlags[kFlagMoriRequests] == 0 && CurrentCharacter == 2 && ShopStock(17, 7) >= 5) {
        MoriFirstRequest();
        settled = true;
    }
    if (settled) return;
    // Later step first again, here with a return after each. The second request costs one of (2,
    // 2), the first one of (1, 1), and the flag goes from 0 to 1 to 2 over two visits.
    if (StoryFlags[kFlagRestRequests] == 1 && CurrentCharacter == 6 && liveJoined && ShopStock(2, 2) > 0) {
        TakeFromShop(2, 2, 1);
        RestRequest("camp.shop_rest2.");
        StoryFlags[kFlagRestRequests] = 2;
        return;
    }
    if (StoryFlags[kFlagRestRequests] == 0 && CurrentCharacter == 6 && liveJoined && ShopStock(1, 1) > 0) {
        TakeFromShop(1, 1, 1);
        RestRequest("camp.shop_rest1.");
        StoryFlags[kFlagRestRequests] = 1;
        return;
    }
    OrdinaryShopTalk();
}

// ---- The rest menu in slot 6 ----

namespace {

void RestMenu(const char* stance, const char* face, const char* greetingKey,
              const char* optionsKey) {
    // Stance and state are set directly and not by script lines, so slot 6 is already posed when
    // the greeting appears. State 5 is the busy state that camp_menu.cpp also gives this slot.
    LoadActorTechnique(kHostSlot, stance);
    Actors[kHostSlot].state = 5;
    // The prefix is empty because every message of the menu names its full key; a numbered Say
    // here would look for a bare "01".
    CampLines s("");
    s.SayKey(1, face, kLowX, kLowY, kLeft, greetingKey);
    s.Close(1);
    s.Command(campcmd::kChoiceCamp);
    s.SayKey(1, face, kLowX, kLowY, kLeft, optionsKey);
    s.Close(1);
    // Reached when the script goes on after the answer, as it does after CampMenuClose.
    // CampMenuHeal ends the event itself, so this line is not played then.
    s.SayKey(1, "damF1", kLowX, kLowY, kRight, "camp.rest_menu.parting");
    s.End();
}

}  // namespace

void CampSceneHealerMenu() {
    // Times 3 and 4 share the night text here, while the shopkeeper has a separate morning
    // greeting for 4.
    const char* greeting = "";   // a time of day outside 1..4 greets with an empty line
    switch (TimeOfDay) {
        case 1: greeting = "camp.rest_menu.day"; break;
        case 2: greeting = "camp.rest_menu.evening"; break;
        case 3:
        case 4: greeting = "camp.rest_menu.night"; break;
        default: break;
    }
    RestMenu("plaskam2", "lasF1", greeting, "camp.rest_menu.healer_options");
}

void CampSceneTialMenu() {
    // Uses the day greeting whatever the time of day is.
    RestMenu("ptiakam2", "tiaF4", "camp.rest_menu.day", "camp.rest_menu.tial_options");
}

// ---- REST's trap chain ----

namespace {

// In the trap plan window 1 stands at the top with the face on the right, window 2 at the bottom
// with the face on the left.
void PlanTop(CampLines& s, const char* face) { s.Say(1, face, kHighX, kHighY, kRight); }
void PlanBottom(CampLines& s, const char* face) { s.Say(2, face, kLowX, kLowY, kLeft); }

// At the trap every message is in window 2 at the bottom; RILL's face stands on the right.
void AtTrap(CampLines& s, const char* face) {
    // Compares the first three letters only, so every "ril" face goes right whatever its
    // expression: "rilF5" right, "resF1" left. The && stops at the first difference, so a shorter
    // string is not read past its end.
    const bool rill = face[0] == 'r' && face[1] == 'i' && face[2] == 'l';
    s.Say(2, face, kLowX, kLowY, rill ? kRight : kLeft);
}

// At the trap: a message followed by closing its window.
void AtTrapClosed(CampLines& s, const char* face) {
    // Counts as two script lines but only one text, which matters when following the line numbers
    // noted in the trap scenes.
    AtTrap(s, face);
    s.Close(2);
}

}  // namespace

void CampSceneTrapPlan() {
    // Slot 9 is set up at (0, 20) before the script starts and stays there until the Place line
    // behind the second fade brings it to (420, 310). Kind 33 must already be filled in by
    // CampMonsterKinds.
    ActorX[9] = 0.0f;
    ActorY[9] = 20.0f;
    SetupScriptedActor(9, kTrapKind);
    Actors[9].facing = 0;

    CampLines s("camp.trap_plan.");
    PlanBottom(s, "pamF1");
    PlanTop(s, "resF2");
    PlanBottom(s, "pamF1");
    // Written as a script line, so the flag changes when playback gets here, unlike the flags that
    // the joining scenes set while writing.
    s.SetFlag(kFlagTrap, 1);
    s.Close(1);
    s.Close(2);
    s.FadeOut();
    s.Wait(90);
    s.Shake();
    PlanTop(s, "resF3");   // line 10
    // The actors are moved while the screen is dark. Slots 1 and 5 stand on the right with facing
    // 0, slots 7 and 8 on the left with facing 1, so the two pairs look at each other.
    s.Place(1, 520, 365);
    s.Place(5, 580, 270);
    s.Place(7, 330, 280);
    s.Place(8, 270, 330);
    s.Facing(5, 0);
    s.Facing(1, 0);
    s.Facing(7, 1);
    s.Facing(8, 1);
    s.FadeIn();
    PlanBottom(s, "morF3");   // line 20
    s.Music("VECDE");
    PlanTop(s, "resF3");
    s.Close(1);
    s.Close(2);
    s.Shake();
    PlanTop(s, "morF4");
    s.Shake();
    PlanBottom(s, "livF3");
    s.Close(1);
    s.Close(2);   // line 30
    s.Shake();
    s.Technique(5, "pamcomO2");
    PlanBottom(s, "pamF4");
    PlanTop(s, "morF3");
    PlanTop(s, "morF3");
    s.Shake();
    PlanBottom(s, "livF3");
    PlanBottom(s, "livF3");
    PlanTop(s, "pamF4");
    s.Shake();   // line 40
    PlanBottom(s, "livF3");
    PlanTop(s, "morF3");
    s.Shake();
    s.Technique(5, "pamcomO2");
    s.Close(1);
    PlanBottom(s, "pamF4");
    PlanBottom(s, "pamF4");
    s.Shake();
    PlanBottom(s, "pamF4");
    PlanTop(s, "resF2");   // line 50
    s.Shake();
    PlanTop(s, "morF4");
    PlanBottom(s, "pamF4");
    PlanBottom(s, "pamF4");
    PlanBottom(s, "pamF1");
    s.Facing(1, 1);
    PlanTop(s, "resF2");
    PlanBottom(s, "pamF1");
    PlanTop(s, "resF2");
    PlanBottom(s, "pamF1");   // line 60
    s.Facing(1, 0);
    s.Close(1);
    s.Close(2);
    s.FadeOut();
    s.Wait(60);
    s.Place(9, 420, 310);
    // The trap's look changes three times, "pwanakam3", "pwanakam2" and "pwanakam4", each time
    // behind a fade. Only this first change also needs a Place, because the slot stays where it is
    // afterwards.
    s.Technique(9, "pwanakam3");
    s.Facing(9, 0);
    s.FadeIn();
    // Three pairs of messages make six lines and six texts; only the upper speaker's face changes
    // from pair to pair.
    for (const char* rest : {"resF1", "resF2", "resF2"}) {   // lines 70-75
        PlanBottom(s, "pamF1");
        PlanTop(s, rest);
    }
    s.Shake();
    PlanTop(s, "livF3");
    PlanBottom(s, "pamF4");
    PlanBottom(s, "pamF1");
    s.Shake();   // line 80
    PlanTop(s, "resF1");
    PlanTop(s, "resF1");
    s.Close(1);
    s.Close(2);
    s.FadeOut();
    s.Wait(60);
    s.Technique(9, "pwanakam2");
    s.Facing(9, 0);
    s.FadeIn();
    s.Wait(60);   // line 90
    PlanBottom(s, "pamF1");
    PlanTop(s, "resF1");
    PlanBottom(s, "pamF1");
    PlanTop(s, "resF2");
    s.Shake();
    PlanBottom(s, "livF3");
    PlanTop(s, "resF2");
    s.Shake();
    PlanBottom(s, "livF3");
    PlanTop(s, "resF2");   // line 100
    s.Shake();
    PlanBottom(s, "livF3");
    for (int i = 0; i < 3; ++i) {   // lines 103-108
        PlanBottom(s, "pamF1");
        PlanTop(s, "resF1");
    }
    s.Shake();
    PlanTop(s, "resF1");   // line 110
    s.Close(1);
    s.Close(2);
    s.FadeOut();
    s.Wait(60);
    s.Technique(9, "pwanakam4");
    s.Facing(9, 0);
    s.FadeIn();
    s.Wait(60);
    for (const char* rest : {"resF1", "resF2", "resF1", "resF1"}) {   // lines 119-126
        PlanBottom(s, "pamF1");
        PlanTop(s, rest);
    }
    s.Shake();
    PlanTop(s, "resF2");
    s.Close(1);
    s.Shake();   // line 130
    PlanBottom(s, "livF3");
    s.Shake();
    PlanTop(s, "morF3");
    s.Close(1);
    PlanBottom(s, "pamF4");
    s.Close(1);
    s.Close(2);
    s.Wait(40);
    s.FadeOut();
    s.Wait(100);   // line 140
    // The trap leaves behind the last fade, before the closing message is shown.
    s.Remove(9);
    s.Facing(9, 0);
    s.FadeIn();
    PlanBottom(s, "pamF1");
    s.Close(2);
    s.Wait(60);
    s.Music("field");
    s.End();   // line 148
}

void CampSceneTrapVisit() {
    // Set on the call itself, so the visit counts as seen even before the first message is shown.
    StoryFlags[kFlagTrapSeen] = 1;
    CampLines s("camp.trap_visit.");
    AtTrap(s, "resF1");
    AtTrap(s, "resF1");
    s.Close(2);
    s.End();
}

void CampSceneRillAtTrap() {
    // Slots 7 and 8 are made ready at (0, 20) in advance, because the script can only move actors
    // that exist. Slot 7 enters after the first fade and slot 8 after the second.
    ActorX[7] = 0.0f;
    ActorY[7] = 20.0f;
    SetupScriptedActor(7, kShopkeeperKind);
    Actors[7].facing = 0;
    ActorX[8] = 0.0f;
    ActorY[8] = 20.0f;
    SetupScriptedActor(8, kLiveKind);
    Actors[8].facing = 0;
    OfferCastEntry(kCastRill);

    CampLines s("camp.rill_trap.");
    s.Music("VECDE");
    // Nine messages with a close each make 18 lines. The turns alternate and the count is odd, so
    // "resF1" both opens and ends the exchange, with texts 01 to 09.
    for (int i = 0; i < 9; ++i) AtTrapClosed(s, i % 2 == 0 ? "resF1" : "rilF1");   // lines 2-19
    AtTrap(s, "rilF3");   // line 20
    s.Shake();
    AtTrapClosed(s, "rilF5");
    s.Shake();
    AtTrapClosed(s, "resF4");
    s.Wait(40);
    AtTrapClosed(s, "resF1");
    s.Shake();   // line 30
    // Both messages have the same face, so the window stays open between them and closes after the
    // second.
    AtTrap(s, "rilF2");
    AtTrapClosed(s, "rilF2");
    AtTrap(s, "resF1");
    s.Shake();
    AtTrap(s, "resF1");
    AtTrapClosed(s, "resF1");
    s.Shake();
    AtTrapClosed(s, "rilF3");   // line 40
    AtTrap(s, "resF1");
    s.Shake();
    AtTrapClosed(s, "resF4");
    s.Shake();
    AtTrapClosed(s, "rilF3");
    s.Shake();
    AtTrapClosed(s, "resF4");   // line 50
    s.Shake();
    AtTrapClosed(s, "rilF5");
    s.Shake();
    AtTrapClosed(s, "resF4");
    AtTrap(s, "pamF1");
    s.FadeOut();
    AtTrap(s, "pamF1");   // line 60
    // The shopkeeper comes from the leader's left.
    s.Place(7, base::RoundHalfEven(static_cast<double>(ActorX[1]) - 280.0), 320);
    // The place above is worked out from where the leader stands as the scene is written: at x 640
    // slot 7 gets 360. Since it stands to the left, the leader takes facing 0 and slot 7 facing 1
    // to look at each other.
    s.Facing(1, 0);
    s.Facing(7, 1);
    s.FadeIn();
    AtTrap(s, "pamF1");
    AtTrap(s, "resF1");
    AtTrapClosed(s, "pamF1");
    AtTrapClosed(s, "rilF1");
    AtTrapClosed(s, "pamF1");   // lines 71-72
    s.FadeOut();
    s.Wait(120);
    // From here on all places are fixed, so the second half looks the same wherever the leader
    // stood before. Moves and the removal of slot 6 happen behind the fade.
    s.Place(1, 640, 360);
    s.Place(7, 650, 200);
    s.Place(8, 580, 280);
    s.Remove(6);
    s.Facing(1, 1);
    s.Facing(7, 1);   // line 80
    s.Facing(8, 1);
    s.FadeIn();
    s.Music("alice");
    s.Wait(60);
    AtTrapClosed(s, "pamF1");   // lines 85-95
    AtTrapClosed(s, "rilF2");
    AtTrapClosed(s, "pamF1");
    AtTrap(s, "rilF2");
    AtTrapClosed(s, "rilF2");
    AtTrapClosed(s, "pamF1");
    s.Shake();
    for (const char* face : {"rilF4", "pamF1", "rilF1", "pamF1", "rilF2", "pamF1"}) AtTrapClosed(s, face);
    s.Shake();   // line 109
    AtTrapClosed(s, "rilF5");
    AtTrapClosed(s, "pamF1");
    s.Shake();
    AtTrapClosed(s, "rilF5");
    s.Shake();
    AtTrap(s, "livF4");
    AtTrap(s, "livF4");
    s.Shake();   // line 120
    s.Close(2);
    AtTrapClosed(s, "pamF1");
    AtTrapClosed(s, "rilF5");
    AtTrapClosed(s, "pamF1");
    AtTrap(s, "rilF1");
    AtTrapClosed(s, "rilF2");
    AtTrapClosed(s, "pamF4");
    AtTrapClosed(s, "rilF1");   // lines 133-134
    s.Shake();
    AtTrap(s, "resF1");
    // Takes effect in playback, like the value 1 in the trap plan, so the flag becomes 2 only once
    // the talk has been played this far.
    s.SetFlag(kFlagTrap, 2);   // line 137
    s.Close(1);
    s.Close(2);
    s.FadeOut();   // line 140
    s.Wait(90);
    s.Music("field");
    // Slots 7 and 8, set up at the start of this function, are cleared together with slot 5 while
    // the screen is dark, so that none of them is left standing when it fades in.
    s.Remove(5);
    s.Remove(7);
    s.Remove(8);
    s.FadeIn();
    s.Wait(40);
    s.End();   // line 148
}

}  // namespace game
