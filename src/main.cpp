#include <cstdio>

int main() {
  std::puts("astroclock v.2.193");
  return 0;
}
