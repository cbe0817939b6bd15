// SPDX-License-Identifier: MIT
#include "catalogue.h"

#include "catalogue_data.h"

#include <stdexcept>
#include <string>

namespace {

// Each side of a dictation is a run of rows in one shared table: first 3 and count 2 take rows 3
// and 4, and a count of zero gives an empty list.
QStringList LinesOf(std::ptrdiff_t first, std::ptrdiff_t count)
{
    QStringList lines;
    lines.reserve(count);
    for (std::ptrdiff_t i = first; i < first + count; ++i) {
        const orfelka::data::TRawLine& raw = orfelka::data::Lines[i];
        // The literals live for the whole run, so the strings can point at
        // them instead of copying.
        lines.append(QString::fromRawData(reinterpret_cast<const QChar*>(raw.Text), raw.Length));
    }
    return lines;
}

QList<TDictation> BuiltInEntries()
{
    QList<TDictation> entries;
    entries.reserve(orfelka::data::EntryCount);
    for (int i = 0; i < orfelka::data::EntryCount; ++i) {
        const orfelka::data::TRawEntry& raw = orfelka::data::Entries[i];
        entries.append(TDictation{raw.Number, LinesOf(raw.ErrorFirst, raw.ErrorCount),
                                  LinesOf(raw.CorrectFirst, raw.CorrectCount)});
    }
    return entries;
}

} // namespace

TDictationCatalogue::TDictationCatalogue(QList<TDictation> entries)
    : Entries(std::move(entries))
{
    // Entry() relies on this order to find number n at index n - 1 without a search. Entries
    // numbered 1, 3 stop at the second with "catalogue entry 2 has number 3"; an empty list
    // passes.
    for (qsizetype i = 0; i < Entries.size(); ++i) {
        if (Entries[i].Number != i + 1)
            throw std::invalid_argument("catalogue entry " + std::to_string(i + 1) + " has number "
                                        + std::to_string(Entries[i].Number));
    }
}

const TDictationCatalogue& TDictationCatalogue::BuiltIn()
{
    // Built at the first call and kept until the program ends, so references obtained through it
    // stay usable for the whole run.
    static const TDictationCatalogue catalogue(BuiltInEntries());
    return catalogue;
}

int TDictationCatalogue::EntryCount() const { return static_cast<int>(Entries.size()); }

const TDictation& TDictationCatalogue::Entry(int n) const
{
    // Tested before indexing, because QList checks its index only by an assertion.
    if (n < 1 || n > EntryCount())
        throw std::out_of_range("no dictation number " + std::to_string(n));
    return Entries[n - 1];
}
