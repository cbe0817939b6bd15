/*
 * Gives the main window its title and an unchangeable size.
 */
#include "unit1.h"

TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Орфелька"));
    setFixedSize(851, 613);
}
