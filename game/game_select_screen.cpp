#include "game/game_select_screen.h"

#include <cstdio>
#include <cstring>

#include "game/game_type.h"
#include "game/game_type_registry.h"
#include "game/saved_game_screens.h"
#include "shell/notice_box.h"
#include "shell/start_up.h"
#include "shell/window_frame.h"

namespace {

constexpr int KEY_BACKSPACE = 8;
constexpr int KEY_ENTER = 13;
constexpr int KEY_ESCAPE = 27;
constexpr int KEY_DELETE = 127;

struct Tab {
  const char* name;
  int32_t category;
};
constexpr Tab TAB_TABLE[] = {
    {"Standard Game", CATEGORY_STANDARD},
    {"Supplementary Training", CATEGORY_SUPPLEMENTARY},
    {"Hard Mode", CATEGORY_HARD_MODE},
    {"Miscellaneous", CATEGORY_MISCELLANEOUS},
};
static_assert(sizeof TAB_TABLE / sizeof TAB_TABLE[0] == GameSelectScreen::TABS);

constexpr const char* TAB_NAMES[GameSelectScreen::TABS] = {TAB_TABLE[0].name, TAB_TABLE[1].name, TAB_TABLE[2].name,
                                                            TAB_TABLE[3].name};

bool label_character(int key) {
  if ((key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return true;
  return key == ' ' || (key > 0 && key < 128 && std::strchr("_,-'.!", key) != nullptr);
}

}  // namespace

// ---- The label prompt ----------------------------------------------------------------

void GameLabelPrompt::open(ScreenBase* new_parent, GameType* type, const GameTypeList* types) {
  game_type = type;
  registry = types;
  std::memset(text, 0, sizeof text);
  run(new_parent);
}

void GameLabelPrompt::on_key(int key) {
  const size_t length = std::strlen(text);
  if (label_character(key)) {
    if (length < static_cast<size_t>(MAX_LABEL)) text[length] = static_cast<char>(key);
  } else if (key == KEY_BACKSPACE || key == KEY_DELETE) {
    if (length > 0) text[length - 1] = '\0';
  } else if (key == KEY_ENTER) {
    create_and_play();
  } else if (key == KEY_ESCAPE) {
    close();
  }
}

void GameLabelPrompt::create_and_play() {
  if (game_type == nullptr || registry == nullptr) return;
  static NoticeBox no_free_slot("There are no free slots.");
  list.load();
  const int32_t index = list.add(*game_type, text);
  close();
  if (index == ADD_NO_FREE_SLOT) {
    no_free_slot.run(g_top_screen);
  } else if (index == ADD_NOT_SAVED) {
    tell_list_not_saved();
  } else {
    g_play_saved_game(*registry, *list.entry(index));
  }
}

void GameLabelPrompt::draw_body() {
  char label[TEXT_BYTES + 2];
  std::snprintf(label, sizeof label, cursor_visible() ? "%s_" : "%s", text);
  const char* lines[2] = {"Give the new saved game a label:", label};
  draw_framed_text_box(g_window_tiles, lines, 2, 128, 268, 32, 2);
}

// ---- The type lists --------------------------------------------------------------

GameTypeListPanel::GameTypeListPanel(int32_t category_shown) : category(category_shown) {
  x = 48;
  y = 112;
  width = 22;
  texts = names_;
}

void GameTypeListPanel::fill_rows(GameSelectScreen* select_screen, const GameTypeList* types) {
  owner = select_screen;
  registry = types;
  run(select_screen);
  int32_t n = types != nullptr ? types->count_in_category(category) : 0;
  if (n > MAX_ROWS) n = MAX_ROWS;
  for (int32_t i = 0; i < n; ++i) names_[i] = types->get_in_category(category, i)->display_name();
  count = n;
  rows = n;
}

void GameTypeListPanel::layout_descriptions() {
  if (descriptions_ready || registry == nullptr) return;
  descriptions_ready = true;
  for (int32_t i = 0; i < count; ++i) {
    const GameType* t = registry->get_in_category(category, i);
    GameDescriptionWindow& window = descriptions[i];
    window.clear();
    const int32_t pages = t->description_page_count();
    if (pages <= 0) window.add("No description.");
    for (int32_t p = 0; p < pages; ++p) {
      if (p > 0) window.add(nullptr);
      window.add(t->description_page(p));
    }
    window.first_page();
  }
}

void GameTypeListPanel::draw_body() {
  MenuScreen::draw_body();
  // Wrapped on the first draw, once the proportional font is there.
  layout_descriptions();
  if (cursor >= 0 && cursor < count) descriptions[cursor].draw_body();
}

void GameTypeListPanel::choose(int32_t row) {
  if (row < 0 || row >= count || registry == nullptr) return;
  GameType* type = registry->get_in_category(category, row);
  if (type == nullptr) return;
  close();
  if (owner != nullptr) owner->close();
  prompt.open(g_top_screen, type, registry);
}

// ---- The tabs ----------------------------------------------------------------------

GameSelectScreen::GameSelectScreen()
    : panels{GameTypeListPanel{TAB_TABLE[0].category}, GameTypeListPanel{TAB_TABLE[1].category},
             GameTypeListPanel{TAB_TABLE[2].category}, GameTypeListPanel{TAB_TABLE[3].category}} {
  x = 16;
  y = 16;
  width = 24;
  texts = TAB_NAMES;
  count = GameSelectScreen::TABS;
  rows = GameSelectScreen::TABS;
}

void GameSelectScreen::open(ScreenBase* new_parent, const GameTypeList* types) {
  registry = types;
  run(new_parent);
}

void GameSelectScreen::switch_tab(int32_t k) {
  if (k < 0 || k >= TABS) return;
  panels[k].fill_rows(this, registry);
}
