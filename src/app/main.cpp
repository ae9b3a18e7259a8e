// Entry of the program. The main form is not built yet, so this says so instead of
// pretending to work.
#include <cstdio>

int main()
{
    std::fprintf(stderr, "mok: the main form is not built yet; nothing to show.\n");
    return 1;
}
