// SPDX-License-Identifier: MIT
#include "same_tree_window.h"

#include "form1_geometry.h"

#include <QColor>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>

namespace {

// Shared by the window and the list's background, so the two blend.
const QColor WindowColour(95, 197, 176);
const QColor Black(0, 0, 0);
const QColor Navy(0, 0, 128);
const QColor Red(255, 0, 0);

// Changes one role in a copy of the widget's palette and leaves the others. Without a colour
// group, setColor covers active, inactive and disabled alike, so a disabled pane keeps the same
// text colour.
void SetColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette colours = widget.palette();
    colours.setColor(role, colour);
    widget.setPalette(colours);
}

// A label of one line, as big as its text (an empty one as one blank).
QLabel* MakeLabel(QWidget* parent, QPoint corner, int pixelSize, const QColor& colour, const QString& text)
{
    auto* label = new QLabel(text, parent);
    // Stops Qt from guessing whether the text is rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(SameTreeFont(pixelSize));
    SetColour(*label, QPalette::WindowText, colour);
    // Measured only after the font is set, since the size must fit the face that is drawn. An
    // empty text would measure zero wide, hence the blank.
    const QFontMetrics metrics(label->font());
    label->setGeometry(
        QRect(corner, QSize(metrics.horizontalAdvance(text.isEmpty() ? QStringLiteral(" ") : text), metrics.height())));
    return label;
}

QPlainTextEdit* MakePane(QWidget* parent, const QRect& geometry)
{
    auto* pane = new QPlainTextEdit(parent);
    pane->setFont(SameTreeFont(19));
    SetColour(*pane, QPalette::Text, Black);
    // With the horizontal bar switched off, a word wider than the pane has to break inside.
    pane->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next widget instead of entering a tab character.
    pane->setTabChangesFocus(true);
    pane->document()->setDocumentMargin(1);
    pane->setGeometry(geometry);
    return pane;
}

// Font and colour come from the parent, as the list's buttons take them from
// the list: a palette of their own each would also defeat the style's cache
// of button faces.
QPushButton* MakeButton(QWidget* parent, const QString& caption, const QRect& geometry)
{
    auto* button = new QPushButton(caption, parent);
    // The button is reached with Tab; a click does not move the focus to it.
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(false);
    button->setGeometry(geometry);
    return button;
}

} // namespace

// A size in pixels keeps the text independent of the screen's DPI, which matters because the
// geometry here is in fixed pixels. The style hint steers Qt to another sans serif where the
// family is absent.
QFont SameTreeFont(int pixelSize)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

TSameTreeWindow::TSameTreeWindow(QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Орфелька"));
    // Minimum and maximum become equal, so the user cannot resize the window and the fixed child
    // positions hold.
    setFixedSize(Form1Geometry::Client);
    SetColour(*this, QPalette::Window, WindowColour);
    setAutoFillBackground(true);
    setFont(SameTreeFont(11));

    MakeLabel(this, Form1Geometry::Label1, 21, Black, QStringLiteral("Найди ошибки в диктанте"));
    MakeLabel(this, Form1Geometry::Label3, 21, Black, QString());
    // Built without MakeLabel because its rectangle is given, not derived from its text.
    auto* counter = new QLabel(QStringLiteral("0"), this);
    counter->setTextFormat(Qt::PlainText);
    counter->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    counter->setFont(SameTreeFont(24));
    SetColour(*counter, QPalette::WindowText, Red);
    counter->setGeometry(Form1Geometry::Label5);
    counter->setCursor(Qt::PointingHandCursor);
    // An explicit hide keeps a child hidden when its parent is shown.
    counter->hide();
    MakeLabel(this, Form1Geometry::Label2, 21, Navy, QStringLiteral("Проверь диктант"));
    MakeLabel(this, Form1Geometry::Label4, 24, Navy, QString());

    auto* list = new QScrollArea(this);
    list->setGeometry(Form1Geometry::ScrollBox1);
    // Font and button text colour are set on the list for its buttons to inherit once `content` is
    // placed inside it.
    list->setFont(SameTreeFont(19));
    SetColour(*list, QPalette::ButtonText, Black);
    list->setFocusPolicy(Qt::NoFocus);
    list->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    list->setLineWidth(2);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetColour(*list, QPalette::Window, WindowColour);
    // The viewport paints with the Window role it inherits from the list, so the gaps around the
    // buttons take the window's colour.
    list->viewport()->setBackgroundRole(QPalette::Window);
    list->viewport()->setAutoFillBackground(true);
    // Has no parent until setWidget, which hands ownership to the scroll area.
    auto* content = new QWidget;
    // Each button is 30 high at a pitch of 40, leaving gaps of 10. Button 1 starts at 0 and button
    // 41 at 1600.
    for (int n = 1; n <= 41; ++n)
        MakeButton(content, QStringLiteral("Диктант%1").arg(n), QRect(0, 40 * (n - 1), 110, 30));
    // The last button ends at 1600 + 30 = 1630. The scroll area does not resize its widget by
    // default, so this size sets the scroll range and must change with the button count.
    content->resize(110, 40 * 40 + 30);
    list->setWidget(content);
    list->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    // Five steps of 8 move the list by one button pitch.
    list->verticalScrollBar()->setSingleStep(8);

    // Created after the list, so it follows the list's buttons in Qt's default tab order. Its
    // parent is the window, so it needs the font and colour that the others inherit from the list.
    QPushButton* check = MakeButton(this, QStringLiteral("Проверить"), Form1Geometry::Button1);
    check->setFont(SameTreeFont(19));
    SetColour(*check, QPalette::ButtonText, Black);

    MakePane(this, Form1Geometry::Memo1);
    // Shares the first pane's set-up, then is made read-only, disabled and hidden, so showing the
    // window does not show it.
    QPlainTextEdit* answer = MakePane(this, Form1Geometry::Memo2);
    answer->setReadOnly(true);
    answer->setEnabled(false);
    answer->setFocusPolicy(Qt::NoFocus);
    answer->hide();
}
