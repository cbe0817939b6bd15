// SPDX-License-Identifier: MIT
// The same-tree floor as an executable started the way the program is:
// the application object, the window centred on the primary screen with
// Qt's own means, the event loop.

#include "same_tree_window.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    (void)argc;
    QApplication app(qtArgc, qtArgv);
    TSameTreeWindow window;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->geometry().center() - window.rect().center());
    window.show();
    return app.exec();
}
