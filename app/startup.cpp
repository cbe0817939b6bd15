#include "startup.h"

#include "display_check.h"
#include "orfelka_version.h"
#include "quiet_start.h"
#include "unit1.h"
#include "window_loss.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>
#include <cstdio>
#include <optional>

QString ApplicationTitle(const QString& moduleFilePath)
{
    QString name = QFileInfo(moduleFilePath).fileName();
    const qsizetype stop = name.indexOf(QLatin1Char('.'));
    if (stop >= 0)
        name.truncate(stop);
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name;
}

QString ApplicationTitle()
{
    return ApplicationTitle(QCoreApplication::applicationFilePath());
}

QPoint CentredPosition(QSize outer, const QRect& screen, const QRect& desktop)
{
    // C++ division truncates, which drops the remainder on either side of 0.
    const int left = screen.left() + (screen.width() - outer.width()) / 2;
    const int top = screen.top() + (screen.height() - outer.height()) / 2;
    return {std::max(left, desktop.left()), std::max(top, desktop.top())};
}

void ShowErrorBox(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), message, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/icons/orfelka-%1.png").arg(size), QSize(size, size));
    return icon;
}

int RunOrfelka(char* programName)
{
    // Command-line arguments change nothing: the toolkit sees only the
    // program's own name, so it finds no -style, -reverse or -stylesheet.
    // Without a display Qt would abort; say what is missing instead.
    const QByteArray noDisplay = MissingDisplayMessage();
    if (!noDisplay.isEmpty()) {
        std::fputs(noDisplay.constData(), stderr);
        return 1;
    }
    static char fallbackName[] = "orfelka";
    int argc = 1;
    char* argv[] = {programName != nullptr ? programName : fallbackName, nullptr};
    // Starting writes nothing and starts no other process.
    KeepSessionBusFromStarting();
    std::optional<TRuntimeFolderGuard> runtimeFolder(std::in_place);
    QApplication application(argc, argv);
    runtimeFolder.reset();
    QApplication::setWindowIcon(ProgramIcon());
    // The version and the desktop entry's id come from the build; the id lets
    // the desktop match the window to its entry and icon.
    QCoreApplication::setApplicationVersion(QLatin1String(OrfelkaVersion));
    QGuiApplication::setDesktopFileName(QLatin1String(OrfelkaApplicationId));

    TForm1 form1;
    TWindowLossWatch windowLoss(form1);
    application.installNativeEventFilter(&windowLoss);
    form1.show();
    const int exitCode = QApplication::exec();
    application.removeNativeEventFilter(&windowLoss);
    return exitCode;
}
