// persist/new_game_tables.cpp: the texts of a new game (names, technique titles, the roster)
// and the roster's starting entries. Texts are written readable and encoded at compile time.
#include "persist/new_game_tables.h"

#include "base/glyph_text.h"

namespace game {

namespace {

using base::GlyphText;

// Holds the constant texts and roster rows of a new game and hands them out through four lookup
// functions. The name tables come first because the roster rows take their names from them by
// index, so a changed name reaches both the party record and its roster entry. The lookups return
// views into these static tables, so nothing is allocated or owned by the caller, and the new-game
// code copies them into its records. A number outside a table gives an empty view.
constexpr std::string_view kCharacterNames[kPlayableCharacters + 1] = {
    "",
    GlyphText<"ティアル">(),
    GlyphText<"モリンリ">(),
    GlyphText<"クローディア">(),
    GlyphText<"リヴァー">(),
    GlyphText<"リル">(),
    GlyphText<"レスター">(),
    GlyphText<"オリビア">(),
    GlyphText<"ラステス">(),
};

// Technique titles 1.. of each character, in the order of its technique list.
constexpr std::string_view kTechniqueTitles[kPlayableCharacters + 1][kMaxInitialTitles] = {
    {},
    {
        GlyphText<"ソードラッシュ">(),
        GlyphText<"二段斬り上げ">(),
        GlyphText<"風の斬撃">(),
        GlyphText<"ライトニング斬撃">(),
        GlyphText<"三段突き攻撃">(),
        GlyphText<"真・三段突き攻撃">(),
        GlyphText<"ブレードダンス">(),
        GlyphText<"クロスブレイカー">(),
        GlyphText<"聖剣の光の斬撃">(),
        GlyphText<"ストームブレード">(),
        GlyphText<"シャインエッジ斬">(),
        GlyphText<"天空の十字斬り">(),
        GlyphText<"月光の乱れ斬り">(),
        GlyphText<"エンジェルブレード斬">(),
    },
    {
        GlyphText<"ハンマーの大一撃">(),
        GlyphText<"大地を打つ一撃">(),
        GlyphText<"振り下ろし">(),
        GlyphText<"大地のインパクト">(),
        GlyphText<"回るハンマー">(),
        GlyphText<"アースクエイカー">(),
        GlyphText<"ギガントブレイク">(),
        GlyphText<"メテオハンマー撃">(),
        GlyphText<"ローリング大打撃">(),
        GlyphText<"タイタニックスマッシュ">(),
        GlyphText<"岩石を打つ大技">(),
        GlyphText<"ボルケーノインパクト改">(),
        GlyphText<"天地を打つ大一撃">(),
    },
    {
        GlyphText<"ダブルスラッシュ撃">(),
        GlyphText<"クロウストライク大撃">(),
        GlyphText<"風の三段突きの攻撃">(),
        GlyphText<"シャドウリッパー斬撃">(),
        GlyphText<"影の剣の斬撃の技">(),
        GlyphText<"ブラックファング">(),
        GlyphText<"ナイトメアエッジ斬">(),
        GlyphText<"影走り突き技">(),
        GlyphText<"闇夜の一撃の技">(),
        GlyphText<"黒の剣の大技">(),
        GlyphText<"カラスの羽">(),
        GlyphText<"カラスの羽音">(),
        GlyphText<"デスペラード撃">(),
    },
    {
        GlyphText<"ランスチャージ突撃">(),
        GlyphText<"スパイラルランス突き">(),
        GlyphText<"重騎士の槍の一撃技">(),
        GlyphText<"ヘビーランサー撃">(),
        GlyphText<"シールドバッシュ突撃">(),
        GlyphText<"ドラゴンスレイヤーランス">(),
        GlyphText<"聖なるランスジャベリン">(),
        GlyphText<"グングニルの槍の一撃">(),
        GlyphText<"鉄の騎士の守りの大技">(),
        GlyphText<"ヴァルキリーチャージ">(),
    },
    {
        GlyphText<"クイックステップ撃">(),
        GlyphText<"ダガーラッシュ撃">(),
        GlyphText<"シャドウステップ突き">(),
        GlyphText<"ナイフスロー攻撃">(),
        GlyphText<"二刀の乱れ">(),
        GlyphText<"影分身">(),
        GlyphText<"ウインドカッター">(),
        GlyphText<"ソニックブレイド斬">(),
        GlyphText<"ブラッディダンス斬撃">(),
        GlyphText<"ファントムエッジ斬り">(),
        GlyphText<"イリュージョンエッジ">(),
        GlyphText<"スピンエッジ斬撃">(),
    },
    {
        GlyphText<"ファイアボール魔法">(),
        GlyphText<"アイスニードル撃">(),
        GlyphText<"ファイアボール改">(),
        GlyphText<"雷の魔法">(),
        GlyphText<"サンダーストーム">(),
        GlyphText<"ウインドブラスト">(),
        GlyphText<"ブリザード魔法">(),
        GlyphText<"ストーンブラスト">(),
        GlyphText<"メテオストライク">(),
        GlyphText<"フレイムウォール">(),
        GlyphText<"ホーリーライト">(),
        GlyphText<"魔力の大放出">(),
        GlyphText<"アルマゲドン">(),
    },
    {
        GlyphText<"ウィップスラッシュ">(),
        GlyphText<"スネークバイトの一撃">(),
        GlyphText<"ウィップの一撃技">(),
        GlyphText<"バインドウィップ技">(),
        GlyphText<"ローズウィップ乱れ">(),
        GlyphText<"ソーンウィップ攻撃">(),
        GlyphText<"ポイズンウィップ">(),
        GlyphText<"サンダーウィップ">(),
        GlyphText<"風のウィップ大技">(),
        GlyphText<"クイーンズウィップ改">(),
    },
    {
        GlyphText<"ロッドストライク撃">(),
        GlyphText<"マジックミサイル撃">(),
        GlyphText<"いやしのライト">(),
        GlyphText<"光の杖術">(),
        GlyphText<"聖なる光よ">(),
        GlyphText<"治癒の光">(),
        GlyphText<"光の守り">(),
        GlyphText<"ホーリーサークル光">(),
        GlyphText<"天使の羽">(),
        GlyphText<"神の光よ">(),
        GlyphText<"女神の願い">(),
    },
};

// Indexed by companion kind, with an empty element 0 so that kind 1 is element 1. The order is
// that of the kinds and not of the roster: roster entry 38 takes kind 9 and entry 40 takes kind 8.
// Moving a name here therefore means changing both the index and the member number in the roster
// rows that use it.
constexpr std::string_view kCompanionNames[kCompanionKinds + 1] = {
    "",
    GlyphText<"こいぬのポチ">(),
    GlyphText<"こねこのミケ">(),
    GlyphText<"ちょうのリリィ">(),
    GlyphText<"ひつじのメエメ">(),
    GlyphText<"ぶたのトント">(),
    GlyphText<"ハーピー">(),
    GlyphText<"セイレーン">(),
    GlyphText<"ゴブリン">(),
    GlyphText<"スケルトンナイト">(),
    GlyphText<"リッチ">(),
    GlyphText<"ミノタウロス">(),
    GlyphText<"ウジャト">(),
    GlyphText<"スカルレイス">(),
    GlyphText<"ジャガー">(),
    GlyphText<"アリーチェ">(),
    GlyphText<"デュラハン">(),
};

// Roster texts that several entries share.
constexpr std::string_view kGreetA = GlyphText<"よろしくな！">();
// Text 4 of entries 32, 34, 36 and 37; an edit here changes what all four hold.
constexpr std::string_view kGreetB = GlyphText<"よろしくね！">();
// Text 4 of entries 40, 44, 46 and 47.
constexpr std::string_view kLendPower = GlyphText<"力を貸してやろう">();
// Text 4 of two characters and one companion: entries 3, 4 and 43.
constexpr std::string_view kGoTogether = GlyphText<"共に行こう！">();
// Text 4 of entries 8, 33 and 39.
constexpr std::string_view kCountOnYou = GlyphText<"よろしくたのむ">();
// Text 4 of entries 5 and 6.
constexpr std::string_view kLetsGo = GlyphText<"さあ、行こう！">();
// Text 4 of entries 7 and 38.
constexpr std::string_view kLeaveItToMe = GlyphText<"まかせてよ！">();
// Text 2 of entries 2, 4 and 6, whose text 1 is empty.
constexpr std::string_view kAtTheFront = GlyphText<"先頭に立って戦う者だ">();
// Text 2 of entries 8 and 9, which both stand for character 8 and differ in price and in their
// later texts.
constexpr std::string_view kLightMagic = GlyphText<"光の魔法で仲間を守る者">();
// Text 2 of entries 44 and 46.
constexpr std::string_view kOldPower = GlyphText<"古い力を持つ魔物だ">();
// Text 3 of entries 44, 46 and 47. Entry 47 shares this one but not kOldPower: its text 2 is
// kTextNotWritten, so InitCast skips that slot.
constexpr std::string_view kWillListen = GlyphText<"話を聞く気はあるようだね。">();
// Text 3 of entries 37 and 39.
constexpr std::string_view kFlyingKin = GlyphText<"空を飛ぶ魔物の仲間だ">();
// Fills different slots in its two rows: text 3 of entry 9 and text 2 of entry 10.
constexpr std::string_view kTraveller = GlyphText<"この村に来た旅の者だ">();

// entry, name, status, kind (0 character, 1 companion), member, price, key, texts 1..4.
constexpr InitialCastRow kInitialCast[] = {
    {1, kCharacterNames[1], 0, 0, 1, 300, "tial",
     {"", GlyphText<"長い剣を使う元気な少女だ">(), GlyphText<"手を貸してくれる？">(), GlyphText<"行きましょう">()}},
    {2, kCharacterNames[2], 0, 0, 2, 0, "mori",
     {"", kAtTheFront, GlyphText<"杖を持ち魔法で戦う男の人">(), GlyphText<"おれも行くぞ！">()}},
    {3, kCharacterNames[3], 0, 0, 3, 2000, "crow",
     {GlyphText<"黒いマントを着た斧の戦士">(), GlyphText<"大きな斧を力いっぱい振るう人">(), GlyphText<"森で会った人です。">(), kGoTogether}},
    {4, kCharacterNames[4], 0, 0, 4, 600, "live",
     {"", kAtTheFront, GlyphText<"大きな斧で敵をなぎ倒す力の戦士">(), kGoTogether}},
    {5, kCharacterNames[5], 0, 0, 5, 1500, "rill",
     {GlyphText<"小さな体の素早い少女">(), GlyphText<"槍を手に走り回る元気な少女だ">(), GlyphText<"いつも明るくて元気な子です">(), kLetsGo}},
    {6, kCharacterNames[6], 0, 0, 6, 800, "rest",
     {"", kAtTheFront, GlyphText<"長い槍とワナで戦う森の男の人だ">(), kLetsGo}},
    {7, kCharacterNames[7], 0, 0, 7, 1500, "oliv",
     {"", GlyphText<"長い刀で敵を斬る女の剣士だ">(), GlyphText<"強い心を持つ人です。">(), kLeaveItToMe}},
    {8, kCharacterNames[8], 0, 0, 8, 30000, "last",
     {"", kLightMagic, GlyphText<"キャンプでけがをなおしてくれる人">(), kCountOnYou}},
    {9, kCharacterNames[8], 0, 0, 8, 0, "last",
     {"", kLightMagic, kTraveller, GlyphText<"これからもよろしくね！">()}},
    {10, GlyphText<"旅の少女">(), 0, 0, 5, 300, "last",
     {GlyphText<"この村で会った小さな旅の女の子">(), kTraveller, GlyphText<"自分の名前を話そうとしない">(), ""}},
    {31, kCompanionNames[1], 1, 1, 1, 100, "zinu",
     {GlyphText<"いつも元気な小さな白い犬だ">(), GlyphText<"キバで敵にかみついて攻撃するよ">(), "", kGreetA}},
    {32, kCompanionNames[2], 1, 1, 2, 100, "znek",
     {GlyphText<"気まぐれな小さなネコのミケ">(), GlyphText<"するどい爪で敵をひっかいて攻撃">(), "", kGreetB}},
    {33, kCompanionNames[3], 2, 1, 3, 200, "ztyo",
     {GlyphText<"空を飛ぶ青い羽のチョウです">(), GlyphText<"魔法のこなで敵を攻撃し仲間を守る">(), "", kCountOnYou}},
    {34, kCompanionNames[4], 2, 1, 4, 200, "zhit",
     {GlyphText<"ふわふわの白い体のヒツジだ">(), GlyphText<"体当たりで敵を攻撃して仲間を守る">(), "", kGreetB}},
    {35, kCompanionNames[5], 0, 1, 5, 400, "zbut",
     {GlyphText<"よく食べる力持ちのブタです">(), GlyphText<"重い体当たりで敵を強く攻撃する">(), "", kGreetA}},
    {36, kCompanionNames[6], 0, 1, 6, 4000, "zhar",
     {GlyphText<"空を飛ぶ女の魔物だ">(), GlyphText<"空から爪で攻撃する">(), GlyphText<"風の力を使う魔物だよ">(), kGreetB}},
    {37, kCompanionNames[7], 0, 1, 7, 5000, "zharb",
     {GlyphText<"歌う海の女の魔物です">(), GlyphText<"歌で攻撃する">(), kFlyingKin, kGreetB}},
    {38, kCompanionNames[9], 0, 1, 9, 3000, "zskl",
     {GlyphText<"骨の騎士です">(), "", "", kLeaveItToMe}},
    {39, kCompanionNames[10], 0, 1, 10, 4000, "zlib",
     {GlyphText<"死の魔法使いだ">(), "", kFlyingKin, kCountOnYou}},
    {40, kCompanionNames[8], 0, 1, 8, 1500, "zgob",
     {GlyphText<"森にいる小さな魔物">(), GlyphText<"ナイフで素早く攻撃をする">(), GlyphText<"話が分かるぞ">(), kLendPower}},
    {41, kCompanionNames[14], 0, 1, 14, 2000, "zjab",
     {GlyphText<"森の中を走る速く強い大きな黒い獣">(), GlyphText<"牙と爪で敵を強く攻撃してくるぞ">(), "", kGreetA}},
    {43, kCompanionNames[16], 0, 1, 16, 8000, "zdyu",
     {GlyphText<"頭のない黒い騎士">(), GlyphText<"重い剣で敵を強く攻撃する騎士です">(), "", kGoTogether}},
    {44, kCompanionNames[12], 0, 1, 12, 25000, "zvge",
     {GlyphText<"空に浮かぶ目の魔物">(), kOldPower, kWillListen, kLendPower}},
    {45, kCompanionNames[11], 0, 1, 11, 30000, "zmin",
     {GlyphText<"ウシの頭の大男だ">(), GlyphText<"大きな斧で戦う男だ">(), "", GlyphText<"いいだろう、行くぞ">()}},
    {46, kCompanionNames[13], 0, 1, 13, 30000, "zwrb",
     {GlyphText<"骨の体を持つ死の魔法使いだ">(), kOldPower, kWillListen, kLendPower}},
    {47, kCompanionNames[15], 0, 1, 15, 30000, "zari",
     {GlyphText<"弓を使う少女アリーチェです">(), kTextNotWritten, kWillListen, kLendPower}},
};

}  // namespace

// Checks the id before indexing, so 0, a negative number or one past the last character gives an
// empty view instead of a read outside the table.
std::string_view InitialCharacterName(int id) {
    return id >= 1 && id <= kPlayableCharacters ? kCharacterNames[id] : std::string_view();
}

// Both numbers count from 1. An empty result has two causes: a number out of range, or a character
// whose list is shorter than the row. Character 2 has 13 titles, so technique 14 reaches an
// element without an initializer, which is an empty view. WritePartyTexts relies on this to run
// the same loop for each character.
std::string_view InitialTechniqueTitle(int id, int technique) {
    // The lower bound on technique matters because the next step subtracts 1: technique 0 would
    // index element -1.
    if (id < 1 || id > kPlayableCharacters || technique < 1 || technique > kMaxInitialTitles) return {};
    // Only the character index has an unused row 0; titles are packed from column 0, so technique
    // 1 is column 0.
    return kTechniqueTitles[id][technique - 1];
}

// Follows the same rule as the character names: kind 0, which stands for no companion, gives an
// empty view, as does a kind past the table.
std::string_view InitialCompanionName(int kind) {
    return kind >= 1 && kind <= kCompanionKinds ? kCompanionNames[kind] : std::string_view();
}

// The span takes its length from the array, so an added row reaches InitCast without a count to
// update. Each row names its own destination entry, so gaps such as 11..30 and 42 are simply not
// written, and if two rows named the same entry the later one would win. The entry number must lie
// inside the roster array, as InitCast indexes with it unchecked.
std::span<const InitialCastRow> InitialCastRows() { return kInitialCast; }

}  // namespace game
