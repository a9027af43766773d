#include "learning/name_index.h"

uint32_t name_hash(const char* key) {
  uint32_t h = 5381;
  for (const char* p = key; *p != '\0'; ++p) {
    // The byte enters as a signed value whatever the platform's char is.
    h = h * 33 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*p)));
  }
  return h;
}
