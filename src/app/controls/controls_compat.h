// SPDX-License-Identifier: MIT
#pragma once

// What Qt 5.15 and Qt 6 spell differently for the controls, written once.

#include <QFont>
#include <QMouseEvent>
#include <QPointF>
#include <QString>
#include <QStyle>
#include <QWidget>
#include <QtGlobal>

// Where the mouse event happened, in the widget's coordinates.
inline QPointF EventPosition(const QMouseEvent& event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event.position();
#else
    return event.localPos();
#endif
}

// Whether the font sets anything of its own, instead of taking all from
// the widget's.
inline bool FontSetsAnything(const QFont& font)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return font.resolveMask() != 0;
#else
    return font.resolve() != 0;
#endif
}

// The name QStyleFactory knows the style by.
inline QString StyleName(const QStyle& style)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 1, 0)
    return style.name();
#else
    return style.objectName();
#endif
}

// A point of the widget in global coordinates, its fraction kept.
inline QPointF MapToGlobal(const QWidget& widget, QPointF local)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return widget.mapToGlobal(local);
#else
    return QPointF(widget.mapToGlobal(QPoint(0, 0))) + local;
#endif
}
