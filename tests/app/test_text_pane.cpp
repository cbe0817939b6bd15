// The panes' whole text in the CR LF form: what is set reads back byte for
// byte, the pupil's line breaks read back as CR LF, and replacing the text
// starts afresh at its first line. Also: every stored line of every
// dictation fits its pane without wrapping, and every correct text fits the
// answer pane without scrolling, at the shipped font.

#include "window_fixture.h"

#include "catalogue.h"
#include "fonts.h"
#include "host_window.h"
#include "text_pane.h"

#include <QAbstractTextDocumentLayout>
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

// Types `text` into the focused `widget` key by key, Cyrillic included.
void Type(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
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
        Type(host.Pane, QStringLiteral("ё"));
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
        Type(host.Pane, QStringLiteral("правка"));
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
        Type(host.Pane, QStringLiteral("не"));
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
        QTest::newRow("between short words") << QStringLiteral("Ура, ") + longWord + QStringLiteral(" раму.") << QStringLiteral("Ура, ");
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

    // Both sides of every dictation in the real window's panes: no stored
    // line wraps, and the whole correct text, down to the empty line after
    // its last CR LF, shows without scrolling.
    void everyDictationFitsItsPanes_data()
    {
        QTest::addColumn<int>("n");
        for (int n = 1; n <= TDictationCatalogue::BuiltIn().EntryCount(); ++n)
            QTest::addRow("dictation %d", n) << n;
    }

    void everyDictationFitsItsPanes()
    {
        QFETCH(int, n);
        TShownWindow shown;
        shown.Form->findChild<QWidget*>(QStringLiteral("B%1").arg(n))->setFocus();
        QTest::mouseClick(shown.Control(QStringLiteral("B%1").arg(n)), Qt::LeftButton);
        QTest::mouseClick(shown.Control(QStringLiteral("Button1")), Qt::LeftButton);
        const TDictation& entry = TDictationCatalogue::BuiltIn().Entry(n);
        auto* working = shown.Control<TTextPane>(QStringLiteral("Memo1"));
        auto* answer = shown.Control<TTextPane>(QStringLiteral("Memo2"));
        QCOMPARE(working->Text(), PaneText(entry.ErrorText));
        QCOMPARE(answer->Text(), PaneText(entry.CorrectText));
        QVERIFY(answer->isVisible());

        for (const TTextPane* pane : {working, answer}) {
            for (QTextBlock block = pane->document()->begin(); block.isValid(); block = block.next())
                QVERIFY2(DisplayLines(*pane, block) == 1, qPrintable(pane->objectName() + QLatin1String(": ") + block.text()));
        }
        QCOMPARE(answer->verticalScrollBar()->maximum(), 0);
        QCOMPARE(working->verticalScrollBar()->maximum(), 0);
    }
};

QTEST_MAIN(TestTextPane)
#include "test_text_pane.moc"
