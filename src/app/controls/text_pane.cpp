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
    if (text.isEmpty() || !Fits(text.size()))
        return;
    QMimeData copy;
    copy.setText(text);
    QPlainTextEdit::insertFromMimeData(&copy);
}

bool TTextPane::Fits(qsizetype inserted, qsizetype alsoReplaced) const
{
    const qsizetype length = document()->characterCount() - 1;
    const QTextCursor cursor = textCursor();
    const qsizetype kept = length - (cursor.selectionEnd() - cursor.selectionStart()) - alsoReplaced;
    if (inserted <= MaxLength - kept)
        return true;
    QApplication::beep();
    return false;
}

void TTextPane::keyPressEvent(QKeyEvent* event)
{
    // What a key inserts: a line break for Enter, else its printable text.
    if (!isReadOnly() && !event->matches(QKeySequence::Paste)) {
        qsizetype inserted = 0;
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            inserted = 1;
        else if (!event->text().isEmpty() && event->text().front().isPrint())
            inserted = event->text().size();
        if (inserted > 0 && !Fits(inserted)) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TTextPane::inputMethodEvent(QInputMethodEvent* event)
{
    if (!isReadOnly() && !event->commitString().isEmpty()
        && !Fits(event->commitString().size(), event->replacementLength())) {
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
