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
// counts one): a paste, drop or input method's text that would is refused
// whole with the system beep, and typing stops at the bound. SetText is not
// bounded.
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
    // Whether putting `inserted` characters in place of the selection keeps
    // the text within MaxLength; beeps when it does not.
    bool Fits(qsizetype inserted, qsizetype alsoReplaced = 0) const;
};
