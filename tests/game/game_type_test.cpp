// The game types and their registry: the 33 types in their fixed order
// with the identifiers saved games store, found by identifier and counted
// by category; and their description pages, which the chooser shows whole.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/game_type.h"
#include "game/game_type_registry.h"
#include "platform/font.h"
#include "platform/ui_graphics.h"
#include "shell/paged_message_box.h"

namespace {

// Checks the table of game types against a fixed list of expected rows, then the lookups by
// identifier and category, then the description texts. Position ties it together: a row's index in
// ROWS is the index passed to get(), and the category lists and page tests name types by that same
// number. Adding or moving a type therefore means changing the rows, the index lists and the loop
// bounds together. A small hand-made list covers what the real one cannot show, namely equal
// identifiers and a type with none. The last test loads fonts and measures the texts in a message
// box.
constexpr int STORYLESS = -1;

// The rows are filled by position, so the order of these fields must match the order of the values
// in ROWS.
struct Row {
  const char* identifier;
  const char* name;
  int32_t category;
  // The story rows use modes 1 to 5, so -1 cannot be mistaken for one of them.
  int32_t story_mode;  // STORYLESS for the trainers
  int32_t pages;
};

// Registry order.
constexpr Row ROWS[] = {
    {"QMR R000 Easy sidekana", "Easy (kanji first)", 2, 1, 2},
    {"QMR R000 Easy kana first", "Easy (kana before kanji)", 2, 1, 4},
    {"QMR R000 Easy no kana", "Easy (no kana intro)", 2, 1, 3},
    {"QMR R000 Characters and Readings", "Standard (with kana)", 0, 1, 2},
    {"QMR R000 Kanji and Readings", "Standard (no kana)", 0, 1, 2},
    {"QMR R000 Hard Kanji Recognition", "Hard Mode - Kanji Recognition", 1, 2, 3},
    {"QMR R000 Hard Kanji Readings", "Hard Mode - Best-Guess Kanji Readings", 1, 3, 5},
    {"QMR R000 Hard Special Word Readings", "Hard Mode - Special Word Readings", 1, 4, 4},
    {"QMR R000 Hard Regular Reading Words", "Hard Mode - Regular Reading Words", 1, 5, 5},
    {"QMR R000 Kanji Recognition", "Normal (kanji first)", 2, 1, 4},
    {"QMR R000 Katakana Hiragana Kanji", "Normal (kana before kanji)", 2, 1, 4},
    {"QMR R000 Normal no kana", "Normal (no kana intro)", 2, 1, 3},
    {"QMR R000 Best-Guess Readings", "Hard (kanji best-guess readings)", 2, 1, 4},
    {"Thornmere kataroma", "Storyless: Katakana", 4, STORYLESS, 4},
    {"Thornmere kataprmr", "Storyless: Katakana Word Primer", 4, STORYLESS, 3},
    {"Thornmere hiraroma", "Storyless: Hiragana", 4, STORYLESS, 4},
    {"Thornmere hiraprmr", "Storyless: Hiragana Word Primer", 4, STORYLESS, 2},
    {"Thornmere wapuro", "Storyless: Romaji-Kana Entry", 4, STORYLESS, 2},
    {"Thornmere kanatype", "Storyless: Kana Touchtyping", 4, STORYLESS, 2},
    {"Thornmere gramprmr", "Storyless: Text Entry Grammar", 4, STORYLESS, 1},
    {"Thornmere kanjikey", "Storyless: Kanji Recognition", 5, STORYLESS, 4},
    {"Thornmere compmean", "Regular Reading Words (Keywords)", 5, STORYLESS, 4},
    {"Thornmere specmean", "Special Reading Vocabulary (Keywords)", 5, STORYLESS, 4},
    {"Thornmere compread", "Storyless: Regular Reading Words", 5, STORYLESS, 4},
    {"Thornmere specread", "Storyless: Special Readings Vocabulary", 5, STORYLESS, 4},
    {"Thornmere readings", "Storyless: Best-Guess Kanji Readings", 5, STORYLESS, 3},
    {"Thornmere nhcomprd", "Storyless: Unhinted Regular Readings", 5, STORYLESS, 1},
    {"Thornmere nhspecrd", "Storyless: Unhinted Special Readings", 5, STORYLESS, 1},
    {"Thornmere simphira", "Storyless: Starter Vocabulary", 5, STORYLESS, 2},
    {"Thornmere gramform", "Storyless: Grammar Patterns", 5, STORYLESS, 2},
    {"Thornmere verbform", "Storyless: Verb Forms", 5, STORYLESS, 2},
    {"Thornmere pureread", "Storyless: Unhinted Word Readings", 5, STORYLESS, 3},
    {"QMR R000 Language Basics", "Original Easy Mode", 5, 1, 3},
};
// The first test runs i up to a literal 33 and reads ROWS[i]: a shorter table would be read past
// its end, and extra rows would go unchecked.
static_assert(std::size(ROWS) == 33);

}  // namespace

TEST(GameTypeRegistry, holds_the_33_types_in_order_and_finds_each_by_its_identifier) {
  GameTypeRegistry registry;
  ASSERT_EQ(registry.count(), 33);
  for (int32_t i = 0; i < 33; ++i) {
    const Row& row = ROWS[i];
    SCOPED_TRACE(row.name);
    GameType* t = registry.get(i);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->identifier(), row.identifier);
    EXPECT_TRUE(t->has_identifier());
    // Compares addresses, so find() must hand back the very object get() does. Two types sharing
    // an identifier would fail here, as one lookup cannot return both.
    EXPECT_EQ(registry.find(row.identifier), t);
    EXPECT_STREQ(t->display_name(), row.name);
    EXPECT_EQ(t->category(), row.category);
    EXPECT_EQ(t->description_page_count(), row.pages);

    // The row decides which of the two casts must succeed and which must give null, so a type
    // built on the wrong base class is caught even when its texts are right.
    auto* story = dynamic_cast<StoryGameType*>(t);
    auto* storyless = dynamic_cast<StorylessGameType*>(t);
    if (row.story_mode == STORYLESS) {
      EXPECT_EQ(story, nullptr);
      EXPECT_NE(storyless, nullptr);
    } else {
      // Stops the test here on null, because story is dereferenced just below.
      ASSERT_NE(story, nullptr);
      EXPECT_EQ(storyless, nullptr);
      EXPECT_EQ(story->story_mode(), row.story_mode);
      // Checked in both directions: rows 5 to 8, the ones in category 1, must be hard-mode types,
      // and the other story rows must not be.
      EXPECT_EQ(dynamic_cast<HardModeGameType*>(t) != nullptr, row.category == 1);
    }
  }
}

TEST(GameTypeRegistry, answers_null_past_its_ends_and_for_identifiers_not_exactly_its_own) {
  GameTypeRegistry registry;
  EXPECT_EQ(registry.get(-1), nullptr);
  EXPECT_EQ(registry.get(33), nullptr);
  // Near misses: a space after or before, other letter case, and a cut-off beginning. The match
  // has to cover the whole string exactly.
  const char* misses[] = {"QMR R000 Katakana Hiragana Kanji ", " QMR R000 Katakana Hiragana Kanji",
                          "qmr r000 katakana hiragana kanji", "QMR R000 Katakana Hiragana", "Thornmere", ""};
  for (const char* m : misses) EXPECT_EQ(registry.find(m), nullptr) << "'" << m << "'";
  // Kept out of the loop above, whose failure message streams the pointer as text and so needs a
  // real string.
  EXPECT_EQ(registry.find(nullptr), nullptr);
  // A saved game of a type no tab lists still finds its type.
  GameType* normal = registry.find("QMR R000 Katakana Hiragana Kanji");
  ASSERT_NE(normal, nullptr);
  EXPECT_STREQ(normal->display_name(), "Normal (kana before kanji)");
  // DEFAULT_GAME_TYPE is a registry index; this identifier stands at index 10 in ROWS.
  EXPECT_EQ(normal, registry.get(DEFAULT_GAME_TYPE));
}

TEST(GameTypeRegistry, counts_and_lists_each_category_in_registry_order) {
  GameTypeRegistry registry;
  struct Case {
    int32_t category;
    // Registry indices in ascending order. The lists hold 2 + 4 + 7 + 7 + 13 = 33 entries, so each
    // type appears in exactly one category.
    std::vector<int32_t> members;
  };
  const Case cases[] = {
      {0, {3, 4}},
      {1, {5, 6, 7, 8}},
      {2, {0, 1, 2, 9, 10, 11, 12}},
      {3, {}},
      {4, {13, 14, 15, 16, 17, 18, 19}},
      {5, {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32}},
      {6, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    const int32_t n = static_cast<int32_t>(c.members.size());
    EXPECT_EQ(registry.count_in_category(c.category), n);
    // k counts within the category, not the registry: in category 2, k = 3 must give registry
    // index 9.
    for (int32_t k = 0; k < n; ++k) EXPECT_EQ(registry.get_in_category(c.category, k), registry.get(c.members[k]));
    // n is the first position past the members. For the empty categories 3 and 6 it is 0, so even
    // their first position must answer null.
    EXPECT_EQ(registry.get_in_category(c.category, n), nullptr);
    EXPECT_EQ(registry.get_in_category(c.category, -1), nullptr);
  }
  // Position 12 of category 5 is registry index 32, the story type that stands after all the
  // trainers.
  EXPECT_STREQ(registry.get_in_category(5, 12)->display_name(), "Original Easy Mode");
}

namespace {

// Two types of one identifier and one type without any.
class Twin final : public GameType {
 public:
  // Keeps the pointer without copying the text, so the name must outlive the object; the string
  // literals used below do.
  explicit Twin(const char* name) : name_(name) {}
  const char* identifier() const override { return "twin"; }
  const char* display_name() const override { return name_; }

 private:
  const char* name_;
};

class SmallList final : public GameTypeList {
 public:
  // The index is built in this constructor's body because by then the members exist and virtual
  // calls reach the count() and get() below. From the base class constructor they would not.
  SmallList() { build_index(); }
  int32_t count() const override { return 3; }
  GameType* get(int32_t i) const override { return i >= 0 && i < 3 ? all_[i] : nullptr; }

  // Comes first in the list, so a null identifier lies ahead of the twins. The members are public
  // so that the test can compare their addresses.
  GameType nameless_;
  Twin first_{"first"};
  Twin second_{"second"};

 private:
  // Points at this object's own members, so the pointers last only as long as the list does.
  GameType* const all_[3] = {&nameless_, &first_, &second_};
};

}  // namespace

TEST(GameTypeRegistry, index_keeps_the_first_of_two_equal_identifiers_and_skips_a_type_without_one) {
  SmallList list;
  // Both twins answer the same identifier, so only the address tells which one the index kept.
  EXPECT_EQ(list.find("twin"), &list.first_);
  // None of the three overrides category(), so all fall into the root's. The nameless type is
  // counted too: lacking an identifier keeps it out of find() only.
  EXPECT_EQ(list.count_in_category(CATEGORY_MISCELLANEOUS), 3);
}

TEST(GameType, root_answers_as_an_unnamed_type_without_pages) {
  GameType root;
  EXPECT_EQ(root.identifier(), nullptr);
  EXPECT_FALSE(root.has_identifier());
  EXPECT_STREQ(root.display_name(), "Unnamed Game Type");
  EXPECT_EQ(root.description_page_count(), 0);
  // A page that does not exist is an empty text, not null, so callers can build a std::string from
  // it directly.
  EXPECT_STREQ(root.description_page(0), "");
  EXPECT_EQ(root.category(), 5);
  EXPECT_EQ(root.build_course(0), 0);
}

TEST(GameType, storyless_base_keeps_its_two_general_pages_under_every_trainers_own) {
  GameTypeRegistry registry;
  auto* trainer = dynamic_cast<StorylessGameType*>(registry.get(15));
  ASSERT_NE(trainer, nullptr);
  // The qualified call bypasses virtual dispatch and reaches the base class text, which the
  // trainer's own override otherwise hides.
  EXPECT_STREQ(trainer->StorylessGameType::description_page(0),
               "This is an Thornmere storyless trainer for simple self-directed drilling.  It may be of some use "
               "to the disciplined student of Japanese.");
  EXPECT_STREQ(trainer->StorylessGameType::description_page(1),
               "The materials taught in this game type either are or will be taught in a more organized, "
               "effective, and fun way in another mode.");
  EXPECT_STREQ(trainer->StorylessGameType::description_page(2), "");
  EXPECT_STRNE(trainer->description_page(0), trainer->StorylessGameType::description_page(0));
}

TEST(GameTypeDescriptions, every_page_is_a_paragraph_and_nothing_lies_past_the_count) {
  GameTypeRegistry registry;
  for (int32_t i = 0; i < registry.count(); ++i) {
    GameType* t = registry.get(i);
    SCOPED_TRACE(t->display_name());
    const int32_t n = t->description_page_count();
    // Without at least one page the loop below would check nothing and pass.
    ASSERT_GE(n, 1);
    for (int32_t p = 0; p < n; ++p) {
      const std::string page = t->description_page(p);
      EXPECT_GE(page.size(), 20u) << p;
      EXPECT_LE(page.size(), 380u) << p;
      EXPECT_NE(page.back(), ' ') << p;
      EXPECT_EQ(page.find('\n'), std::string::npos) << p;
      // The 16-pixel font has ASCII only: no typographic quotes or dashes.
      for (unsigned char c : page) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << p << ": byte " << int(c);
    }
    EXPECT_STREQ(t->description_page(n), "");
    EXPECT_STREQ(t->description_page(-1), "");
  }
  // The story types name the story; the trainers name themselves.
  for (int32_t i = 0; i <= 12; ++i) {
    const GameType* t = registry.get(i);
    std::string all;
    // The pages are joined because the name may stand on any of them.
    for (int32_t p = 0; p < t->description_page_count(); ++p) all += t->description_page(p);
    EXPECT_NE(all.find("Brannock"), std::string::npos) << i;
  }
  // Ends at 31 because index 32 is a story type again.
  for (int32_t i = 13; i <= 31; ++i) {
    EXPECT_NE(std::string(registry.get(i)->description_page(0)).find("Thornmere storyless trainer"),
              std::string::npos)
        << i;
  }
  // Index 5 is also a hard-mode type but is not held to this closing line. The last page is count
  // - 1, which is page 4 for the five pages of type 6.
  for (int32_t i : {6, 7, 8}) {
    const GameType* t = registry.get(i);
    EXPECT_STREQ(t->description_page(t->description_page_count() - 1),
                 "Recommended for an additional challenge after playing through the Standard game.");
  }
}

#ifdef QUELMOOR_HAVE_ARCHIVES

namespace {

// The chooser's description window: proportional type 20 columns wide at
// y 32, every page in one window, a page break an empty line.
class DescriptionWindow final : public PagedMessageBox {
 public:
  bool uses_proportional_font() const override { return true; }
  int32_t cols() const override { return 20; }
  bool single_page() const override { return true; }
};

}  // namespace

TEST(GameTypeDescriptions, all_pages_of_each_type_fit_the_chooser_window_below_y_32) {
  // The archive is opened before the fonts are loaded, and the end of the test undoes this in
  // reverse. A failed ASSERT returns at once, as nothing can be measured without the fonts.
  ASSERT_TRUE(open_ui_archive((std::string(QUELMOOR_RUN_DIR) + "/mvh.wad").c_str()));
  ASSERT_TRUE(load_fonts());
  GameTypeRegistry registry;
  // A frame row above and below the text, 16 pixels each.
  constexpr uint32_t MOST_LINES = (600 - 32) / 16 - 2;
  for (int32_t i = 0; i < registry.count(); ++i) {
    GameType* t = registry.get(i);
    // A fresh window for each type, so that lines do not add up from one type to the next.
    DescriptionWindow window;
    for (int32_t p = 0; p < t->description_page_count(); ++p) {
      // The break goes between pages only: four pages get three empty lines, which count towards
      // the height.
      if (p > 0) window.add(nullptr);
      window.add(t->description_page(p));
    }
    // The limit is 33: 568 / 16 truncates to 35, less the two frame rows. EXPECT rather than
    // ASSERT lets the loop go on to the other types and reach the release calls below.
    EXPECT_LE(window.line_count(), MOST_LINES) << t->display_name();
  }
  g_font_set.free_images();
  close_ui_archive();
}

#endif
