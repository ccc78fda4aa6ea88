#include "items/technique_books.h"

#include <string>

#include "shell/call_trace.h"

namespace game {

// Stand-in until the book table arrives: the call is traced.
void LearnFromTechniqueBook(int& itemSlot, int& character) {
    TraceCall("LearnFromTechniqueBook " + std::to_string(itemSlot) + " " + std::to_string(character));
}

}  // namespace game
