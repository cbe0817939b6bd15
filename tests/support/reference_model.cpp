// SPDX-License-Identifier: MIT
#include "reference_model.h"

#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

// Predicts what the window shows after a user event, in plain values, and makes the random events
// to try. The mouse and keyboard methods change the private fields, often through Choose, Check,
// Count or Insert, and the name in FocusName decides what a key does. Visible() turns the fields
// into a TVisibleState, and FirstDifference compares two of those. Counters in Reached grow along
// the way and tell which situations a run met. Inserting text needs a known caret, so after a
// click or a vertical arrow in the pane CaretToEnd() must come first.
const QString Button1Name = QStringLiteral("Button1");
const QString Memo1Name = QStringLiteral("Memo1");

// Control names in Tab order; Tab() and Backtab() find the focus in it by name and step through it
// with wrap-around.
const QStringList Cycle = Design::TabCycle();

// Lines as the pane's document holds them: each line, then a line break.
QString DocumentText(const QStringList& lines)
{
    // The last line gets a break too: the lines "a" and "b" give "a\nb\n", and an empty list gives
    // an empty text.
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    return text;
}

// Expects LF breaks only, since a CR LF already in the text would become CR CR LF. Caret positions
// count in the LF form, so the conversion waits until Visible().
QString ShownAsPaneText(const QString& document)
{
    QString text = document;
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

// Minutes and seconds after `ticks` ticks, with nothing before the first.
QString StopwatchText(qint64 ticks)
{
    if (ticks == 0)
        return {};
    // Seconds are not padded and minutes never roll over into hours: 60 ticks give "1 : 0", 75
    // give "1 : 15".
    return QStringLiteral("%1 : %2").arg(ticks / 60).arg(ticks % 60);
}

QString Quoted(const QString& text)
{
    QString shown = text;
    // Backslashes go first; later, this step would double the ones that the other replacements
    // add.
    shown.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    shown.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    shown.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    shown.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

QString Flag(bool value) { return value ? QStringLiteral("yes") : QStringLiteral("no"); }

// Adds a line only for unequal values, so the order of the calls is the order of the lines. Both
// values share one type, which must suit QString::arg; numbers and flags are therefore turned into
// text by the caller.
template <typename T>
void Differ(QStringList& out, const char* field, const T& expected, const T& actual)
{
    if (expected == actual)
        return;
    // One arg() call fills the three places in a single pass, so a "%1" inside a compared text
    // stays as it is.
    out << QStringLiteral("%1: expected %2, got %3").arg(QLatin1String(field), expected, actual);
}

// Characters a pupil types; the space is among them, so typing while a
// button has the focus presses it.
const QString Typed = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЖЗИКЛМНОПРСТУФЯ   ,.!?-:;\"«»()eoxaz019");

// `length` counts draws, not characters: a draw that yields "\r\n\r\n" adds four. Without line
// breaks the one-in-eight draw is skipped altogether, so the flag also changes how many random
// numbers are used up.
QString RandomText(QRandomGenerator& random, int length, bool lineBreaks)
{
    static const std::array<QString, 5> breaks = {QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\r"),
                                                  QStringLiteral("\t"), QStringLiteral("\r\n\r\n")};
    QString text;
    for (int i = 0; i < length; ++i) {
        if (lineBreaks && random.bounded(8) == 0)
            text += breaks.at(random.bounded(static_cast<quint32>(breaks.size())));
        else
            text += Typed.at(random.bounded(static_cast<quint32>(Typed.size())));
    }
    return text;
}

} // namespace

// The field name must hold no colon, because the text before the first colon identifies the field
// when a failing run is shortened. A result looks like: counter: expected "1", got "0".
QString FirstDifference(const TVisibleState& expected, const TVisibleState& actual)
{
    // Each field is compared, but only the first difference is returned, so the order below
    // decides which one is reported when several fields differ at once.
    QStringList out;
    Differ(out, "number label", Quoted(expected.Number), Quoted(actual.Number));
    Differ(out, "working pane", Quoted(expected.Working), Quoted(actual.Working));
    Differ(out, "working pane read-only", Flag(expected.WorkingReadOnly), Flag(actual.WorkingReadOnly));
    Differ(out, "answer pane", Quoted(expected.Answer), Quoted(actual.Answer));
    Differ(out, "answer pane shown", Flag(expected.AnswerShown), Flag(actual.AnswerShown));
    Differ(out, "counter", Quoted(expected.Counter), Quoted(actual.Counter));
    Differ(out, "counter shown", Flag(expected.CounterShown), Flag(actual.CounterShown));
    Differ(out, "stopwatch", Quoted(expected.Stopwatch), Quoted(actual.Stopwatch));
    Differ(out, "ticker running", Flag(expected.TickerOn), Flag(actual.TickerOn));
    Differ(out, "focus", expected.Focus, actual.Focus);
    Differ(out, "scroll", QString::number(expected.Scroll), QString::number(actual.Scroll));
    return out.isEmpty() ? QString() : out.first();
}

TEvent Event(TEvent::EKind kind, int n, int x, int y)
{
    TEvent event;
    event.Kind = kind;
    event.N = n;
    event.X = x;
    event.Y = y;
    return event;
}

TEvent TEvent::Typing(const QString& text)
{
    TEvent event = Event(EKind::Type);
    event.Text = text;
    return event;
}

// The position travels in N, which matters only for Drag; the other actions ignore it.
TEvent TEvent::Scrolling(EScroll action, int position)
{
    TEvent event = Event(EKind::Scroll, position);
    event.Action = action;
    return event;
}

QString TEvent::Describe() const
{
    // Built up front, but added only for events aimed at a point, such as " at 500‰, 250‰".
    const QString at = QStringLiteral(" at %1‰, %2‰").arg(X).arg(Y);
    switch (Kind) {
    case EKind::ClickDictation:
        return QStringLiteral("click B%1").arg(N) + at;
    case EKind::ClickCheck:
        return QStringLiteral("click Button1");
    case EKind::ClickCounter:
        return QStringLiteral("click the counter's place") + at;
    case EKind::DoubleClickCounter:
        return QStringLiteral("double-click the counter's place") + at;
    case EKind::ClickWorkingPane:
        return QStringLiteral("click Memo1") + at;
    case EKind::ClickAnswerPane:
        return QStringLiteral("click Memo2's place") + at;
    case EKind::Ticks:
        return N == 1 ? QStringLiteral("tick") : QStringLiteral("%1 ticks").arg(N);
    case EKind::Tab:
        return QStringLiteral("Tab");
    case EKind::Backtab:
        return QStringLiteral("Shift+Tab");
    case EKind::Left:
        return QStringLiteral("Left");
    case EKind::Right:
        return QStringLiteral("Right");
    case EKind::Up:
        return QStringLiteral("Up");
    case EKind::Down:
        return QStringLiteral("Down");
    case EKind::Space:
        return QStringLiteral("Space");
    case EKind::Return:
        return QStringLiteral("Return");
    case EKind::Enter:
        return QStringLiteral("Enter (keypad)");
    case EKind::Type:
        return QStringLiteral("type ") + Quoted(Text);
    case EKind::Paste:
        return QStringLiteral("paste ") + Quoted(Text);
    case EKind::Scroll:
        switch (Action) {
        case EScroll::StepDown:
            return QStringLiteral("scroll bar: arrow down");
        case EScroll::StepUp:
            return QStringLiteral("scroll bar: arrow up");
        case EScroll::PageDown:
            return QStringLiteral("scroll bar: page down");
        case EScroll::PageUp:
            return QStringLiteral("scroll bar: page up");
        case EScroll::Top:
            return QStringLiteral("scroll bar: top");
        case EScroll::Bottom:
            return QStringLiteral("scroll bar: bottom");
        case EScroll::Drag:
            return QStringLiteral("scroll bar: drag the thumb to %1").arg(N);
        }
    }
    // Reached only when Kind or Action holds a value outside its enumeration.
    return QStringLiteral("?");
}

QList<TEvent> GenerateEvents(quint64 seed, int count)
{
    // Both halves of the seed go in, so seeds that differ only in their upper 32 bits still start
    // the generator differently.
    const std::array<quint32, 2> seeds = {static_cast<quint32>(seed), static_cast<quint32>(seed >> 32)};
    QRandomGenerator random(seeds.data(), static_cast<qsizetype>(seeds.size()));
    using K = TEvent::EKind;
    // Weights per thousand.
    const std::array<std::pair<K, int>, 19> weights = {{
        {K::ClickDictation, 110},
        {K::ClickCheck, 70},
        {K::ClickCounter, 70},
        {K::DoubleClickCounter, 30},
        {K::ClickWorkingPane, 40},
        {K::ClickAnswerPane, 15},
        {K::Ticks, 250},
        {K::Tab, 60},
        {K::Backtab, 50},
        {K::Left, 25},
        {K::Right, 25},
        {K::Up, 25},
        {K::Down, 25},
        {K::Space, 35},
        {K::Return, 20},
        {K::Enter, 10},
        {K::Type, 60},
        {K::Paste, 30},
        {K::Scroll, 50},
    }};
    // Summed rather than taken as 1000, so a changed weight keeps the draw below in range.
    int total = 0;
    for (const auto& weight : weights)
        total += weight.second;

    QList<TEvent> events;
    events.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Walks the weights, taking off each one passed. A pick of 200 becomes 90 after
        // ClickDictation (110) and 20 after ClickCheck (70), which is below 70 and so selects
        // ClickCounter. As the pick is less than the total, some entry always matches.
        int pick = random.bounded(total);
        TEvent event;
        for (const auto& weight : weights) {
            if (pick < weight.second) {
                event.Kind = weight.first;
                break;
            }
            pick -= weight.second;
        }
        // Drawn for each kind, even those that use no point. Adding or dropping a draw here
        // changes the rest of the sequence for a given seed. At most 999 per mille keeps a point
        // short of the far edge.
        event.X = random.bounded(1000);
        event.Y = random.bounded(1000);
        switch (event.Kind) {
        case K::ClickDictation:
            // The upper bound is exclusive, hence the + 1: buttons run from 1 to ButtonCount.
            event.N = random.bounded(1, TReferenceModel::ButtonCount + 1);
            break;
        case K::Ticks: {
            const int size = random.bounded(100);
            // Of a hundred draws, 85 sizes give a single tick, 10 give 2 to 10 ticks and 5 give 50
            // to 130, long enough for one event to pass a full minute.
            event.N = size < 85 ? 1 : size < 95 ? random.bounded(2, 11) : random.bounded(50, 131);
            break;
        }
        case K::Type:
            event.Text = RandomText(random, random.bounded(1, 9), false);
            break;
        case K::Paste:
            // One paste in ten is empty; the others take 1 to 24 draws and may hold CR, LF, CR LF
            // and tabs.
            event.Text = random.bounded(10) == 0 ? QString() : RandomText(random, random.bounded(1, 25), true);
            break;
        case K::Scroll:
            // The 7 is the number of EScroll values, StepDown to Drag, and must grow with the
            // enumeration or a new action would never be drawn.
            event.Action = static_cast<TEvent::EScroll>(random.bounded(7));
            // Reaches 20 beyond either end of the range, so that drags also exercise the clamping
            // in ScrollTo.
            event.N = random.bounded(-20, TReferenceModel::MaxScroll + 21);
            break;
        default:
            break;
        }
        events.append(event);
    }
    return events;
}

void TModelCoverage::Add(const TModelCoverage& other)
{
    // A new counter needs a line here and in Missing(), or it is lost when runs are added up or
    // never asked for.
    Choices += other.Choices;
    RepeatedChoices += other.RepeatedChoices;
    ChoicesByKey += other.ChoicesByKey;
    Checks += other.Checks;
    ChecksWithNothingChosen += other.ChecksWithNothingChosen;
    CountedClicks += other.CountedClicks;
    ClicksOnHiddenCounter += other.ClicksOnHiddenCounter;
    // A maximum, not a sum: runs that counted to 4 and 7 together reached 7, not 11.
    LongestCount = std::max(LongestCount, other.LongestCount);
    Ticks += other.Ticks;
    CompletedMinutes += other.CompletedMinutes;
    TypedIntoWorkingPane += other.TypedIntoWorkingPane;
    TypedBeforeChoosing += other.TypedBeforeChoosing;
    KeysIgnoredByReadOnlyPane += other.KeysIgnoredByReadOnlyPane;
    Pastes += other.Pastes;
    ListScrolledByFocus += other.ListScrolledByFocus;
    ArrowWraps += other.ArrowWraps;
    FocusToWorkingPane += other.FocusToWorkingPane;
}

QStringList TModelCoverage::Missing() const
{
    QStringList missing;
    const auto need = [&missing](bool reached, const char* name) {
        if (!reached)
            missing << QLatin1String(name);
    };
    need(Choices > 0, "choices");
    need(RepeatedChoices > 0, "repeated choices");
    need(ChoicesByKey > 0, "choices by key");
    need(Checks > 0, "checks");
    need(ChecksWithNothingChosen > 0, "checks with nothing chosen");
    need(CountedClicks > 0, "counted clicks");
    need(ClicksOnHiddenCounter > 0, "clicks on the hidden counter");
    // Ten clicks after one check are needed; clicks spread over several dictations do not add up,
    // as Choose starts again from zero.
    need(LongestCount >= 10, "a count of two digits");
    need(Ticks > 0, "ticks");
    need(CompletedMinutes > 0, "completed minutes");
    need(TypedIntoWorkingPane > 0, "typing into the working pane");
    need(TypedBeforeChoosing > 0, "typing before the first choice");
    need(KeysIgnoredByReadOnlyPane > 0, "keys in the read-only working pane");
    need(Pastes > 0, "pastes");
    need(ListScrolledByFocus > 0, "the list scrolled by the focus");
    need(ArrowWraps > 0, "arrow keys wrapping round the list");
    need(FocusToWorkingPane > 0, "the focus in the working pane");
    return missing;
}

// The catalogue is held by reference and read at each new choice, so it must outlive the model.
TReferenceModel::TReferenceModel(const TDictationCatalogue& catalogue)
    : Catalogue(catalogue)
{ }

QString TReferenceModel::ButtonName(int n) { return Design::ButtonName(n); }

int TReferenceModel::ButtonNumber(const QString& name)
{
    // "Button1" passes this test as well; it is turned down below because "utton1" is no number.
    // "B0" and numbers above ButtonCount also give 0.
    if (!name.startsWith(QLatin1Char('B')))
        return 0;
    bool ok = false;
    const int n = name.mid(1).toInt(&ok);
    return ok && n >= 1 && n <= ButtonCount ? n : 0;
}

// The exercise.

void TReferenceModel::Choose(int n)
{
    // Choosing the current dictation again resets nothing, not even after a check: text, counter
    // and stopwatch stay as they are. The test must come before the resets below.
    if (n == Current) {
        ++Reached.RepeatedChoices;
        return;
    }
    ++Reached.Choices;
    Clicks = 0;
    CounterShown = false;
    TicksSinceRestart = 0;
    Ticker = true;
    Current = n;
    const TDictation& entry = Catalogue.Entry(n);
    Working = DocumentText(entry.ErrorText);
    // The caret is known again from here, even if a click had made it unknown before.
    Caret = 0;
    WorkingReadOnly = false;
    // The text is set now but stays hidden; Check() only reveals it.
    Answer = DocumentText(entry.CorrectText);
    AnswerShown = false;
}

void TReferenceModel::Check()
{
    if (Current == 0) {
        ++Reached.ChecksWithNothingChosen;
        return; // nothing chosen: nothing to check
    }
    ++Reached.Checks;
    // Text, click count and ticks are left alone, so the stopwatch stops at its last value. Only
    // the choice of another dictation makes the pane editable again.
    WorkingReadOnly = true;
    AnswerShown = true;
    CounterShown = true;
    Ticker = false;
}

// Clicks count only between a check and the next new choice, while the counter is shown.
void TReferenceModel::Count()
{
    if (!CounterShown) {
        ++Reached.ClicksOnHiddenCounter;
        return;
    }
    ++Clicks;
    ++Reached.CountedClicks;
    Reached.LongestCount = std::max(Reached.LongestCount, static_cast<int>(Clicks));
}

void TReferenceModel::Tick()
{
    if (!Ticker)
        return;
    ++TicksSinceRestart;
    ++Reached.Ticks;
    // Tested after the increment, so it holds at 60, 120 and so on, but not at zero.
    if (TicksSinceRestart % 60 == 0)
        ++Reached.CompletedMinutes;
}

// Focus and the list.

void TReferenceModel::FocusOn(const QString& name)
{
    // Compared before FocusName changes, so a click in a pane that already has the focus is not
    // counted as an arrival.
    if (name == Memo1Name && FocusName != Memo1Name)
        ++Reached.FocusToWorkingPane;
    FocusName = name;
    if (const int n = ButtonNumber(name))
        FocusButton(n);
}

void TReferenceModel::FocusButton(int n)
{
    // A button receiving the focus is scrolled fully into view, with no
    // margin; otherwise the list stays.
    FocusName = ButtonName(n);
    // The button's top edge relative to the visible part. With a made-up pitch of 30, height of 25
    // and view of 100, button 5 at scroll 0 has its top at 120; 145 exceeds 100, so the list goes
    // to 45 and the button ends exactly at the lower edge.
    const int top = ButtonPitch * (n - 1) - ScrollPosition;
    if (top < 0)
        ScrollTo(ButtonPitch * (n - 1));
    else if (top + ButtonHeight > VisibleHeight)
        ScrollTo(ButtonPitch * (n - 1) + ButtonHeight - VisibleHeight);
    else
        return;
    ++Reached.ListScrolledByFocus;
}

// The single place that assigns ScrollPosition after construction, which keeps it within 0 and
// MaxScroll for drags, steps and focus moves alike.
void TReferenceModel::ScrollTo(int position) { ScrollPosition = std::clamp(position, 0, MaxScroll); }

void TReferenceModel::ScrollBy(int delta) { ScrollTo(ScrollPosition + delta); }

void TReferenceModel::ClickDictation(int n)
{
    // The press gives the button the focus and brings it fully into view,
    // the release over it chooses.
    FocusButton(n);
    // Even when this is a repeated choice, the focus and the scroll position have already changed.
    Choose(n);
}

void TReferenceModel::ClickCheck()
{
    // The focus moves even when nothing has been chosen and the check has no effect.
    FocusName = Button1Name;
    Check();
}

// Leaves the focus where it was, shown or hidden.
void TReferenceModel::ClickCounter()
{
    Count(); // a hidden counter takes no clicks
}

void TReferenceModel::DoubleClickCounter()
{
    Count(); // the second press of a double click is no click
}

void TReferenceModel::ClickWorkingPane()
{
    // Editable or read-only, the pane takes the focus; where the caret lands
    // depends on the layout of the text.
    FocusOn(Memo1Name);
    // Unknown until Choose() or CaretToEnd() sets it; Insert() relies on one of them having run.
    Caret.reset();
}

void TReferenceModel::ClickAnswerPane()
{
    // Disabled: it ignores the mouse and never takes the focus.
}

void TReferenceModel::Tab()
{
    // The focused name has to be in Cycle: indexOf gives -1 for any other, and the move would
    // start from the first entry.
    const qsizetype at = Cycle.indexOf(FocusName);
    FocusOn(Cycle.at((at + 1) % Cycle.size()));
}

void TReferenceModel::Backtab()
{
    const qsizetype at = Cycle.indexOf(FocusName);
    // Adding the size first keeps the left side from going negative, where % would give a negative
    // index: from 0 in a cycle of 5 it gives 4.
    FocusOn(Cycle.at((at + Cycle.size() - 1) % Cycle.size()));
}

void TReferenceModel::Arrow(bool forward, bool vertical)
{
    if (const int n = ButtonNumber(FocusName)) {
        if (n == (forward ? ButtonCount : 1))
            ++Reached.ArrowWraps;
        // Numbers start at 1, so they are shifted around the remainder. With 10 buttons, forward
        // from 10 gives 10 % 10 + 1 = 1, and backward from 1 gives 9 % 10 + 1 = 10. Only the focus
        // moves; nothing is chosen.
        FocusButton(forward ? n % ButtonCount + 1 : (n + ButtonCount - 2) % ButtonCount + 1);
    } else if (FocusName == Button1Name) {
        // Not a button of the list: the toolkit moves to the previous or
        // next control in tab order.
        FocusOn(forward ? Memo1Name : ButtonName(ButtonCount));
    } else if (FocusName == Memo1Name) {
        // A line break counts as one position, as Working holds LF only. The clamp keeps the caret
        // still at either end of the text.
        if (Caret && !WorkingReadOnly && !vertical)
            Caret = std::clamp<qsizetype>(*Caret + (forward ? 1 : -1), 0, Working.size());
        else
            Caret.reset(); // a line up or down depends on the wrapping
    }
}

void TReferenceModel::PressFocused()
{
    if (const int n = ButtonNumber(FocusName)) {
        // Counted before Choose(), so pressing the current dictation's button again counts here
        // too.
        ++Reached.ChoicesByKey;
        Choose(n);
    } else if (FocusName == Button1Name)
        Check();
}

void TReferenceModel::Space() { TypeCharacter(QLatin1Char(' ')); }

void TReferenceModel::Enter()
{
    if (FocusName == Memo1Name)
        Insert(QStringLiteral("\n"));
    else
        PressFocused();
}

// Away from the pane only a space does anything; other characters are dropped.
void TReferenceModel::TypeCharacter(QChar c)
{
    if (FocusName == Memo1Name)
        Insert(QString(c));
    else if (c == QLatin1Char(' '))
        PressFocused();
}

void TReferenceModel::Paste(const QString& text)
{
    if (FocusName != Memo1Name)
        return;
    QString pasted = text;
    // CR LF pairs go first, or each would turn into two breaks: "a\r\nb\rc" becomes "a\nb\nc".
    pasted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    pasted.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!WorkingReadOnly && !pasted.isEmpty())
        ++Reached.Pastes;
    Insert(pasted);
}

void TReferenceModel::CaretToEnd()
{
    if (FocusName == Memo1Name)
        Caret = Working.size();
}

void TReferenceModel::Insert(const QString& text)
{
    // Must come before the assertion below: a click in the read-only pane leaves the caret
    // unknown, and the driver does not place it there.
    if (WorkingReadOnly) {
        ++Reached.KeysIgnoredByReadOnlyPane;
        return;
    }
    ++Reached.TypedIntoWorkingPane;
    if (Current == 0)
        ++Reached.TypedBeforeChoosing;
    Q_ASSERT(Caret.has_value()); // the driver puts the caret at the end first
    Working.insert(*Caret, text);
    *Caret += text.size();
}

bool TReferenceModel::WorkingFocusedAndEditable() const { return FocusName == Memo1Name && !WorkingReadOnly; }

TVisibleState TReferenceModel::Visible() const
{
    TVisibleState state;
    state.Number = Current == 0 ? QString() : QString::number(Current);
    state.Working = ShownAsPaneText(Working);
    state.WorkingReadOnly = WorkingReadOnly;
    // Given even while the pane is hidden, as is the counter's "0" below, so a wrong hidden text
    // shows up before the check reveals it.
    state.Answer = ShownAsPaneText(Answer);
    state.AnswerShown = AnswerShown;
    state.Counter = QString::number(Clicks);
    state.CounterShown = CounterShown;
    state.Stopwatch = StopwatchText(TicksSinceRestart);
    state.TickerOn = Ticker;
    state.Focus = FocusName;
    state.Scroll = ScrollPosition;
    return state;
}
