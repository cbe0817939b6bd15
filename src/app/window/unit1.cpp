// SPDX-License-Identifier: MIT
#include "unit1.h"

#include "dictation_list.h"
#include "enter_click.h"
#include "error_box.h"
#include "focus_cue.h"
#include "fonts.h"
#include "form1_geometry.h"
#include "frame_extents.h"
#include "left_press.h"
#include "palette.h"
#include "placement.h"
#include "text_label.h"
#include "text_pane.h"
#include "ticker.h"

#include <QGuiApplication>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <exception>

namespace {

// Builds the main window, centres it when first shown and hands its events to Exercise and
// Stopwatch. The constructor sets size, colours and font, then creates the controls, describes
// them for accessibility and initialises Exercise, in that order because the later steps use the
// controls. Clicks and timeouts arrive through Qt signals at small handlers, each making one call
// inside Guarded, which turns a standard exception into an error box. The short functions at the
// end read or change one control each, so their callers need not know which control shows what.
void SetTextColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette colours = widget.palette();
    colours.setColor(role, colour);
    widget.setPalette(colours);
}

// TextColour() text while usable; a disabled pane keeps the system's grey.
void SetEnabledTextColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour)
{
    // Active and Inactive are both set, so the text keeps its colour when the window loses focus.
    // Setting the role without a group would overwrite the disabled grey as well.
    QPalette colours = widget.palette();
    colours.setColor(QPalette::Active, role, colour);
    colours.setColor(QPalette::Inactive, role, colour);
    widget.setPalette(colours);
}

// Only a corner is given because the label takes its size from its text. The parent owns the
// label, so the returned pointer must not be deleted.
TTextLabel* MakeLabel(QWidget* parent, const QString& name, QPoint corner, int pixelSize, const QColor& colour,
                      const QString& text)
{
    auto* label = new TTextLabel(name, TTextLabel::ESizing::ToText, parent);
    label->setFont(ControlFont(pixelSize));
    SetTextColour(*label, QPalette::WindowText, colour);
    label->move(corner);
    label->SetText(text);
    return label;
}

// The pane is owned by its parent. Its text colour is set for the enabled state alone, which
// matters for Memo2, disabled right after it is made.
TTextPane* MakePane(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* pane = new TTextPane(name, parent);
    pane->setFont(ControlFont(19));
    SetEnabledTextColour(*pane, QPalette::Text, TextColour());
    pane->setGeometry(geometry);
    return pane;
}

} // namespace

// The fixed-size dialog hint gives the thin fixed border on Windows, where
// Qt would otherwise draw a resizing frame around a window that cannot
// resize; the other platforms ignore it.
TForm1::TForm1(QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Орфелька"));
    // The controls sit at fixed pixel positions with no layout to move them, so the window must
    // not be resized.
    setFixedSize(ClientWidth, ClientHeight);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, WindowColour());
    setPalette(colours);
    setAutoFillBackground(true);
    setFont(WindowFont());

    // DescribeForAccessibility dereferences the control pointers and names the list's buttons, so
    // it cannot run before CreateControls. FormCreate comes last, when there is a complete window
    // to work on.
    CreateControls();
    DescribeForAccessibility();
    FormCreate();
}

TForm1::~TForm1() = default;

// Each control gets this window as its parent, which deletes it; the members are plain pointers.
// Creation order also decides the tab order, so moving a block here changes how the keyboard walks
// the window.
void TForm1::CreateControls()
{
    Label1 = MakeLabel(this, QStringLiteral("Label1"), Form1Geometry::Label1, 21, TextColour(),
                       QStringLiteral("Найди ошибки в диктанте"));
    // Empty until a number is set. NumberText() reads the number back from this label.
    Label3 = MakeLabel(this, QStringLiteral("Label3"), Form1Geometry::Label3, 21, TextColour(), QString());

    // Unlike the other labels it has a fixed box, so its clickable area does not change with the
    // number. It stays hidden until ShowCounter().
    Label5 = new TClickLabel(QStringLiteral("Label5"), this);
    Label5->setFont(ControlFont(24));
    SetTextColour(*Label5, QPalette::WindowText, CounterColour());
    Label5->setGeometry(Form1Geometry::Label5);
    Label5->SetText(QStringLiteral("0"));
    Label5->hide();
    connect(Label5, &TClickLabel::Clicked, this, &TForm1::Label5Click);

    Label2 = MakeLabel(this, QStringLiteral("Label2"), Form1Geometry::Label2, 21, AccentColour(),
                       QStringLiteral("Проверь диктант"));
    Label4 = MakeLabel(this, QStringLiteral("Label4"), Form1Geometry::Label4, 24, AccentColour(), QString());

    // Created in tab order: the list's buttons, Button1, Memo1, Memo2.
    ScrollBox1 = new TDictationList(TDictationCatalogue::BuiltIn().EntryCount(), ControlFont(19), TextColour(), this);
    ScrollBox1->setGeometry(Form1Geometry::ScrollBox1);
    // The number sent with the signal reaches BClick as its argument.
    connect(ScrollBox1, &TDictationList::Chosen, this, &TForm1::BClick);

    Button1 = new QPushButton(QStringLiteral("Проверить"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(ControlFont(19));
    SetTextColour(*Button1, QPalette::ButtonText, TextColour());
    Button1->setGeometry(Form1Geometry::Button1);
    // With auto-default off, QPushButton does not itself take Enter as a click; ClickOnEnter below
    // is there for that key.
    Button1->setAutoDefault(false);
    ClickOnEnter(*Button1);
    PressWithLeftButtonOnly(*Button1);
    ShowFocusCue(*Button1);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

    Memo1 = MakePane(this, QStringLiteral("Memo1"), Form1Geometry::Memo1);

    Memo2 = MakePane(this, QStringLiteral("Memo2"), Form1Geometry::Memo2);
    Memo2->SetReadOnly(true);
    // Disabled and without a focus policy, the answer pane stays out of the tab order even while
    // visible, and its text has the system's grey.
    Memo2->setEnabled(false);
    Memo2->setFocusPolicy(Qt::NoFocus);
    Memo2->hide();

    // Each timeout becomes one Stopwatch.Tick(); SetTickerEnabled() switches the ticker on and
    // off.
    Timer1 = new TTicker(QStringLiteral("Timer1"), this);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
}

void TForm1::DescribeForAccessibility()
{
    setAccessibleName(QStringLiteral("Орфелька"));
    setAccessibleDescription(
        QStringLiteral("Диктанты для четвёртого класса: найди и исправь ошибки, потом сравни с правильным текстом"));
    // The headings are named by their text; the labels that show a value
    // are named for what they show, and give the value as their text.
    Label1->setAccessibleDescription(QStringLiteral("Найди ошибки в диктанте, номер которого стоит справа"));
    Label3->setAccessibleName(QStringLiteral("Номер диктанта"));
    Label3->setAccessibleDescription(QStringLiteral("Номер выбранного диктанта; пусто, пока диктант не выбран"));
    Label5->setAccessibleName(QStringLiteral("Счётчик ошибок"));
    Label5->setAccessibleDescription(QStringLiteral("Сколько ошибок ты насчитал; каждое нажатие прибавляет одну"));
    Label2->setAccessibleDescription(QStringLiteral("Под ним после проверки появится правильный текст"));
    Label4->setAccessibleName(QStringLiteral("Секундомер"));
    Label4->setAccessibleDescription(QStringLiteral("Время работы над диктантом: минуты и секунды"));
    ScrollBox1->setAccessibleName(QStringLiteral("Список диктантов"));
    ScrollBox1->setAccessibleDescription(QStringLiteral("Выбери диктант, и секундомер начнёт отсчёт"));
    // The search is recursive, so buttons nested inside the scroll area are found too. Only those
    // that exist now are described; a button added later would need the same done for it.
    const QList<QPushButton*> buttons = ScrollBox1->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        button->setAccessibleName(button->text());
        button->setAccessibleDescription(QStringLiteral("Открыть этот диктант в рабочем поле и запустить секундомер"));
    }
    Button1->setAccessibleName(QStringLiteral("Проверить"));
    Button1->setAccessibleDescription(QStringLiteral("Остановить секундомер и показать правильный текст"));
    Memo1->setAccessibleName(QStringLiteral("Рабочее поле"));
    Memo1->setAccessibleDescription(QStringLiteral("Текст диктанта с ошибками; исправь их здесь"));
    Memo2->setAccessibleName(QStringLiteral("Правильный текст"));
    Memo2->setAccessibleDescription(QStringLiteral("Диктант без ошибок; появляется после проверки"));
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Placing the window again then would undo the user's own move.
    if (Placed || event->spontaneous())
        return;
    // Set before the screen is looked up, so a first showing without a screen is not followed by a
    // later attempt.
    Placed = true;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    // Stays at zero margins if there is no native window, and the client area alone is then
    // centred.
    QMargins frame;
    if (QWindow* window = windowHandle())
        frame = FrameExtents(*window);
    // The frame counts in the centring. A client area of 851 by 613 with margins of 4 left, 30
    // top, 4 right and 4 bottom is 859 by 647 outside; on a 1920 by 1080 screen at 0, 0 the outer
    // corner is 530, 216 and the client area starts at 534, 246.
    const QPoint outer = CentredPosition(size().grownBy(frame), screen->geometry(), screen->virtualGeometry());
    // The client area goes inside the frame that the window manager will
    // draw, whether or not Qt knows of that frame yet.
    setGeometry(QRect(outer + QPoint(frame.left(), frame.top()), size()));
}

// Qt does not support exceptions thrown through its event loop, so handlers run their work in
// here. Only std::exception and its descendants are caught; anything else passes on. The error box
// runs an event loop of its own, so timeouts can still arrive while it is open.
template <typename THandler>
void TForm1::Guarded(THandler&& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ShowErrorBox(this, QString::fromUtf8(error.what()));
    }
}

// Called from the constructor, so an error here is reported before the window has been shown.
void TForm1::FormCreate()
{
    Guarded([this] { Exercise.Initialise(); });
}

// The number is passed on as it came from the list, with no range check here.
void TForm1::BClick(int n)
{
    Guarded([this, n] { Exercise.SelectDictation(n); });
}

void TForm1::Button1Click()
{
    Guarded([this] { Exercise.CheckDictation(); });
}

void TForm1::Label5Click()
{
    Guarded([this] { Exercise.CountClick(); });
}

// Runs on the window's thread like the other handlers, so a long handler delays the tick.
void TForm1::Timer1Timer()
{
    Guarded([this] { Stopwatch.Tick(); });
}

// The label's text is the value itself: this returns what SetNumberText() last stored, or an empty
// string before that.
QString TForm1::NumberText() const { return Label3->text(); }
void TForm1::SetNumberText(const QString& text) { Label3->SetText(text); }
void TForm1::SetCounterText(const QString& text) { Label5->SetText(text); }
void TForm1::ShowCounter() { Label5->show(); }
void TForm1::HideCounter() { Label5->hide(); }
void TForm1::SetWorkingText(const QString& text) { Memo1->SetText(text); }
void TForm1::SetWorkingReadOnly(bool readOnly) { Memo1->SetReadOnly(readOnly); }
// Text and visibility are separate, so the answer can be filled in while the pane is still hidden.
void TForm1::SetAnswerText(const QString& text) { Memo2->SetText(text); }
void TForm1::ShowAnswer() { Memo2->show(); }
void TForm1::HideAnswer() { Memo2->hide(); }
void TForm1::SetStopwatchText(const QString& text) { Label4->SetText(text); }
void TForm1::SetTickerEnabled(bool enabled) { Timer1->SetEnabled(enabled); }
