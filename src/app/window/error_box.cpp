// SPDX-License-Identifier: MIT
#include "error_box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

// Turns the executable's file name into a title and shows an error message under it in a modal
// box, whose exec() holds the caller until it closes. "MyTool.v2.exe" is cut to "MyTool" and
// becomes "Mytool".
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

QString ApplicationTitle() { return ApplicationTitle(QCoreApplication::applicationFilePath()); }

void ShowErrorBox(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), message, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    // Markup in a message is shown as written.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}
