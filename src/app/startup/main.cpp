// SPDX-License-Identifier: MIT
#include "startup.h"

int main(int argc, char** argv)
{
    // Only the program's own name goes on; no argument means anything.
    return RunOrfelka(argc > 0 ? argv[0] : nullptr);
}
