// SPDX-License-Identifier: MIT
#include "label_accessible.h"

#include "text_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>

namespace {

// Text, value and (for the counter) the press action of a TTextLabel.
class TLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The role is settled once from the object's real type, with the same test Counter() makes
    // later, so the button role and the press action go together.
    explicit TLabelAccessible(TTextLabel* label)
        : QAccessibleWidget(label, qobject_cast<TClickLabel*>(label) ? QAccessible::Button : QAccessible::StaticText)
    { }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // With several bases, each subobject has its own address, and the void* hides the type
        // from the caller; the cast picks the address of the text interface, which a bare this
        // would miss.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return Label()->text();
        // A name the base class finds wins; the shown text stands in only when there is none.
        QString result = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && result.isEmpty())
            result = Label()->text();
        return result;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // Press goes in front of whatever the base class offers; a plain label has no Counter()
        // and keeps the base list.
        if (Counter())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        if (name == pressAction() && Counter())
            Counter()->Click();
        else
            QAccessibleWidget::doAction(name);
    }

    // QAccessibleTextInterface: the shown text, which cannot be selected.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int startOffset, int endOffset) const override
    {
        return Label()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Label()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QString shown = Label()->text();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics(Label()->font());
        // The left edge is the advance of the text before the character: if every character were 8
        // pixels wide, offset 2 would start at 16 and be 8 wide.
        const int left = metrics.horizontalAdvance(shown.left(offset));
        const int width = metrics.horizontalAdvance(shown.mid(offset, 1));
        const QPoint topLeft = Label()->mapToGlobal(QPoint(left, 0));
        return {topLeft, QSize(width, metrics.height())};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QString shown = Label()->text();
        const QPoint local = Label()->mapFromGlobal(point);
        const QFontMetrics metrics(Label()->font());
        for (int i = 0; i < shown.size(); ++i) {
            // Finds the first character whose right edge lies beyond the point. With characters 8
            // pixels wide, x = 10 fails against 8 and passes against 16, giving offset 1; a point
            // left of the text passes at once and gives -1.
            if (local.x() < metrics.horizontalAdvance(shown.left(i + 1)))
                return local.x() >= 0 ? i : -1;
        }
        return -1;
    }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    // The static cast holds because the constructor takes nothing but a TTextLabel.
    TTextLabel* Label() const { return static_cast<TTextLabel*>(widget()); }
    TClickLabel* Counter() const { return qobject_cast<TClickLabel*>(widget()); }
};

} // namespace

QAccessibleInterface* NewLabelInterface(QObject* object)
{
    if (auto* label = qobject_cast<TTextLabel*>(object))
        return new TLabelAccessible(label);
    return nullptr;
}
