#include "world/item_use.h"

void (*g_item_user)(int32_t id) = nullptr;

void use_item(int32_t id) {
  if (g_item_user != nullptr) g_item_user(id);
}
