// SPDX-License-Identifier: MIT
#include "text_pane.h"

#include "palette.h"

#include <QApplication>
#include <QColor>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPalette>
#include <QScrollBar>
#include <QTextDocument>

namespace {

const QString CrLf = QStringLiteral("\r\n");

bool HasFormats(const QMimeData* source) { return source != nullptr && !source->formats().isEmpty(); }

bool CarriesUrls(const QDropEvent& event) { return event.mimeData() != nullptr && event.mimeData()->hasUrls(); }

// What a key puts into the pane: a line break for Enter, the key's text for
// a key that types (a character outside the Basic Multilingual Plane comes
// as a surrogate pair), nothing for one that edits, moves or is a shortcut.
QString TypedText(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return QStringLiteral("\n");
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return {};
    const QString text = event.text();
    if (text.isEmpty() || text.front().category() == QChar::Other_Control)
        return {};
    return text;
}

} // namespace

TTextPane::TTextPane(const QString& objectName, QWidget* parent)
    : QPlainTextEdit(parent)
{
    setObjectName(objectName);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A word wider than the pane breaks at its edge instead of running
    // out of sight; other words still break only between words.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // An edit control's narrow inner margin: with Qt's 4 px the caret's line
    // after the last CR LF of a long passage would no longer fit.
    document()->setDocumentMargin(InnerMargin);
    // A disabled pane keeps the background of an editable one; only its text
    // turns grey, a grey dark enough to read the whole answer by (Qt's own
    // is too faint on white for that).
    QPalette colours = palette();
    colours.setColor(QPalette::Disabled, QPalette::Base, colours.color(QPalette::Active, QPalette::Base));
    colours.setColor(QPalette::Disabled, QPalette::Text, DisabledTextColour());
    setPalette(colours);
}

void TTextPane::SetText(const QString& text)
{
    // The document keeps no CR: every CR LF becomes one block break.
    QString plain = text;
    plain.replace(CrLf, QStringLiteral("\n"));
    setPlainText(plain);
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
}

QString TTextPane::Text() const
{
    // The raw text keeps every character as typed (a no-break space stays
    // one); block breaks and the line separator of Shift+Enter become CR LF.
    QString text = document()->toRawText();
    QString result;
    result.reserve(text.size() + text.size() / 16);
    for (const QChar c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            result += CrLf;
        else
            result += c;
    }
    return result;
}

void TTextPane::SetReadOnly(bool readOnly)
{
    setReadOnly(readOnly);
    if (readOnly)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

bool TTextPane::canInsertFromMimeData(const QMimeData* source) const
{
    return HasFormats(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void TTextPane::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !HasFormats(source))
        return;
    // The text is read from the source once, and only that copy goes on to
    // Qt: the clipboard's or a drag's data asks its owner anew on every
    // call, and an owner that quits after the first answer leaves a source
    // with no formats, which Qt's own insertion does not survive. A plain
    // text pane inserts the text and nothing else of the data.
    QString text = source->text();
    // Bytes of the source that were not valid UTF-8 arrive as replacement
    // characters, which no pupil means to paste.
    text.remove(QChar::ReplacementCharacter);
    if (text.isEmpty() || !AdmitOrBeep(text))
        return;
    QMimeData copy;
    copy.setText(text);
    QPlainTextEdit::insertFromMimeData(&copy);
}

bool TTextPane::Admits(const QString& text, qsizetype replaced) const
{
    // The document turns every CR LF into one break, as it does a lone CR.
    const qsizetype added = text.size() - text.count(CrLf);
    const qsizetype kept = document()->characterCount() - 1 - replaced;
    return added == 0 || added <= MaxLength - kept;
}

bool TTextPane::AdmitOrBeep(const QString& text, qsizetype alsoReplaced)
{
    const QTextCursor cursor = textCursor();
    if (Admits(text, cursor.selectionEnd() - cursor.selectionStart() + alsoReplaced))
        return true;
    QApplication::beep();
    return false;
}

void TTextPane::keyPressEvent(QKeyEvent* event)
{
    if (!isReadOnly() && !event->matches(QKeySequence::Paste) && !AdmitOrBeep(TypedText(*event))) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TTextPane::inputMethodEvent(QInputMethodEvent* event)
{
    if (!isReadOnly() && !AdmitOrBeep(event->commitString(), event->replacementLength())) {
        // The composition ends and nothing of it enters the text.
        QInputMethodEvent nothing;
        QPlainTextEdit::inputMethodEvent(&nothing);
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void TTextPane::dragEnterEvent(QDragEnterEvent* event)
{
    if (CarriesUrls(*event)) {
        event->ignore();
        return;
    }
    QPlainTextEdit::dragEnterEvent(event);
}

void TTextPane::dragMoveEvent(QDragMoveEvent* event)
{
    if (CarriesUrls(*event)) {
        event->ignore();
        return;
    }
    QPlainTextEdit::dragMoveEvent(event);
}

void TTextPane::dropEvent(QDropEvent* event)
{
    if (CarriesUrls(*event)) {
        event->ignore();
        return;
    }
    QPlainTextEdit::dropEvent(event);
}
