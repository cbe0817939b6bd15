// SPDX-License-Identifier: MIT
#include "floor_window.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

// Builds two bare windows of the same fixed size and title from plain Qt widgets: one holds a
// label above a text pane, the other two panes whose texts are replaced together. Both take their
// panes from one helper, so font and size agree.
constexpr int Width = 851;
constexpr int Height = 613;

QPlainTextEdit* MakePane(QWidget* parent, int top)
{
    auto* pane = new QPlainTextEdit(parent);
    pane->setFont(FloorFont(19));
    // With tops of 27 and 330 the panes end at 297 and 600, so they do not overlap.
    pane->setGeometry(8, top, 673, 270);
    return pane;
}

void SetUpWindow(QWidget& window)
{
    window.setWindowTitle(QStringLiteral("Орфелька"));
    window.setFixedSize(Width, Height);
}

} // namespace

QFont FloorFont(int pixelSize)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    return font;
}

TFloorWindow::TFloorWindow(QWidget* parent)
    : QWidget(parent)
{
    SetUpWindow(*this);
    auto* label = new QLabel(QStringLiteral("Найди ошибки в диктанте"), this);
    label->setFont(FloorFont(21));
    label->move(184, 0);
    label->adjustSize();
    MakePane(this, 27);
}

TFloorPanes::TFloorPanes(QWidget* parent)
    : QWidget(parent),
      First(MakePane(this, 27)),
      Second(MakePane(this, 330))
{
    SetUpWindow(*this);
    Second->hide();
}

void TFloorPanes::SetTexts(const QString& first, const QString& second)
{
    First->setPlainText(first);
    Second->setPlainText(second);
}
