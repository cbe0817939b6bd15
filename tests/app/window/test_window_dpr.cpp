// SPDX-License-Identifier: MIT
// The window at a device pixel ratio of 2 (run with QT_SCALE_FACTOR=2): the
// layout stays the same in logical pixels and is drawn at twice the size.

#include "window_fixture.h"

#include "test_compat.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollBar>

// Compares the form's geometry in logical pixels with the design, then counts the pixels of a
// grabbed image, so that a layout that moved and a drawing at the wrong density are told apart.
// The second test opens a dictation together with its answer and measures how far the answer would
// scroll. Each test builds a window of its own and shares no state with the other.
class TestWindowDpr : public QObject {
    Q_OBJECT

private slots:
    void twiceTheSizeSameLayout()
    {
        TShownWindow shown;
        QVERIFY(shown.Active);
        // The logical sizes below would also hold at a ratio of 1, so the ratio is settled first;
        // a failed comparison ends the test here.
        QCOMPARE(shown.Form->devicePixelRatio(), 2.0);
        QCOMPARE(shown.Form->windowHandle()->devicePixelRatio(), 2.0);
        QCOMPARE(shown.Form->size(), Design::ClientSize);

        const QList<std::pair<QString, QRect>> fixed{
            {QStringLiteral("Label5"), Design::CounterBox},   {QStringLiteral("ScrollBox1"), Design::ListBox},
            {QStringLiteral("Memo1"), Design::WorkingPane},   {QStringLiteral("Memo2"), Design::AnswerPane},
            {QStringLiteral("Button1"), Design::CheckButton}, {QStringLiteral("B12"), Design::ButtonRect(12)},
        };
        for (const auto& [name, geometry] : fixed)
            QCOMPARE(shown.Control(name)->geometry(), geometry);

        auto* heading = shown.Control<QLabel>(QStringLiteral("Label1"));
        QCOMPARE(heading->pos(), Design::HeadingCorner);
        QCOMPARE(QFontInfo(heading->font()).pixelSize(), Design::HeadingPixels);
        const QFontMetrics metrics(heading->font());
        QCOMPARE(heading->size(), QSize(metrics.horizontalAdvance(heading->text()), metrics.height()));
        // QRect::right() is the last column inside: a heading at x 10 and 90 wide gives 99, so a
        // neighbour starting at 100 passes and one at 99 overlaps.
        QVERIFY(heading->geometry().right() < shown.Control(QStringLiteral("Label3"))->x());

        const QImage image = shown.Form->grab().toImage();
        QCOMPARE(image.size(), Design::ClientSize * 2);
        QCOMPARE(image.devicePixelRatio(), 2.0);
        // At a ratio of 2 the last logical pixel covers the device pixels size - 2 and size - 1,
        // so this samples the far corner, which a drawing at single density would not reach.
        QCOMPARE(image.pixelColor(image.width() - 2, image.height() - 2), Design::WindowColour);
    }

    // Dictation 1 still fits its panes unwrapped at the doubled density.
    void textsStillFit()
    {
        TShownWindow shown;
        shown.Click(QStringLiteral("B1"));
        shown.Click(QStringLiteral("Button1"));
        auto* answer = shown.Control<QPlainTextEdit>(QStringLiteral("Memo2"));
        QVERIFY(answer->isVisible());
        // QPlainTextEdit scrolls vertically by lines, so the maximum is the number of lines that
        // do not fit; a line that wrapped would add one.
        QVERIFY(answer->verticalScrollBar()->maximum() <= LinesBeyondDesign(answer->font()));
    }
};

QTEST_MAIN(TestWindowDpr)
#include "test_window_dpr.moc"
