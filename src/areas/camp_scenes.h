// areas/camp_scenes.h: the scenes of the camp (map set 1, "キャンプ"): the leaders' talks at the
// camp fire, the notices of the outer screens, the joining scenes, the shopkeeper's and the
// healer's talks, and REST's trap chain. Each writes its lines from line 1 and the end line after
// them, and makes its flag, roster, item and actor changes at once; none starts the script (the
// area event dispatcher does).
#pragma once

namespace game {

// The leader's talk with the partner in the touched slot (7, 8 or 9) at the camp fire; any other
// trigger writes only the end line, at line 1.
void CampSceneTalkTial(int trigger);
void CampSceneTalkMori(int trigger);
void CampSceneTalkCrow(int trigger);
void CampSceneTalkLive(int trigger);
void CampSceneTalkRill(int trigger);
void CampSceneTalkRest(int trigger);
void CampSceneTalkOliv(int trigger);
void CampSceneTalkLast(int trigger);

// Notices with the narrator's face: on screen (4,3) every time, on (3,1)/(2,5) once.
void CampSceneNotice();
void CampSceneNoticeOnce();

// Joining scenes: MORI meets TIAL on (4,1) (flag 43 := 1), TIAL joins at the camp fire (flag 43
// := 2, roster entry 1 for hire), CROW joins (flag 20 := 2, entry 3), アリーチェ joins (entry 47,
// then the companion roster opens).
void CampSceneMeetTial();
void CampSceneTialJoins();
void CampSceneCrowJoins();
void CampSceneAricheJoins();

// The shopkeeper at the camp fire: MORI's and REST's requests, the excavation finds, the greeting
// and the shop choice. Reads CampTalkPending as the rules left it before this touch.
void CampSceneShopkeeperTalk();

// The rest menu in slot 6: the healer's talk (greeting by the time of day) or TIAL's while LAST
// leads; both end in the camp choice.
void CampSceneHealerMenu();
void CampSceneTialMenu();

// REST's trap chain: the plan with the shopkeeper (sets flag 41 := 1 at line 4), the first visit
// of the trap on (1,3) (flag 42 := 1), and RILL caught in the trap (roster entry 5 for hire, flag
// 41 := 2 at line 137).
void CampSceneTrapPlan();
void CampSceneTrapVisit();
void CampSceneRillAtTrap();

// A roster entry becomes for hire (2) only while it is unavailable (0): a member who already
// joined keeps status 1 when a scene that offers them is played again. An entry outside the
// roster is left alone.
void OfferCastEntry(int entry);

}  // namespace game
