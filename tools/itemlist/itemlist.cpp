// Prints every row of the item table: id, name, flags, and the three
// 29-column lines of the description box under the item menus and shops,
// framed as the box frames them. A description that does not fit the box
// is marked, and the program then exits with status 1.

#include <cstdio>
#include <cstring>

#include "world/item_table.h"

namespace {

void print_rule() {
  std::printf("    +");
  for (int i = 0; i < DESCRIPTION_COLUMNS; ++i) std::putchar('-');
  std::printf("+\n");
}

}  // namespace

int main() {
  int overflowing = 0;
  for (int32_t id = 0; id < ITEM_COUNT; ++id) {
    const ItemRecord& item = ITEM_TABLE[id];
    std::printf("%2d  %s%s%s%s\n", id, id == 0 ? "(empty slot)" : item.name, item.keep ? "  [keep]" : "",
                item.tool ? "  [tool]" : "", item.healing ? "  [healing]" : "");
    DescriptionLines lines;
    bool complete = false;
    wrap_description(item.description, lines, complete);
    print_rule();
    for (const auto& line : lines) std::printf("    |%-*s|\n", DESCRIPTION_COLUMNS, line);
    print_rule();
    if (!complete) {
      std::printf("    (does not fit: the rest is not shown)\n");
      ++overflowing;
    }
  }
  return overflowing == 0 ? 0 : 1;
}
