#include <cstdio>

int main() {
  std::puts("Quelmoor: this build is not playable yet; the start-up screen arrives in a later version.");
  return 0;
}
