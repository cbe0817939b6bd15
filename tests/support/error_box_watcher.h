// SPDX-License-Identifier: MIT
#pragma once

// Watches every message box the application shows: reads it while it is
// open, then closes it by OK, as the user would. Shown from inside exec(),
// the click comes from the box's own event loop. One watcher at a time; it
// watches for its own lifetime.

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>

class TErrorBoxWatcher : public QObject {
public:
    explicit TErrorBoxWatcher(QObject* parent = nullptr)
        : QObject(parent)
    {
        qApp->installEventFilter(this);
    }

    // How many boxes showed, and what the last one showed.
    int Count = 0;
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> Buttons;
    bool Modal = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box == nullptr || event->type() != QEvent::Show)
            return false;
        ++Count;
        Title = box->windowTitle();
        Text = box->text();
        Icon = box->icon();
        Modal = box->isModal();
        Buttons.clear();
        for (QAbstractButton* button : box->buttons())
            Buttons << box->standardButton(button);
        QMetaObject::invokeMethod(
            box, [box] { box->button(QMessageBox::Ok)->click(); }, Qt::QueuedConnection);
        return false;
    }
};
