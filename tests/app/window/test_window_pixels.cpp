// SPDX-License-Identifier: MIT
// The window as drawn on a real X server: its colours, the counter that cuts
// off a count too wide for its box, and a screenshot after checking
// dictation 1, written to the build folder for people to look at.

#include "window_fixture.h"

#include <QDir>
#include <QImage>
#include <QPixmap>

namespace {

// Draws the main window under X11 and reads single pixels back from the picture. Tests bring a
// window of their own to the wanted state with clicks and ticks and grab it after the last one,
// since the image does not follow later changes. The counter's digits are found by their colour:
// (181, 109, 109) counts as red and (180, 0, 0) does not.
bool IsRed(QColor c) { return c.red() > 180 && c.green() < 110 && c.blue() < 110; }

// Whether any pixel in `area` of `image` (in logical pixels) is red.
bool AnyRed(const QImage& image, const QRect& area)
{
    const qreal ratio = image.devicePixelRatio();
    // QRect's right and bottom are inclusive, so the edge one past them is scaled and 1 taken off.
    // At ratio 2, columns 10 to 23 become 20 to 47; scaling 23 itself would stop at 46.
    const QRect device(QPoint(qRound(area.left() * ratio), qRound(area.top() * ratio)),
                       QPoint(qRound((area.right() + 1) * ratio) - 1, qRound((area.bottom() + 1) * ratio) - 1));
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            if (IsRed(image.pixelColor(x, y)))
                return true;
        }
    }
    return false;
}

QImage Grab(const TShownWindow& shown) { return shown.Form->grab().toImage(); }

} // namespace

class TestWindowPixels : public QObject {
    Q_OBJECT

private slots:
    // Fails when the run picked another platform plugin, such as offscreen.
    void drawnOnARealServer() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void backgroundIsTheWindowColour()
    {
        TShownWindow shown(EWait::Exposed);
        QVERIFY(shown.Exposed);
        const QImage image = Grab(shown);
        for (const QPoint at : {QPoint(2, 2), QPoint(4, 310), QPoint(690, 600), QPoint(845, 10)})
            QCOMPARE(image.pixelColor(at), Design::WindowColour);
    }

    void aLongCountIsCutOffAtTheCountersEdge()
    {
        TShownWindow shown(EWait::Exposed);
        QVERIFY(shown.Exposed);
        shown.Click(QStringLiteral("B1"));
        shown.Click(QStringLiteral("Button1"));
        auto* counter = shown.Control(QStringLiteral("Label5"));
        for (int i = 0; i < 100; ++i)
            shown.ClickAt(*counter, QPoint(3, 12));
        QCOMPARE(shown.Text(QStringLiteral("Label5")), QStringLiteral("100"));

        const QImage image = Grab(shown);
        const QRect box = Design::CounterBox;
        QVERIFY(AnyRed(image, QRect(box.left(), 0, 14, box.height())));           // "1"
        QVERIFY(AnyRed(image, QRect(box.left() + 20, 0, 13, box.height())));      // the cut "0"
        // Starts at the first column past the box, where the rest of "100" would be drawn if the
        // label grew or spilled over.
        QVERIFY(!AnyRed(image, QRect(box.right() + 1, 0, 55, box.height() - 1))); // nothing beyond
    }

    void screenshotAfterCheckingDictation1()
    {
        TShownWindow shown(EWait::Exposed);
        QVERIFY(shown.Exposed);
        shown.Click(QStringLiteral("B1"));
        // 125 ticks are 2 * 60 + 5 seconds, hence "2 : 5" below.
        for (int i = 0; i < 125; ++i)
            QVERIFY(shown.Tick());
        shown.Click(QStringLiteral("Button1"));
        for (int i = 0; i < 3; ++i)
            shown.ClickAt(*shown.Control(QStringLiteral("Label5")));
        QCOMPARE(shown.Text(QStringLiteral("Label4")), QStringLiteral("2 : 5"));

        const QImage image = Grab(shown);
        QCOMPARE(image.size(), Design::ClientSize * image.devicePixelRatio());
        QVERIFY(AnyRed(image, Design::CounterBox));
        const QString path =
            QDir(QStringLiteral(ORFELKA_SCREENSHOT_DIR)).filePath(QStringLiteral("window-dictation1-checked.png"));
        // QImage::save() does not create folders; mkpath() also succeeds when the folder exists.
        QVERIFY(QDir().mkpath(QStringLiteral(ORFELKA_SCREENSHOT_DIR)));
        QVERIFY2(image.save(path), qPrintable(path));
        qInfo("screenshot: %s", qPrintable(path));
    }
};

QTEST_MAIN(TestWindowPixels)
#include "test_window_pixels.moc"
