// SPDX-License-Identifier: MIT
#include "window_driver.h"

#include "text_pane.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>

namespace {

// Plays events into the real window and the reference model side by side and reports the first
// point where they disagree. Perform() sends an event to the window and then calls the model's
// matching method; Compare() sets the model's Visible() against Read() and then asks BrokenRule().
// RunEvents() does this for a list, starting from a new driver and model each time, which lets
// Shrink() replay shorter lists until it has a small one that still fails in the same field.
constexpr int Visible = Design::VisibleHeight;

// Where clicks on the panes land: inside their frames and left of their
// vertical scroll bars, with a margin.
constexpr QRect TextArea(const QRect& pane) { return pane.adjusted(4, 4, -29, -4); }

constexpr QRect CounterBox = Design::CounterBox;
constexpr QRect WorkingArea = TextArea(Design::WorkingPane);
constexpr QRect AnswerArea = TextArea(Design::AnswerPane);

// Multiplies before dividing, to keep precision in whole numbers: 500 per mille of a width of 200
// is 100. Values up to 999 stay inside the box; 1000 would land just past its last pixel.
QPoint PointIn(const QRect& box, int xPerMille, int yPerMille)
{
    return {box.left() + box.width() * xPerMille / 1000, box.top() + box.height() * yPerMille / 1000};
}

// The key code a keyboard gives with a character.
int KeyFor(QChar c)
{
    if (c == QLatin1Char(' '))
        return Qt::Key_Space;
    // Qt's codes for Latin letters are those of the capitals, so "a" and "A" give the same key;
    // the character itself travels separately as the event's text.
    return c.toUpper().unicode();
}

// The field a difference is in: the text before its first colon.
QString SameField(const QString& difference) { return difference.section(QLatin1Char(':'), 0, 0); }

} // namespace

TWindowDriver::TWindowDriver() = default;

TVisibleState TWindowDriver::Read() const
{
    TVisibleState state;
    state.Number = Shown.Label(3)->text();
    state.Working = Shown.Pane(1)->Text();
    state.WorkingReadOnly = Shown.Pane(1)->isReadOnly();
    state.Answer = Shown.Pane(2)->Text();
    // isVisible() also needs the parents to be visible, so this reads false while the window
    // itself is hidden.
    state.AnswerShown = Shown.Pane(2)->isVisible();
    state.Counter = Shown.Label(5)->text();
    state.CounterShown = Shown.Label(5)->isVisible();
    state.Stopwatch = Shown.Label(4)->text();
    state.TickerOn = Shown.Ticker().isActive();
    const QWidget* focus = QApplication::focusWidget();
    // No focus gets a name of its own, which the model never predicts, so a lost focus is reported
    // as a difference.
    state.Focus = focus != nullptr ? focus->objectName() : QStringLiteral("(none)");
    state.Scroll = Shown.ContentPosition();
    return state;
}

// Checks what TVisibleState has no field for. Its messages also start with a name and a colon, so
// that SameField() works on them.
QString TWindowDriver::BrokenRule() const
{
    if (Shown.Pane(2)->isEnabled() || !Shown.Pane(2)->isReadOnly())
        return QStringLiteral("answer pane: no longer disabled and read-only");
    if (Shown.Bar().value() != Shown.ContentPosition())
        return QStringLiteral("scroll: the scroll bar says %1, the list stands at %2")
            .arg(Shown.Bar().value())
            .arg(Shown.ContentPosition());
    if (QApplication::activeWindow() != Shown.Form.get())
        return QStringLiteral("focus: the window is no longer active");
    return {};
}

// Mouse and key events go in through the window system's entry, so they
// reach whatever widget is under the pointer or has the focus, as on a
// desktop.
void TWindowDriver::ClickAt(QPoint inWindow)
{
    QTest::mouseClick(Shown.Form->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
}

void TWindowDriver::Key(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    Shown.Key(key, modifiers, text);
}

TWindowDriver::~TWindowDriver() = default;

bool TWindowDriver::Tick() { return Shown.Tick(); }

QString TWindowDriver::DragThumb(int position, TReferenceModel& model)
{
    // The list stays put while the thumb is held and jumps when it is let go.
    QScrollBar& bar = Shown.Bar();
    bar.setSliderDown(true);
    bar.setSliderPosition(position);
    QString difference;
    // Has to be looked at before the release, since the move that is expected then would hide one
    // that came too early.
    if (Shown.ContentPosition() != model.Scroll())
        difference =
            QStringLiteral("scroll: the list moved to %1 while the thumb was held").arg(Shown.ContentPosition());
    bar.setSliderDown(false);
    // The position may lie outside the range: the slider bounds it to its own limits, and
    // ScrollTo() clamps it in the model.
    model.ScrollTo(position);
    return difference;
}

void TWindowDriver::ClickDictation(const TEvent& event, TReferenceModel& model)
{
    const int n = event.N;
    QPushButton* button = Shown.DictationButton(n);
    QWidget* viewport = Shown.List()->viewport();
    int top = button->mapTo(viewport, QPoint(0, 0)).y();
    // True only when no part of the button shows; one that is partly visible is clicked on the
    // part in view, without a drag.
    if (top >= Visible || top + button->height() <= 0) {
        // Out of sight: the user first drags the list until it shows.
        const int offset = event.Y * (Visible - 1) / 1000;
        // Aims to put the button's top `offset` pixels below the view's upper edge; the ends of
        // the range may shift it.
        DragThumb(TReferenceModel::ButtonPitch * (n - 1) - offset, model);
        top = button->mapTo(viewport, QPoint(0, 0)).y();
    }
    const int shownFrom = std::max(top, 0);
    const int shownTo = std::min(top + button->height(), Visible);
    // Y picks a point within the visible strip only. A button 30 high with its top at -10 shows
    // rows 0 to 20, so 500 per mille gives 10.
    const int y = shownFrom + (shownTo - shownFrom) * event.Y / 1000;
    const int x = button->mapTo(viewport, QPoint(0, 0)).x() + button->width() * event.X / 1000;
    const QPoint at = viewport->mapTo(Shown.Form.get(), QPoint(x, y));
    // The pointer stays where it was pressed while the list may move under it.
    QTest::mousePress(Shown.Form->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(Shown.Form->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    model.ClickDictation(n);
}

void TWindowDriver::CaretToEndIfUnknown(TReferenceModel& model)
{
    // A click or a vertical arrow leaves the model without a caret position. Ctrl+End brings both
    // sides to the same known place before text goes in; elsewhere the key is not sent, as it
    // would reach another control or serve no purpose.
    if (model.WorkingFocusedAndEditable() && !model.CaretKnown()) {
        Key(Qt::Key_End, Qt::ControlModifier);
        model.CaretToEnd();
    }
}

// Returns only a difference seen in the middle of an event, during a drag or between ticks. An
// empty result does not mean agreement: the caller still has to compare the states afterwards.
QString TWindowDriver::Perform(const TEvent& event, TReferenceModel& model)
{
    using K = TEvent::EKind;
    switch (event.Kind) {
    case K::ClickDictation:
        ClickDictation(event, model);
        break;
    case K::ClickCheck:
        ClickAt(Shown.CheckButton()->mapTo(Shown.Form.get(), Shown.CheckButton()->rect().center()));
        model.ClickCheck();
        break;
    case K::ClickCounter:
        // Uses the designed box rather than the label, so the click lands in the same place while
        // the counter is hidden.
        ClickAt(PointIn(CounterBox, event.X, event.Y));
        model.ClickCounter();
        break;
    case K::DoubleClickCounter:
        QTest::mouseDClick(Shown.Form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           PointIn(CounterBox, event.X, event.Y));
        model.DoubleClickCounter();
        break;
    case K::ClickWorkingPane:
        ClickAt(PointIn(WorkingArea, event.X, event.Y));
        model.ClickWorkingPane();
        break;
    case K::ClickAnswerPane:
        ClickAt(PointIn(AnswerArea, event.X, event.Y));
        model.ClickAnswerPane();
        break;
    case K::Ticks:
        for (int i = 1; i <= event.N; ++i) {
            // Stops only when both sides say the ticker is off. If just one does, the loop goes
            // on, so that the comparison below can report the disagreement.
            if (!Tick() && !model.TickerOn())
                break; // no ticks come while the ticker is off
            model.Tick();
            // Compared after each tick, so that a passing error in a long run is caught and its
            // tick is named. The suffix goes at the end and leaves the field name in front intact.
            const QString difference = FirstDifference(model.Visible(), Read());
            if (!difference.isEmpty())
                return difference + QStringLiteral(" (after tick %1)").arg(i);
        }
        break;
    case K::Tab:
        Key(Qt::Key_Tab);
        model.Tab();
        break;
    case K::Backtab:
        // Qt reports Shift+Tab as a key of its own, Backtab, with Shift still held.
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        model.Backtab();
        break;
    case K::Left:
        Key(Qt::Key_Left);
        model.Arrow(false, false);
        break;
    case K::Right:
        Key(Qt::Key_Right);
        model.Arrow(true, false);
        break;
    case K::Up:
        Key(Qt::Key_Up);
        model.Arrow(false, true);
        break;
    case K::Down:
        Key(Qt::Key_Down);
        model.Arrow(true, true);
        break;
    case K::Space:
        CaretToEndIfUnknown(model);
        Key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        model.Space();
        break;
    case K::Return:
        CaretToEndIfUnknown(model);
        Key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        model.Enter();
        break;
    case K::Enter:
        CaretToEndIfUnknown(model);
        Key(Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"));
        model.Enter();
        break;
    case K::Type:
        // Once before the loop is enough: in the model, typing neither moves the focus nor loses
        // the caret.
        CaretToEndIfUnknown(model);
        for (const QChar c : event.Text) {
            Key(KeyFor(c), Qt::NoModifier, QString(c));
            model.TypeCharacter(c);
        }
        break;
    case K::Paste:
        CaretToEndIfUnknown(model);
        QGuiApplication::clipboard()->setText(event.Text);
        Key(Qt::Key_V, Qt::ControlModifier);
        // The model gets the raw text and turns the line breaks into LF itself.
        model.Paste(event.Text);
        break;
    case K::Scroll:
        switch (event.Action) {
        case TEvent::EScroll::StepDown:
            Shown.Bar().triggerAction(QAbstractSlider::SliderSingleStepAdd);
            model.ScrollBy(TReferenceModel::ScrollStep);
            break;
        case TEvent::EScroll::StepUp:
            Shown.Bar().triggerAction(QAbstractSlider::SliderSingleStepSub);
            model.ScrollBy(-TReferenceModel::ScrollStep);
            break;
        case TEvent::EScroll::PageDown:
            Shown.Bar().triggerAction(QAbstractSlider::SliderPageStepAdd);
            // The model takes a page to be the visible height, so the bar's page step has to match
            // it.
            model.ScrollBy(Visible);
            break;
        case TEvent::EScroll::PageUp:
            Shown.Bar().triggerAction(QAbstractSlider::SliderPageStepSub);
            model.ScrollBy(-Visible);
            break;
        case TEvent::EScroll::Top:
            Shown.Bar().triggerAction(QAbstractSlider::SliderToMinimum);
            model.ScrollTo(0);
            break;
        case TEvent::EScroll::Bottom:
            Shown.Bar().triggerAction(QAbstractSlider::SliderToMaximum);
            model.ScrollTo(TReferenceModel::MaxScroll);
            break;
        case TEvent::EScroll::Drag:
            // Returned at once, so that a move seen while the thumb was held is not lost.
            return DragThumb(event.N, model);
        }
        break;
    }
    return {};
}

namespace {

// A difference found during the event wins over one in the states, and that over a broken rule, so
// the earliest sign is what gets reported.
QString Compare(TWindowDriver& driver, TReferenceModel& model, QString difference)
{
    if (difference.isEmpty())
        difference = FirstDifference(model.Visible(), driver.Read());
    if (difference.isEmpty())
        difference = driver.BrokenRule();
    return difference;
}

} // namespace

QString Step(TWindowDriver& driver, TReferenceModel& model, const TEvent& event)
{
    // The event is over on both sides before Compare() starts, since its arguments are evaluated
    // first.
    return Compare(driver, model, driver.Perform(event, model));
}

TRunOutcome RunEvents(const QList<TEvent>& events, const TTamper& tamper)
{
    TWindowDriver driver;
    TReferenceModel model(TDictationCatalogue::BuiltIn());
    TRunOutcome outcome;
    // Without an active window the keyboard events would have no focus to go to, so the run ends
    // here with its coverage empty.
    if (!driver.Active()) {
        outcome.FailedAt = 0;
        outcome.Difference = QStringLiteral("window: never became active");
        return outcome;
    }
    // The starting states are compared too; if they differ, no event is played.
    QString difference = FirstDifference(model.Visible(), driver.Read());
    for (qsizetype i = 0; difference.isEmpty() && i < events.size(); ++i) {
        difference = driver.Perform(events.at(i), model);
        // Comes after the event and before the comparison, so whatever it does to the window is
        // seen in the same step.
        if (tamper)
            tamper(driver);
        difference = Compare(driver, model, difference);
        if (!difference.isEmpty())
            outcome.FailedAt = i;
    }
    if (!difference.isEmpty() && outcome.FailedAt < 0)
        outcome.FailedAt = 0; // differs before the first event
    outcome.Difference = difference;
    outcome.Coverage = model.Coverage();
    return outcome;
}

// Expects a failed outcome. Tries leaving out runs of events, large ones first, and keeps a
// shorter list only if it still fails in the same field; a failure in another field may have a
// different cause.
QList<TEvent> Shrink(const QList<TEvent>& events, const TRunOutcome& outcome, const TTamper& tamper)
{
    const QString field = SameField(outcome.Difference);
    // Events after the failure cannot matter: a failure at index 7 leaves the first 8.
    QList<TEvent> shortest = events.mid(0, outcome.FailedAt + 1);
    // A bound on the work, counted in events replayed, not in time.
    qsizetype budget = 300000;
    for (qsizetype chunk = std::max<qsizetype>(shortest.size() / 2, 1); chunk >= 1 && budget > 0;) {
        bool removed = false;
        for (qsizetype from = 0; from < shortest.size() && budget > 0;) {
            QList<TEvent> candidate = shortest;
            // The last piece may be shorter: with 10 events, a start of 8 and a chunk of 4, only 2
            // are removed.
            candidate.erase(candidate.begin() + from,
                            candidate.begin() + from + std::min(chunk, shortest.size() - from));
            // The extra 1 charges for the run itself, so that even an empty list uses up some of
            // the budget.
            budget -= candidate.size() + 1;
            const TRunOutcome tried = RunEvents(candidate, tamper);
            if (tried.Failed() && SameField(tried.Difference) == field) {
                // `from` stays put after a removal, because the events that followed have moved up
                // to that index. The shorter list may also fail earlier, so its tail is cut again.
                shortest = candidate.mid(0, tried.FailedAt + 1);
                removed = true;
            } else {
                from += chunk;
            }
        }
        // A pass that removes nothing halves the chunk, and halving 1 gives 0, which ends the
        // loop. After a removal the size is tried again, but never more than half of what is left,
        // with a minimum of 1.
        if (!removed)
            chunk /= 2;
        else
            chunk = std::min(chunk, std::max<qsizetype>(shortest.size() / 2, 1));
    }
    return shortest;
}
