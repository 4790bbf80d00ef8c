#include <cstdio>
// Placeholder until the replay tool lands.
int main() {
    std::puts("morvenda-replay: not built yet");
    return 0;
}
