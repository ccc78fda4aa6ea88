// shops/shop_texts.h: what the shop's keeper says and the labels of its panels, as glyph-code
// texts. A "\n" starts a new line of the message window.
#pragma once
#include <string_view>

#include "base/glyph_text.h"

namespace game::shop_text {

inline constexpr std::string_view kGreeting = base::GlyphText<"いらっしゃいませ！\nゆっくり見ていってね。">();
inline constexpr std::string_view kMenuPrompt = base::GlyphText<"ほかに用はあるかい？">();
inline constexpr std::string_view kBuyPrompt = base::GlyphText<"どれを買うんだい？">();
inline constexpr std::string_view kSellPrompt = base::GlyphText<"どれを売ってくれるんだい？">();
inline constexpr std::string_view kPointsSalePrompt = base::GlyphText<"ポイントで買い取るよ。どれにする？">();
// Follows every prompt and every trade message.
inline constexpr std::string_view kHint = base::GlyphText<"\n左右：切り替え　決定：取り引き　キャンセル：戻る">();
inline constexpr std::string_view kNothingToSell = base::GlyphText<"売れる物を持っていないようだね。">();

inline constexpr std::string_view kNotEnoughMoney = base::GlyphText<"お金が足りないよ。">();
inline constexpr std::string_view kCannotCarryMore = base::GlyphText<"それ以上は持てないよ。">();
inline constexpr std::string_view kBought = base::GlyphText<"毎度あり！">();
inline constexpr std::string_view kSold = base::GlyphText<"ありがとう、買い取らせてもらったよ。">();
// The sale of the one weapon a certain leader carries from home.
inline constexpr std::string_view kSoldKeepsake = base::GlyphText<"おや、大事な物じゃないのかい？\nまあ、買い取らせてもらうよ。">();
inline constexpr std::string_view kSoldForPoints = base::GlyphText<"ポイントを渡しておいたよ。">();

// Money panel labels.
inline constexpr std::string_view kMoneyLabel = base::GlyphText<"所持金">();
inline constexpr std::string_view kPointsLabel = base::GlyphText<"ポイント">();   // ends left of the money label above
inline constexpr std::string_view kPriceLabel = base::GlyphText<"値段">();
inline constexpr std::string_view kSaleLabel = base::GlyphText<"売値">();
inline constexpr std::string_view kPointsSaleLabel = base::GlyphText<"もらえるポイント">();
// The two-glyph title suffixes of the lists.
inline constexpr std::string_view kBuyTitleSuffix = base::GlyphText<"：買">();
inline constexpr std::string_view kSellTitleSuffix = base::GlyphText<"：売">();
// The top menu's labels, one per row.
inline constexpr std::string_view kMenuLabels[] = {
    base::GlyphText<"買う">(),
    base::GlyphText<"売る">(),
    base::GlyphText<"ポイントで売る">(),
    base::GlyphText<"店を出る">(),
};

}  // namespace game::shop_text
