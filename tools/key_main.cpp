// SPDX-License-Identifier: MIT
// Writes the teacher's key, a Markdown document in Russian, from the
// dictations of a data folder. It refuses while the data breaks a content
// rule, so a committed key always describes dictations that pass.
//
// Usage: orfelka-key DATA_DIR OUTPUT.md
//        orfelka-key --check DATA_DIR    every fault of the folder, one a line
//        orfelka-key --balance DATA_DIR  the balance of topics, then every
//                                        fault of the balance and sameness
//                                        rules
//
// All exit with 1 when the folder has a fault, with 2 on a wrong command
// line; --help prints the usage.

#include "analysis.h"
#include "balance.h"
#include "content_checks.h"
#include "data_folder.h"
#include "stress.h"
#include "teacher_key.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes the teacher's key (Markdown) from the dictations of DATA_DIR, or checks them."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption check(QStringLiteral("check"),
                                   QStringLiteral("Print every fault of the folder, one a line; write nothing."));
    const QCommandLineOption balance(
        QStringLiteral("balance"),
        QStringLiteral("Print the balance of topics, then every fault of the balance and sameness rules."));
    parser.addOptions({check, balance});
    parser.addPositionalArgument(QStringLiteral("DATA_DIR"), QStringLiteral("The folder of the dictations."));
    parser.addPositionalArgument(QStringLiteral("OUTPUT.md"),
                                 QStringLiteral("The key to write (not with --check or --balance)."),
                                 QStringLiteral("[OUTPUT.md]"));
    const bool parsed = parser.parse(QCoreApplication::arguments());
    if (parsed && parser.isSet(help))
        parser.showHelp(0);
    const bool checkOnly = parser.isSet(check);
    const bool balanceOnly = parser.isSet(balance);
    const QStringList args = parser.positionalArguments();
    if (!parsed || (checkOnly && balanceOnly) || args.size() != (checkOnly || balanceOnly ? 1 : 2)) {
        std::fprintf(
            stderr, "orfelka-key: %s\n%s",
            qUtf8Printable(parsed ? QStringLiteral("DATA_DIR alone with --check or --balance, else DATA_DIR OUTPUT.md")
                                  : parser.errorText()),
            qUtf8Printable(parser.helpText()));
        return 2;
    }
    const QString dataDir = args[0];
    const TContentFolder folder = ReadContentFolder(dataDir);
    const TSpelling spelling;
    if (!spelling.IsLoaded()) {
        std::fprintf(stderr, "orfelka-key: %s\n", qUtf8Printable(spelling.Problem()));
        return 1;
    }
    const TStress stress;
    if (balanceOnly) {
        std::printf("%s\n", qUtf8Printable(BalanceReport(BalanceOf(AnalyseFolder(folder)))));
        const QList<TFault> faults = CheckBalance(folder, spelling, stress);
        for (const TFault& fault : faults)
            std::printf("%s\n", qUtf8Printable(fault.ToString()));
        std::fprintf(stderr, "orfelka-key: %lld faults of the catalogue's balance in %s\n",
                     static_cast<long long>(faults.size()), qUtf8Printable(dataDir));
        return faults.isEmpty() ? 0 : 1;
    }
    const QList<TFault> faults = CheckFolder(folder, spelling, stress);
    if (checkOnly) {
        for (const TFault& fault : faults)
            std::printf("%s\n", qUtf8Printable(fault.ToString()));
        std::fprintf(stderr, "orfelka-key: %lld faults in %s\n", static_cast<long long>(faults.size()),
                     qUtf8Printable(dataDir));
        return faults.isEmpty() ? 0 : 1;
    }
    if (!faults.isEmpty()) {
        for (const TFault& fault : faults)
            std::fprintf(stderr, "orfelka-key: %s\n", qUtf8Printable(fault.ToString()));
        std::fprintf(stderr, "orfelka-key: %lld faults in %s; the key is written only from dictations that pass\n",
                     static_cast<long long>(faults.size()), qUtf8Printable(dataDir));
        return 1;
    }
    QDir().mkpath(QFileInfo(args[1]).absolutePath());
    QSaveFile output(args[1]);
    if (!output.open(QIODevice::WriteOnly) || output.write(TeacherKey(folder).toUtf8()) < 0 || !output.commit()) {
        std::fprintf(stderr, "orfelka-key: %s: cannot be written (%s)\n", qUtf8Printable(args[1]),
                     qUtf8Printable(output.errorString()));
        return 1;
    }
    return 0;
}
