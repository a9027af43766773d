/*
 * Lays the start menu out from the games list and carries out the chosen row. The has_ flags
 * remember which optional rows went in, and entry_of_row reads them to turn a row number back into
 * its meaning, so it must test them in the order build_start_menu adds the rows. activate_item
 * loads the list again, so a row may find fewer games than it was laid out for and answer with a
 * notice. Notices open over the title, the other screens over its parent.
 */
#include "game/title_screen.h"

#include "game/game_play.h"
#include "game/player_files.h"

TitleScreen::TitleScreen() {
  x = 160;
  width = 28;
  texts = entries_;
  // This and texts point into the title itself, so a title must stay at one address and not be
  // copied.
  remove_screen.confirm = &remove_confirm;
}

void TitleScreen::show(ScreenBase* new_parent) {
  run(new_parent);
  // Comes before the layout, so that a game taken over here is already counted in the menu.
  migrate_legacy_save();
  build_start_menu();
}

void TitleScreen::build_start_menu() {
  list.load();
  const int32_t listed = list.count_listed();
  const int32_t total = list.count();
  has_continue = listed >= 1;
  has_select = listed >= 2;
  has_remove = listed >= 2;
  has_recover = listed < total;

  int32_t n = 0;
  if (has_continue) entries_[n++] = "Continue Game Last Played";
  if (has_select) entries_[n++] = "Select Other Saved Game";
  entries_[n++] = "Start a New Game";
  if (has_remove) entries_[n++] = "Remove Saved Game From List";
  if (has_recover) entries_[n++] = "Recover Removed Save Game";
  entries_[n++] = "Exit Quelmoor";
  // n runs from 2, with only the new game and exit rows, to 6, which fills entries_.
  count = n;
  rows = n;
  cursor = 0;
  // The menu stays centred on the same line whatever its height.
  y = 284 - 8 * n;
}

TitleScreen::Entry TitleScreen::entry_of_row(int32_t row) const {
  int32_t r = row;
  // Each row present takes one off r, and an absent one is skipped without counting. With only
  // continue, new and exit shown, row 1 passes continue as r drops to 0, skips select and matches
  // new.
  if (has_continue && r-- == 0) return Entry::CONTINUE;
  if (has_select && r-- == 0) return Entry::SELECT;
  if (r-- == 0) return Entry::NEW;
  if (has_remove && r-- == 0) return Entry::REMOVE;
  if (has_recover && r-- == 0) return Entry::RECOVER;
  return Entry::EXIT;
}

void TitleScreen::activate_item(int32_t row) {
  if (g_top_screen != this) return;
  // The rows are the layout's; what each may do goes by the file as it is
  // now.
  list.load();
  const int32_t listed = list.count_listed();
  switch (entry_of_row(row)) {
    case Entry::CONTINUE: {
      const GamesListEntry* last = list.entry(list.index_of_rank(0));
      if (listed == 0 || last == nullptr) {
        no_saved_games.run(this);
      } else if (!saved_game_playable(registry, *last)) {
        g_game_load_notice.run(this);
      } else {
        g_play_saved_game(registry, *last);
      }
      break;
    }
    case Entry::SELECT:
      if (listed == 0) {
        no_saved_games.run(this);
      } else {
        select_screen.fill_rows(parent, &registry);
      }
      break;
    case Entry::NEW:
      // A new game needs a place on the list and a slot number of its own.
      if (listed >= GAMES_LISTED || list.new_game_slot() < 0) {
        no_free_slots.run(this);
      } else {
        game_select.open(parent, &registry);
      }
      break;
    case Entry::REMOVE:
      if (listed > 1) {
        remove_screen.fill_rows(parent, &registry);
      } else if (listed == 1) {
        only_save.run(this);
      } else {
        no_saved_games.run(this);
      }
      break;
    case Entry::RECOVER:
      if (listed >= list.count()) {
        nothing_to_recover.run(this);
      } else if (listed >= GAMES_LISTED) {
        // A recovered game goes back on the list, so it needs a free place there.
        no_free_slots.run(this);
      } else {
        recover_screen.fill(parent, &registry);
      }
      break;
    case Entry::EXIT:
      g_quit = 1;
      close();
      // Cleared after close, which can leave the parent as the top screen.
      g_top_screen = nullptr;
      break;
  }
}

std::unique_ptr<ScreenBase> open_title_screen(ScreenBase* root) {
  auto title = std::make_unique<TitleScreen>();
  title->show(root);
  return title;
}
