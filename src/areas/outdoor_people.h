// areas/outdoor_people.h: the three people that the coast and the wasteland share under the same
// kind numbers: ミティ (25), the dig-site crystal (29) and the digger (30).
#pragma once

namespace game {

// Writes kinds 25, 29 and 30 field by field (name, codes, weapon, geometry, tint, armour, hover);
// the other fields keep what the table held.
void WriteOutdoorPeopleKinds();

}  // namespace game
