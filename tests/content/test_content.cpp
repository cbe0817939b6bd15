// SPDX-License-Identifier: MIT
// The content rules over the dictations of data/ (or the folder named by
// ORFELKA_CONTENT_DIR), one row per dictation and one message per fault; the
// catalogue-wide rules with the catalogue's balance; the committed teacher's
// key against the data; the program's catalogue against the same folder.
// The rules themselves are tested over fixtures in tests/tools/content.

#include "catalogue.h"
#include "content_checks.h"
#include "data_folder.h"
#include "fault_report.h"
#include "language_tools.h"
#include "teacher_key.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

class TestContent : public QObject {
    Q_OBJECT

    std::unique_ptr<TLanguageTools> Tools;
    QString DataDir;
    TContentFolder Folder;
    QList<TFault> Faults;

    QList<TFault> FaultsOf(int dictation) const
    {
        QList<TFault> faults;
        for (const TFault& fault : Faults) {
            if (fault.Dictation == dictation && fault.List != EList::WordList)
                faults.append(fault);
        }
        return faults;
    }

private slots:
    void initTestCase()
    {
        Tools = std::make_unique<TLanguageTools>();
        QVERIFY2(Tools->Problem().isEmpty(), qPrintable(Tools->Problem()));
        DataDir = qEnvironmentVariable("ORFELKA_CONTENT_DIR", QStringLiteral(ORFELKA_SOURCE_DATA_DIR));
        Folder = ReadContentFolder(DataDir);
        Faults = CheckFolder(Folder, Tools->Spelling, Tools->Stress);
        qInfo("checking %s: %lld dictations", qPrintable(DataDir), static_cast<long long>(Folder.Entries.size()));
    }

    void dictation_data()
    {
        QTest::addColumn<int>("number");
        for (const TContentEntry& entry : Folder.Entries)
            QTest::addRow("%02d", entry.Number) << entry.Number;
    }

    // Every rule of one dictation: shape, characters, lines, note, the
    // planted mistakes, spelling, sentences shared with an earlier passage.
    void dictation()
    {
        QFETCH(int, number);
        const QList<TFault> faults = FaultsOf(number);
        QVERIFY2(faults.isEmpty(), qPrintable(FaultReport(faults)));
    }

    void wordList()
    {
        QList<TFault> faults;
        for (const TFault& fault : Faults) {
            if (fault.List == EList::WordList)
                faults.append(fault);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(FaultReport(faults)));
    }

    // The number of entries and their numbering, every kind of mistake
    // somewhere, unstressed vowels at least 45 % of all edits, every core
    // topic in three passages, no misspelt word and no name in more than
    // two, quotation marks and a dash somewhere; with the balance held, the
    // balance of topics and the sameness by lemma and check word.
    void catalogue()
    {
        const QList<TFault> faults = FaultsOf(0);
        QVERIFY2(faults.isEmpty(), qPrintable(FaultReport(faults)));
        QCOMPARE(Folder.Entries.size(), CatalogueSize);
        QCOMPARE(Folder.Entries.first().Number, 1);
        QCOMPARE(Folder.Entries.last().Number, CatalogueSize);
    }

    // The committed key is what orfelka-key makes of data/ now.
    void keyIsUpToDate()
    {
        if (DataDir != QStringLiteral(ORFELKA_SOURCE_DATA_DIR))
            QSKIP("ORFELKA_CONTENT_DIR points elsewhere; docs/key.md describes the source tree's data/");
        QFile file(QStringLiteral(ORFELKA_KEY_FILE));
        QVERIFY2(file.open(QIODevice::ReadOnly), "docs/key.md is missing: run `cmake --build build --target key`");
        const QString committed = QString::fromUtf8(file.readAll());
        QVERIFY2(
            committed == TeacherKey(Folder),
            "docs/key.md is out of date with data/: run `cmake --build build --target key` and commit docs/key.md");
    }

    // The program is built from the same 41 dictations.
    void builtInCatalogue()
    {
        if (QStringLiteral(ORFELKA_DATA_DIR) != QStringLiteral(ORFELKA_SOURCE_DATA_DIR))
            QSKIP("the program is built from ORFELKA_DATA_DIR, not from the source tree's data/");
        const TDictationCatalogue& catalogue = TDictationCatalogue::BuiltIn();
        QCOMPARE(catalogue.EntryCount(), CatalogueSize);
        for (int n = 1; n <= CatalogueSize; ++n)
            QCOMPARE(catalogue.Entry(n).Number, n);
    }
};

QTEST_GUILESS_MAIN(TestContent)
#include "test_content.moc"
