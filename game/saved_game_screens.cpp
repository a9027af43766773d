/*
 * Shows the saved games in lists and plays, removes or recovers the chosen one. Filling a screen
 * loads the games list, puts the screen up and formats two lines a game, which draw_body passes on
 * by pointer. Select and remove count rows by rank among the listed games, while recover counts
 * records in file order. A chosen game first becomes the latest on the list, then the list is
 * saved, and the game starts through g_play_saved_game only if that worked. The question before a
 * removal works on the remove screen's own list, so that list must stay loaded until it is
 * answered.
 */
#include "game/saved_game_screens.h"

#include <algorithm>
#include <cstdio>

#include "game/game_play.h"
#include "game/game_type.h"
#include "game/game_type_registry.h"
#include "game/player_files.h"
#include "shell/notice_box.h"
#include "shell/start_up.h"
#include "shell/window_frame.h"

bool (*g_play_saved_game)(const GameTypeList& registry, const GamesListEntry& entry) = play_saved_game;

namespace {

constexpr int32_t LIST_X = 16;
constexpr int32_t LIST_Y = 16;
constexpr int32_t LIST_COLUMNS = 40;
constexpr const char* UNKNOWN_GAME_TYPE = "(unknown game type)";

// Both list screens: at (16, 16), 40 columns, 16 games at a time, drawn
// from their own lines.
void lay_out(MenuScreen& list, int32_t rows) {
  list.x = LIST_X;
  list.y = LIST_Y;
  list.width = LIST_COLUMNS;
  list.rows = rows;
  list.texts = nullptr;
}

// Shown over the root screen: closing it ends the title pass.
ScreenBase* root_screen() { return g_root_screen; }

// The lines of `shown` entries from entry `first`, with the cursor on
// `cursor` when it is among them.
void draw_entries(const BlinkScreen& screen, int32_t cursor, const char* const* lines, int32_t first, int32_t shown,
                  int32_t x, int32_t y, int32_t columns) {
  // While the cursor is blinked off, -1 marks no row. Otherwise the mark counts from the first
  // entry shown: cursor 18 on a page that starts at 16 marks row 2, and the lines start at pointer
  // 32.
  const int32_t marked = screen.cursor_visible() ? cursor - first : -1;
  draw_framed_box(g_window_tiles, marked, lines + 2 * first, x, y, columns, shown);
}

}  // namespace

bool saved_game_playable(const GameTypeList& registry, const GamesListEntry& entry) {
  return entry.game_type(registry) != nullptr && game_slot_valid(entry.slot());
}

void tell_list_not_saved() {
  // Static, so the box is built at the first call and still exists after this function has
  // returned.
  static NoticeBox notice("Error:  Can't write files.");
  notice.run(root_screen());
}

void saved_game_lines(const GameTypeList& registry, const GamesListEntry& entry, char* first, char* second) {
  // Formatted whole first, then cut to the line without splitting a
  // two-byte character: a label from the file may fill its whole field.
  char text[GAMES_LIST_RECORD_BYTES * 2];
  const int32_t slot = entry.slot();
  if (game_slot_valid(slot)) {
    std::snprintf(text, sizeof text, "%04d  %s", static_cast<int>(slot), entry.name());
  } else {
    std::snprintf(text, sizeof text, "????  %s", entry.name());
  }
  copy_text(first, SAVED_GAME_LINE_BYTES, text);
  const GameType* type = entry.game_type(registry);
  std::snprintf(text, sizeof text, "   %s", type != nullptr ? type->display_name() : UNKNOWN_GAME_TYPE);
  copy_text(second, SAVED_GAME_LINE_BYTES, text);
}

// ---- The select and remove lists ---------------------------------------------------

void SavedGameListScreen::layout() { lay_out(*this, ROWS); }

void SavedGameListScreen::fill_rows(ScreenBase* new_parent, const GameTypeList* types) {
  layout();
  list.load();
  registry = types;
  // Zeroed before run puts the screen up, and raised only once both lines of a row are written, so
  // count never covers a row without text.
  count = 0;
  run(new_parent);
  const int32_t listed = list.count_listed();
  for (int32_t r = 0; r < listed; ++r) {
    const GamesListEntry* e = list.entry(list.index_of_rank(r));
    if (e == nullptr) break;
    saved_game_lines(*registry, *e, lines_[2 * r], lines_[2 * r + 1]);
    line_pointers_[2 * r] = lines_[2 * r];
    line_pointers_[2 * r + 1] = lines_[2 * r + 1];
    count = r + 1;
  }
}

void SavedGameListScreen::draw_body() {
  // These lists have a single page, so drawing starts at entry 0. The frame shrinks to the games
  // there are: 3 listed games give 3 row pairs.
  draw_entries(*this, cursor, line_pointers_, 0, std::min(count, rows), x, y, width);
}

void SavedGameSelectScreen::select(int32_t row) {
  if (row < 0 || row >= list.count_listed()) return;
  load_selected(row);
}

void SavedGameSelectScreen::load_selected(int32_t row) {
  const GamesListEntry* chosen = list.entry(list.index_of_rank(row));
  if (chosen == nullptr || registry == nullptr) return;
  // Told before anything moves, so that a game that cannot load keeps its
  // place on the list.
  if (!saved_game_playable(*registry, *chosen)) {
    g_game_load_notice.run(this);
    return;
  }
  GamesListEntry* entry = list.select_listed(row);
  // The result is kept until this screen has closed, so that the write notice or the game starts
  // with the list already gone.
  const bool saved = list.save() != 0;
  close();
  if (!saved) {
    tell_list_not_saved();
    return;
  }
  g_play_saved_game(*registry, *entry);
}

RemoveGameConfirm::RemoveGameConfirm() : WideYesNoBox("Really delete saved game?") { width = 26; }

void RemoveGameConfirm::open(ScreenBase* new_parent, GamesList* games, int32_t listed_row) {
  list = games;
  row = listed_row;
  run_with_choice(new_parent, NO);
}

// A row that no longer names a listed game changes nothing and writes nothing; the box just
// closes, with no notice.
void RemoveGameConfirm::on_yes() {
  bool saved = true;
  if (list != nullptr && list->index_of_rank(row) >= 0) {
    list->remove_listed(row);
    saved = list->save() != 0;
  }
  close();
  if (!saved) tell_list_not_saved();
}

void SavedGameRemoveScreen::select(int32_t row) {
  if (row < 0 || row >= list.count_listed() || confirm == nullptr) return;
  // Closed first, so that g_top_screen is the screen left underneath by the time it is read as the
  // question's parent.
  close();
  confirm->open(g_top_screen, &list, row);
}

// ---- The recover list --------------------------------------------------------------

void SavedGameRecoverScreen::layout() { lay_out(*this, ROWS); }

// The pointers lead into lines_, so the two are emptied together, and count with them.
void SavedGameRecoverScreen::free_rows() {
  lines_.clear();
  line_pointers_.clear();
  count = 0;
}

void SavedGameRecoverScreen::fill(ScreenBase* new_parent, const GameTypeList* types) {
  layout();
  free_rows();
  list.load();
  registry = types;
  run(new_parent);
  const int32_t records = list.count();
  // Sized once for all records before a pointer is taken, because a later growth could move the
  // bytes and leave line_pointers_ dangling. With 20 records this is 20 * 2 * 64 = 2,560 bytes.
  lines_.assign(static_cast<size_t>(records) * 2 * SAVED_GAME_LINE_BYTES, '\0');
  for (int32_t i = 0; i < records; ++i) {
    // Record 3 has its first line at byte 6 * 64 = 384 and its second at 448.
    char* first = lines_.data() + static_cast<size_t>(2 * i) * SAVED_GAME_LINE_BYTES;
    saved_game_lines(*registry, *list.entry(i), first, first + SAVED_GAME_LINE_BYTES);
  }
  for (int32_t k = 0; k < 2 * records; ++k) {
    line_pointers_.push_back(lines_.data() + static_cast<size_t>(k) * SAVED_GAME_LINE_BYTES);
  }
  count = records;
}

void SavedGameRecoverScreen::select(int32_t index) {
  // Checked against all records, not the listed ones, since this screen has a row for removed
  // games too.
  if (index < 0 || index >= list.count()) return;
  recover_selected(index);
}

void SavedGameRecoverScreen::recover_selected(int32_t index) {
  if (registry == nullptr) return;
  close();
  list.make_most_recent(index);
  if (list.save() == 0) {
    tell_list_not_saved();
    return;
  }
  // The same index is used again, so make_most_recent has to change the record's rank and not its
  // position.
  const GamesListEntry& entry = *list.entry(index);
  if (!saved_game_playable(*registry, entry)) {
    g_game_load_notice.run(root_screen());
    return;
  }
  g_play_saved_game(*registry, entry);
}

void SavedGameRecoverScreen::draw_body() {
  // The cursor rounded down to a page start: with 16 rows and 40 records, cursor 37 gives first 32
  // and 8 entries shown. The test on rows keeps the remainder from dividing by zero.
  const int32_t first = rows > 0 ? cursor - cursor % rows : 0;
  draw_entries(*this, cursor, line_pointers_.data(), first, std::min(rows, count - first), x, y, width);
}
