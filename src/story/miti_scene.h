// story/miti_scene.h: ミティ's item requests at the camp. She keeps four requests (an item of
// category 13 or 17 and a count); each visit takes every request the party can meet, pays for
// it, puts a new request in its place and pays a bonus for every fifth request met.
#pragma once
#include <string>

namespace game {

// Whether request slot k (1..4) holds a request the scene can use: category 13 or 17, entry
// 0..30, count 1..9.
bool IsItemRequestValid(int k);
// Rolls anew every request slot that holds an unusable request. With keepUnrolled, a slot that
// holds nothing yet (all three values 0: the list has not been rolled) is left so.
void MendItemRequests(bool keepUnrolled);

// The glyph-code text of the list line for request slot k: the item's name and the count wanted.
std::string ItemRequestLine(int k);

}  // namespace game
