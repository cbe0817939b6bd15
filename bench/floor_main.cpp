// SPDX-License-Identifier: MIT
// The floor executable: the floor window alone in a program started the way
// the real one is, so that the process figures of the two compare like with
// like.

#include "floor_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    (void)argc;
    QApplication app(qtArgc, qtArgv);
    TFloorWindow window;
    window.show();
    return app.exec();
}
