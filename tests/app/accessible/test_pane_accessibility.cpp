// SPDX-License-Identifier: MIT
// The panes through the accessibility interface, as a screen reader or any
// other AT-SPI client reaches them: the hidden answer pane gives no text
// before "Проверить" (it holds the correct text), the pane shown gives its
// text, and only an editable working pane takes edits; the read-only
// working pane and the disabled answer pane refuse them as they refuse keys.

#include "window_fixture.h"

#include "catalogue.h"

#include <QAccessible>

namespace {

QAccessibleInterface* Accessible(const TShownWindow& shown, const QString& name)
{
    return QAccessible::queryAccessibleInterface(shown.Control(name));
}

// The pane's text as a client reads it, by the text interface.
QString ReadText(QAccessibleInterface* pane)
{
    QAccessibleTextInterface* text = pane->textInterface();
    return text == nullptr ? QStringLiteral("<no text interface>") : text->text(0, 1000000);
}

// One edit through the accessibility interface.
void Edit(QAccessibleInterface* pane, const QString& how)
{
    QAccessibleEditableTextInterface* editable = pane->editableTextInterface();
    if (how == QLatin1String("set value")) {
        pane->setText(QAccessible::Value, QStringLiteral("подмена"));
    } else if (editable == nullptr) {
        return;
    } else if (how == QLatin1String("insert")) {
        editable->insertText(0, QStringLiteral("подмена"));
    } else if (how == QLatin1String("delete")) {
        editable->deleteText(0, 5);
    } else if (how == QLatin1String("replace")) {
        editable->replaceText(0, 5, QStringLiteral("подмена"));
    }
}

} // namespace

class TestPaneAccessibility : public QObject {
    Q_OBJECT

private slots:
    void hiddenPaneExposesNoText()
    {
        TShownWindow shown;
        QVERIFY(shown.Active);
        shown.Click(QStringLiteral("B7"));
        const TDictation& entry = TDictationCatalogue::BuiltIn().Entry(7);
        QAccessibleInterface* answer = Accessible(shown, QStringLiteral("Memo2"));
        QVERIFY(!shown.Control(QStringLiteral("Memo2"))->isVisible());
        QCOMPARE(ReadText(answer), QString());
        QCOMPARE(answer->textInterface()->characterCount(), 0);
        QCOMPARE(answer->text(QAccessible::Value), QString());
        QVERIFY(answer->state().invisible);
        // The working pane, shown, reads as it shows.
        QCOMPARE(ReadText(Accessible(shown, QStringLiteral("Memo1"))),
                 entry.ErrorText.join(QChar(u'\n')) + QChar(u'\n'));

        shown.Click(QStringLiteral("Button1"));
        QCOMPARE(ReadText(answer), entry.CorrectText.join(QChar(u'\n')) + QChar(u'\n'));
        QCOMPARE(answer->text(QAccessible::Value), ReadText(answer));
    }

    void editsFollowThePanesStates_data()
    {
        QTest::addColumn<QString>("pane");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("changes");
        for (const char* how : {"insert", "delete", "replace", "set value"}) {
            QTest::addRow("editable working pane, %s", how) << "Memo1" << false << how << true;
            QTest::addRow("read-only working pane, %s", how) << "Memo1" << true << how << false;
            QTest::addRow("hidden answer pane, %s", how) << "Memo2" << false << how << false;
            QTest::addRow("disabled answer pane, %s", how) << "Memo2" << true << how << false;
        }
    }

    void editsFollowThePanesStates()
    {
        QFETCH(QString, pane);
        QFETCH(bool, checked);
        QFETCH(QString, how);
        QFETCH(bool, changes);
        TShownWindow shown;
        QVERIFY(shown.Active);
        shown.Click(QStringLiteral("B3"));
        if (checked)
            shown.Click(QStringLiteral("Button1"));
        const QString before = shown.Text(pane);
        QAccessibleInterface* accessible = Accessible(shown, pane);
        QCOMPARE(accessible->state().editable, pane == QLatin1String("Memo1") && !checked);
        QCOMPARE(accessible->state().readOnly, !(pane == QLatin1String("Memo1") && !checked));

        Edit(accessible, how);
        QCOMPARE(shown.Text(pane) != before, changes);
    }

    // An edit through the interface keeps to the working pane's bound,
    // counted as the document holds the text: a CR LF is one break.
    void editsKeepToTheBound_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("replaced");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        const int bound = static_cast<int>(TTextPane::MaxLength);
        const QString emoji = QStringLiteral("\U0001F600");
        QTest::newRow("a bound's worth into a filled pane") << 1000 << 0 << QString(bound, QChar(u'ж')) << false;
        QTest::newRow("a letter filling the pane") << bound - 1 << 0 << "ж" << true;
        QTest::newRow("a letter at the bound") << bound << 0 << "ж" << false;
        QTest::newRow("CR LF one short of the bound") << bound - 1 << 0 << "\r\n" << true;
        QTest::newRow("an emoji one short of the bound") << bound - 1 << 0 << emoji << false;
        QTest::newRow("a selection replaced at the bound") << bound << 2 << emoji << true;
        QTest::newRow("one letter replaced by an emoji at the bound") << bound << 1 << emoji << false;
    }

    void editsKeepToTheBound()
    {
        QFETCH(int, length);
        QFETCH(int, replaced);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        TShownWindow shown;
        QVERIFY(shown.Active);
        shown.Click(QStringLiteral("B3"));
        auto* pane = shown.Control<TTextPane>(QStringLiteral("Memo1"));
        // Lines of 99 letters and a break, as long as `length`.
        QString filling;
        while (filling.size() < length)
            filling += filling.size() % 100 == 99 ? QChar(u'\n') : QChar(u'а');
        pane->setPlainText(filling);

        Accessible(shown, QStringLiteral("Memo1"))->editableTextInterface()->replaceText(0, replaced, text);
        const QString expected = accepted
            ? QString(filling).replace(0, replaced, QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")))
            : filling;
        QVERIFY(pane->toPlainText() == expected);
    }
};

QTEST_MAIN(TestPaneAccessibility)
#include "test_pane_accessibility.moc"
