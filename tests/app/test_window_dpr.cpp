// The window at a device pixel ratio of 2 (run with QT_SCALE_FACTOR=2): the
// layout stays the same in logical pixels and is drawn at twice the size.

#include "window_fixture.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollBar>

// Checks the real window on a display where one logical pixel covers two by two device pixels. The
// first test confirms the ratio, compares control positions in logical pixels, then grabs the
// window and looks at the device pixels themselves. The second runs a dictation through to its
// answer to see that the text still fits. Each test opens its own window, so neither depends on
// the other.
class TestWindowDpr : public QObject {
    Q_OBJECT

private slots:
    void twiceTheSizeSameLayout()
    {
        TShownWindow shown;
        QVERIFY(shown.Active);
        QCOMPARE(shown.Form->devicePixelRatio(), 2.0);
        QCOMPARE(shown.Form->windowHandle()->devicePixelRatio(), 2.0);
        QCOMPARE(shown.Form->size(), QSize(851, 613));

        const QList<std::pair<QString, QRect>> fixed{
            {QStringLiteral("Label5"), QRect(608, 0, 33, 25)},
            {QStringLiteral("ScrollBox1"), QRect(696, 24, 145, 481)},
            {QStringLiteral("Memo1"), QRect(8, 27, 673, 270)},
            {QStringLiteral("Memo2"), QRect(8, 330, 673, 270)},
            {QStringLiteral("Button1"), QRect(712, 552, 113, 30)},
            {QStringLiteral("B12"), QRect(0, 440, 110, 30)},
        };
        for (const auto& [name, geometry] : fixed)
            QCOMPARE(shown.Control(name)->geometry(), geometry);

        auto* heading = shown.Control<QLabel>(QStringLiteral("Label1"));
        QCOMPARE(heading->pos(), QPoint(184, 0));
        QCOMPARE(QFontInfo(heading->font()).pixelSize(), 21);
        const QFontMetrics metrics(heading->font());
        // The expected size comes from the font's own metrics, so the label must fit its text
        // exactly.
        QCOMPARE(heading->size(), QSize(metrics.horizontalAdvance(heading->text()), metrics.height()));
        QVERIFY(heading->geometry().right() < shown.Control(QStringLiteral("Label3"))->x());

        const QImage image = shown.Form->grab().toImage();
        // Twice the logical size: 2 x 851 = 1702 and 2 x 613 = 1226.
        QCOMPARE(image.size(), QSize(1702, 1226));
        QCOMPARE(image.devicePixelRatio(), 2.0);
        // Device pixel (1700, 1224) belongs to logical pixel (850, 612), the window's last column
        // and row, so the drawing must reach the far corner.
        QCOMPARE(image.pixelColor(1700, 1224), QColor(95, 197, 176));
    }

    // Dictation 1 still fits its panes unwrapped at the doubled density.
    void textsStillFit()
    {
        TShownWindow shown;
        shown.Click(QStringLiteral("B1"));
        shown.Click(QStringLiteral("Button1"));
        auto* answer = shown.Control<QPlainTextEdit>(QStringLiteral("Memo2"));
        QVERIFY(answer->isVisible());
        // A maximum of 0 means there is nothing to scroll to.
        QCOMPARE(answer->verticalScrollBar()->maximum(), 0);
    }
};

// Creates the application before the tests run, so the scale factor must already be in the
// environment when the process starts.
QTEST_MAIN(TestWindowDpr)
#include "test_window_dpr.moc"
