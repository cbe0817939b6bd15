#include "unit1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Command-line arguments change nothing: the toolkit sees only the
    // program's own name.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    (void)argc;
    QApplication app(qtArgc, qtArgv);
    TForm1 form;
    form.show();
    return app.exec();
}
