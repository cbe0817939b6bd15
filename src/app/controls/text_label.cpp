// SPDX-License-Identifier: MIT
#include "text_label.h"

#include "controls_compat.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>

TTextLabel::TTextLabel(const QString& objectName, ESizing sizing, QWidget* parent)
    : QLabel(parent),
      SizingMode(sizing)
{
    setObjectName(objectName);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
    setMargin(0);
    setIndent(0);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    FitToText();
}

void TTextLabel::SetText(const QString& text)
{
    const QString before = QLabel::text();
    setText(text);
    FitToText();
    // A new text is announced as text: a label has no value interface, and
    // Qt's AT-SPI bridge refuses a value event from it with a warning.
    if (before != text) {
        QAccessibleTextUpdateEvent update(this, 0, before, text);
        QAccessible::updateAccessibility(&update);
    }
}

void TTextLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitToText();
}

void TTextLabel::FitToText()
{
    if (SizingMode != ESizing::ToText)
        return;
    const QString measured = text().isEmpty() ? QStringLiteral(" ") : text();
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(measured), metrics.height());
}

TClickLabel::TClickLabel(const QString& objectName, QWidget* parent)
    : TTextLabel(objectName, ESizing::Fixed, parent)
{
    setCursor(Qt::PointingHandCursor);
}

void TClickLabel::Click()
{
    if (isVisible())
        emit Clicked();
}

void TClickLabel::mousePressEvent(QMouseEvent* event)
{
    // Events sent straight to a hidden widget are no user's clicks.
    if (event->button() == Qt::LeftButton && isVisible())
        Pressed = true;
    event->accept();
}

void TClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    const bool wasPressed = Pressed;
    Pressed = false;
    event->accept();
    if (wasPressed && isVisible() && rect().contains(EventPosition(*event).toPoint()))
        emit Clicked();
}

void TClickLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is no press. Qt sends it as a
    // press followed by this event, other platforms as this event alone;
    // either way the release that follows raises no click. (QWidget would
    // treat this event as one more press.)
    Pressed = false;
    event->accept();
}

void TClickLabel::hideEvent(QHideEvent* event)
{
    Pressed = false;
    TTextLabel::hideEvent(event);
}
