// SPDX-License-Identifier: MIT
#include "pane_accessible.h"

#include "text_pane.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdlib>

namespace {

// Lets assistive technology read, select and edit a text pane through Qt's text and editable-text
// interfaces. Offsets count characters from 0, and the pane is asked afresh on each call, so no
// text is cached here. Three nested gates decide what a call may do: Shown() for reading,
// Selectable() for moving the caret or the selection, Editable() for changing text. The edits meet
// in replaceText(), which checks the gate, asks the pane's Admits() and then changes the document
// through a cursor. A refused call returns an empty value or does nothing.
class TPaneAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit TPaneAccessible(TTextPane* pane)
        : QAccessibleWidget(pane, QAccessible::EditableText)
    { }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State result = QAccessibleWidget::state();
        result.multiLine = true;
        result.selectableText = Shown() && Pane()->isEnabled();
        // A hidden or disabled pane also reports readOnly, even if the widget itself is not, so
        // the state agrees with the gate in replaceText().
        result.readOnly = !Editable();
        result.editable = Editable();
        return result;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return Shown() ? Pane()->toPlainText() : QString();
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind != QAccessible::Value) {
            QAccessibleWidget::setText(kind, text);
            return;
        }
        if (Editable())
            replaceText(0, characterCount(), text);
    }

    // QAccessibleTextInterface: the document's text, nothing while hidden.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = Pane()->textCursor();
        if (selectionIndex == 0 && Shown() && cursor.hasSelection()) {
            *startOffset = cursor.selectionStart();
            *endOffset = cursor.selectionEnd();
        }
    }
    int selectionCount() const override { return Shown() && Pane()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0 || !Selectable())
            return;
        QTextCursor cursor = Pane()->textCursor();
        cursor.clearSelection();
        Pane()->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0 || !Selectable())
            return;
        QTextCursor cursor = Pane()->textCursor();
        // The anchor goes to startOffset and the caret to endOffset, so a reversed range such as 8
        // to 3 leaves the caret at 3, while selection() still reports 3 to 8.
        cursor.setPosition(Clamped(startOffset));
        cursor.setPosition(Clamped(endOffset), QTextCursor::KeepAnchor);
        Pane()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return Shown() ? Pane()->textCursor().position() : 0; }
    void setCursorPosition(int position) override
    {
        if (!Selectable())
            return;
        QTextCursor cursor = Pane()->textCursor();
        cursor.setPosition(Clamped(position));
        Pane()->setTextCursor(cursor);
    }
    QString text(int startOffset, int endOffset) const override
    {
        // The order check matters: offsets 5 and 4 would ask mid() for length -1, which means
        // everything up to the end.
        if (!Shown() || endOffset <= startOffset)
            return {};
        return Pane()->toPlainText().mid(startOffset, endOffset - startOffset);
    }
    // The document counts its closing paragraph separator as well, so "Hello" counts 6 there and 5
    // here, and an empty pane gives 0.
    int characterCount() const override { return Shown() ? Pane()->document()->characterCount() - 1 : 0; }
    QRect characterRect(int offset) const override
    {
        if (!Shown() || offset < 0 || offset >= characterCount())
            return {};
        QTextCursor cursor(Pane()->document());
        cursor.setPosition(offset);
        const QRect start = Pane()->cursorRect(cursor);
        cursor.movePosition(QTextCursor::NextCharacter);
        const QRect end = Pane()->cursorRect(cursor);
        // The width is the distance to the next caret place: 10 and 18 give 8. When that place is
        // on another line, as at a line's end, the distance means nothing and 1 stands in.
        const int width = end.top() == start.top() ? std::max(1, end.left() - start.left()) : 1;
        const QRect local(start.topLeft(), QSize(width, start.height()));
        return {Pane()->viewport()->mapToGlobal(local.topLeft()), local.size()};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        if (!Shown())
            return -1;
        const QPoint local = Pane()->viewport()->mapFromGlobal(point);
        // cursorForPosition() would answer with a nearby position even for a point outside the
        // view.
        if (!Pane()->viewport()->rect().contains(local))
            return -1;
        return Pane()->cursorForPosition(local).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // Brings the text into view the way the caret does.
        Q_UNUSED(endIndex);
        if (!Selectable())
            return;
        // Moves the pane's real caret, so an existing selection is dropped.
        setCursorPosition(startIndex);
        Pane()->ensureCursorVisible();
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        Q_UNUSED(offset);
        return {};
    }

    // QAccessibleEditableTextInterface: as keys would, or not at all.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        if (!Editable())
            return;
        // Admits() gets the new text and the number of characters it would replace. With 10
        // characters, offsets 4 and 99 clamp to 4 and 10, so 6 go; abs() covers a reversed range.
        if (!Pane()->Admits(text, std::abs(Clamped(endOffset) - Clamped(startOffset))))
            return;
        QTextCursor cursor(Pane()->document());
        cursor.setPosition(Clamped(startOffset));
        cursor.setPosition(Clamped(endOffset), QTextCursor::KeepAnchor);
        // Inserting over a selection replaces it; with equal offsets nothing is selected and the
        // text is just inserted, and an empty text just deletes.
        cursor.insertText(text);
    }

private:
    TTextPane* Pane() const { return static_cast<TTextPane*>(widget()); }
    bool Shown() const { return Pane()->isVisible(); }
    bool Selectable() const { return Shown() && Pane()->isEnabled(); }
    bool Editable() const { return Selectable() && !Pane()->isReadOnly(); }
    // setPosition() refuses positions outside the document, so offsets are brought into range
    // first.
    int Clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
};

} // namespace

QAccessibleInterface* NewPaneInterface(QObject* object)
{
    if (auto* pane = qobject_cast<TTextPane*>(object))
        return new TPaneAccessible(pane);
    return nullptr;
}
