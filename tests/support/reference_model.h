// SPDX-License-Identifier: MIT
#pragma once

// A reference model of what the main window shows, written from the rules of
// the exercise, the stopwatch, the window and its keyboard handling rather
// than from the program's code, and the user events that drive both the
// model and the real window.
//
// The model knows nothing of widgets. It keeps the current dictation, the
// working pane's text and caret, the answer pane, the counter, the ticks
// since the last restart, the focus and the list's scroll position, and
// gives back the visible state that the window must show after each event.

#include "catalogue.h"
#include "design.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// What the window shows, as the model predicts it and as the window reads.
// Pane texts are in the CR LF form the panes give back.
struct TVisibleState {
    QString Number;
    QString Working;
    bool WorkingReadOnly = false;
    QString Answer;
    bool AnswerShown = false;
    QString Counter;
    bool CounterShown = false;
    QString Stopwatch;
    bool TickerOn = false;
    QString Focus;
    int Scroll = 0;
};

// The first difference between two states, as "field: expected ..., got
// ..."; empty when they are equal.
QString FirstDifference(const TVisibleState& expected, const TVisibleState& actual);

// One user event, or one tick of the ticker. Every event can come in every
// state: what it does there is the model's business.
struct TEvent {
    enum class EKind {
        ClickDictation, // press and release on button N; X, Y pick the point
        ClickCheck,
        ClickCounter, // at the counter's place, shown or not; X, Y pick the point
        DoubleClickCounter,
        ClickWorkingPane,
        ClickAnswerPane,
        Ticks, // N ticks, while the ticker runs
        Tab,
        Backtab,
        Left,
        Right,
        Up,
        Down,
        Space,
        Return,
        Enter,
        Type,   // Text, one key per character
        Paste,  // Text through the clipboard, then Ctrl+V
        Scroll, // Action on the list's scroll bar; Drag takes the thumb to N
    };
    enum class EScroll { StepDown, StepUp, PageDown, PageUp, Top, Bottom, Drag };

    EKind Kind = EKind::Tab;
    int N = 0;
    int X = 0; // per mille of the free width
    int Y = 0; // per mille of the free height
    EScroll Action = EScroll::StepDown;
    QString Text;

    QString Describe() const;

    // The events tests write by hand besides Event(): typing `text`, a
    // scroll bar's `action`.
    static TEvent Typing(const QString& text);
    static TEvent Scrolling(EScroll action, int position = 0);
};

Q_DECLARE_METATYPE(TEvent)

// An event of `kind` with N = n, at the middle of its target unless x, y
// say otherwise.
TEvent Event(TEvent::EKind kind, int n = 0, int x = 500, int y = 500);

// `count` events from `seed`, the same on every machine.
QList<TEvent> GenerateEvents(quint64 seed, int count);

// How often a run went through the situations worth reaching, so that a
// test can show that its runs reach them rather than hope so.
struct TModelCoverage {
    int Choices = 0;         // a new dictation chosen
    int RepeatedChoices = 0; // the current one chosen again
    int ChoicesByKey = 0;
    int Checks = 0;
    int ChecksWithNothingChosen = 0;
    int CountedClicks = 0;
    int ClicksOnHiddenCounter = 0;
    int LongestCount = 0;
    int Ticks = 0;
    int CompletedMinutes = 0;
    int TypedIntoWorkingPane = 0;
    int TypedBeforeChoosing = 0;
    int KeysIgnoredByReadOnlyPane = 0;
    int Pastes = 0;
    int ListScrolledByFocus = 0;
    int ArrowWraps = 0;
    int FocusToWorkingPane = 0;

    void Add(const TModelCoverage& other);
    // The names of the situations never reached.
    QStringList Missing() const;
};

class TReferenceModel {
public:
    // The list's designed geometry, by the names the model uses.
    static constexpr int ButtonCount = Design::ButtonCount;
    static constexpr int VisibleHeight = Design::VisibleHeight;
    static constexpr int ButtonPitch = Design::ButtonPitch;
    static constexpr int ButtonHeight = Design::ButtonHeight;
    static constexpr int MaxScroll = Design::MaxScroll;
    static constexpr int ScrollStep = Design::ScrollStep;

    explicit TReferenceModel(const TDictationCatalogue& catalogue);

    // Mouse.
    void ClickDictation(int n);
    void ClickCheck();
    void ClickCounter();
    void DoubleClickCounter();
    void ClickWorkingPane();
    void ClickAnswerPane();
    // One tick; nothing while the ticker is off, since then none comes.
    void Tick();
    // Keyboard, to whatever has the focus.
    void Tab();
    void Backtab();
    void Arrow(bool forward, bool vertical);
    void Space();
    void Enter();
    void TypeCharacter(QChar c);
    void Paste(const QString& text);
    void CaretToEnd(); // Ctrl+End in the working pane
    // The scroll bar.
    void ScrollTo(int position);
    void ScrollBy(int delta);

    TVisibleState Visible() const;
    const TModelCoverage& Coverage() const { return Reached; }
    int Scroll() const { return ScrollPosition; }
    QString Focus() const { return FocusName; }
    bool TickerOn() const { return Ticker; }
    bool CaretKnown() const { return Caret.has_value(); }
    bool WorkingFocusedAndEditable() const;

    static QString ButtonName(int n);
    // The number of a dictation button's name, 0 for any other name.
    static int ButtonNumber(const QString& name);

private:
    // The exercise's own operations.
    void Choose(int n);
    void Check();
    void Count();

    void FocusButton(int n);
    void FocusOn(const QString& name);
    void Insert(const QString& text);
    void PressFocused(); // Space or Enter on a push button

    const TDictationCatalogue& Catalogue;

    int Current = 0; // 0 while nothing has been chosen
    QString Working; // with LF line breaks, as the pane's document holds it
    std::optional<qsizetype> Caret = 0;
    bool WorkingReadOnly = false;
    QString Answer;
    bool AnswerShown = false;
    qint64 Clicks = 0;
    bool CounterShown = false;
    qint64 TicksSinceRestart = 0;
    bool Ticker = false;
    QString FocusName = ButtonName(1);
    int ScrollPosition = 0;
    TModelCoverage Reached;
};
