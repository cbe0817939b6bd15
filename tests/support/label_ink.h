#pragma once

// A label's text as the user sees it, read from its pixels rather than from
// the font's measures: where its dark ink lies, whether all of it shows, and
// whether the label is no larger than its text.

#include <QImage>
#include <QLabel>
#include <QRect>
#include <QSize>
#include <QString>
#include <QtMath>

// The box around what `widget` draws in dark ink, in its own logical pixels.
inline QRect Ink(QWidget& widget)
{
    const QImage image = widget.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).lightness() < 128)
                ink |= QRect(qFloor(x / ratio), qFloor(y / ratio), 1, 1);
        }
    }
    return ink;
}

// Whether `label` shows all of its text: given room to spare to the right
// and below, it draws no more ink than in its own box.
inline bool ShowsWholeText(QLabel& label)
{
    const QSize box = label.size();
    const QRect ink = Ink(label);
    label.resize(box * 2 + QSize(100, 20));
    const QRect roomy = Ink(label);
    label.resize(box);
    return roomy == ink;
}

// Empty when `label` fits its text closely: all of the text shows, from the
// label's left edge, with no more than `blank` pixels (a blank's width in the
// label's font) to the right of its ink. Otherwise what is wrong.
inline QString FitsItsText(QLabel& label, int blank)
{
    const QRect ink = Ink(label);
    const QString where = QStringLiteral("\"%1\" in %2 x %3, ink from %4 to %5: ")
                              .arg(label.text())
                              .arg(label.width())
                              .arg(label.height())
                              .arg(ink.left())
                              .arg(ink.right());
    if (ink.isEmpty())
        return where + QStringLiteral("no ink");
    if (!ShowsWholeText(label))
        return where + QStringLiteral("the text is cut off");
    if (ink.left() > blank)
        return where + QStringLiteral("the text starts inside the label");
    if (label.width() - (ink.right() + 1) > blank)
        return where + QStringLiteral("wider than its text");
    return {};
}
