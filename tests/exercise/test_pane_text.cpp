// SPDX-License-Identifier: MIT
// The whole-text form of a list of lines.

#include "pane_text.h"

#include <QTest>

// Checks that PaneText ends each line with CR LF, the last one included, and alters nothing within
// a line. Each data row pairs a list of lines with the whole text expected for it, and the test
// runs once per row.
class TestPaneText : public QObject {
    Q_OBJECT

private slots:
    void paneText_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("text");

        // An empty list gives an empty text, whereas one empty line gives a single CR LF, so the
        // two cases stay distinct.
        QTest::newRow("no lines") << QStringList{} << QString();
        QTest::newRow("one empty line") << QStringList{QString()} << QStringLiteral("\r\n");
        QTest::newRow("one line") << QStringList{QStringLiteral("Лес.")} << QStringLiteral("Лес.\r\n");
        QTest::newRow("spaces kept") << QStringList{QStringLiteral("  два  пробела "), QStringLiteral(" ")}
                                     << QStringLiteral("  два  пробела \r\n \r\n");
        QTest::newRow("leading empty line")
            << QStringList{QString(), QStringLiteral("ёж")} << QStringLiteral("\r\nёж\r\n");
        // Two elements give two CR LF pairs: a trailing empty line must not merge with the end of
        // the line before.
        QTest::newRow("one trailing empty line")
            << QStringList{QStringLiteral("а"), QString()} << QStringLiteral("а\r\n\r\n");
        QTest::newRow("two trailing empty lines")
            << QStringList{QStringLiteral("а"), QString(), QString()} << QStringLiteral("а\r\n\r\n\r\n");
        QTest::newRow("empty line between")
            << QStringList{QStringLiteral("а"), QString(), QStringLiteral("б")} << QStringLiteral("а\r\n\r\nб\r\n");
    }

    void paneText()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, text);
        QCOMPARE(PaneText(lines), text);
    }
};

QTEST_GUILESS_MAIN(TestPaneText)
#include "test_pane_text.moc"
