// SPDX-License-Identifier: MIT
// The window's labels on their own: sizing to their text from a fixed
// corner, the fixed counter box that clips, and the counter's clicks (press
// and release of the left button inside it; a double click counts once; a
// hidden counter takes none).

#include "controls_compat.h"
#include "fonts.h"
#include "host_window.h"
#include "label_ink.h"
#include "text_label.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

// A window with one self-sizing label and the counter, placed as in Form1.
class THost : public THostWindow {
public:
    THost()
    {
        Label = new TTextLabel(QStringLiteral("Label3"), TTextLabel::ESizing::ToText, &Window);
        Label->setFont(ControlFont(Design::HeadingPixels));
        Label->move(Design::NumberCorner);
        Counter = new TClickLabel(QStringLiteral("Label5"), &Window);
        Counter->setFont(ControlFont(Design::CounterPixels));
        Counter->setGeometry(Design::CounterBox);
        Counter->SetText(QStringLiteral("0"));
        Exposed = Show(EWait::Exposed);
    }

    QWindow* Handle() const { return Window.windowHandle(); }
    QPoint InCounter(QPoint local) const { return Counter->mapTo(&Window, local); }

    // A mouse event of `type` sent to the window at `local` within the
    // counter; the window hands it to whichever control is there.
    void Send(QEvent::Type type, QPoint local, Qt::MouseButton button = Qt::LeftButton) const
    {
        const QPointF at = InCounter(local);
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, MapToGlobal(Window, at), button, held, Qt::NoModifier);
        QApplication::sendEvent(Handle(), &event);
    }

    TTextLabel* Label = nullptr;
    TClickLabel* Counter = nullptr;
    bool Exposed = false;
};

} // namespace

class TestLabels : public QObject {
    Q_OBJECT

private slots:
    // After a longer text, the label takes the size of its new one: all of
    // it shows, from the label's fixed corner, and the label ends within a
    // blank of its ink. An empty label is as large as one blank.
    void sizesToItsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty is one blank") << "";
        QTest::newRow("one blank") << " ";
        QTest::newRow("one digit") << "7";
        QTest::newRow("two digits") << "41";
        QTest::newRow("heading") << "Найди ошибки в диктанте";
        QTest::newRow("stopwatch") << "10 : 59";
    }

    void sizesToItsText()
    {
        QFETCH(QString, text);
        THost host;
        const QSize blank = host.Label->size(); // as created, with no text
        QVERIFY(!blank.isEmpty());
        host.Label->SetText(QStringLiteral("Найди ошибки в диктанте, и ещё длиннее"));
        host.Label->SetText(text);
        QCOMPARE(host.Label->text(), text);
        QCOMPARE(host.Label->pos(), Design::NumberCorner);
        QCOMPARE(host.Label->height(), blank.height());
        QVERIFY(blank.width() <= BlankWidth(*host.Label));
        if (text.trimmed().isEmpty())
            QCOMPARE(host.Label->size(), blank);
        else
            QCOMPARE(FitsItsText(*host.Label), QString());
    }

    // A label is sized when it is created, as one blank, and measured anew
    // in a new font: larger in a larger one, and fitting its text again in
    // a smaller one.
    void sizedAtCreationAndInANewFont()
    {
        QWidget parent;
        TTextLabel label(QStringLiteral("Label4"), TTextLabel::ESizing::ToText, &parent);
        label.setFont(ControlFont(11));
        const QSize blankAt11 = label.size();
        TTextLabel blank(QStringLiteral("Label3"), TTextLabel::ESizing::ToText, &parent);
        blank.setFont(ControlFont(11));
        blank.SetText(QStringLiteral(" "));
        QCOMPARE(blankAt11, blank.size());

        label.setFont(ControlFont(24));
        QVERIFY(label.width() > blankAt11.width());
        QVERIFY(label.height() > blankAt11.height());
        label.SetText(QStringLiteral("0 : 5"));
        const QSize at24 = label.size();
        label.setFont(ControlFont(11));
        QVERIFY(label.width() < at24.width());
        QCOMPARE(label.height(), blankAt11.height());
        QCOMPARE(FitsItsText(label), QString());
    }

    // A text is shown as it stands, never read as markup: "<b>7</b>" read as
    // rich text would draw one bold 7 at the left and leave the rest of the
    // box, sized to the whole text, empty.
    void markupIsShownAsItStands()
    {
        THost host;
        host.Label->SetText(QStringLiteral("<b>7</b>"));
        const QRect ink = Ink(*host.Label);
        QVERIFY(!ink.isEmpty());
        QVERIFY2(ink.right() >= host.Label->width() * 3 / 4,
                 qPrintable(QStringLiteral("ink ends at %1 of %2").arg(ink.right()).arg(host.Label->width())));
    }

    // A count wider than the box is cut off, not shown whole in a wider box.
    void fixedLabelKeepsItsBox()
    {
        THost host;
        host.Counter->SetText(QStringLiteral("123456789"));
        QCOMPARE(host.Counter->geometry(), Design::CounterBox);
        QVERIFY(!ShowsWholeText(*host.Counter));
    }

    // The counter draws its text from its left edge: a centred or
    // right-aligned count would start well inside the box.
    void counterDrawsFromItsLeftEdge()
    {
        THost host;
        QVERIFY(host.Exposed);
        host.Counter->SetText(QStringLiteral("1"));
        const QRect ink = Ink(*host.Counter);
        QVERIFY(!ink.isEmpty());
        QVERIFY2(ink.left() <= 4, qPrintable(QString::number(ink.left())));
    }

    void clicks_data()
    {
        // Events in order: type, x, y within the counter, button.
        QTest::addColumn<QList<int>>("events");
        QTest::addColumn<int>("clicks");
        const int press = QEvent::MouseButtonPress;
        const int release = QEvent::MouseButtonRelease;
        const int dbl = QEvent::MouseButtonDblClick;
        const int left = Qt::LeftButton;
        const int right = Qt::RightButton;
        QTest::newRow("press and release inside") << QList<int>{press, 5, 10, left, release, 5, 10, left} << 1;
        QTest::newRow("released at the far corner") << QList<int>{press, 0, 0, left, release, 32, 24, left} << 1;
        QTest::newRow("released outside") << QList<int>{press, 5, 10, left, release, 40, 10, left} << 0;
        QTest::newRow("right button") << QList<int>{press, 5, 10, right, release, 5, 10, right} << 0;
        QTest::newRow("release without press") << QList<int>{release, 5, 10, left} << 0;
        QTest::newRow("double click: press, release, double-click, release")
            << QList<int>{press, 5, 10, left, release, 5, 10, left, dbl, 5, 10, left, release, 5, 10, left} << 1;
        QTest::newRow("double click as Qt sends it: the second press before the double-click")
            << QList<int>{press, 5,    10,  left, release, 5,    10,      left, press, 5,
                          10,    left, dbl, 5,    10,      left, release, 5,    10,    left}
            << 1;
        QTest::newRow("two single clicks")
            << QList<int>{press, 5, 10, left, release, 5, 10, left, press, 6, 10, left, release, 6, 10, left} << 2;
    }

    void clicks()
    {
        QFETCH(QList<int>, events);
        QFETCH(int, clicks);
        THost host;
        QVERIFY(host.Exposed);
        QSignalSpy spy(host.Counter, &TClickLabel::Clicked);
        for (qsizetype i = 0; i + 3 < events.size(); i += 4)
            host.Send(QEvent::Type(events[i]), QPoint(events[i + 1], events[i + 2]), Qt::MouseButton(events[i + 3]));
        QCOMPARE(spy.count(), clicks);
    }

    // Qt's own double-click detection, from two quick clicks at one place.
    void doubleClickThroughTheWindowCountsOnce()
    {
        THost host;
        QSignalSpy spy(host.Counter, &TClickLabel::Clicked);
        QTest::mouseDClick(host.Handle(), Qt::LeftButton, Qt::NoModifier, host.InCounter(QPoint(5, 10)));
        QCOMPARE(spy.count(), 1);
        QTest::mouseClick(host.Handle(), Qt::LeftButton, Qt::NoModifier, host.InCounter(QPoint(5, 10)));
        QCOMPARE(spy.count(), 2);
    }

    void hiddenCounterTakesNoClicks()
    {
        THost host;
        QSignalSpy spy(host.Counter, &TClickLabel::Clicked);
        host.Counter->hide();
        QTest::mouseClick(host.Handle(), Qt::LeftButton, Qt::NoModifier, host.InCounter(QPoint(5, 10)));
        QTest::mouseClick(host.Counter, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
        host.Counter->Click();
        QCOMPARE(spy.count(), 0);

        // Hidden between press and release: the press is forgotten.
        host.Counter->show();
        host.Send(QEvent::MouseButtonPress, QPoint(5, 10));
        host.Counter->hide();
        host.Counter->show();
        host.Send(QEvent::MouseButtonRelease, QPoint(5, 10));
        QCOMPARE(spy.count(), 0);

        host.Counter->Click();
        QCOMPARE(spy.count(), 1);
    }
};

QTEST_MAIN(TestLabels)
#include "test_labels.moc"
