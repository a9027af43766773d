/*
 * Fills paged text boxes with fixed help texts and adds a marker picture and an Esc key to them.
 * Each box wraps its table of strings into lines in its constructor through add_all, so the text
 * is ready before the first opening. Typing, page turns and Space come from the base classes. The
 * F1 box is one shared object, run over whatever screen is on top.
 */
#include "shell/help_screens.h"

#include <iterator>
#include <memory>

#include "platform/ui_graphics.h"

namespace {

constexpr int KEY_ESCAPE = 27;

// A null entry breaks the page and is no end mark, so the length has to come from the array. A
// page holds 7 lines (8 rows less the marker row); the first group has 7 one-line entries, so the
// null after it adds no padding.
constexpr const char* F1_HELP[] = {
    " Use the arrow keys to walk around.",
    "",
    "SPACE = Basic Action (talk/use/attack)",
    "ENTER = Special Action (use tool)",
    "  TAB = Select (tool/option)",
    "  ESC = Menu/Cancel",
    "   F1 = Help",
    nullptr,
    " ALT-ENTER:  Toggle full screen.",
    "    ALT-+:  Increase window size.",
    "    ALT--:  Decrease window size.",
    "    ALT-0:  Default window size.",
    "  ALT-1-8:  Jump to various window sizes.",
    "    ALT-9:  Toggle scanlines.",
    nullptr,
    " ALT-F4:  Quit immediately, without saving.",
    "",
    "To save and exit, find Jenk a place to sleep.",
};

// The welcome group has 3 lines, so the null after it adds 4 empty ones and the controls start on
// the second page.
constexpr const char* CONTROLS_HELP[] = {
    " Welcome to Quelmoor!",
    "",
    "  Press SPACE to continue.",
    nullptr,
    " Use the arrow keys to walk around.",
    "",
    "SPACE = Basic Action (talk/use/attack)",
    "ENTER = Special Action (use tool)",
    "  TAB = Select (tool/option)",
    "  ESC = Menu/Cancel",
    nullptr,
    " ALT-ENTER:  Toggle full screen.",
    "     ALT-+:  Increase window size.",
    "     ALT--:  Decrease window size.",
    "     ALT-0:  Default window size.",
    "   ALT-1-8:  Jump to various window sizes.",
    "     ALT-9:  Toggle scanlines.",
    nullptr,
    " ALT-F4:  Quit immediately, without saving.",
    "",
    "To save and exit, find Jenk a place to sleep.",
};

// Two literals with no comma between them form one entry; a comma there would start a new line in
// the box.
constexpr const char* BATTLE_HELP[] = {
    "      Basic Actions",
    "",
    "Type letters to prepare an attack.",
    "  TAB: request a suggested answer",
    "SPACE: attack",
    "ENTER: attack and request details",
    "  ESC: menu of other actions",
    nullptr,
    "      Battle Basics",
    "",
    "Your goal is to defeat the slimes.",
    "",
    "To hit a target slime, you need to type in the correct response for the symbol which appears above it.",
    nullptr,
    "      Suggested Answers",
    "",
    "When you're sure you know the answer, you can press TAB to have the system suggest an answer for you, "
    "without having to type it.",
    "",
    " Some suggested answers will be wrong.  They'll be right more often if you reject the wrong ones and type "
    "the right answer afterward.",
    nullptr,
    "      Detailed Information",
    "",
    "Pressing ENTER instead of SPACE when attacking requests detailed information about the kanji or word "
    "you're learning, such as a mnemonic device or definition.",
    nullptr,
    "      Slime Types",
    "",
    "Blue and red slimes teach katakana and hiragana, respectively.",
    "",
    "To hit one, you must type in the pronunciation of its symbol.",
    nullptr,
    " Green slimes are kanji-teaching slimes.",
    "",
    "These are different, you need to type in the English meaning-based keyword.",
    nullptr,
    " Costumed slimes are testing slimes.",
    "",
    "They block your progress through the story until you learn enough.",
    nullptr,
    " Testing slimes won't correct you when you miss them!",
    "",
    "If you're not ready to fight them, run away and train some more!",
};

}  // namespace

void HelpBox::on_key(int key) {
  if (key == KEY_ESCAPE) {
    close();
    return;
  }
  PagedMessageBox::on_key(key);
}

void HelpBox::draw() {
  PagedMessageBox::draw();
  // With 40 columns x() is 64, so the picture starts at 30.
  g_marker_picture.draw(static_cast<int16_t>(x() - 34), static_cast<int16_t>(y() - 34));
}

void TextPanelBox::draw() {
  // Every draw goes back to page 0 and shows it whole, which undoes any page turn made since the
  // last one. first_page comes first because reveal_all measures the current page.
  first_page();
  restart_typing();
  cursor_shown = 0;
  reveal_all();
  HelpBox::draw();
}

// Wrapping asks cols() for the line width, and during a constructor that call reaches no class
// further down, so texts added here ignore a cols() overridden in a later subclass.
void HelpBox::add_all(const char* const* texts, int count) {
  for (int i = 0; i < count; ++i) add(texts[i]);
}

F1HelpBox::F1HelpBox() { add_all(F1_HELP, static_cast<int>(std::size(F1_HELP))); }

ControlsHelpBox::ControlsHelpBox() { add_all(CONTROLS_HELP, static_cast<int>(std::size(CONTROLS_HELP))); }

BattleHelpBox::BattleHelpBox() { add_all(BATTLE_HELP, static_cast<int>(std::size(BATTLE_HELP))); }

void show_f1_help() {
  static std::unique_ptr<F1HelpBox> box;
  // This also keeps the shared box from being run over itself: while it is on top, its blocks_help
  // is true.
  if (g_top_screen == nullptr || g_top_screen->blocks_help()) return;
  if (!box) box = std::make_unique<F1HelpBox>();
  box->run(g_top_screen);
}
