// SPDX-License-Identifier: MIT
#include "startup.h"

#include "accessible_factory.h"
#include "display_check.h"
#include "orfelka_version.h"
#include "platform_compat.h"
#include "platform_style.h"
#include "qt_translation.h"
#include "quiet_start.h"
#include "session_manager.h"
#include "unit1.h"
#include "window_loss.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include <cstdio>
#include <optional>

QIcon ProgramIcon()
{
    // Read as PNG and nothing else: a reader left to find the format loads
    // every image format plugin (GIF, ICO, JPEG) to ask it first.
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        QImageReader reader(QStringLiteral(":/icons/orfelka-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

void ApplyHighDpiRules()
{
    UseQt6LogicalDpi();
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
#endif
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
    // Qt 5 is told the platform that Qt 6 chooses by itself.
    UseQt6PlatformChoice();
    static char fallbackName[] = "orfelka";
    int argc = 1;
    char* argv[] = {programName != nullptr ? programName : fallbackName, nullptr};
    // Starting writes nothing and starts no other process.
    KeepSessionBusFromStarting();
    std::optional<TRuntimeFolderGuard> runtimeFolder(std::in_place);
    ApplyHighDpiRules();
    QApplication application(argc, argv);
    runtimeFolder.reset();
    if (const QString style = PlatformStyleName(); !style.isEmpty())
        QApplication::setStyle(style);
    InstallQtTranslation();
    NeverRestartWithTheSession();
    QApplication::setWindowIcon(ProgramIcon());
    // The version and the desktop entry's id come from the build; the id lets
    // the desktop match the window to its entry and icon.
    QCoreApplication::setApplicationVersion(QLatin1String(OrfelkaVersion));
    QGuiApplication::setDesktopFileName(QLatin1String(OrfelkaApplicationId));

    // Before the window exists, so that its controls get our interfaces.
    InstallAccessibility();
    TForm1 form1;
    form1.show();
    // Only on X11 may another client destroy the window.
    std::optional<TWindowLossWatch> windowLoss;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        windowLoss.emplace(*form1.windowHandle());
        application.installNativeEventFilter(&*windowLoss);
    }
    const int exitCode = QApplication::exec();
    if (windowLoss)
        application.removeNativeEventFilter(&*windowLoss);
    return exitCode;
}
