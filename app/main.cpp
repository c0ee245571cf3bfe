#include <cstdio>

int main() {
  std::puts("Kestavon Twinlark: the game window is not built yet.");
  return 0;
}
