// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QPainter;
class QPagedPaintDevice;

// One planted mistake as the teacher's page lists it.
struct TSheetMistake {
    QString Written;
    QString Right;
    QString Rule;
    QString CheckWord; // empty where the rule has none
};

// What the two pages of one dictation show.
struct TSheetDictation {
    int Number = 0;
    QStringList ErrorLines;   // as stored, line for line
    QStringList CorrectLines; // the text lines, without the closing note
    QString Note;             // "(82 слова)"
    QList<TSheetMistake> Mistakes;
};

// Lays out and paints the printable sheets of a dictation on A4 pages: the
// pupil's page (the error text in a large face with room above every line for
// corrections, and lines for name, date, time and mistakes found) and the
// teacher's page (the correct text, the key table and the usual marks as a
// guide). Reading data/ and choosing files are left to the caller.
//
// Nothing is ever clipped: a dictation whose text or table does not fit its
// page is refused before anything is painted, and Problem() says why.
class TWorksheetPainter {
public:
    explicit TWorksheetPainter(QPagedPaintDevice& device);

    // Empty when both pages of the dictation fit; otherwise what does not.
    QString Problem(const TSheetDictation& dictation) const;

    // Paints the pupil's page, then the teacher's on a new page. The painter
    // must be active on the device given to the constructor; `first` tells
    // whether the device's current page is still blank.
    void Paint(QPainter& painter, const TSheetDictation& dictation, bool first) const;

private:
    QPagedPaintDevice& Device;
};
