#include "worksheet_data.h"

#include "comparison.h"
#include "content_checks.h"
#include "content_folder.h"

QList<TSheetDictation> ReadSheetDictations(const QString& dataDir, QString& problem)
{
    const TContentFolder folder = ReadContentFolder(dataDir);
    if (!folder.Faults.isEmpty()) {
        problem = folder.Faults.first().ToString();
        return {};
    }
    QList<TSheetDictation> dictations;
    for (const TContentEntry& entry : folder.Entries) {
        if (!entry.Correct || !entry.Error) {
            problem = QStringLiteral("dictation %1: a side is missing").arg(entry.Number, 2, 10, QLatin1Char('0'));
            return {};
        }
        const TEntryParts parts = SplitEntry(entry);
        TSheetDictation d;
        d.Number = entry.Number;
        d.ErrorLines = parts.ErrorText;
        d.CorrectLines = parts.CorrectText;
        d.Note = parts.Note.trimmed();
        const TComparison comparison = Compare(parts.CorrectText, parts.ErrorText);
        for (const TEdit& edit : comparison.Edits)
            d.Mistakes.append({edit.Written, edit.Right, edit.Kind ? KindName(*edit.Kind) : QString(), QString()});
        dictations.append(d);
    }
    if (dictations.isEmpty())
        problem = QStringLiteral("%1: no dictations").arg(dataDir);
    return dictations;
}
