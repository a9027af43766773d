/*
 * Holds the fixed item records and breaks an item's description into lines for a narrow text box.
 * Lookups go through item_record, which turns an id outside the table into the empty slot, so the
 * header's inline helpers need no check of their own. Wrapping is one pass over the text: measure
 * a space and its word, choose the line, copy the bytes, and go on where the copy stopped. Widths
 * are counted in bytes, not characters, and the only memory written is the caller's line buffer.
 */
#include "world/item_table.h"

#include <cstring>
#include <iterator>

// keep, tool, reserved, healing, name, description.
constexpr ItemRecord ITEM_TABLE[ITEM_COUNT] = {
    {0, 0, 0, 0, "", "[empty slot]"},
    {0, 0, 0, 1, "herb", "Healing herbs for the wounded warrior."},
    {0, 0, 0, 0, "odaicon blessing", "Odaicon's Blessing: Sprinkle this holy water on your shoes and travel unafraid."},
    {0, 0, 0, 0, "odaicon circle", "Odaicon's Circle: Pour this holy sand around your camp and rest in safety."},
    {0, 1, 0, 0, "shark repellant", "An acrid, stinking black liquid that sharks can't stand."},
    {0, 1, 0, 0, "slime shaker", "Slime Shaker: The jingling will draw slimes instantly."},
    {1, 0, 0, 0, "escape twine", "Twine of Odaicon: It will always show you the quickest way to the surface."},
    {1, 0, 0, 0, "amulet", "An old charm that blunts the bite of the fiercest slimes."},
    {1, 0, 0, 0, "princess ring", "A royal ring that someone at the castle must be missing."},
    {1, 0, 0, 0, "princess", "A princess, somehow tucked into your pack!"},
    {1, 0, 0, 0, "artifacts", "Strange old devices from a faraway land that nobody understands."},
    {0, 0, 0, 0, "kitchen oil", "A jug of oil for the farmhouse kitchen."},
    {0, 0, 0, 0, "salt", "A sack of salt your brother asked for."},
    {0, 0, 0, 0, "seeds", "Seeds for the potato fields at home."},
    {0, 0, 0, 0, "chicken", "A plump hen who clucks at every slime she sees."},
    {0, 0, 0, 0, "spices", "Fragrant spices to liven up plain potatoes."},
    {0, 0, 0, 0, "pig", "A whole pig, much heavier than it looks."},
    {0, 0, 0, 0, "fishing rod", "The fine rod your brother has always wanted."},
    {0, 1, 0, 0, "whistle", "Noisy Whistle: Makes easily-startled people jump around."},
    {1, 1, 0, 0, "apparatus", "Pointing somewhere..."},
    {1, 1, 0, 0, "compass", "From Jagaimo, points toward the nameless island."},
    {1, 1, 0, 0, "chronolabe", "Mechanical navigation aid."},
    {1, 0, 0, 0, "toolbag", "A handy bag for your tools."},
    {1, 1, 0, 0, "shovel", "For digging in hills."},
    {1, 1, 0, 0, "woodaxe", "For cutting trees."},
    {1, 1, 0, 0, "pick", "For mining in mountains."},
    {0, 0, 0, 1, "twoleaf", "Two-dose herb."},
    {0, 0, 0, 1, "trefoil", "Three-dose herb."},
    {0, 0, 0, 1, "quatrefoil", "Four-dose herb."},
    {0, 0, 0, 1, "cinquefoil", "Five-dose herb."},
    {1, 0, 0, 0, "chankonabe", "Self-filling stewpot."},
    {0, 0, 0, 0, "sleeping bag", "A comfortable bedroll for the weary traveller."},
    {0, 0, 0, 0, "green stick", "A fresh stick, still too green to be of use."},
    {0, 0, 0, 0, "cracked stick", "A stick split right down the middle, good for nothing."},
    {0, 1, 0, 0, "willow switch", "Wave it, and whoever stands before you hurries along."},
    {0, 0, 0, 0, "pine staff", "A sturdy staff of pine that would burn nicely."},
    {0, 0, 0, 0, "hissing stick", "A stick that hisses when you hold it."},
    {0, 0, 0, 0, "black staff", "Heavy ironwood, dark and hard as stone."},
    {0, 0, 0, 0, "lumpy stone", "A lumpy stone that looks a lot like a potato."},
    {0, 0, 0, 0, "brown stone", "A crumbly brown stone that smells of smoke."},
    {0, 0, 0, 0, "squishy stone", "A stone as soft as a clod of earth."},
    {0, 0, 0, 0, "grey stone", "A fine, ordinary grey stone."},
    {0, 0, 0, 0, "striped stone", "Pretty bands of colour run all through it."},
    {0, 0, 0, 0, "black stone", "A black, glossy stone that burns hot and long."},
    {0, 0, 0, 0, "greyish rock", "The plainest rock you have ever seen."},
    {0, 0, 0, 0, "crystal rock", "Clear crystal that glitters in the light."},
    {0, 0, 0, 0, "salty rock", "A rock that tastes of salt, though don't ask how you know."},
    {0, 0, 0, 0, "angry rock", "A rock that seems to glare back at you."},
    {0, 0, 0, 0, "shiny rock", "A rock streaked with bright copper ore."},
    {0, 0, 0, 0, "blackish rock", "Dark ore with a glint of silver deep inside."},
    {0, 0, 0, 0, "rockfish", "A fish, or maybe a rock, that the miners prize."},
    {0, 0, 0, 0, "tin ingot", "A bar of tin, fit for a smith's work."},
    {1, 0, 0, 0, "storehouse key", "Opens the storehouse of the nameless village."},
    {1, 0, 0, 0, "book", "A stack of paper wrapped in leather."},
    {1, 1, 0, 0, "ENTER to quit", "Use it to quit the game."},
    {0, 0, 0, 1, "potion", "A powerful healing potion."},
    {0, 0, 0, 0, "running shoe", "Two would be better than one."},
    {0, 0, 0, 0, "candle", "A stub of candle, cold and unlit."},
    {0, 0, 0, 0, "seashell", "A pretty shell that sings of the sea at your ear."},
    {0, 0, 0, 0, "sea lantern", "A lantern that glows softly, even under the waves."},
    {1, 0, 0, 0, "twisted key", "A strangely twisted key from the machine island."},
    {1, 0, 0, 0, "complication", "A tangle of tiny gears that makes machines act oddly."},
    {0, 0, 0, 1, "hreb", "Healing herbs for the wounded warrior."},
    {0, 0, 0, 0, "biscuit", "A hard biscuit, long past its best."},
    {0, 0, 0, 0, "ex-food", "Something that used to be food, once."},
    {0, 0, 0, 0, "rat", "A rat that doesn't seem to mind being carried."},
    {0, 0, 0, 0, "rat", "Another rat, and this one looks hungry."},
    {0, 0, 0, 1, "potion", "Bottle of some liquid."},
    {0, 0, 0, 1, "potion", "Bottle of some liquid."},
    {0, 0, 0, 1, "potion", "Bottle of some liquid."},
    {0, 0, 0, 1, "potion", "Bottle of some liquid."},
    {0, 0, 0, 1, "potion", "Bottle of some liquid."},
    {0, 0, 0, 1, "potion", "Bottle of some liquid."},
    {0, 0, 0, 0, "blanket", "Keeps you warm while you sleep."},
    {0, 0, 0, 1, "tent", "A home away from home."},
    {1, 1, 0, 0, "sickle", "For harvesting herbs."},
    {0, 0, 0, 1, "minodoku", "This herb blisters your skin."},
    {1, 0, 0, 0, "headdress", "Delicate stone insects on gold mesh."},
    {1, 0, 0, 0, "key", "An old key found in the Kabu ruins."},
    {1, 0, 0, 0, "key", "A key from the top of a Kabu tower."},
    {1, 0, 0, 0, "key", "A key from the top of the other Kabu tower."},
    {1, 0, 0, 0, "egg", "Huge, and very warm to the touch."},
    {1, 1, 0, 0, "book", "A stack of paper wrapped in leather."},
};
static_assert(std::size(ITEM_TABLE) == ITEM_COUNT);

// The id is signed, so both ends are tested: -1 and 83 both give record 0. The id is a plain
// index, so the table's rows must stay in the order of the ITEM_ constants.
const ItemRecord& item_record(int32_t id) { return ITEM_TABLE[(id >= 0 && id < ITEM_COUNT) ? id : ITEM_NONE]; }

namespace {

// Bytes of the first whole characters of text[0..limit): a two-byte
// character that would be cut in half is left out.
size_t whole_characters(const char* text, size_t length, size_t limit) {
  size_t n = 0;
  while (n < length) {
    // A byte of 0x80 or more counts as the first half of a pair if another byte follows it in the
    // word. The cast matters where plain char is signed: such a byte would be negative there and
    // would pass for a one-byte character.
    const size_t size = static_cast<unsigned char>(text[n]) >= 0x80 && n + 1 < length ? 2 : 1;
    // With a limit of 29 and a word made of pairs, n reaches 28 after fourteen of them; 28 + 2 is
    // over the limit, so 28 is returned and the last column stays free.
    if (n + size > limit) break;
    n += size;
  }
  return n;
}

}  // namespace

int32_t wrap_description(const char* text, DescriptionLines& lines) {
  bool complete = false;
  // For callers that don't care whether text was dropped; the flag is thrown away.
  return wrap_description(text, lines, complete);
}

int32_t wrap_description(const char* text, DescriptionLines& lines, bool& complete) {
  // Every line is emptied first, so lines never reached read as empty strings on each of the
  // returns below.
  for (auto& line : lines) line[0] = '\0';
  // Set before the null test, so a null text, like an empty one, counts as complete with 0 lines.
  complete = true;
  if (text == nullptr) return 0;
  int32_t row = 0;
  size_t used = 0;  // bytes in lines[row]
  const char* p = text;
  while (*p != '\0') {
    // The next chunk: its space (none for the text's first word) and word.
    const bool spaced = *p == ' ';
    // word points into the caller's text, nothing is copied yet. Each turn of the loop passes at
    // least one byte, the space or the word's first, so the loop ends.
    const char* word = spaced ? p + 1 : p;
    size_t length = 0;
    while (word[length] != '\0' && word[length] != ' ') ++length;
    // The space is counted because it takes up a column if the chunk stays on this line.
    const size_t chunk = (spaced ? 1 : 0) + length;
    // The test on used keeps an overlong word from being moved down when its line is still empty,
    // which would only waste a line: it would fit no better on the next. A line of exactly 29
    // bytes is allowed.
    if (used > 0 && used + chunk > DESCRIPTION_COLUMNS) {
      // The chunk starts the next line, without its space.
      if (++row == DESCRIPTION_LINES) {
        // row is now 3, which is right as the number of lines used but no longer valid as an
        // index, so the function leaves before lines[row] is touched again.
        complete = false;
        return row;
      }
      used = 0;
    } else if (spaced) {
      // A space at the very start of the text, where used is 0, is dropped.
      if (used > 0) lines[row][used++] = ' ';
    }
    // A word too long for a whole line is cut at the line's end and goes on
    // in the next.
    while (length > 0) {
      // used never passes 29, so this unsigned subtraction can't wrap.
      const size_t room = DESCRIPTION_COLUMNS - used;
      size_t take = whole_characters(word, length, room);
      // A fresh line has 29 bytes of room, enough for any character, so this would only come into
      // play if DESCRIPTION_COLUMNS were made 1.
      if (take == 0 && used == 0) take = 1;  // never stall on a line of its own
      std::memcpy(&lines[row][used], word, take);
      used += take;
      // used is at most 29 here, the index of the extra byte that each line has for its
      // terminator.
      lines[row][used] = '\0';
      word += take;
      length -= take;
      // Leaves used at the word's end, so the next chunk can still join this line.
      if (length == 0) break;
      if (++row == DESCRIPTION_LINES) {
        complete = false;
        return row;
      }
      used = 0;
    }
    // word has moved past the copied bytes and now stands on the next space or on the end of the
    // text.
    p = word;
  }
  // row is an index, hence the + 1; a line with nothing put in it isn't counted, so empty text
  // gives 0.
  return used > 0 ? row + 1 : row;
}
