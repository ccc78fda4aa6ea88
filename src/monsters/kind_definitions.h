// monsters/kind_definitions.h: one definition per monster family. Each writes a whole family
// template into the kind entry it is given (0..35; another entry is a GameError before anything
// is written), picks the family's variant by an argument and takes a few values (armour level,
// base hit points, evasion, weapon picture) from the area builder. A variant the family does not
// have writes nothing, or only the fields that do not depend on the variant; fields a definition
// does not write keep what the entry held.
#pragma once
#include <string>

namespace game {

void DefineKindScorpion(int kind, int variant, int ignored);
void DefineKindLostBody(int kind, int colour, int armour, float scale, int hp);
void DefineKindSkullSnake(int kind, int grade, float scale, int hp);
void DefineKindLeechSlime(int kind, int armour, float scale, int variant, int hp);
void DefineKindBat(int kind, int variant, int attack, int hp);
void DefineKindGriffon(int kind, int armour, int levelOffset, float scale, int hp);
void DefineKindWoodGoblin(int kind, const std::string& weapon, int armour, int hp);
void DefineKindKobold(int kind, const std::string& code, const std::string& weapon, int armour, int variant, int hp);
void DefineKindGoblin(int kind, const std::string& sheet, const std::string& weapon, int armour, int hp);
void DefineKindCrabDemon(int kind, int variant, int armour, int hp);
void DefineKindMummy(int kind, int variant, int armour, int hp);
void DefineKindHarpy(int kind, int armour, int evasion, int hp);
void DefineKindSiren(int kind, int armour, int evasion, int ignored);
void DefineKindJelly(int kind, int variant, int levelOffset, int hp);
void DefineKindAnt(int kind, int colour, int size, int hp);
void DefineKindBigJelly(int kind, int variant, int hp);
void DefineKindHorse(int kind, int variant, int ignored, int hp);
void DefineKindMyrmecoleo(int kind, int variant, int tintSwitch, int hp);
void DefineKindBee(int kind, int variant, int size, int hp);
void DefineKindMosquito(int kind, int variant, int size, int ignored);
void DefineKindJaguar(int kind, int variant, int levelOffset, int extraHp);
// Fills the cactus at `kind`, then sets `kind` to 11 and writes the cactus ball there.
void DefineKindCactus(int& kind);
void DefineKindDogLike(int kind);
void DefineKindCatLike(int kind);
void DefineKindButterflyLike(int kind);
void DefineKindSheepLike(int kind);
void DefineKindPigLike(int kind);
void DefineKindDeerLike(int kind);
void DefineKindSkeleton(int variant, int kind, const std::string& weapon, int hp);

}  // namespace game
