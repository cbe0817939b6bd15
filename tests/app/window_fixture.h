#pragma once

// The real main window, shown and active on the test platform, with the
// ways tests reach its controls (by objectName) and deliver what a user or
// the system would: clicks through the window at a control's place, and the
// ticker's ticks without waiting for a clock.

#include "text_pane.h"
#include "tick_gate.h"
#include "unit1.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>
#include <QWindow>

#include <memory>

class TShownWindow {
public:
    // Waiting for the window to become active needs a platform that
    // activates windows (offscreen does; a bare X server without a window
    // manager does not), so pixel tests wait for it to be drawn only.
    enum class TWait { Active, Exposed };

    explicit TShownWindow(TWait wait = TWait::Active)
        : Form(std::make_unique<TForm1>())
        , Gate(std::make_unique<TTickGate>(Ticker()))
    {
        Form->show();
        if (wait == TWait::Active) {
            QApplication::setActiveWindow(Form.get());
            Active = QTest::qWaitForWindowActive(Form.get());
        } else {
            Active = QTest::qWaitForWindowExposed(Form.get());
        }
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

    // The text a label shows or a pane holds (the pane's in CR LF form).
    QString Text(const QString& name) const
    {
        if (const auto* pane = Control<TTextPane>(name))
            return pane->Text();
        if (const auto* label = Control<QLabel>(name))
            return label->text();
        return QStringLiteral("<no control %1>").arg(name);
    }

    std::unique_ptr<TForm1> Form;
    std::unique_ptr<TTickGate> Gate;
    bool Active = false; // active, or drawn for TWait::Exposed
};
