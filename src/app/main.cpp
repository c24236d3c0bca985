#include <cstdio>

int main() {
  std::puts("Lamplight");
  return 0;
}
