#include "text_pane.h"

#include <QColor>
#include <QMimeData>
#include <QPalette>
#include <QScrollBar>
#include <QTextDocument>

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QColor DisabledText(109, 109, 109);

bool HasFormats(const QMimeData* source)
{
    return source != nullptr && !source->formats().isEmpty();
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
    colours.setColor(QPalette::Disabled, QPalette::Text, DisabledText);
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
    if (HasFormats(source))
        QPlainTextEdit::insertFromMimeData(source);
}
