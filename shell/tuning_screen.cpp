/*
 * Ties eight consecutive settings to menu rows, sliders and help windows through one shared index:
 * number i picks the same value in LABELS, HELP, sliders, help and, counted from SETTING_TUNING,
 * g_settings. The constructor binds labels and settings and lays out the menu, with a closing row
 * after the values. From then on select sends a chosen row to its slider, while draw_body follows
 * the cursor to pick the help window. The help texts go into their windows on the first draw, not
 * in the constructor, and later draws reuse them.
 */
#include "shell/tuning_screen.h"

#include "platform/settings.h"

namespace {

// The order is fixed by the settings: entry i names the word at SETTING_TUNING + i, so moving a
// label alone would put it on another value's slider.
constexpr const char* LABELS[TuningScreen::VALUES] = {
    "First-Sight Hit Significance",      "Introduction Reinforcement Intensity",
    "Introduction Reinforcement Limit",  "Reinforcement Miss Significance",
    "Correction Reinforcement Intensity", "Correction Reinforcement Limit",
    "Review Miss Significance",          "Review Intensity",
};

constexpr int HELP_TEXTS = 5;

// Rows follow the order of LABELS. Each holds the meaning, the effect at 1, the effect at 10, when
// to turn up and when to turn down. A row with fewer than five texts would still compile, its
// missing ones being null, which fill_help would pass on like its separators.
constexpr const char* HELP[TuningScreen::VALUES][HELP_TEXTS] = {
    {"This is a measure of how important the trainer will consider it when it shows you something that is "
     "supposed to be new, but you get it right somehow anyway.",
     "At 1, it treats even a correct response as wrong when it's the first in-game encounter.",
     "At 10, if you get anything right on the first try, the trainer will never bring it up again.",
     "Turn up if: the game repeatedly annoys you with things you knew perfectly well from other sources.",
     "Turn down if: you've been studying from other sources and want to reinforce things in this game even if you "
     "can get the right answer once."},
    {"This is a measure of how frequently the trainer repeats new items.  More precisely, it controls how slowly "
     "the interval increases between repetitions of a new item.",
     "At 1, the length of time between repetitions will increase tenfold every time you get a right answer. "
     "(least intense reinforcement)",
     "At 10, the length of time between repetitions won't increase at all. (most intense)",
     "Turn up if: you often find yourself forgetting newly introduced things in the time between their "
     "appearances.",
     "Turn down if: new things are being repeated to you so quickly that you feel unchallenged."},
    {"At a certain point, you just know something well enough to remember it until the next session.  This is a "
     "measure of how quickly the trainer assumes you've reached that limit where further repetition would waste "
     "your time.",
     "At 1, there is no limit, so reinforcement of new items will continue for the whole session.",
     "At 10, the limit is as tight as possible: reinforcement stops after one right answer.",
     "Turn up if: toward the end of a session, you're getting bored by repetitions of seeing things even though "
     "they were new in that session.",
     "Turn down if: it stops repeating things for you before you've learned them."},
    {"This is a measure of how important the trainer will consider it when you get a wrong answer on the second "
     "or later appearance of an item in a session.",
     "At 1, it will treat wrong answers as if they were right answers.",
     "At 10, it will treat one wrong answer as proof that you don't know the item at all, and reintroduce it as "
     "if it was a new item.",
     "Turn up if: you feel the trainer isn't helping you with items you're having trouble with.",
     "Turn down if: you feel as if you are being punished for minor mistakes with boring and unnecessary "
     "repetition."},
    {"This is like the Introduction Reinforcement Intensity, except that it controls the rate of reinforcement "
     "for items after introduction when you've given a wrong answer for them.",
     "At 1, the length of time between repetitions will increase tenfold every time you get a right answer. "
     "(least intense reinforcement)",
     "At 10, the length of time between repetitions won't increase at all. (most intense)",
     "Turn up if: you often find yourself forgetting corrected things in the time between their appearances.",
     "Turn down if: corrected items are being repeated to you so quickly that you feel unchallenged."},
    {"This is like the Introduction Reinforcement Limit, except that it applies to reinforcement after you've "
     "given an incorrect answer.",
     "At 1, there is no limit, so reinforcement of corrections will continue for the whole session.",
     "At 10, the limit is as tight as possible: reinforcement stops after one right answer.",
     "Turn up if: toward the end of a session, you're getting bored by repetitions of seeing things even though "
     "you got them wrong earlier.",
     "Turn down if: it stops repeating things for you before you've learned them."},
    {"This is a measure of how important the trainer will consider it when you get a wrong answer for a review "
     "item you learned in a past session.",
     "At 1, it will treat wrong answers as if they were right answers.",
     "At 10, it will treat one wrong answer as proof that you don't know the item at all, and reintroduce it as "
     "if it was a new item.",
     "Turn up if: you feel the trainer isn't helping you with items you're having trouble with.",
     "Turn down if: you feel as if you are being punished for minor mistakes with boring and unnecessary "
     "repetition."},
    {"This is a measure of how frequently the trainer reviews each item you learned in past sessions.",
     "At 1, it will only show you an item once every 60 days.",
     "At 10, it will review every item every day.",
     "Turn up if: you find yourself getting too many wrong answers on items that are suddenly popping up long "
     "after you've forgotten them.",
     "Turn down if: you find yourself bored with too much review of things you know very well already."},
};

}  // namespace

TuningScreen::TuningScreen() {
  for (int32_t i = 0; i < VALUES; ++i) {
    sliders[i].title = LABELS[i];
    // The slider gets the address of the setting itself, so i = 3, "Reinforcement Miss
    // Significance", is bound to g_settings[SETTING_TUNING + 3].
    sliders[i].setting = &g_settings[SETTING_TUNING + i];
    entries_[i] = LABELS[i];
  }
  // Index 8, one past the last value, which is why entries_ has VALUES + 1 places and select
  // treats this row apart.
  entries_[VALUES] = "Close Menu";
  texts = entries_;
  count = VALUES + 1;
  rows = VALUES + 1;
  x = 64;
  y = 80;
  width = 20;
}

// Rows 0 to 7 open the slider with this screen as its parent. Row 8 closes the menu, and so would
// a row outside the list, which keeps sliders from being indexed out of range.
void TuningScreen::select(int32_t row) {
  if (row >= 0 && row < VALUES) {
    sliders[row].run(this);
  } else {
    close();
  }
}

// Clears each window before adding, so a second call would not double the texts, and goes to the
// first page only after the last text is in.
void TuningScreen::fill_help() {
  for (int32_t i = 0; i < VALUES; ++i) {
    help[i].clear();
    for (int t = 0; t < HELP_TEXTS; ++t) {
      // The null goes between texts and not before the first: five texts make nine add calls, four
      // of them null.
      if (t > 0) help[i].add(nullptr);
      help[i].add(HELP[i][t]);
    }
    help[i].first_page();
  }
  help_filled = true;
}

void TuningScreen::draw_body() {
  // Must come before the help window is drawn below, since the windows get their texts nowhere
  // else in this class.
  if (!help_filled) fill_help();
  MenuScreen::draw_body();
  // With the cursor on "Close Menu", row 8, there is no help window, and help[8] would lie past
  // the array.
  if (cursor >= 0 && cursor < VALUES) help[cursor].draw_body();
}
