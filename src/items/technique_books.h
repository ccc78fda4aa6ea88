// items/technique_books.h: what a technique book teaches, by the area it is taken in.
#pragma once

namespace game {

// Character k (1..7) learns the technique of the current area's cell for k, and the book's item
// record takes the technique's name; nothing when the area has no cell for k.
void LearnFromTechniqueBook(int& itemSlot, int& character);

}  // namespace game
