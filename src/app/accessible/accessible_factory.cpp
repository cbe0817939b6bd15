// SPDX-License-Identifier: MIT
#include "accessible_factory.h"

#include "label_accessible.h"
#include "pane_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

QAccessibleInterface* AccessibleFactory(const QString& className, QObject* object)
{
    if (object == nullptr)
        return nullptr;
    if (className == QLatin1String("TTextLabel") || className == QLatin1String("TClickLabel"))
        return NewLabelInterface(object);
    if (className == QLatin1String("TTextPane"))
        return NewPaneInterface(object);
    // Qt asks for the most derived class first; a class of ours made straight
    // from QWidget and shown as a top-level window is the program's window.
    const QMetaObject* meta = object->metaObject();
    if (object->isWidgetType() && className == QLatin1String(meta->className())
        && meta->superClass() == &QWidget::staticMetaObject && static_cast<QWidget*>(object)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

void InstallAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(AccessibleFactory);
        return true;
    }();
    (void)installed;
}
