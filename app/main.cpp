#include <cstdio>
// Placeholder until the window front end lands.
int main() {
    std::puts("morvenda: the window front end is not built yet");
    return 0;
}
