// SPDX-License-Identifier: MIT
// Start-up and lifetime: the application title's rule, the placement rule,
// and the whole program run in this process: whatever the command line
// says, the toolkit sees only the program's name, the window "Орфелька"
// comes up in its start state with Qt's own texts in Russian, a session
// manager is told never to start it again, and closing it ends the run with
// exit code 0.

#include "startup.h"

#include "controls_compat.h"
#include "design.h"
#include "error_box.h"
#include "placement.h"
#include "qt_translation.h"
#include "test_compat.h"

#include "text_pane.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace {

// What one run saw while its window was up.
struct TRunSeen {
    // Most defaults are the opposite of what a good run shows, so a field that was never filled
    // fails its check. StyleSheet and NumberText are expected empty, which is also their default;
    // they mean something only together with WindowUp.
    bool WindowUp = false;
    QStringList Arguments;
    QString Platform;
    QString Style;
    QString StyleSheet;
    // Starts right-to-left because the tests expect left-to-right, also after "-reverse".
    Qt::LayoutDirection Direction = Qt::RightToLeft;
    QString Title;
    QSize ClientSize;
    QPoint FramePosition;
    QRect ScreenGeometry;
    QList<QSize> IconSizes;
    QString NumberText;
    bool CounterHidden = false;
    bool CloseAccepted = false;
    QStringList MenuTexts; // the working pane's context menu
    // What the session manager is told when it saves the session.
    QSessionManager::RestartHint RestartHint = QSessionManager::RestartIfRunning;
};

// The run in progress: set by the test before it calls RunOrfelka, read by
// the hook that every QApplication's construction calls.
TRunSeen* CurrentRun = nullptr;
// Extra steps for a run, called after the readings and before the window is closed. Left empty, it
// is skipped.
std::function<void(QWidget& form)> DuringRun;

// The hook runs during the application's construction, before there is a window to look at, so it
// only queues the look for the event loop.
void LookAtTheRunningProgram()
{
    // A plain QCoreApplication also calls the hook, as in withoutQtsCatalogueQtStaysEnglish; with
    // no run in progress there is nothing to record or close.
    if (CurrentRun == nullptr)
        return;
    // The queued code reads CurrentRun only when the event loop gets to it, so the pointer has to
    // stay set until RunOrfelka returns.
    QTimer::singleShot(0, [] {
        TRunSeen& seen = *CurrentRun;
        QWidget* form = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("Form1") && widget->isVisible())
                form = widget;
        }
        if (form == nullptr) {
            // Ends the event loop instead of leaving the test hanging without a window to close.
            // The 99 then fails the test's comparison with exit code 0.
            QApplication::exit(99);
            return;
        }
        seen.WindowUp = true;
        seen.Arguments = QCoreApplication::arguments();
        seen.Platform = QGuiApplication::platformName();
        seen.Style = StyleName(*QApplication::style());
        seen.StyleSheet = qApp->styleSheet();
        seen.Direction = QGuiApplication::layoutDirection();
        seen.Title = form->windowTitle();
        seen.ClientSize = form->size();
        // The frame's corner, not the client area's, because centring is done with the outer size.
        seen.FramePosition = form->frameGeometry().topLeft();
        seen.ScreenGeometry = QGuiApplication::primaryScreen()->geometry();
        seen.IconSizes = QApplication::windowIcon().availableSizes();
        seen.NumberText = form->findChild<QLabel*>(QStringLiteral("Label3"))->text();
        seen.CounterHidden = form->findChild<QLabel*>(QStringLiteral("Label5"))->isHidden();
        // createStandardContextMenu hands the menu over to the caller, so the pointer has to
        // delete it.
        const std::unique_ptr<QMenu> menu(
            form->findChild<TTextPane*>(QStringLiteral("Memo1"))->createStandardContextMenu());
        for (const QAction* action : menu->actions()) {
            // Keeps the part before the tab, which separates off the shortcut, and drops the
            // mnemonic mark: "&Undo" with a tab and "Ctrl+Z" becomes "Undo".
            if (!action->isSeparator())
                seen.MenuTexts << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
        }
        // Without a session manager the hint keeps its default, RestartIfRunning, and the
        // comparison with RestartNever fails.
        if (QSessionManager* manager = qApp->findChild<QSessionManager*>()) {
            // Emits the signal by hand, as when a session is saved, so that the program's own
            // handler sets the hint read next.
            emit qApp->saveStateRequest(*manager);
            seen.RestartHint = manager->restartHint();
        }
        if (DuringRun)
            DuringRun(*form);
        // Comes last: closing the window ends the run, and the readings need it still open.
        seen.CloseAccepted = form->close();
    });
}

// The working pane's context menu in Qt's Russian catalogue.
QStringList RussianMenu()
{
    return {QStringLiteral("Отменить действие"), QStringLiteral("Повторить действие"), QStringLiteral("Вырезать"),
            QStringLiteral("Копировать"),        QStringLiteral("Вставить"),           QStringLiteral("Удалить"),
            QStringLiteral("Выделить всё")};
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(LookAtTheRunningProgram)

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void applicationTitle_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("title");
        // The rows fit one rule: drop the folder, cut at the first full stop, keep the first
        // letter as it is and put the rest in lower case. So "EXAMPLE.EXE" gives "Example", while
        // "orfelka" keeps its small first letter.
        QTest::newRow("Windows module") << "C:/Program Files/EXAMPLE.EXE"
                                        << "Example";
        QTest::newRow("our executable") << "/usr/bin/orfelka"
                                        << "orfelka";
        QTest::newRow("capitals") << "/opt/ORFELKA"
                                  << "Orfelka";
        QTest::newRow("first full stop cuts") << "/tmp/My.Prog.exe"
                                              << "My";
        QTest::newRow("mixed case") << "OrFeLkA.exe"
                                    << "Orfelka";
        QTest::newRow("Cyrillic") << "/tmp/ОРФЕЛЬКА.EXE"
                                  << "Орфелька";
        QTest::newRow("one letter") << "/tmp/O.exe"
                                    << "O";
        // Nothing stands before the first full stop, so the title is empty.
        QTest::newRow("starts with a full stop") << "/tmp/.hidden"
                                                 << "";
    }

    void applicationTitle()
    {
        QFETCH(QString, module);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitle(module), title);
    }

    void centredPosition_data()
    {
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("desktop");
        QTest::addColumn<QPoint>("position");
        const QRect hd(0, 0, 1920, 1080);
        // Half of what is left over, rounded down: (1920 - 857) / 2 = 531 and (1080 - 642) / 2 =
        // 219.
        QTest::newRow("full HD") << QSize(857, 642) << hd << hd << QPoint(531, 219);
        QTest::newRow("odd remainders dropped") << QSize(858, 643) << hd << hd << QPoint(531, 218);
        QTest::newRow("client size, no frame")
            << QSize(851, 613) << QRect(0, 0, 1280, 1024) << QRect(0, 0, 1280, 1024) << QPoint(214, 205);
        // Centring alone gives (-28, -21); both are raised to the desktop's left and top edge, 0.
        QTest::newRow("screen narrower than the window")
            << QSize(857, 642) << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600) << QPoint(0, 0);
        // The limit is the whole desktop, not the primary screen: -28 lies right of -1024 and
        // stays, while -21 is above the desktop's top and becomes 0.
        QTest::newRow("other screen left of the primary")
            << QSize(857, 642) << QRect(0, 0, 800, 600) << QRect(-1024, 0, 1824, 768) << QPoint(-28, 0);
        QTest::newRow("other screen above the primary")
            << QSize(857, 642) << QRect(0, 0, 800, 600) << QRect(0, -900, 1600, 1500) << QPoint(0, -21);
        // The offset counts from the screen's own corner: 1920 + (1280 - 857) / 2 = 2131.
        QTest::newRow("primary not at the origin")
            << QSize(857, 642) << QRect(1920, 0, 1280, 1024) << QRect(0, 0, 3200, 1080) << QPoint(2131, 191);
    }

    void centredPosition()
    {
        QFETCH(QSize, outer);
        QFETCH(QRect, screen);
        QFETCH(QRect, desktop);
        QFETCH(QPoint, position);
        QCOMPARE(CentredPosition(outer, screen, desktop), position);
    }

    void argumentsChangeNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // The same path as in the test function, which writes the file before each run and removes
        // it afterwards.
        const QString styleSheet = QDir::temp().filePath(QStringLiteral("orfelka-test-red.qss"));
        QTest::newRow("none") << QStringList{};
        QTest::newRow("-reverse") << QStringList{QStringLiteral("-reverse")};
        QTest::newRow("-style windows") << QStringList{QStringLiteral("-style"), QStringLiteral("windows")};
        QTest::newRow("-stylesheet FILE") << QStringList{QStringLiteral("-stylesheet"), styleSheet};
        QTest::newRow("-platform minimal") << QStringList{QStringLiteral("-platform"), QStringLiteral("minimal")};
        QTest::newRow("-qwindowgeometry")
            << QStringList{QStringLiteral("-qwindowgeometry"), QStringLiteral("300x200+5+5")};
        QTest::newRow("a file name") << QStringList{QStringLiteral("/tmp/dictation.txt")};
    }

    void argumentsChangeNothing()
    {
        QFETCH(QStringList, arguments);
        QFile sheet(QDir::temp().filePath(QStringLiteral("orfelka-test-red.qss")));
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        sheet.write("QWidget { background: red; }");
        sheet.close();

        std::vector<QByteArray> storage{QByteArrayLiteral("/usr/bin/orfelka")};
        for (const QString& argument : arguments)
            storage.push_back(argument.toLocal8Bit());
        // Pointers are taken only once storage is complete, and storage has to outlive the run.
        // data() gives each argument a writable buffer, as main() would get.
        std::vector<char*> argv;
        for (QByteArray& argument : storage)
            argv.push_back(argument.data());
        argv.push_back(nullptr);

        TRunSeen seen;
        // seen is local, so the hook's pointer to it is set just before the run and cleared right
        // after, before a failing check can leave the function.
        CurrentRun = &seen;
        const int exitCode = RunOrfelka(argv.front());
        CurrentRun = nullptr;
        sheet.remove();

        QCOMPARE(exitCode, 0);
        QVERIFY(seen.WindowUp);
        QVERIFY(seen.CloseAccepted);
        QCOMPARE(seen.Arguments, QStringList{QStringLiteral("/usr/bin/orfelka")});
        // Also holds for the row "-platform minimal".
        QCOMPARE(seen.Platform, QStringLiteral("offscreen"));
        QVERIFY(seen.Style.compare(QLatin1String("windows"), Qt::CaseInsensitive) != 0);
#if defined(Q_OS_WIN)
        // The platform's themed look, not Qt's default for a platform
        // without a theme.
        QCOMPARE(seen.Style, QStringLiteral("windowsvista"));
#endif
        // The sheet exists and has a rule in it, so an applied "-stylesheet" would show here as
        // non-empty text.
        QCOMPARE(seen.StyleSheet, QString());
        QCOMPARE(seen.Direction, Qt::LeftToRight);
        QCOMPARE(seen.Title, QStringLiteral("Орфелька"));
        QCOMPARE(seen.ClientSize, Design::ClientSize);
        // Centred on the test's screen (tests/support/offscreen-screen.json):
        // the outer 855 x 617, a frame of 2 px included.
        if (OffscreenScreensConfigurable) {
            QCOMPARE(seen.ScreenGeometry, QRect(0, 0, 1280, 1024));
            // (1280 - 855) / 2 = 212 and (1024 - 617) / 2 = 203, remainders dropped.
            QCOMPARE(seen.FramePosition, QPoint(212, 203));
        }
        // Further sizes are allowed; these three have to be there.
        for (const int side : {16, 32, 48})
            QVERIFY(seen.IconSizes.contains(QSize(side, side)));
        QCOMPARE(seen.NumberText, QString());
        QVERIFY(seen.CounterHidden);
        QCOMPARE(seen.MenuTexts, RussianMenu());
        QCOMPARE(seen.RestartHint, QSessionManager::RestartNever);
    }

    // Without Qt's Russian catalogue the program goes on in Qt's English.
    void withoutQtsCatalogueQtStaysEnglish()
    {
        // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so
        // these are declared before it.
        int argc = 1;
        char name[] = "/usr/bin/orfelka";
        char* argv[] = {name, nullptr};
        QCoreApplication application(argc, argv);
        QVERIFY(!InstallQtTranslation(QDir::temp().filePath(QStringLiteral("orfelka-no-such-folder"))));
        // With no translator that knows the text, translate returns the source text itself.
        QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Undo"), QStringLiteral("&Undo"));
    }

    // Every start begins with nothing chosen, and closing in the middle of
    // a dictation, with edits, ends at once with exit code 0.
    void closingWhileADictationRunsEndsTheProgram()
    {
        char name[] = "/usr/bin/orfelka";
        // The second run in the same process would show a choice or text carried over from the
        // first.
        for (int run = 0; run < 2; ++run) {
            TRunSeen seen;
            CurrentRun = &seen;
            // Runs after NumberText was read, so the click on B3 does not disturb the check for an
            // empty number below.
            DuringRun = [](QWidget& form) {
                QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("B3")), Qt::LeftButton);
                auto* memo1 = form.findChild<TTextPane*>(QStringLiteral("Memo1"));
                memo1->setFocus();
                QTest::keyClicks(memo1, QStringLiteral("abc"));
            };
            const int exitCode = RunOrfelka(name);
            CurrentRun = nullptr;
            // Otherwise a later run in this process would click and type too.
            DuringRun = nullptr;
            QCOMPARE(exitCode, 0);
            QVERIFY(seen.WindowUp);
            QVERIFY(seen.CloseAccepted);
            QCOMPARE(seen.NumberText, QString());
        }
    }
};

// No application object is made here, because RunOrfelka and the catalogue test make their own and
// Qt allows only one at a time.
QTEST_APPLESS_MAIN(TestStartup)
#include "test_startup.moc"
