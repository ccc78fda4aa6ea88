// bench/fair_fight_rows.h: the rows the fights benchmark plays: where each fight takes place
// (an area and a screen of it), the leader's level, weapon and story flags there, and which
// fights a scene stages. The main road's stretches and rooms first, then the other areas with
// monsters, each at the level and with the weapon a player plausibly brings there.
#pragma once

namespace fairfights {

// A stretch of the main road: the area, a screen of it to fight on, the leader's level there.
struct RoadStretch {
    const char* area;
    int screenX, screenY;
    int level;
    const char* flags;   // story flags as the road has them there, so the screen starts no event
    // What the party brings there beyond its level: the weapon (the first leg keeps the leader's
    // own) and the difficulty the road's options set (the later legs choose the easiest).
    const char* weapon = "";
    int difficulty = 1;
    // A fight a scene of the road places, not a screen's spawn table: that kind only, and the
    // scene's name for the table.
    int sceneKind = 0;
    const char* scene = "";
    // How far to the leader's side the monster starts: a caster whose spells fall round itself
    // is met close by, among them.
    float apart = 150;
    // How long a fight may go on before it counts as lasted: a boss with thousands of hit points
    // takes the leader's blade longer than a minute.
    int limitSeconds = 60;
    // The leader who fights: the road's own (2) unless a room is played with another, as a new
    // player meets it with the first leader.
    int leader = 2;
};
// The whole-game route: the camp at the first levels; the north-east forest at level 2, where the
// road's first crossing (levels 1 to 2) passes its monsters by, guarding, and at level 99, where
// the walk back from the dark hall crosses it (level 10 too, where its jaguars grow their second
// pounce); the mine's second floor and the dark hall at the level, with the weapon and at the
// difficulty, the later legs' saves and options give.
const RoadStretch kRoad[] = {
    {"キャンプ", 5, 1, 2, ""},
    {"北東の森", 1, 7, 2, ""},
    {"北東の森", 1, 7, 10, ""},
    {"北東の森", 1, 7, 99, "", "weapon=2.26", 0},
    {"坑道2", 1, 1, 99, "", "weapon=2.26", 0},
    {"闇の間", 9, 3, 99, "1=1 2=2 4=1 8=7 9=5", "weapon=2.26", 0},
    // The final battle's first boss, with the finale ahead (the final leg's story flags).
    {"闇の間", 9, 3, 99, "1=1 2=2 3=5 4=1 7=1 8=7 9=5", "weapon=2.26", 0, 20, "the final battle"},
    // Its second boss, which the scene brings when the first falls: 4,596 hit points.
    {"闇の間", 9, 3, 99, "1=1 2=2 3=5 4=1 7=1 8=7 9=5", "weapon=2.26", 0, 21, "the final battle's second boss", 150,
     120},
    // The shrines' bosses, the necromancers (kind 34 in each shrine's table) on their boss
    // screens among their spells: the earth shrine's thunderclouds, the water shrine's pillars of
    // ice, the fire shrine's pillars of fire, the wind shrine's whirlwinds. The main road passes
    // no shrine: they are met off it, at the level and with the weapon the road's end gives
    // (level 99, the dark staff) and at a middle level with the leader's own weapon.
    {"地神殿3", 3, 3, 60, "1=1 2=2 4=1", "", 1, 34, "the earth shrine's boss", 60},
    {"地神殿3", 3, 3, 99, "1=1 2=2 4=1", "weapon=2.26", 0, 34, "the earth shrine's boss", 60},
    {"水神殿", 12, 5, 60, "1=1 2=2 4=1", "", 1, 34, "the water shrine's boss", 60},
    {"水神殿", 12, 5, 99, "1=1 2=2 4=1", "weapon=2.26", 0, 34, "the water shrine's boss", 60},
    {"炎神殿", 10, 7, 99, "1=1 2=2 4=1", "weapon=2.26", 0, 34, "the fire shrine's boss", 60},
    {"風神殿", 13, 3, 99, "1=1 2=2 4=1", "weapon=2.26", 0, 34, "the wind shrine's boss", 60},
    // Two shrine fights as a player meets them with another leader: the earth shrine's second
    // floor, where the necromancer stands among its thunderclouds (the third leader at level 60),
    // and the fire shrine's lion-headed セクメト at (17,10), whose screen raises it to level 65
    // (the fourth leader at level 40 with her first axe: five to eight a blow against its 1,582
    // hit points, so it takes her about two minutes).
    {"地神殿2", 6, 2, 60, "2=2", "", 1, 34, "the earth shrine's second floor", 60, 60, 3},
    {"炎神殿", 17, 10, 40, "2=2 35=1", "", 1, 18, "the fire shrine's (17,10)", 150, 180, 4},
};

// The fights a scene of the story stages among an area's fighting kinds, not a screen's spawning:
// their rows are listed but not counted. The camp's boss jaguar, which the prologue's first fight
// sets on a leader who loses it as the story has it (12,000 hit points, for no leader to wear
// down), and the training ground's dummy, which stands fifty blows at a time and strikes no one.
struct StagedFight {
    const char* area;
    int kind;
    const char* code;    // the kind's code: the run stops if the area's kind table numbers another so
    const char* scene;
};
const StagedFight kStagedFights[] = {
    {"キャンプ", 34, "zjab", "the prologue's first fight"},
    {"キャンプ", 35, "zinu", "the training ground"},
};

// The rooms of the road as they spawn (kind 0 rows): each stretch's fighting screen with its own
// group, and the rooms where the road's fights are hardest: the north-east forest's cats at
// (6,1) on the first crossing, and the dark hall's crab demons at (13,1).
const RoadStretch kRooms[] = {
    {"キャンプ", 5, 1, 2, "", "", 1, 0, "", 150, 120},
    {"北東の森", 1, 7, 2, "", "", 1, 0, "", 150, 120},
    {"北東の森", 6, 1, 2, "", "", 1, 0, "", 150, 120},
    // The same cats and cacti met by the first leader at level 2, and the man-eater's clearing by
    // the first leader at level 10, as a player who takes that leader there meets them.
    {"北東の森", 6, 1, 2, "", "", 1, 0, "", 150, 120, 1},
    {"北東の森", 4, 5, 10, "2=2", "", 1, 0, "", 150, 120, 1},
    {"北東の森", 1, 7, 10, "", "", 1, 0, "", 150, 120},
    {"北東の森", 1, 7, 99, "", "weapon=2.26", 0, 0, "", 150, 120},
    {"坑道2", 1, 1, 99, "", "weapon=2.26", 0, 0, "", 150, 120},
    {"闇の間", 9, 3, 99, "1=1 2=2 4=1 8=7 9=5", "weapon=2.26", 0, 0, "", 150, 120},
    {"闇の間", 13, 1, 99, "1=1 2=2 3=1 4=1 8=6", "weapon=2.26", 0, 0, "", 150, 120},
    // The same room as a player reaches it from a save with fewer story flags and her own weapon:
    // the minotaur, the crab demons and a green eye spawn together there.
    {"闇の間", 13, 1, 99, "2=2 3=1 8=6", "", 1, 0, "", 150, 120},
};


// The other areas with monsters, each where a player first comes to it. After the camp's
// prologue (story flags 1=1 2=2 4=1: the party founded) the story leaves the order open: the
// four forest quarters lead off the camp to the areas of the four shrine quests (the north-west
// forest to the coast, its sea cave and the water shrine; the north-east forest to the mine and
// the earth shrine; the south-west forest to the wind fort and the wind shrine; the south-east
// forest to the wasteland and the fire shrine), and each of those areas lays its monsters out for
// a leader of one level: its monsters stand a fixed number of levels above the leader but never
// below the area's own lowest level, so a leader below that level meets monsters stronger than
// her and one above it meets them as the area means. The level of each row is that level; the
// forests, whose monsters always stand eight levels above the leader, at the level of the area
// each one is crossed to reach. The leader is the road's own (2), with her own staff (石の杖): the
// camp's shop sells no other staff, and no other staff of her kind lies on the way to these areas
// (her other staves are crafted in the workshop from a wooden staff and the shrines' element
// stones, or found in the wind shrine). The fight is on the screen she arrives on from the way in.
const RoadStretch kAreaKinds[] = {
    // The coast: from the north-west forest's edge (1,1), arriving at (7,9); its monsters stand at
    // level 15 at the least, five above the leader: a leader of level 10.
    {"海岸", 7, 9, 10, "1=1 2=2 4=1"},
    // The sea cave's first floor, through the coast's cave mouth at (1,1), arriving at (9,4): its
    // first three floors lay their monsters out as the coast does (level 15 at the least, five
    // above the leader); its fourth floor (from the coast's (20,1)), at level 25 at the least:
    // a leader of level 20.
    {"洞窟1", 9, 4, 10, "1=1 2=2 4=1"},
    // Its big jellies (602 hit points, level 40) strike a level-20 leader for little, but her own
    // staff takes them down at some 5 hit points a second: two minutes, so the fight may run 150 s.
    {"洞窟4", 1, 6, 20, "1=1 2=2 4=1", "", 1, 0, "", 150, 150},
    // The wasteland: from the south-east forest's (10,5), arriving at (1,7); level 25 at the least,
    // five above the leader: a leader of level 20.
    {"荒地", 1, 7, 20, "1=1 2=2 4=1"},
    // The three other forest quarters from the camp: the north-west one crossed to the coast
    // (level 10), the south-west one to the wind fort (level 13), the south-east one to the
    // wasteland (level 20); each on the screen the camp's way in arrives on.
    {"北西の森", 7, 7, 10, "1=1 2=2 4=1"},
    {"南西の森", 7, 1, 13, "1=1 2=2 4=1"},
    {"南東の森", 1, 2, 20, "1=1 2=2 4=1"},
    // The magic forest: no way in but the warp crystals on its corners (from the camp, the coast,
    // the fort and the fire shrine); the camp's crystal lands at (8,8), whose own crystal takes her
    // back, so she fights on (7,8) beside it. Its monsters stand seven above the leader, at level
    // 35 at the least: a leader of level 28.
    {"魔法の森", 7, 8, 28, "1=1 2=2 4=1"},
    // The mine's first floor: from the north-east forest's (10,1), arriving at (1,10); five above
    // the leader, level 10 at the least: a leader of level 5, before the earth shrine beyond it.
    // Its iron ant-lion (505 hit points) takes two a blow off her staff, whatever her care: some
    // two minutes of striking back, so its fights may run 150 s. Her own staff is what she has
    // there: the camp's shop stocks no other staff, and neither the forest's nor the mine's
    // monsters and digs give one. Its hide (defence 700 and its level) keeps any weapon's blow at
    // the formula's floor at any level, so neither a higher level nor another weapon shortens the
    // fight (a higher level only leaves her more hit points at its end); only water, which it
    // takes at half as much again, does, and the water staff comes from the water shrine or the
    // magic forest, far beyond a leader of level 5.
    {"坑道", 1, 10, 5, "1=1 2=2 4=1", "", 1, 0, "", 150, 150},
    // The wind fort: from the south-west forest's (1,6), arriving at (19,7); its first build puts
    // its monsters seven above the leader, at level 20 at the least: a leader of level 13. Its
    // wisp's hide (546 hit points, defence 50) takes four hit points a blow of her staff: some two
    // minutes of blows between its counters, so a fight may run 180 s.
    {"風の砦", 19, 7, 13, "1=1 2=2 4=1", "", 1, 0, "", 150, 180},
    // The tower of light, reached only by the light crystal (光の水晶): the workshop makes it from
    // crimson crystals that only the tower's own monsters and digs give, so the first one is the
    // crystal lying in the magic forest's (4,4) until she holds one. She comes after the magic
    // forest (level 28 below), a leader of level 30. Its floors are laid out at random at each
    // build and she arrives in the room the build draws: the first floor (monsters ten above
    // her) and the fifth (fifteen above, with the golden dragon's, the anubis's and the wyvern's
    // rooms). She brings the fire staff (火の杖): of the areas whose crystals lead into the magic
    // forest, the fire shrine's skull soldiers drop it (three in a hundred) and its monsters the
    // red crystals (赤い結晶) of which five, with a wooden staff (木の杖, dug up in the magic
    // forest), make it in the workshop. The floors' monsters stand ten or fifteen levels above
    // her whatever her level: her first staff (attack 10) takes 3 to 8 a blow off the
    // necromancer's 1,512 hit points, the fire staff (attack 20) fells it in half a minute. The
    // golden dragon's hide (defence 700 and its level) keeps every weapon's blow at the formula's
    // floor at any level, and it takes fire at a quarter and water at half as much again: the
    // fire staff's blows take one of its 616 hit points each, so it has a row of its own with the
    // water staff (below).
    {"光の塔", 2, 2, 30, "1=1 2=2 4=1", "weapon=2.11"},
    {"光の塔5", 2, 2, 30, "1=1 2=2 4=1", "weapon=2.11"},
    // The golden dragon (kind 19 of the fifth floor), fought with the staff a player turns to once
    // the fire staff's blows show a dent of one: the water staff (水の杖, 2.12), which the workshop
    // makes from the wooden staff she digs up in the magic forest on the way and five blue crystals
    // (青い結晶), which the water shrine's monsters drop (one in four) and the coast's digs give.
    // Nothing else she has there does more: its magic (779) holds a magic blow (her magic 63 and
    // the staff's, less half its magic) at the same floor of one, and her charged techniques are
    // plain blows at one and a half (her combo's blows strike at two). The water staff's blows
    // fell it in under a minute and a half of guarding and striking back, so its row runs two
    // minutes; a careless player, who never guards, falls before it does.
    {"光の塔5", 2, 2, 30, "1=1 2=2 4=1", "weapon=2.12", 1, 19, "the golden dragon, with the water staff", 150, 120},
    // The demon shrine: below the earth shrine's third floor (8,3), or by its crystal to (9,8),
    // a crystal found inside it: on foot, only through that floor, whose boss these rows meet at
    // level 60 with her own staff, so a leader of level 60. Its monsters stand fifteen above her
    // at any level (at level 40 at the least), so a leader who comes sooner meets no fair fight:
    // at level 25 her staff (attack 58 + 10 against their defence 72) takes 2 to 8 a blow off the
    // minotaur's or セクメト's 2,072 hit points, some four hundred blows, while theirs take 46 to
    // 67 of her 230.
    // Its kinds are met on (9,13), an ordinary room beside the crystal's landing. Its boss, the
    // skull demon (5,215 hit points), is met there too, as a boss: its fight is some seventy
    // seconds of blows at the rate her staff lands at level 60 even with none guarded or missed,
    // so the fights may run three minutes.
    {"魔神殿", 9, 13, 60, "1=1 2=2 4=1", "", 1, 0, "", 150, 180},
};

// The other areas' rooms as they spawn: the arrival screens above, and the rooms that bring the
// areas' other groups and bosses.
const RoadStretch kAreaRooms[] = {
    {"海岸", 7, 9, 10, "1=1 2=2 4=1", "", 1, 0, "", 150, 120},
    {"海岸", 11, 3, 10, "1=1 2=2 4=1", "", 1, 0, "", 150, 120},   // four goblins
    {"海岸", 4, 7, 10, "1=1 2=2 4=1", "", 1, 0, "", 150, 120},    // the animal look-alikes
    {"海岸", 7, 4, 10, "1=1 2=2 4=1", "", 1, 0, "", 150, 120},    // the big jelly among leeches
    {"洞窟1", 1, 3, 10, "1=1 2=2 4=1", "", 1, 0, "", 150, 120},
    {"洞窟1", 2, 3, 10, "1=1 2=2 4=1", "", 1, 0, "", 150, 120},   // the anglerfish and its lures
    {"洞窟4", 5, 5, 20, "1=1 2=2 4=1", "", 1, 0, "", 150, 120},   // harpies, bats, a seahorse
    // The big mantas' room (three mantas and a wyvern, some 2,000 hit points), fought with the
    // iron staff (鉄の杖, 2.10, attack 12), the first staff a player can make beyond her own: the
    // workshop makes it from the wooden staff (木の杖) lying in the south-west forest's (7,2) at her
    // first visit and eight bones (骨), which the forests', the coast's and the fort's digs give.
    // The mantas' hide (defence 60) takes four hit points a blow of her own staff (her attack 52
    // and its 10), too little to clear the room in its two minutes; her charged techniques are
    // plain blows at one and a half, under her combo's two, no staff of an element helps (the
    // mantas take every element alike), and a higher level does not either (its monsters stand
    // twenty above her at any level). The iron staff's blows take twice as much: a leader who
    // guards and strikes back clears the room within its two minutes, and a careless player, who
    // never guards, falls in it.
    {"洞窟4", 4, 5, 20, "1=1 2=2 4=1", "weapon=2.10", 1, 0, "", 150, 120},   // salamanders, mantas
    {"荒地", 1, 7, 20, "1=1 2=2 4=1", "", 1, 0, "", 150, 120},
    {"荒地", 7, 8, 20, "1=1 2=2 4=1", "", 1, 0, "", 150, 120},    // kobolds, scorpions, ant-lions
    // The place of the issue, as a player met it with the first leader at level 20: ant-lions,
    // scorpions, ants and leeches.
    {"荒地", 5, 1, 20, "2=2", "", 1, 0, "", 150, 120, 1},
    {"北西の森", 7, 7, 10, "1=1 2=2 4=1", "", 1, 0, "", 150, 120},
    {"北西の森", 3, 7, 10, "1=1 2=2 4=1", "", 1, 0, "", 150, 120},
    {"南西の森", 7, 1, 13, "1=1 2=2 4=1", "", 1, 0, "", 150, 120},
    {"南西の森", 1, 5, 13, "1=1 2=2 4=1", "", 1, 0, "", 150, 120},   // the animal look-alikes
    {"南西の森", 1, 7, 13, "1=1 2=2 4=1", "", 1, 0, "", 150, 120},   // water leapers
    {"南東の森", 1, 2, 20, "1=1 2=2 4=1", "", 1, 0, "", 150, 120},
    {"南東の森", 2, 6, 20, "1=1 2=2 4=1", "", 1, 0, "", 150, 120},   // the man-eater
    {"南東の森", 1, 6, 20, "1=1 2=2 4=1", "", 1, 0, "", 150, 120},   // ants and ant-lions
    // The magic forest's rooms are drawn anew at each build: the room at each place as it comes.
    {"魔法の森", 7, 8, 28, "1=1 2=2 4=1", "", 1, 0, "", 150, 120},
    {"魔法の森", 1, 2, 28, "1=1 2=2 4=1", "", 1, 0, "", 150, 120},
    {"魔法の森", 7, 7, 28, "1=1 2=2 4=1", "", 1, 0, "", 150, 120},
    {"坑道", 1, 10, 5, "1=1 2=2 4=1", "", 1, 0, "", 150, 120},
    {"坑道", 1, 3, 5, "1=1 2=2 4=1", "", 1, 0, "", 150, 120},       // kobolds and bats
    {"坑道", 13, 4, 5, "1=1 2=2 4=1", "", 1, 0, "", 150, 150},      // the iron ant-lion
    {"風の砦", 19, 7, 13, "1=1 2=2 4=1", "", 1, 0, "", 150, 120},
    // The fort's west wing, columns 1 to 5: no passage joins it to the screens the way in leads
    // to, so she first comes to it from the wind shrine, whose west door (1,4) opens on (1,1), or
    // from the magic forest's crystal at (1,8), which lands on (3,4). On foot: the fort's (19,1)
    // into the shrine's first floor, whose east half leads up its stair (14,3) to the second
    // floor, across that floor to its stairs (4,3) or (4,6), and down into the first floor's west
    // half, where the door is. The second floor lays its monsters out for a leader of level 19
    // (three above her, at 22 at the least): a leader of level 20, with her own staff (the two
    // floors on the way hold no staff to pick up, and the shrine's skull soldiers drop the wind staff
    // three times in a hundred; the shrine's iron staff lies on its third floor). The
    // wing's screens add half as much again as their bonus of ten to the fort's level, so its
    // monsters stand 22 above her at any level (her attack grows one or two a level, their
    // defence one): at level 20 her attack 52 and the staff's 10 meet the harpies' and water
    // leapers' defence of 57 to 60 (two to five before the blow's factor, against rooms of 2,000
    // to 2,200 hit points), while their attack of 90 to 95 against her defence 60 fells her 203
    // hit points in about 15 s. These two rooms stay beyond a fair fight with whatever she can
    // bring: no level (the monsters keep their 22 above her) and no staff she can have there (her
    // own, the iron, wind, steel or dark staff; in (1,1) the wisp takes a blow without an element
    // at a tenth) wins them two tries in three. Her charged techniques are plain blows at one and
    // a half (under her combo's two), none of them magic, and a magic blow would do little more
    // (her magic 50 and the staff's, less half their magic of 88 to 95): her blows at the fliers
    // land some six hit points a second, so a room takes her minutes beyond the three a person
    // sits through even were she never struck.
    {"風の砦", 1, 1, 20, "1=1 2=2 4=1", "", 1, 0, "", 150, 120},    // griffins, harpies, ant-lions
    {"風の砦", 2, 7, 20, "1=1 2=2 4=1", "", 1, 0, "", 150, 120},    // harpies, water leapers
    // The tower's arrival rooms, as the build draws them, with the fire staff she brings there.
    {"光の塔", 2, 2, 30, "1=1 2=2 4=1", "weapon=2.11", 1, 0, "", 150, 120},
    {"光の塔5", 2, 2, 30, "1=1 2=2 4=1", "weapon=2.11", 1, 0, "", 150, 120},
    {"魔神殿", 1, 1, 60, "1=1 2=2 4=1", "", 1, 0, "", 150, 120},     // skeletons, a lich, dullahans
    {"魔神殿", 9, 13, 60, "1=1 2=2 4=1", "", 1, 0, "", 150, 120},
    // The two anglerfish's room: a person wins it at level 60 in a real window by guarding their
    // bites and striking back, with half her hit points left.
    {"魔神殿", 3, 6, 60, "1=1 2=2 4=1", "", 1, 0, "", 150, 120},
    // The skull demon's room: the boss (5,215 hit points) with two of the shrine's big monsters
    // (セクメト, the angler, the hippogriff as the spawn draws them), 8,988 hit points in all: some
    // two minutes of blows at the rate her staff lands at level 60 even with none guarded or
    // missed, so it is played for a boss room's five minutes.
    {"魔神殿", 13, 8, 60, "1=1 2=2 4=1", "", 1, 0, "", 150, 300},
};

}  // namespace fairfights
