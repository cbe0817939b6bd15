// SPDX-License-Identifier: MIT
#pragma once

// A label's text as the user sees it, read from its pixels rather than from
// the font's measures: where its ink lies, whether all of it shows, and
// whether the label is no larger than its text.

#include <QColor>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QSize>
#include <QString>
#include <QtMath>

#include <cstdlib>

// The box around what `widget` draws in ink, in its own logical pixels: the
// pixels far from its background, the colour most of its pixels have.
inline QRect Ink(QWidget& widget)
{
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    QRgb background = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int count = ++counts[image.pixel(x, y)];
            if (count > counts.value(background))
                background = image.pixel(x, y);
        }
    }
    const auto far = [background](QRgb pixel) {
        return std::abs(qRed(pixel) - qRed(background)) + std::abs(qGreen(pixel) - qGreen(background))
            + std::abs(qBlue(pixel) - qBlue(background))
            > 160;
    };
    const qreal ratio = image.devicePixelRatio();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (far(image.pixel(x, y)))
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

// The most a blank may take in `label`'s font: Liberation Sans and Arial
// give it 0.278 of the font's size.
inline int BlankWidth(const QLabel& label) { return qCeil(QFontInfo(label.font()).pixelSize() * 0.3); }

// Empty when `label` fits its text closely: all of the text shows, from the
// label's left edge, with no more than a blank to the right of its ink.
// Otherwise what is wrong.
inline QString FitsItsText(QLabel& label)
{
    const int blank = BlankWidth(label);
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
