// SPDX-License-Identifier: MIT
#include "worksheet_data.h"

#include "data_folder.h"

// Reads the data folder and turns each entry into the lines, note and mistake rows a sheet needs,
// stopping at the first fault.
QList<TSheetDictation> ReadSheetDictations(const QString& dataDir, QString& problem)
{
    const TContentFolder folder = ReadContentFolder(dataDir);
    const QList<TFault> faults = TextFaults(folder);
    if (!faults.isEmpty()) {
        problem = faults.first().ToString();
        return {};
    }
    QList<TSheetDictation> dictations;
    for (const TContentEntry& entry : folder.Entries) {
        // Pads the number to two digits, so 7 reads as 07 in the message.
        const QString number = QStringLiteral("%1").arg(entry.Number, 2, 10, QLatin1Char('0'));
        if (!entry.Mistakes) {
            problem = QStringLiteral("dictation %1: %2 is missing; the teacher's page lists the mistakes from it")
                          .arg(number, SideFileName(entry.Number, ESide::Mistakes));
            // Dictations already collected are dropped too, so the caller gets either the full
            // list or none.
            return {};
        }
        const TEntryParts parts = SplitEntry(entry);
        TSheetDictation d;
        d.Number = entry.Number;
        d.ErrorLines = parts.ErrorText;
        d.CorrectLines = parts.CorrectText;
        d.Note = parts.Note.trimmed();
        for (const TMistakeNote& note : entry.Mistakes->Notes)
            d.Mistakes.append({note.Written, note.Right, note.Rule, note.ShownCheckWord});
        dictations.append(d);
    }
    // Makes sure an empty list comes with a reason. On success `problem` keeps whatever the caller
    // put in it.
    if (dictations.isEmpty())
        problem = QStringLiteral("%1: no dictations").arg(dataDir);
    return dictations;
}
