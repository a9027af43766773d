#include "platform/kana.h"

#include <array>
#include <cstring>

namespace {

struct Pair {
  const char* romaji;
  const char* kana;
};

// The order matters: of two matches of one length the earlier pair wins, so
// each katakana turns into the first romaji listed for it.
constexpr Pair PAIRS[] = {
    {"xtu", "\xA5\xC3"}, {"xa", "\xA5\xA1"}, {"xi", "\xA5\xA3"}, {"xu", "\xA5\xA5"},  // xtu ッ xa ァ xi ィ xu ゥ
    {"xe", "\xA5\xA7"}, {"xo", "\xA5\xA9"}, {"xya", "\xA5\xE3"}, {"xyu", "\xA5\xE5"},  // xe ェ xo ォ xya ャ xyu ュ
    {"xyo", "\xA5\xE7"}, {"xwa", "\xA5\xEE"}, {"nn", "\xA5\xF3"}, {"ji", "\xA5\xB8"},  // xyo ョ xwa ヮ nn ン ji ジ
    {"fu", "\xA5\xD5"}, {"vu", "\xA5\xF4"}, {"wyi", "\xA5\xF0"}, {"wye", "\xA5\xF1"},  // fu フ vu ヴ wyi ヰ wye ヱ
    {"-", "\xA1\xBC"}, {"a", "\xA5\xA2"}, {"i", "\xA5\xA4"}, {"u", "\xA5\xA6"},  // - ー a ア i イ u ウ
    {"e", "\xA5\xA8"}, {"o", "\xA5\xAA"}, {"ka", "\xA5\xAB"}, {"ki", "\xA5\xAD"},  // e エ o オ ka カ ki キ
    {"ku", "\xA5\xAF"}, {"ke", "\xA5\xB1"}, {"ko", "\xA5\xB3"}, {"sa", "\xA5\xB5"},  // ku ク ke ケ ko コ sa サ
    {"si", "\xA5\xB7"}, {"su", "\xA5\xB9"}, {"se", "\xA5\xBB"}, {"so", "\xA5\xBD"},  // si シ su ス se セ so ソ
    {"ta", "\xA5\xBF"}, {"ti", "\xA5\xC1"}, {"tu", "\xA5\xC4"}, {"te", "\xA5\xC6"},  // ta タ ti チ tu ツ te テ
    {"to", "\xA5\xC8"}, {"na", "\xA5\xCA"}, {"ni", "\xA5\xCB"}, {"nu", "\xA5\xCC"},  // to ト na ナ ni ニ nu ヌ
    {"ne", "\xA5\xCD"}, {"no", "\xA5\xCE"}, {"ha", "\xA5\xCF"}, {"hi", "\xA5\xD2"},  // ne ネ no ノ ha ハ hi ヒ
    {"hu", "\xA5\xD5"}, {"he", "\xA5\xD8"}, {"ho", "\xA5\xDB"}, {"ma", "\xA5\xDE"},  // hu フ he ヘ ho ホ ma マ
    {"mi", "\xA5\xDF"}, {"mu", "\xA5\xE0"}, {"me", "\xA5\xE1"}, {"mo", "\xA5\xE2"},  // mi ミ mu ム me メ mo モ
    {"ya", "\xA5\xE4"}, {"yu", "\xA5\xE6"}, {"yo", "\xA5\xE8"}, {"ra", "\xA5\xE9"},  // ya ヤ yu ユ yo ヨ ra ラ
    {"ri", "\xA5\xEA"}, {"ru", "\xA5\xEB"}, {"re", "\xA5\xEC"}, {"ro", "\xA5\xED"},  // ri リ ru ル re レ ro ロ
    {"wa", "\xA5\xEF"}, {"wi", "\xA5\xF0"}, {"we", "\xA5\xF1"}, {"wo", "\xA5\xF2"},  // wa ワ wi ヰ we ヱ wo ヲ
    {"ga", "\xA5\xAC"}, {"gi", "\xA5\xAE"}, {"gu", "\xA5\xB0"}, {"ge", "\xA5\xB2"},  // ga ガ gi ギ gu グ ge ゲ
    {"go", "\xA5\xB4"}, {"za", "\xA5\xB6"}, {"zi", "\xA5\xB8"}, {"zu", "\xA5\xBA"},  // go ゴ za ザ zi ジ zu ズ
    {"ze", "\xA5\xBC"}, {"zo", "\xA5\xBE"}, {"da", "\xA5\xC0"}, {"di", "\xA5\xC2"},  // ze ゼ zo ゾ da ダ di ヂ
    {"du", "\xA5\xC5"}, {"de", "\xA5\xC7"}, {"do", "\xA5\xC9"}, {"pa", "\xA5\xD1"},  // du ヅ de デ do ド pa パ
    {"pi", "\xA5\xD4"}, {"pu", "\xA5\xD7"}, {"pe", "\xA5\xDA"}, {"po", "\xA5\xDD"},  // pi ピ pu プ pe ペ po ポ
    {"ba", "\xA5\xD0"}, {"bi", "\xA5\xD3"}, {"bu", "\xA5\xD6"}, {"be", "\xA5\xD9"},  // ba バ bi ビ bu ブ be ベ
    {"bo", "\xA5\xDC"}, {"chi", "\xA5\xC1"}, {"dji", "\xA5\xC2"}, {"dzi", "\xA5\xC2"},  // bo ボ chi チ dji ヂ dzi ヂ
    {"dzu", "\xA5\xC5"}, {"tsu", "\xA5\xC4"}, {"shi", "\xA5\xB7"},  // dzu ヅ tsu ツ shi シ
    {"kka", "\xA5\xC3\xA5\xAB"}, {"kki", "\xA5\xC3\xA5\xAD"},  // kka ッカ kki ッキ
    {"kku", "\xA5\xC3\xA5\xAF"}, {"kke", "\xA5\xC3\xA5\xB1"},  // kku ック kke ッケ
    {"kko", "\xA5\xC3\xA5\xB3"}, {"ssa", "\xA5\xC3\xA5\xB5"},  // kko ッコ ssa ッサ
    {"ssi", "\xA5\xC3\xA5\xB7"}, {"ssu", "\xA5\xC3\xA5\xB9"},  // ssi ッシ ssu ッス
    {"sse", "\xA5\xC3\xA5\xBB"}, {"sso", "\xA5\xC3\xA5\xBD"},  // sse ッセ sso ッソ
    {"tta", "\xA5\xC3\xA5\xBF"}, {"tti", "\xA5\xC3\xA5\xC1"},  // tta ッタ tti ッチ
    {"ttu", "\xA5\xC3\xA5\xC4"}, {"tte", "\xA5\xC3\xA5\xC6"},  // ttu ッツ tte ッテ
    {"tto", "\xA5\xC3\xA5\xC8"}, {"ppa", "\xA5\xC3\xA5\xD1"},  // tto ット ppa ッパ
    {"ppi", "\xA5\xC3\xA5\xD4"}, {"ppu", "\xA5\xC3\xA5\xD7"},  // ppi ッピ ppu ップ
    {"ppe", "\xA5\xC3\xA5\xDA"}, {"ppo", "\xA5\xC3\xA5\xDD"},  // ppe ッペ ppo ッポ
    {"cchi", "\xA5\xC3\xA5\xC1"}, {"ttsu", "\xA5\xC3\xA5\xC4"},  // cchi ッチ ttsu ッツ
    {"sshi", "\xA5\xC3\xA5\xB7"}, {"kkya", "\xA5\xC3\xA5\xAD\xA5\xE3"},  // sshi ッシ kkya ッキャ
    {"kkyu", "\xA5\xC3\xA5\xAD\xA5\xE5"}, {"kkye", "\xA5\xC3\xA5\xAD\xA5\xA7"},  // kkyu ッキュ kkye ッキェ
    {"kkyo", "\xA5\xC3\xA5\xAD\xA5\xE7"}, {"ssha", "\xA5\xC3\xA5\xB7\xA5\xE3"},  // kkyo ッキョ ssha ッシャ
    {"sshu", "\xA5\xC3\xA5\xB7\xA5\xE5"}, {"sshe", "\xA5\xC3\xA5\xB7\xA5\xA7"},  // sshu ッシュ sshe ッシェ
    {"ssho", "\xA5\xC3\xA5\xB7\xA5\xE7"}, {"ssya", "\xA5\xC3\xA5\xB7\xA5\xE3"},  // ssho ッショ ssya ッシャ
    {"ssyu", "\xA5\xC3\xA5\xB7\xA5\xE5"}, {"ssye", "\xA5\xC3\xA5\xB7\xA5\xA7"},  // ssyu ッシュ ssye ッシェ
    {"ssyo", "\xA5\xC3\xA5\xB7\xA5\xE7"}, {"ccha", "\xA5\xC3\xA5\xC1\xA5\xE3"},  // ssyo ッショ ccha ッチャ
    {"cchu", "\xA5\xC3\xA5\xC1\xA5\xE5"}, {"cche", "\xA5\xC3\xA5\xC1\xA5\xA7"},  // cchu ッチュ cche ッチェ
    {"ccho", "\xA5\xC3\xA5\xC1\xA5\xE7"}, {"ttya", "\xA5\xC3\xA5\xC1\xA5\xE3"},  // ccho ッチョ ttya ッチャ
    {"ttyu", "\xA5\xC3\xA5\xC1\xA5\xE5"}, {"ttye", "\xA5\xC3\xA5\xC1\xA5\xA7"},  // ttyu ッチュ ttye ッチェ
    {"ttyo", "\xA5\xC3\xA5\xC1\xA5\xE7"}, {"ppya", "\xA5\xC3\xA5\xD4\xA5\xE3"},  // ttyo ッチョ ppya ッピャ
    {"ppyu", "\xA5\xC3\xA5\xD4\xA5\xE5"}, {"ppye", "\xA5\xC3\xA5\xD4\xA5\xA7"},  // ppyu ッピュ ppye ッピェ
    {"ppyo", "\xA5\xC3\xA5\xD4\xA5\xE7"}, {"ttsa", "\xA5\xC3\xA5\xC4\xA5\xA1"},  // ppyo ッピョ ttsa ッツァ
    {"ttsi", "\xA5\xC3\xA5\xC4\xA5\xA3"}, {"ttse", "\xA5\xC3\xA5\xC4\xA5\xA7"},  // ttsi ッツィ ttse ッツェ
    {"ttso", "\xA5\xC3\xA5\xC4\xA5\xA9"}, {"ttchi", "\xA5\xC3\xA5\xC3\xA5\xC1"},  // ttso ッツォ ttchi ッッチ
    {"kya", "\xA5\xAD\xA5\xE3"}, {"kyu", "\xA5\xAD\xA5\xE5"},  // kya キャ kyu キュ
    {"kye", "\xA5\xAD\xA5\xA7"}, {"kyo", "\xA5\xAD\xA5\xE7"},  // kye キェ kyo キョ
    {"gya", "\xA5\xAE\xA5\xE3"}, {"gyu", "\xA5\xAE\xA5\xE5"},  // gya ギャ gyu ギュ
    {"gye", "\xA5\xAE\xA5\xA7"}, {"gyo", "\xA5\xAE\xA5\xE7"},  // gye ギェ gyo ギョ
    {"sha", "\xA5\xB7\xA5\xE3"}, {"shu", "\xA5\xB7\xA5\xE5"},  // sha シャ shu シュ
    {"she", "\xA5\xB7\xA5\xA7"}, {"sho", "\xA5\xB7\xA5\xE7"},  // she シェ sho ショ
    {"sya", "\xA5\xB7\xA5\xE3"}, {"syu", "\xA5\xB7\xA5\xE5"},  // sya シャ syu シュ
    {"sye", "\xA5\xB7\xA5\xA7"}, {"syo", "\xA5\xB7\xA5\xE7"},  // sye シェ syo ショ
    {"ja", "\xA5\xB8\xA5\xE3"}, {"ju", "\xA5\xB8\xA5\xE5"}, {"je", "\xA5\xB8\xA5\xA7"},  // ja ジャ ju ジュ je ジェ
    {"jo", "\xA5\xB8\xA5\xE7"}, {"zya", "\xA5\xB8\xA5\xE3"},  // jo ジョ zya ジャ
    {"zyu", "\xA5\xB8\xA5\xE5"}, {"zye", "\xA5\xB8\xA5\xA7"},  // zyu ジュ zye ジェ
    {"zyo", "\xA5\xB8\xA5\xE7"}, {"jya", "\xA5\xB8\xA5\xE3"},  // zyo ジョ jya ジャ
    {"jyu", "\xA5\xB8\xA5\xE5"}, {"jye", "\xA5\xB8\xA5\xA7"},  // jyu ジュ jye ジェ
    {"jyo", "\xA5\xB8\xA5\xE7"}, {"cha", "\xA5\xC1\xA5\xE3"},  // jyo ジョ cha チャ
    {"chu", "\xA5\xC1\xA5\xE5"}, {"che", "\xA5\xC1\xA5\xA7"},  // chu チュ che チェ
    {"cho", "\xA5\xC1\xA5\xE7"}, {"tya", "\xA5\xC1\xA5\xE3"},  // cho チョ tya チャ
    {"tyu", "\xA5\xC1\xA5\xE5"}, {"tye", "\xA5\xC1\xA5\xA7"},  // tyu チュ tye チェ
    {"tyo", "\xA5\xC1\xA5\xE7"}, {"dya", "\xA5\xC2\xA5\xE3"},  // tyo チョ dya ヂャ
    {"dyu", "\xA5\xC2\xA5\xE5"}, {"dye", "\xA5\xC2\xA5\xA7"},  // dyu ヂュ dye ヂェ
    {"dyo", "\xA5\xC2\xA5\xE7"}, {"dja", "\xA5\xC2\xA5\xE3"},  // dyo ヂョ dja ヂャ
    {"dju", "\xA5\xC2\xA5\xE5"}, {"dje", "\xA5\xC2\xA5\xA7"},  // dju ヂュ dje ヂェ
    {"djo", "\xA5\xC2\xA5\xE7"}, {"nya", "\xA5\xCB\xA5\xE3"},  // djo ヂョ nya ニャ
    {"nyu", "\xA5\xCB\xA5\xE5"}, {"nye", "\xA5\xCB\xA5\xA7"},  // nyu ニュ nye ニェ
    {"nyo", "\xA5\xCB\xA5\xE7"}, {"hya", "\xA5\xD2\xA5\xE3"},  // nyo ニョ hya ヒャ
    {"hyu", "\xA5\xD2\xA5\xE5"}, {"hye", "\xA5\xD2\xA5\xA7"},  // hyu ヒュ hye ヒェ
    {"hyo", "\xA5\xD2\xA5\xE7"}, {"bya", "\xA5\xD3\xA5\xE3"},  // hyo ヒョ bya ビャ
    {"byu", "\xA5\xD3\xA5\xE5"}, {"bye", "\xA5\xD3\xA5\xA7"},  // byu ビュ bye ビェ
    {"byo", "\xA5\xD3\xA5\xE7"}, {"pya", "\xA5\xD4\xA5\xE3"},  // byo ビョ pya ピャ
    {"pyu", "\xA5\xD4\xA5\xE5"}, {"pye", "\xA5\xD4\xA5\xA7"},  // pyu ピュ pye ピェ
    {"pyo", "\xA5\xD4\xA5\xE7"}, {"mya", "\xA5\xDF\xA5\xE3"},  // pyo ピョ mya ミャ
    {"myu", "\xA5\xDF\xA5\xE5"}, {"mye", "\xA5\xDF\xA5\xA7"},  // myu ミュ mye ミェ
    {"myo", "\xA5\xDF\xA5\xE7"}, {"rya", "\xA5\xEA\xA5\xE3"},  // myo ミョ rya リャ
    {"ryu", "\xA5\xEA\xA5\xE5"}, {"rye", "\xA5\xEA\xA5\xA7"},  // ryu リュ rye リェ
    {"ryo", "\xA5\xEA\xA5\xE7"}, {"fa", "\xA5\xD5\xA5\xA1"}, {"fi", "\xA5\xD5\xA5\xA3"},  // ryo リョ fa ファ fi フィ
    {"fe", "\xA5\xD5\xA5\xA7"}, {"fo", "\xA5\xD5\xA5\xA9"}, {"tsa", "\xA5\xC4\xA5\xA1"},  // fe フェ fo フォ tsa ツァ
    {"tsi", "\xA5\xC4\xA5\xA3"}, {"tse", "\xA5\xC4\xA5\xA7"},  // tsi ツィ tse ツェ
    {"tso", "\xA5\xC4\xA5\xA9"}, {"va", "\xA5\xF4\xA5\xA1"}, {"vi", "\xA5\xF4\xA5\xA3"},  // tso ツォ va ヴァ vi ヴィ
    {"ve", "\xA5\xF4\xA5\xA7"}, {"vo", "\xA5\xF4\xA5\xA9"}, {"fyu", "\xA5\xD5\xA5\xE5"},  // ve ヴェ vo ヴォ fyu フュ
    {"fya", "\xA5\xD5\xA5\xE3"}, {"fyo", "\xA5\xD5\xA5\xE7"},  // fya フャ fyo フョ
    {"tchi", "\xA5\xC3\xA5\xC1"}, {"xtsu", "\xA5\xC3"}, {"n'", "\xA5\xF3"},  // tchi ッチ xtsu ッ n' ン
};
static_assert(std::size(PAIRS) == ROMAJI_KANA_PAIRS);

constexpr size_t text_length(const char* s) {
  size_t n = 0;
  while (s[n] != '\0') ++n;
  return n;
}

constexpr bool pairs_fit_limits() {
  for (const Pair& p : PAIRS) {
    if (text_length(p.romaji) == 0 || text_length(p.romaji) > ROMAJI_MAX_CHARS) return false;
    if (text_length(p.kana) == 0 || text_length(p.kana) > PAIR_KANA_MAX_BYTES) return false;
  }
  return true;
}
static_assert(pairs_fit_limits());

constexpr RomajiKanaTable make_table() {
  RomajiKanaTable table{};
  for (int i = 0; i < ROMAJI_KANA_PAIRS; ++i) {
    table.romaji[i] = PAIRS[i].romaji;
    table.kana[i] = PAIRS[i].kana;
  }
  return table;
}

// The first two letters of every doubled-consonant pair of the table, in
// table order; only membership is asked, but the position is the answer.
constexpr const char* DOUBLED[] = {
    "kk", "kk", "kk", "kk", "kk", "ss", "ss", "ss", "ss", "ss", "tt", "tt", "tt", "tt",
    "tt", "pp", "pp", "pp", "pp", "pp", "cc", "tt", "ss", "kk", "kk", "kk", "kk", "ss",
    "ss", "ss", "ss", "ss", "ss", "ss", "ss", "cc", "cc", "cc", "cc", "tt", "tt", "tt",
    "tt", "pp", "pp", "pp", "pp", "tt", "tt", "tt", "tt", "tt", "tc",
};
static_assert(std::size(DOUBLED) == DOUBLED_CONSONANT_PAIRS);

constexpr const char SMALL_TSU[] = "\xA5\xC3";  // ッ
constexpr const char KATAKANA_N[] = "\xA5\xF3";  // ン

struct KeyKana {
  char key;
  uint16_t code;  // first byte low
};

constexpr uint16_t code_of(uint8_t lead, uint8_t second) { return static_cast<uint16_t>(lead | (second << 8)); }
constexpr uint16_t kata(uint8_t second) { return code_of(EUC_KATAKANA_LEAD, second); }
constexpr uint16_t mark(uint8_t second) { return code_of(EUC_MARK_LEAD, second); }

// The JIS kana layout.
constexpr KeyKana PLAIN_KEYS[] = {
    {'\'', kata(0xB1)}, {',', kata(0xCD)}, {'-', kata(0xDB)}, {'.', kata(0xEB)},  // ケ ネ ホ ル
    {'/', kata(0xE1)},  {'0', kata(0xEF)}, {'1', kata(0xCC)}, {'2', kata(0xD5)},  // メ ワ ヌ フ
    {'3', kata(0xA2)},  {'4', kata(0xA6)}, {'5', kata(0xA8)}, {'6', kata(0xAA)},  // ア ウ エ オ
    {'7', kata(0xE4)},  {'8', kata(0xE6)}, {'9', kata(0xE8)}, {';', kata(0xEC)},  // ヤ ユ ヨ レ
    {'=', kata(0xD8)},  {'[', mark(0xAB)}, {'\\', kata(0xE0)}, {']', mark(0xAC)},  // ヘ ゛ ム ゜
    {'`', kata(0xED)},  {'a', kata(0xC1)}, {'b', kata(0xB3)}, {'c', kata(0xBD)},  // ロ チ コ ソ
    {'d', kata(0xB7)},  {'e', kata(0xA4)}, {'f', kata(0xCF)}, {'g', kata(0xAD)},  // シ イ ハ キ
    {'h', kata(0xAF)},  {'i', kata(0xCB)}, {'j', kata(0xDE)}, {'k', kata(0xCE)},  // ク ニ マ ノ
    {'l', kata(0xEA)},  {'m', kata(0xE2)}, {'n', kata(0xDF)}, {'o', kata(0xE9)},  // リ モ ミ ラ
    {'p', kata(0xBB)},  {'q', kata(0xBF)}, {'r', kata(0xB9)}, {'s', kata(0xC8)},  // セ タ ス ト
    {'t', kata(0xAB)},  {'u', kata(0xCA)}, {'v', kata(0xD2)}, {'w', kata(0xC6)},  // カ ナ ヒ テ
    {'x', kata(0xB5)},  {'y', kata(0xF3)}, {'z', kata(0xC4)},                      // サ ン ツ
};
static_assert(std::size(PLAIN_KEYS) == 47);

// With shift held, these keys differ from the plain layout.
constexpr KeyKana SHIFTED_CHANGES[] = {
    {',', mark(0xA2)}, {'-', mark(0xBC)}, {'.', mark(0xA3)}, {'/', mark(0xA6)},  // 、 ー 。 ・
    {'0', kata(0xF2)}, {'3', kata(0xA1)}, {'4', kata(0xA5)}, {'5', kata(0xA7)},  // ヲ ァ ゥ ェ
    {'6', kata(0xA9)}, {'7', kata(0xE3)}, {'8', kata(0xE5)}, {'9', kata(0xE7)},  // ォ ャ ュ ョ
    {'[', mark(0xD6)}, {']', mark(0xD7)}, {'e', kata(0xA3)}, {'z', kata(0xC3)},  // 「 」 ィ ッ
};

using KeyTable = std::array<uint32_t, 128>;

constexpr KeyTable make_key_table(bool shifted) {
  KeyTable table{};
  for (const KeyKana& k : PLAIN_KEYS) table[static_cast<uint8_t>(k.key)] = k.code;
  if (shifted) {
    for (const KeyKana& k : SHIFTED_CHANGES) table[static_cast<uint8_t>(k.key)] = k.code;
  }
  return table;
}

constexpr KeyTable PLAIN_KEY_TABLE = make_key_table(false);
constexpr KeyTable SHIFTED_KEY_TABLE = make_key_table(true);

bool starts_with(const char* text, const char* prefix, size_t n) { return std::strncmp(text, prefix, n) == 0; }

// The pair whose romaji (or katakana) is the longest prefix of text, the
// earliest of equal length; -1 when none is.
int longest_match(const char* text, bool by_kana) {
  int best = -1;
  size_t best_length = 0;
  for (int i = 0; i < ROMAJI_KANA_PAIRS; ++i) {
    const char* candidate = by_kana ? PAIRS[i].kana : PAIRS[i].romaji;
    const size_t n = std::strlen(candidate);
    if (n > best_length && starts_with(text, candidate, n)) {
      best = i;
      best_length = n;
    }
  }
  return best;
}

// Appends text when it fits together with the terminating zero.
bool append(char* out, size_t capacity, size_t& length, const char* text) {
  const size_t n = std::strlen(text);
  if (length + n + 1 > capacity) return false;
  std::memcpy(out + length, text, n + 1);
  length += n;
  return true;
}

struct RomajiResult {
  int32_t count;       // input characters converted, apostrophes not counted
  const char* rest;    // the unconverted input
  size_t length;       // bytes written to out
};

RomajiResult convert_romaji(const char* romaji, char* out, size_t capacity) {
  RomajiResult r{0, romaji, 0};
  if (capacity == 0) return r;
  out[0] = '\0';
  const char*& p = r.rest;
  while (*p != '\0') {
    while (doubled_consonant_index(p) != 0) {
      if (!append(out, capacity, r.length, SMALL_TSU)) return r;
      ++p;
      ++r.count;
    }
    const int match = longest_match(p, false);
    if (match < 0) break;
    if (!append(out, capacity, r.length, PAIRS[match].kana)) break;
    const size_t n = std::strlen(PAIRS[match].romaji);
    p += n;
    r.count += static_cast<int32_t>(n);
    while (*p == '\'') ++p;
  }
  return r;
}

void swap_kana_lead(char* text, uint8_t from, uint8_t to) {
  if (text == nullptr) return;
  // By character, so that in mixed text a trail byte is never taken for a
  // lead byte.
  for (size_t i = 0; text[i] != '\0';) {
    const uint8_t lead = static_cast<uint8_t>(text[i]);
    if (!is_euc_lead(lead)) {
      ++i;
      continue;
    }
    if (text[i + 1] == '\0') return;
    if (lead == from) text[i] = static_cast<char>(to);
    i += 2;
  }
}

}  // namespace

constinit const RomajiKanaTable g_romaji_kana_table = make_table();

int32_t romaji_to_kana(const char* romaji, char* out, size_t capacity, const char** rest) {
  if (romaji == nullptr) {
    if (capacity > 0) out[0] = '\0';
    if (rest != nullptr) *rest = "";
    return 0;
  }
  const RomajiResult r = convert_romaji(romaji, out, capacity);
  if (rest != nullptr) *rest = r.rest;
  return r.count;
}

int32_t romaji_to_kana_final_n(const char* romaji, char* out, size_t capacity, const char** rest) {
  if (romaji == nullptr) return romaji_to_kana(romaji, out, capacity, rest);
  RomajiResult r = convert_romaji(romaji, out, capacity);
  if (rest != nullptr) *rest = r.rest;
  if (r.rest[0] == 'n' && r.rest[1] == '\0' && capacity > 0 && append(out, capacity, r.length, KATAKANA_N)) {
    if (rest != nullptr) *rest = r.rest + 1;
    return static_cast<int32_t>(std::strlen(romaji));
  }
  return r.count;
}

int32_t kana_to_romaji(const char* kana, char* out, size_t capacity) {
  if (capacity == 0) return 0;
  out[0] = '\0';
  if (kana == nullptr) return 0;
  size_t length = 0;
  const char* p = kana;
  while (*p != '\0') {
    const int match = longest_match(p, true);
    if (match < 0) return 0;
    if (!append(out, capacity, length, PAIRS[match].romaji)) return 0;
    p += std::strlen(PAIRS[match].kana);
    while (*p == '\'') ++p;
  }
  return 1;
}

void hiragana_to_katakana(char* text) { swap_kana_lead(text, EUC_HIRAGANA_LEAD, EUC_KATAKANA_LEAD); }

void katakana_to_hiragana(char* text) { swap_kana_lead(text, EUC_KATAKANA_LEAD, EUC_HIRAGANA_LEAD); }

int32_t doubled_consonant_index(const char* text) {
  if (text == nullptr || text[0] == '\0' || text[1] == '\0') return 0;
  for (int i = 0; i < DOUBLED_CONSONANT_PAIRS; ++i) {
    if (text[0] == DOUBLED[i][0] && text[1] == DOUBLED[i][1]) return i + 1;
  }
  return 0;
}

uint32_t kana_for_key(uint32_t key, bool shifted) {
  if (key > 127) return 0;
  return shifted ? SHIFTED_KEY_TABLE[key] : PLAIN_KEY_TABLE[key];
}

uint32_t euc_char_count(const char* text) {
  if (text == nullptr) return 0;
  uint32_t count = 0;
  for (size_t i = 0; text[i] != '\0'; ++count) {
    if (is_euc_lead(static_cast<uint8_t>(text[i])) && text[i + 1] != '\0') {
      i += 2;
    } else {
      ++i;
    }
  }
  return count;
}
