// SPDX-License-Identifier: MIT
#include "worksheets.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>

namespace {

// Lays out each dictation as two pages, one for the pupil and one for the teacher. PupilPage and
// TeacherPage describe the layout by calls on a TPage, which keeps a cursor in points and converts
// to device units when it draws. Problem runs them without a painter to learn whether everything
// fits, and Paint runs the same code with one. Paint drops the messages they return, so a caller
// should ask Problem first.
const QString Family = QStringLiteral("Liberation Sans");

// Sizes in points.
constexpr qreal MarginLeft = 20 * 72 / 25.4;
// Millimetres times 72 / 25.4 give points: 15 mm is about 42.5.
constexpr qreal MarginRight = 15 * 72 / 25.4;
constexpr qreal MarginTop = 15 * 72 / 25.4;
constexpr qreal MarginBottom = 15 * 72 / 25.4;
constexpr qreal PupilTextSize = 15;
// A pupil writes the corrections above the words: the gap between two lines
// of text is twice a line of the face.
constexpr qreal PupilLinePitch = 2.6;
constexpr qreal TeacherTextSize = 11.5;
constexpr qreal TableSize = 9.5;
constexpr qreal CellPadding = 2.5;

// Walks one page from top to bottom in points, measuring or painting. With
// no painter it only measures, so measuring and painting cannot disagree.
class TPage {
public:
    TPage(QPagedPaintDevice& device, QPainter* painter)
        : Device(device),
          Painter(painter)
    {
        // This is the size of the whole sheet, with the device's own margins not taken off, so the
        // margins above count from the edge of the paper.
        const QSizeF size = device.pageLayout().fullRectPoints().size();
        Width = size.width() - MarginLeft - MarginRight;
        Bottom = size.height() - MarginBottom;
        Y = MarginTop;
    }

    qreal TextWidth() const { return Width; }
    // The small allowance absorbs rounding from the many additions to Y. On A4, 842 points high,
    // Bottom is about 799.5.
    bool Overflowed() const { return Y > Bottom + 0.01; }
    qreal Room() const { return Bottom - Y; }

    QFont Font(qreal points, bool bold = false) const
    {
        QFont font(Family);
        font.setPointSizeF(points);
        font.setBold(bold);
        font.setKerning(true);
        return font;
    }

    // Font metrics come in device units and are turned into points here: at 1200 dpi, 600 units
    // are 36 points. Passing the device makes the metrics match its resolution and not the
    // screen's.
    qreal Advance(const QFont& font, const QString& text) const
    {
        return QFontMetricsF(font, &Device).horizontalAdvance(text) * 72.0 / Device.logicalDpiX();
    }

    qreal LineHeight(const QFont& font) const
    {
        return QFontMetricsF(font, &Device).height() * 72.0 / Device.logicalDpiY();
    }

    // One line of text at the left margin plus `indent`, then the cursor
    // moves down by `pitch` lines of the face.
    void Line(const QFont& font, const QString& text, qreal pitch = 1.0, qreal indent = 0)
    {
        const qreal height = LineHeight(font);
        if (Painter) {
            Painter->setFont(font);
            // drawText places a point on the baseline, while Y is the top of the line, so the
            // ascent is added.
            const qreal ascent = QFontMetricsF(font, &Device).ascent() * 72.0 / Device.logicalDpiY();
            Painter->drawText(ToDevice(QPointF(MarginLeft + indent, Y + ascent)), text);
        }
        // Moves with or without a painter; the overflow test depends on this when only measuring.
        Y += height * pitch;
    }

    // Text wrapped at word boundaries in a box `width` wide at `x` from the
    // left margin; returns its height without moving the cursor.
    qreal Box(const QFont& font, const QString& text, qreal x, qreal width, bool paint) const
    {
        // The height is far beyond any page, so only the width makes the text wrap and the
        // measured height is the one it really needs.
        const QRectF unitsBox(ToDevice(QPointF(MarginLeft + x, Y)), QSizeF(width, 1e6) * Scale());
        const QFontMetricsF metrics(font, &Device);
        const QRectF needed = metrics.boundingRect(unitsBox, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        // `paint` is separate from having a painter, so that a table row can measure its cells
        // first even while painting.
        if (paint && Painter) {
            Painter->setFont(font);
            Painter->drawText(unitsBox, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        }
        return needed.height() / Scale();
    }

    // A thin rule from x1 to x2 (from the left margin) at the cursor.
    void Rule(qreal x1, qreal x2, qreal y, qreal width = 0.5)
    {
        if (!Painter)
            return;
        Painter->setPen(QPen(Qt::black, width * Scale()));
        // `x1` and `x2` count from the left margin, but `y` is a position on the page as Cursor
        // gives it. The cursor itself stays put.
        Painter->drawLine(ToDevice(QPointF(MarginLeft + x1, y)), ToDevice(QPointF(MarginLeft + x2, y)));
    }

    void Skip(qreal points) { Y += points; }
    qreal Cursor() const { return Y; }

private:
    // The horizontal resolution serves both axes, so the device is expected to have the same one
    // vertically.
    qreal Scale() const { return Device.logicalDpiX() / 72.0; }
    QPointF ToDevice(QPointF points) const { return points * Scale(); }

    QPagedPaintDevice& Device;
    QPainter* Painter;
    qreal Width = 0;
    qreal Bottom = 0;
    qreal Y = 0;
};

// "Имя и фамилия ______" as a label followed by a line to write on.
void Field(TPage& page, const QFont& font, const QString& label, qreal x, qreal width)
{
    const qreal labelWidth = page.Advance(font, label + QStringLiteral(" "));
    // The extra point keeps rounding from wrapping the label. Neither Box nor Rule moves the
    // cursor, so several fields can share one line and the caller skips down afterwards.
    page.Box(font, label, x, labelWidth + 1, true);
    page.Rule(x + labelWidth, x + width, page.Cursor() + page.LineHeight(font) * 0.85);
}

// The pupil's page; returns what does not fit, or an empty string.
QString PupilPage(TPage& page, const TSheetDictation& d)
{
    const QFont small = page.Font(10);
    const QFont title = page.Font(18, true);
    const QFont field = page.Font(11);
    const QFont text = page.Font(PupilTextSize);

    page.Line(small, QStringLiteral("Орфелька"), 1.6);
    page.Line(title, QStringLiteral("Диктант %1").arg(d.Number), 1.5);

    const qreal w = page.TextWidth();
    Field(page, field, QStringLiteral("Имя и фамилия"), 0, w);
    page.Skip(page.LineHeight(field) * 2.0);
    // The three fields span 0 to 0.30, 0.36 to 0.66 and 0.72 to 1 of the width, which leaves gaps
    // of 0.06 between them.
    Field(page, field, QStringLiteral("Дата"), 0, w * 0.30);
    Field(page, field, QStringLiteral("Время"), w * 0.36, w * 0.30);
    Field(page, field, QStringLiteral("Найдено ошибок"), w * 0.72, w * 0.28);
    page.Skip(page.LineHeight(field) * 2.4);

    page.Line(field, QStringLiteral("Найди ошибки в диктанте и исправь их: напиши верно над словом."), 1.0);
    // Room above the first line for its corrections, as above every other.
    page.Skip(page.LineHeight(text) * (PupilLinePitch - 1.0));

    for (const QString& line : d.ErrorLines) {
        // Line does not wrap, so a line that is too wide would run into the margin. Returning here
        // leaves the rest of the page undrawn.
        if (page.Advance(text, line) > page.TextWidth())
            return QStringLiteral("a line of the error text is wider than the pupil's page: \"%1\"").arg(line);
        page.Line(text, line, PupilLinePitch);
    }
    // Each line advances by the full pitch, so the blank space below the last one counts towards
    // the page as well.
    if (page.Overflowed())
        return QStringLiteral("the error text (%1 lines) is longer than the pupil's page").arg(d.ErrorLines.size());
    return {};
}

QString TeacherPage(TPage& page, const TSheetDictation& d)
{
    const QFont small = page.Font(10);
    const QFont heading = page.Font(13, true);
    const QFont text = page.Font(TeacherTextSize);
    const QFont cell = page.Font(TableSize);
    const QFont head = page.Font(TableSize, true);

    page.Line(small, QStringLiteral("Орфелька · для учителя"), 1.6);
    page.Line(heading, QStringLiteral("Диктант %1: правильный текст").arg(d.Number), 1.5);
    for (const QString& line : d.CorrectLines) {
        if (page.Advance(text, line) > page.TextWidth())
            return QStringLiteral("a line of the correct text is wider than the teacher's page: \"%1\"").arg(line);
        page.Line(text, line, 1.3);
    }
    page.Line(text, d.Note, 1.3);
    page.Skip(page.LineHeight(text) * 0.6);

    page.Line(heading, QStringLiteral("Ошибки в тексте: %1").arg(d.Mistakes.size()), 1.4);

    // Columns in points from the left margin: number, written, right, rule,
    // check word.
    const qreal w = page.TextWidth();
    // Six edges bound five columns: column c runs from x[c] to x[c + 1].
    const std::array<qreal, 6> x{0, w * 0.05, w * 0.24, w * 0.43, w * 0.80, w};
    const std::array<QString, 5> titles{QStringLiteral("№"), QStringLiteral("Написано"), QStringLiteral("Правильно"),
                                        QStringLiteral("Правило"), QStringLiteral("Проверочное слово")};
    // Draws a row in two passes. The first measures every cell to find the tallest, the second
    // paints them all from the same cursor position.
    auto row = [&](const std::array<QString, 5>& cells, const QFont& font, bool ruleAbove) {
        qreal height = 0;
        for (std::size_t c = 0; c < cells.size(); ++c)
            height = std::max(height,
                              page.Box(font, cells[c], x[c] + CellPadding, x[c + 1] - x[c] - 2 * CellPadding, false));
        height += 2 * CellPadding;
        const qreal top = page.Cursor();
        if (ruleAbove)
            page.Rule(0, w, top);
        page.Skip(CellPadding);
        for (std::size_t c = 0; c < cells.size(); ++c)
            page.Box(font, cells[c], x[c] + CellPadding, x[c + 1] - x[c] - 2 * CellPadding, true);
        // The top padding was already skipped, so only the rest is added. With a tallest cell of
        // 22 points the row takes 27: first 2.5, then 24.5.
        page.Skip(height - CellPadding);
    };
    row(titles, head, false);
    // The heavier line replaces the thin rule that separates later rows.
    page.Rule(0, w, page.Cursor(), 0.8);
    int number = 0;
    for (const TSheetMistake& m : d.Mistakes)
        row({QString::number(++number), m.Written, m.Right, m.Rule, m.CheckWord}, cell, number > 1);
    page.Rule(0, w, page.Cursor(), 0.8);
    page.Skip(page.LineHeight(text) * 1.2);

    page.Line(heading, QStringLiteral("Оценка"), 1.4);
    // Box paints the paragraph and returns its height but leaves the cursor, so the skip below is
    // what makes the overflow test count it.
    const qreal guide =
        page.Box(text,
                 QStringLiteral("Ориентир для учителя, по обычной шкале для диктанта в четвёртом классе "
                                "(программа ничего не оценивает): «5» — ошибок нет; «4» — одна или две "
                                "ошибки; «3» — от трёх до пяти ошибок; «2» — больше пяти ошибок."),
                 0, w, true);
    page.Skip(guide);
    if (page.Overflowed())
        return QStringLiteral("the correct text and the key table (%1 mistakes) are longer than the teacher's page")
            .arg(d.Mistakes.size());
    return {};
}

} // namespace

// The device is kept by reference and must outlive this object.
TWorksheetPainter::TWorksheetPainter(QPagedPaintDevice& device)
    : Device(device)
{ }

// The teacher's page is measured only when the pupil's fits, so one problem is reported at a time.
QString TWorksheetPainter::Problem(const TSheetDictation& dictation) const
{
    TPage pupil(Device, nullptr);
    QString problem = PupilPage(pupil, dictation);
    if (problem.isEmpty()) {
        TPage teacher(Device, nullptr);
        problem = TeacherPage(teacher, dictation);
    }
    return problem;
}

// A paged device starts with its first page open, so `first` must be true for the first dictation
// alone, or a blank page would lead. Each dictation takes two pages.
void TWorksheetPainter::Paint(QPainter& painter, const TSheetDictation& dictation, bool first) const
{
    if (!first)
        Device.newPage();
    TPage pupil(Device, &painter);
    PupilPage(pupil, dictation);
    Device.newPage();
    TPage teacher(Device, &painter);
    TeacherPage(teacher, dictation);
}
