// SPDX-License-Identifier: MIT
// The panes' whole text in the CR LF form: what is set reads back byte for
// byte, the pupil's line breaks read back as CR LF, and replacing the text
// starts afresh at its first line. Also: every stored line of every
// dictation fits its pane without wrapping, and every correct text fits the
// answer pane without scrolling, at the shipped font.

#include "catalogue.h"
#include "fonts.h"
#include "host_window.h"
#include "pane_text.h"
#include "test_compat.h"
#include "text_pane.h"
#include "user_input.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// A pane as Form1 has it: its place, size and font.
class TPaneHost : public THostWindow {
public:
    TPaneHost()
    {
        Pane = new TTextPane(QStringLiteral("Memo1"), &Window);
        Pane->setFont(ControlFont(Design::ControlPixels));
        Pane->setGeometry(Design::WorkingPane);
        Next = new QPushButton(QStringLiteral("Next"), &Window);
        Next->setGeometry(Design::CheckButton);
        Active = Show();
        Pane->setFocus();
    }

    TTextPane* Pane = nullptr;
    QPushButton* Next = nullptr;
    bool Active = false;
};

// The number of display lines a block takes in its pane, once laid out.
int DisplayLines(const QPlainTextEdit& pane, const QTextBlock& block)
{
    pane.document()->documentLayout()->blockBoundingRect(block);
    return block.layout()->lineCount();
}

// Puts `text` into the focused pane the way `how` names: "paste" from the
// clipboard, "drop" of plain text at the pane's top-left, "input method"
// as a committed composition (a drop from outside inserts at the drop and
// replaces no selection), "typing" key by key, "key" as one key whose text
// is all of `text` (how an emoji comes, as a surrogate pair), "enter" as one
// Enter.
void Insert(TTextPane* pane, const QString& how, const QString& text)
{
    if (how == QLatin1String("paste")) {
        QGuiApplication::clipboard()->setText(text);
        pane->paste();
    } else if (how == QLatin1String("drop")) {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pane->viewport(), &enter);
        QDragMoveEvent move(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pane->viewport(), &move);
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pane->viewport(), &drop);
    } else if (how == QLatin1String("input method")) {
        QInputMethodEvent composing(QStringLiteral("ё"), {});
        QApplication::sendEvent(pane, &composing);
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(pane, &commit);
    } else if (how == QLatin1String("typing")) {
        TypeText(pane, text);
    } else if (how == QLatin1String("key")) {
        QTest::sendKeyEvent(QTest::Click, pane, Qt::Key_unknown, text, Qt::NoModifier);
    } else if (how == QLatin1String("enter")) {
        QTest::keyClick(pane, Qt::Key_Return);
    }
}

} // namespace

class TestTextPane : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("one empty line") << "\r\n";
        QTest::newRow("one line") << "Лето.\r\n";
        QTest::newRow("empty lines at both ends") << "\r\n\r\nтекст\r\n\r\n\r\n";
        QTest::newRow("spaces kept") << "  два  пробела \r\n \r\n";
        QTest::newRow("no final break") << "строка\r\nбез конца";
        QTest::newRow("no-break space and quotes") << QStringLiteral("«Ёлка»\u00a0и \"ель\" - ёж\r\n");
        QTest::newRow("Latin e among Cyrillic") << "вeтер\r\n";

        const TDictationCatalogue& catalogue = TDictationCatalogue::BuiltIn();
        for (int n = 1; n <= catalogue.EntryCount(); ++n) {
            QTest::addRow("error text %d", n) << PaneText(catalogue.Entry(n).ErrorText);
            QTest::addRow("correct text %d", n) << PaneText(catalogue.Entry(n).CorrectText);
        }
    }

    void roundTrip()
    {
        QFETCH(QString, text);
        TPaneHost host;
        host.Pane->SetText(text);
        QCOMPARE(host.Pane->Text(), text);

        // Also through a hidden, disabled, read-only pane, as the answer's.
        host.Pane->hide();
        host.Pane->setEnabled(false);
        host.Pane->SetReadOnly(true);
        host.Pane->SetText(QStringLiteral("прежний\r\n"));
        host.Pane->SetText(text);
        host.Pane->show();
        QCOMPARE(host.Pane->Text(), text);
    }

    void pupilsLineBreaksReadBackAsCrLf()
    {
        TPaneHost host;
        QVERIFY(host.Active);
        host.Pane->SetText(QStringLiteral("Лето подходит к концу.\r\nУтро.\r\n"));
        QTest::keyClick(host.Pane, Qt::Key_Right); // after "Л"
        TypeText(host.Pane, QStringLiteral("ё"));
        QTest::keyClick(host.Pane, Qt::Key_Return);
        QTest::keyClick(host.Pane, Qt::Key_End);
        QTest::keyClick(host.Pane, Qt::Key_Return, Qt::ShiftModifier); // a line separator in Qt
        QTest::keyClicks(host.Pane, QStringLiteral("x"));
        QTest::keyClick(host.Pane, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(host.Pane->Text(), QStringLiteral("Лё\r\nето подходит к концу.\r\nx\r\n\r\nУтро.\r\n"));

        // Tab passes the focus on and puts nothing into the text.
        QTest::keyClick(host.Pane, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), host.Next);
        QCOMPARE(host.Pane->Text(), QStringLiteral("Лё\r\nето подходит к концу.\r\nx\r\n\r\nУтро.\r\n"));
    }

    void settingTheTextStartsAtItsFirstLine()
    {
        TPaneHost host;
        QStringList lines;
        for (int i = 1; i <= 40; ++i)
            lines << QStringLiteral("строка %1").arg(i);
        host.Pane->SetText(PaneText(lines));
        host.Pane->moveCursor(QTextCursor::End);
        host.Pane->verticalScrollBar()->setValue(host.Pane->verticalScrollBar()->maximum());
        TypeText(host.Pane, QStringLiteral("правка"));
        QVERIFY(host.Pane->verticalScrollBar()->value() > 0);

        host.Pane->SetText(PaneText(lines));
        QCOMPARE(host.Pane->textCursor().position(), 0);
        QCOMPARE(host.Pane->verticalScrollBar()->value(), 0);
        QCOMPARE(host.Pane->Text(), PaneText(lines));
        // Nothing to undo: the edit made before the new text never comes back.
        QTest::keyClick(host.Pane, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(host.Pane->Text(), PaneText(lines));
    }

    void readOnlyStillSelectsButDoesNotChange()
    {
        TPaneHost host;
        host.Pane->SetText(QStringLiteral("исправленный текст\r\n"));
        host.Pane->SetReadOnly(true);
        QVERIFY(host.Pane->isReadOnly());
        QTest::keyClicks(host.Pane, QStringLiteral("abc"));
        QTest::keyClick(host.Pane, Qt::Key_Return);
        QTest::keyClick(host.Pane, Qt::Key_Delete);
        QCOMPARE(host.Pane->Text(), QStringLiteral("исправленный текст\r\n"));
        QTest::keyClick(host.Pane, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(host.Pane->textCursor().selectedText(), QStringLiteral("исправленный текст"));

        host.Pane->SetReadOnly(false);
        QTest::keyClick(host.Pane, Qt::Key_Home);
        TypeText(host.Pane, QStringLiteral("не"));
        QCOMPARE(host.Pane->Text(), QStringLiteral("неисправленный текст\r\n"));
    }

    // A word wider than the pane breaks at the pane's edge, so every letter
    // stays in view; words that fit still break only between words. The
    // break is display only: the text reads back unchanged.
    void aWordWiderThanThePaneBreaksAtItsEdge_data()
    {
        const QString longWord = QString(120, QChar(0x0416)); // Ж
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("firstDisplayLine");
        QTest::newRow("the word alone") << longWord << QString();
        QTest::newRow("after short words") << QStringLiteral("Мама мыла ") + longWord << QStringLiteral("Мама мыла ");
        QTest::newRow("between short words")
            << QStringLiteral("Ура, ") + longWord + QStringLiteral(" раму.") << QStringLiteral("Ура, ");
    }

    void aWordWiderThanThePaneBreaksAtItsEdge()
    {
        QFETCH(QString, line);
        QFETCH(QString, firstDisplayLine);
        TPaneHost host;
        const QString text = line + QStringLiteral("\r\n");
        host.Pane->SetText(text);
        const QTextBlock block = host.Pane->document()->firstBlock();
        QVERIFY(DisplayLines(*host.Pane, block) > 1);
        // Every display line ends inside the pane's visible area, measured
        // where the pane lays it out.
        const qreal left = host.Pane->document()->documentLayout()->blockBoundingRect(block).left();
        const qreal width = host.Pane->viewport()->width();
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine shown = block.layout()->lineAt(i);
            QVERIFY2(left + shown.x() + shown.naturalTextWidth() <= width, qPrintable(QString::number(i)));
        }
        if (!firstDisplayLine.isEmpty()) {
            const QTextLine first = block.layout()->lineAt(0);
            QCOMPARE(line.mid(first.textStart(), first.textLength()), firstDisplayLine);
        }
        QCOMPARE(host.Pane->Text(), text);
    }

    // No insertion makes the text longer than the bound, counted as the
    // document holds it: a CR LF is one break, an emoji two characters. One
    // that would is refused whole, one that fits (also by replacing a
    // selection) goes in.
    void insertionsStopAtTheBound_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        const int bound = static_cast<int>(TTextPane::MaxLength);
        const auto letters = [](int n) { return QString(n, QChar(u'ж')); };
        const QString emoji = QStringLiteral("\U0001F600");
        for (const char* how : {"paste", "drop", "input method"}) {
            QTest::addRow("%s filling the pane exactly", how) << how << bound - 10 << 0 << letters(10) << true;
            QTest::addRow("%s one beyond", how) << how << bound - 10 << 0 << letters(11) << false;
            if (QLatin1String(how) != QLatin1String("drop"))
                QTest::addRow("%s replacing a selection", how) << how << bound << 20 << letters(20) << true;
            QTest::addRow("%s of 200 000 into an empty pane", how) << how << 0 << 0 << letters(200000) << false;
        }
        QTest::newRow("typing up to the bound") << "typing" << bound - 3 << 0 << letters(3) << true;
        QTest::newRow("typing at the bound") << "typing" << bound << 0 << letters(1) << false;
        QTest::newRow("typing over a selection at the bound") << "typing" << bound << 1 << letters(1) << true;
        QTest::newRow("Enter at the bound") << "enter" << bound << 0 << "\n" << false;
        QTest::newRow("Enter below the bound") << "enter" << bound - 1 << 0 << "\n" << true;
        QTest::newRow("an emoji typed at the bound") << "key" << bound << 0 << emoji << false;
        QTest::newRow("an emoji typed one short of the bound") << "key" << bound - 1 << 0 << emoji << false;
        QTest::newRow("an emoji typed two short of the bound") << "key" << bound - 2 << 0 << emoji << true;
        QTest::newRow("CR LF pasted one short of the bound") << "paste" << bound - 1 << 0 << "\r\n" << true;
        QTest::newRow("CR LF pasted at the bound") << "paste" << bound << 0 << "\r\n" << false;
        QTest::newRow("CR LF dropped one short of the bound") << "drop" << bound - 1 << 0 << "\r\n" << true;
        QTest::newRow("a selection replaced by CR LF at the bound") << "paste" << bound << 1 << "\r\n" << true;
        QTest::newRow("a selection replaced by an emoji at the bound") << "key" << bound << 2 << emoji << true;
        QTest::newRow("one letter replaced by an emoji at the bound") << "key" << bound << 1 << emoji << false;
    }

    void insertionsStopAtTheBound()
    {
        QFETCH(QString, how);
        QFETCH(int, length);
        QFETCH(int, selected);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        TPaneHost host;
        QVERIFY(host.Active);
        // Lines of 99 letters and a break, as long as `length`.
        QString filling;
        while (filling.size() < length)
            filling += filling.size() % 100 == 99 ? QChar(u'\n') : QChar(u'а');
        host.Pane->setPlainText(filling);
        QTextCursor cursor = host.Pane->textCursor();
        cursor.setPosition(0);
        cursor.setPosition(selected, QTextCursor::KeepAnchor);
        host.Pane->setTextCursor(cursor);
        const QString before = host.Pane->toPlainText();

        Insert(host.Pane, how, text);
        const QString after = host.Pane->toPlainText();
        if (accepted) {
            // Everything inserts at the start, in place of the selection.
            QVERIFY(after
                    == QString(before).replace(0, selected,
                                               QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));
            QVERIFY(host.Pane->document()->characterCount() - 1 <= TTextPane::MaxLength);
        } else {
            QVERIFY(after == before);
        }
    }

    // Dropped plain text goes in at the drop; files and links do not, even
    // where they come with their path or address as text too.
    void dropsTakePlainTextOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<QString>("result");
        QTest::newRow("plain text") << "ёж " << QList<QUrl>{} << "ёж Лето.";
        QTest::newRow("a file") << "" << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/home/ученик/диктант.txt"))}
                                << "Лето.";
        QTest::newRow("a file with its path as text")
            << "/home/ученик/диктант.txt"
            << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/home/ученик/диктант.txt"))} << "Лето.";
        QTest::newRow("two files") << "/tmp/a\n/tmp/b"
                                   << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/a")),
                                                  QUrl::fromLocalFile(QStringLiteral("/tmp/b"))}
                                   << "Лето.";
        QTest::newRow("a link with its address")
            << "https://example.org/" << QList<QUrl>{QUrl(QStringLiteral("https://example.org/"))} << "Лето.";
    }

    void dropsTakePlainTextOnly()
    {
        QFETCH(QString, text);
        QFETCH(QList<QUrl>, urls);
        QFETCH(QString, result);
        TPaneHost host;
        QVERIFY(host.Active);
        host.Pane->SetText(QStringLiteral("Лето."));
        auto* data = new QMimeData;
        if (!urls.isEmpty())
            data->setUrls(urls);
        if (!text.isEmpty())
            data->setText(text);
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(host.Pane->viewport(), &enter);
        QDragMoveEvent move(QPoint(2, 2), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(host.Pane->viewport(), &move);
        QCOMPARE(move.isAccepted(), urls.isEmpty());
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(host.Pane->viewport(), &drop);
        QCOMPARE(host.Pane->toPlainText(), result);
        delete data;
    }

    // Both sides of every dictation in panes of the window's places, sizes
    // and font: no stored line wraps, and the whole correct text, down to
    // the empty line after its last CR LF, shows without scrolling (all but a
    // line where the font lays its lines out taller than designed:
    // LinesBeyondDesign).
    void everyDictationFitsItsPanes_data()
    {
        QTest::addColumn<int>("n");
        for (int n = 1; n <= TDictationCatalogue::BuiltIn().EntryCount(); ++n)
            QTest::addRow("dictation %d", n) << n;
    }

    void everyDictationFitsItsPanes()
    {
        QFETCH(int, n);
        TPaneHost host;
        auto* answer = new TTextPane(QStringLiteral("Memo2"), &host.Window);
        answer->setFont(ControlFont(Design::ControlPixels));
        answer->setGeometry(Design::AnswerPane);
        answer->SetReadOnly(true);
        answer->setEnabled(false);
        const TDictation& entry = TDictationCatalogue::BuiltIn().Entry(n);
        TTextPane* working = host.Pane;
        working->SetText(PaneText(entry.ErrorText));
        answer->SetText(PaneText(entry.CorrectText));
        answer->show();
        QCOMPARE(working->Text(), PaneText(entry.ErrorText));
        QCOMPARE(answer->Text(), PaneText(entry.CorrectText));
        QVERIFY(answer->isVisible());

        for (const TTextPane* pane : {working, answer}) {
            for (QTextBlock block = pane->document()->begin(); block.isValid(); block = block.next())
                QVERIFY2(DisplayLines(*pane, block) == 1,
                         qPrintable(pane->objectName() + QLatin1String(": ") + block.text()));
        }
        QVERIFY(answer->verticalScrollBar()->maximum() <= LinesBeyondDesign(answer->font()));
        QVERIFY(working->verticalScrollBar()->maximum() <= LinesBeyondDesign(working->font()));
    }
};

QTEST_MAIN(TestTextPane)
#include "test_text_pane.moc"
