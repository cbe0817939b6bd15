// SPDX-License-Identifier: MIT
#pragma once

// Keys as a user gives them, for tests of a control on its own and of the
// whole window alike: typing, a press on whatever has the focus, and the
// name of what has it.

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

// Types `text` at `target` (a widget or a window) key by key, one key event
// per character, Cyrillic included.
template <typename TTarget>
void TypeText(TTarget* target, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Presses `key` `times` times on the widget that has the keyboard focus.
inline void PressOnFocus(int key, int times = 1)
{
    for (int i = 0; i < times; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, static_cast<Qt::Key>(key));
    }
}

// The name of the widget that has the keyboard focus, empty for none.
inline QString FocusName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
}
