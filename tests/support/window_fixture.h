#pragma once

// The real main window, shown and active on the test platform, with the
// ways tests reach its controls (by objectName) and deliver what a user or
// the system would: clicks through the window at a control's place, keys to
// the window, and the ticker's ticks without waiting for a clock. The
// ticker's own timer never ticks by itself here (TTickGate).

#include "accessible_factory.h"
#include "design.h"
#include "host_window.h"
#include "text_pane.h"
#include "tick_gate.h"
#include "unit1.h"
#include "user_input.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>
#include <QWindow>

#include <memory>

class TShownWindow {
public:
    // Pixel tests on a bare X server wait for the window to be drawn only.
    explicit TShownWindow(EWait wait = EWait::Active)
        : Form((InstallAccessibility(), std::make_unique<TForm1>())),
          Gate(std::make_unique<TTickGate>(Ticker()))
    {
        if (wait == EWait::Active)
            Active = ShowAndWait(*Form, EWait::Active);
        Exposed = ShowAndWait(*Form, EWait::Exposed);
    }

    template <typename T = QWidget>
    T* Control(const QString& name) const
    {
        return Form->findChild<T*>(name);
    }

    QTimer& Ticker() const { return *Form->findChild<QTimer*>(QStringLiteral("Timer1")); }

    // One tick, as the event loop delivers it to a running timer; a stopped
    // timer gets none. Returns whether a tick was delivered.
    bool Tick() const
    {
        if (!Ticker().isActive())
            return false;
        Gate->Deliver();
        return true;
    }

    // A left click through the window at `local` within `control` (its
    // centre by default), so the window decides who receives it.
    void ClickAt(const QWidget& control, QPoint local = QPoint(-1, -1)) const
    {
        if (local == QPoint(-1, -1))
            local = control.rect().center();
        QTest::mouseClick(Form->windowHandle(), Qt::LeftButton, Qt::NoModifier, control.mapTo(Form.get(), local));
    }

    void Click(const QString& name) const { ClickAt(*Control(name)); }

    // A key through the window, to whatever has the focus.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString()) const
    {
        QTest::sendKeyEvent(QTest::Click, Form->windowHandle(), static_cast<Qt::Key>(key), text, modifiers);
    }

    // The text a label shows or a pane holds (the pane's in CR LF form).
    QString Text(const QString& name) const
    {
        if (const auto* pane = Control<TTextPane>(name))
            return pane->Text();
        if (const auto* label = Control<QLabel>(name))
            return label->text();
        return QStringLiteral("<no control %1>").arg(name);
    }

    // The controls by their designed names.
    QPushButton* CheckButton() const { return Control<QPushButton>(QStringLiteral("Button1")); }
    QLabel* Label(int n) const { return Control<QLabel>(QStringLiteral("Label%1").arg(n)); }
    TTextPane* Pane(int n) const { return Control<TTextPane>(QStringLiteral("Memo%1").arg(n)); }

    // The dictation list and its parts.
    QPushButton* DictationButton(int n) const { return Control<QPushButton>(Design::ButtonName(n)); }
    QScrollArea* List() const { return Control<QScrollArea>(QStringLiteral("ScrollBox1")); }
    QScrollBar& Bar() const { return *List()->verticalScrollBar(); }

    // Button n's top measured from the top of the list's visible area, where
    // it really is on screen (not what the scroll bar claims).
    int TopInView(int n) const { return DictationButton(n)->mapTo(List()->viewport(), QPoint(0, 0)).y(); }

    bool FullyInView(int n) const
    {
        const int top = TopInView(n);
        return top >= 0 && top + Design::ButtonHeight <= Design::VisibleHeight;
    }

    // Where the list's content stands: the distance from its top to the
    // top of the visible area, as drawn.
    int ContentPosition() const { return -TopInView(1); }

    std::unique_ptr<TForm1> Form;
    std::unique_ptr<TTickGate> Gate;
    bool Active = false;  // it became the active window (waited for with EWait::Active only)
    bool Exposed = false; // it is drawn on its screen
};
