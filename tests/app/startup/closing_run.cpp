// SPDX-License-Identifier: MIT
// The program as its own main() runs it, for test_faults: once the window
// is up, real events bring it into the state that ORFELKA_CLOSE_STATE names,
// then the window is closed the way the window system's close button does
// it. The process's exit code is the program's. A state it cannot reach
// ends the process with a fatal error instead.

#include "error_box_watcher.h"
#include "startup.h"
#include "ticker.h"
#include "user_input.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

QWidget* Form = nullptr;

QWidget& Control(const QString& name)
{
    auto* control = Form->findChild<QWidget*>(name);
    if (control == nullptr)
        qFatal("no control %s", qPrintable(name));
    return *control;
}

void Click(const QString& name)
{
    QWidget& control = Control(name);
    QTest::mouseClick(Form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control.mapTo(Form, control.rect().center()));
}

QString Text(const QString& name)
{
    if (auto* label = qobject_cast<QLabel*>(&Control(name)))
        return label->text();
    return qobject_cast<QPlainTextEdit*>(&Control(name))->toPlainText();
}

void Expect(bool condition, const char* what)
{
    if (!condition)
        qFatal("state not reached: %s", what);
}

void FailTheTicker()
{
    // Every error box is closed by OK as soon as it shows.
    new TErrorBoxWatcher(qApp);
    Form->findChild<TTicker*>(QStringLiteral("Timer1"))->SetStarterForTesting([](QTimer&) {});
}

void Drive(const QString& state)
{
    if (state == QLatin1String("nothing-chosen")) {
        Expect(Text(QStringLiteral("Label3")).isEmpty(), "nothing chosen");
    } else if (state == QLatin1String("typed-before-choosing")) {
        Click(QStringLiteral("Memo1"));
        TypeText(Form->windowHandle(), QStringLiteral("до выбора"));
        Expect(Text(QStringLiteral("Memo1")) == QStringLiteral("до выбора"), "typed");
    } else if (state == QLatin1String("running")) {
        Click(QStringLiteral("B7"));
        Expect(Text(QStringLiteral("Label3")) == QStringLiteral("7"), "running");
    } else if (state == QLatin1String("running-with-edits")) {
        Click(QStringLiteral("B7"));
        Click(QStringLiteral("Memo1"));
        TypeText(Form->windowHandle(), QStringLiteral("правка"));
        Expect(Text(QStringLiteral("Memo1")).contains(QStringLiteral("правка")), "edited");
    } else if (state == QLatin1String("checked") || state == QLatin1String("counted")) {
        Click(QStringLiteral("B12"));
        Click(QStringLiteral("Button1"));
        Expect(Control(QStringLiteral("Memo2")).isVisible(), "checked");
        if (state == QLatin1String("counted")) {
            for (int i = 0; i < 3; ++i)
                Click(QStringLiteral("Label5"));
            Expect(Text(QStringLiteral("Label5")) == QStringLiteral("3"), "counted");
        }
    } else if (state == QLatin1String("failed-start")) {
        FailTheTicker();
        Click(QStringLiteral("B5"));
        Expect(Text(QStringLiteral("Label3")).isEmpty() && Control(QStringLiteral("Label5")).isHidden(),
               "failed start");
    } else if (state == QLatin1String("failed-start-after-check")) {
        Click(QStringLiteral("B3"));
        Click(QStringLiteral("Button1"));
        FailTheTicker();
        Click(QStringLiteral("B5"));
        Expect(Text(QStringLiteral("Label3")) == QStringLiteral("3") && Control(QStringLiteral("Label5")).isHidden(),
               "failed start after check");
    } else if (state == QLatin1String("minimised")) {
        Click(QStringLiteral("B7"));
        Form->showMinimized();
        QCoreApplication::processEvents();
        Expect(Form->isMinimized(), "minimised");
    } else if (state == QLatin1String("working-pane-focused")) {
        Click(QStringLiteral("B7"));
        Click(QStringLiteral("Memo1"));
        Expect(QApplication::focusWidget() == &Control(QStringLiteral("Memo1")), "working pane focused");
    } else {
        qFatal("unknown state %s", qPrintable(state));
    }
}

void DriveThenClose()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("Form1") && widget->isVisible())
            Form = widget;
    }
    if (Form == nullptr)
        qFatal("the window is not up");
    if (!QTest::qWaitForWindowActive(Form))
        qFatal("the window did not become active");
    const QString state = qEnvironmentVariable("ORFELKA_CLOSE_STATE");
    Drive(state);
    std::printf("closing in state %s\n", qPrintable(state));
    std::fflush(stdout);
    // As the close button does: the window system asks the window to close.
    Form->windowHandle()->close();
}

void ScheduleTheRun()
{
    // Runs once the event loop has started, with the window shown.
    QTimer::singleShot(0, qApp, DriveThenClose);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(ScheduleTheRun)

int main(int argc, char** argv) { return RunOrfelka(argc > 0 ? argv[0] : nullptr); }
