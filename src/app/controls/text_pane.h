// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextEdit>

// A multi-line pane of the window that gives and takes its whole text with
// CR LF line breaks, exactly: a text set in that form reads back byte for
// byte, and the line breaks a user types (Enter, Shift+Enter) read back as
// CR LF too. QPlainTextEdit itself would drop the CR.
//
// Lines wrap at the pane's width at word boundaries, a word wider than the
// pane anywhere at its edge; wrapping is display only. The vertical scroll
// bar is always there and the horizontal one never.
// Tab moves the focus on instead of inserting a tab. Read-only keeps the text
// selectable and scrollable by mouse and keyboard.
//
// No editing makes the text longer than MaxLength characters (a line break
// counts one, also one pasted as CR LF; a character outside the Basic
// Multilingual Plane counts two): a paste, drop or input method's text that
// would is refused whole with the system beep, and typing stops at the
// bound. SetText is not bounded.
//
// A paste or drop leaves out the replacement characters (U+FFFD) that stand
// for bytes of the source that were not valid UTF-8.
//
// Dropped plain text goes in as typed text would; a drop that carries URLs
// (files from a file manager, links from a browser) is not taken, so no
// path or address lands in the text.
class TTextPane : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int InnerMargin = 1;
    static constexpr qsizetype MaxLength = 100000;

    TTextPane(const QString& objectName, QWidget* parent);

    // Replaces the whole text, drops the undo history and shows the text
    // from its first line with the caret at its start.
    void SetText(const QString& text);
    QString Text() const;

    void SetReadOnly(bool readOnly);

    // Whether putting `text` in place of `replaced` characters keeps the
    // document within MaxLength, the text counted as the document will hold
    // it: a CR LF, a lone CR or LF each one line break. An empty text always
    // does. Only answers: a caller that refuses beeps if it should.
    bool Admits(const QString& text, qsizetype replaced) const;

protected:
    // When nobody owns the X11 clipboard or selection, Qt hands out data
    // with no formats at all (or none), and its own text control then reads
    // the first of no formats. Data without a format or text is nothing to
    // insert; any other source's text is read once and a copy inserted
    // (paste, middle click and drop alike).
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Whether `text` may go in place of the selection and of `alsoReplaced`
    // more characters (Admits); beeps when it may not.
    bool AdmitOrBeep(const QString& text, qsizetype alsoReplaced = 0);
};
