// SPDX-License-Identifier: MIT
#pragma once

// Drives the real main window with the events of the reference model, the
// way a user would: mouse presses and releases at points of the window, keys
// to the window, the clipboard, the list's scroll bar; ticks go to the
// ticker's own timer event, never through a real clock. Reads back what the
// window shows, from the controls found by their names.

#include "reference_model.h"
#include "window_fixture.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QTimer;
class TTextPane;

class TWindowDriver {
public:
    // Shows a new window and waits until it is the active window.
    TWindowDriver();
    ~TWindowDriver();

    bool Active() const { return Shown.Active; }
    TForm1& Form() { return *Shown.Form; }

    // What the window shows now.
    TVisibleState Read() const;
    // Rules that hold in every state; the first one broken, else empty.
    QString BrokenRule() const;

    // Performs `event` on the window and the same on `model`. Gives back the
    // first difference found inside the event (after one tick of several,
    // or while the scroll bar's thumb is held), else empty.
    QString Perform(const TEvent& event, TReferenceModel& model);

    // One tick of the ticker, if it runs; false when it does not. The
    // ticker's own timer never ticks by itself here, however slow the run.
    bool Tick();

    // The window itself, and its controls by name.
    const TShownWindow& Window() const { return Shown; }

    void ClickAt(QPoint inWindow);
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString());

private:
    void ClickDictation(const TEvent& event, TReferenceModel& model);
    QString DragThumb(int position, TReferenceModel& model);
    void CaretToEndIfUnknown(TReferenceModel& model);

    TShownWindow Shown;
};

// How a run of events ended: the index of the first event after which the
// window and the model differ, with the difference, or -1 when none.
struct TRunOutcome {
    qsizetype FailedAt = -1;
    QString Difference;
    TModelCoverage Coverage; // what the run went through
    bool Failed() const { return FailedAt >= 0; }
};

// Performs `event` on the window and the model and compares them: the first
// difference or broken rule, else empty.
QString Step(TWindowDriver& driver, TReferenceModel& model, const TEvent& event);

// Called after each event, before the comparison; tests use it to break the
// window on purpose and see that the run notices.
using TTamper = std::function<void(TWindowDriver&)>;

// Runs `events` on a new window and a new model, comparing after each one.
TRunOutcome RunEvents(const QList<TEvent>& events, const TTamper& tamper = {});

// A shorter sequence that still fails with a difference in the same field as
// `outcome`, found by removing ever smaller runs of events; `events` must
// fail. Deterministic: the same input gives the same result.
QList<TEvent> Shrink(const QList<TEvent>& events, const TRunOutcome& outcome, const TTamper& tamper = {});
