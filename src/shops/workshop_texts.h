// shops/workshop_texts.h: what the workshop's keeper says, and the captions and labels of its
// panels, as glyph-code texts. Messages made of several pieces are joined where they are used.
#pragma once
#include <string>
#include <string_view>

#include "base/glyph_text.h"

namespace game::workshop_text {

// The keeper's messages.
inline constexpr std::string_view kGreeting1 = base::GlyphText<"いらっしゃい。鍛冶屋へようこそ。">();
// The line break stands at the front of the second piece, so the pieces can be joined without a
// separator.
inline constexpr std::string_view kGreeting2 = base::GlyphText<"\n今日は何をしようか？">();
inline constexpr std::string_view kMenuPrompt = base::GlyphText<"ほかに何かあるかい？">();
inline constexpr std::string_view kCraftPrompt1 = base::GlyphText<"何を作る？">();
// This piece and the two after it form one sentence on the second line, saying that materials and
// Points will be taken. Only the first of them carries the break, so their order matters.
inline constexpr std::string_view kCraftPrompt2 = base::GlyphText<"\n素材と">();
inline constexpr std::string_view kCraftPrompt3 = base::GlyphText<"ポイントを">();
inline constexpr std::string_view kCraftPrompt4 = base::GlyphText<"いただくよ。">();
// A complete message with its break inside, unlike the numbered pieces around it.
inline constexpr std::string_view kNothingToCraft = base::GlyphText<"今の素材では\n何も作れないね。">();
inline constexpr std::string_view kWeaponPrompt1 = base::GlyphText<"どの武器を鍛える？">();
// Tells the player that left and right change the kind of weapon, which fits the marks the weapon
// list draws beside its title.
inline constexpr std::string_view kWeaponPrompt2 = base::GlyphText<"\n←→で武器の形を選んでくれ。">();
inline constexpr std::string_view kWeaponReminder = base::GlyphText<"ほかの武器にするかい？">();
inline constexpr std::string_view kStatPrompt1 = base::GlyphText<"どこを鍛える？">();
// States the price in words, one material and Points, so it has to change together with the
// upgrade's cost.
inline constexpr std::string_view kStatPrompt2 = base::GlyphText<"\n素材1つとポイントがいるよ。">();
inline constexpr std::string_view kNoWeapon = base::GlyphText<"武器を持っていないようだね。">();
inline constexpr std::string_view kNoUpgradeMaterial = base::GlyphText<"鍛錬の素材が無いようだね。">();
inline constexpr std::string_view kNoTechniqueMaterial = base::GlyphText<"技の素材が無いようだね。">();
// PowerUpTechnique sets this again after each raise that leaves material over, which clears an
// earlier refusal from the panel.
inline constexpr std::string_view kPowerUpPrompt = base::GlyphText<"どの技を鍛える？">();
inline constexpr std::string_view kHighest1 = base::GlyphText<"その技は">();
inline constexpr std::string_view kHighest2 = base::GlyphText<"\nもう最高の">();
inline constexpr std::string_view kHighest3 = base::GlyphText<"レベルだよ。">();
// Shown by PowerUpTechnique when no material remains after a step, including the step that spent
// the last one.
inline constexpr std::string_view kNoMaterialLeft1 = base::GlyphText<"技の素材が">();
inline constexpr std::string_view kNoMaterialLeft2 = base::GlyphText<"\nもう無いね。">();
inline constexpr std::string_view kNoMaterial1 = base::GlyphText<"その素材は">();
inline constexpr std::string_view kNoMaterial2 = base::GlyphText<"\n持っていないね。">();
inline constexpr std::string_view kNotEnoughPoints1 = base::GlyphText<"ポイントが">();
inline constexpr std::string_view kNotEnoughPoints2 = base::GlyphText<"\n足りない">();
inline constexpr std::string_view kNotEnoughPoints3 = base::GlyphText<"ようだね。">();
inline constexpr std::string_view kUpgradeDone1 = base::GlyphText<"鍛えておいたよ。">();
inline constexpr std::string_view kUpgradeDone2 = base::GlyphText<"\n続けて">();
inline constexpr std::string_view kUpgradeDone3 = base::GlyphText<"鍛えるかい？">();
inline constexpr std::string_view kShortageLine = base::GlyphText<"ポイントが足りないよ。">();
// This tail follows both the shortage line and the success message. Its leading break starts the
// second line, so the text before it should fill one line only.
inline constexpr std::string_view kCraftFurther1 = base::GlyphText<"\n作るものを">();
inline constexpr std::string_view kCraftFurther2 = base::GlyphText<"\n選んでくれ。">();
// Opens a quotation bracket around the item's name. Both endings below begin with the closing
// bracket, so the prefix needs the name and one of them after it.
inline constexpr std::string_view kCraftedPrefix = base::GlyphText<"「">();
inline constexpr std::string_view kCraftedEnding = base::GlyphText<"」ができたよ。">();
// Takes the place of the usual ending when the craft used up the last possible recipe; the line
// after it says that nothing more can be made, where the usual tail would ask for another choice.
inline constexpr std::string_view kLastCraftEnding = base::GlyphText<"」を作ったよ。">();
inline constexpr std::string_view kLastCraftLine = base::GlyphText<"\nもう作れるものは無いよ。">();
// Stands alone as the refusal when the result's count is already at its largest value.
inline constexpr std::string_view kCannotHoldMore = base::GlyphText<"これ以上は持てないよ。">();

// Top-menu labels: craft, upgrade a weapon, power up a technique, leave.
inline constexpr std::string_view kMenuLabels[4] = {
    base::GlyphText<"作る">(),
    base::GlyphText<"武器を鍛える">(),
    base::GlyphText<"技を鍛える">(),
    base::GlyphText<"出る">(),
};

// Panel captions.
inline constexpr std::string_view kMoneyCaption = base::GlyphText<"お金">();
inline constexpr std::string_view kPointsCaption = base::GlyphText<"ポイント">();
inline constexpr std::string_view kCostCaption = base::GlyphText<"必要ポイント">();
inline constexpr std::string_view kMaterialsCaption = base::GlyphText<"鍛錬素材">();   // four glyphs
// Appended directly to the category name; the title's x is worked out from the length of that name
// alone, without this suffix.
inline constexpr std::string_view kWeaponTitleSuffix = base::GlyphText<"改造">();     // two glyphs
inline constexpr std::string_view kRecipeListTitle = base::GlyphText<"今作れるアイテム">();   // eight glyphs
inline constexpr std::string_view kRecipeDetailTitle = base::GlyphText<"必要素材">();   // four glyphs
inline constexpr std::string_view kRecipeResultLabel = base::GlyphText<"できる">();     // three glyphs
// Its length is fixed, so it gives no hint of how long the hidden name is.
inline constexpr std::string_view kUnseenPlaceholder = base::GlyphText<"？？？？">();   // four glyphs
// The blanks leave room for a number drawn separately: the caption starts at x 175, the count a
// craft consumes is drawn at 185 and the number held at 212. Fewer or more blanks would shift the
// slash against those figures.
inline constexpr std::string_view kMaterialCountCaption = base::GlyphText<"×   ／">();   // five glyphs
inline constexpr std::string_view kPowerUpCaption = base::GlyphText<"技の鍛錬">();
inline constexpr std::string_view kTechniqueMaterialCaption = base::GlyphText<"技の素材の残り">();
// Drawn at its own x behind the number, not joined to the caption: caption at 0, number at 131,
// this at 170. A longer caption could therefore run into the number.
inline constexpr std::string_view kTechniqueMaterialSuffix = base::GlyphText<"個">();

// Pieces joined into one message.
template <typename... Pieces>
std::string Join(Pieces... pieces) {
    // Appends the pieces from left to right with nothing between them, so breaks and brackets must
    // be part of the pieces. Fixed texts and item names can be mixed, and the result is a string
    // of its own that does not depend on them afterwards.
    std::string text;
    (text.append(pieces), ...);
    return text;
}

}  // namespace game::workshop_text
