// SPDX-License-Identifier: MIT
// The operations of the window as its events reach them: a dictation button's
// click (SelectDictation), the check button's click (CheckDictation), a click
// on the counter (CountClick) and a tick of the ticker (Tick). Choosing all
// dictations is measured against its floor, setting the same two texts into
// two panes; the others are reported per call.

#include "bench_settings.h"
#include "catalogue.h"
#include "controls_compat.h"
#include "first_paint.h"
#include "floor_window.h"
#include "pane_text.h"
#include "unit1.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QTimerEvent>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

// The main window shown and painted once, with the controls whose events
// the benchmarks raise found by their names. Missing() names the first
// control that is not there.
class TShownForm {
public:
    TShownForm()
    {
        TFirstPaint firstPaint(Form);
        Form.show();
        if (!firstPaint.Wait())
            Problem = "the window was never painted";
        const int count = TDictationCatalogue::BuiltIn().EntryCount();
        for (int n = 1; n <= count; ++n)
            Dictations.push_back(Find<QAbstractButton>(QStringLiteral("B%1").arg(n)));
        Check = Find<QAbstractButton>(QStringLiteral("Button1"));
        Counter = Find<QWidget>(QStringLiteral("Label5"));
        Ticker = Find<QTimer>(QStringLiteral("Timer1"));
        DrainEvents();
    }

    const std::string& Missing() const { return Problem; }
    int Count() const { return static_cast<int>(Dictations.size()); }

    void Select(int n) { Dictations[static_cast<std::size_t>(n - 1)]->click(); }
    void SelectAll()
    {
        for (QAbstractButton* button : Dictations)
            button->click();
    }
    void CheckDictation() { Check->click(); }

    // A press and a release of the left button in the middle of the counter.
    void ClickCounter()
    {
        const QPointF inside = QRectF(Counter->rect()).center();
        const QPointF global = MapToGlobal(*Counter, inside);
        QMouseEvent press(QEvent::MouseButtonPress, inside, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Counter, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, inside, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Counter, &release);
    }

    // The event by which the event loop delivers a tick of the running ticker.
    void Tick()
    {
        QTimerEvent tick(Ticker->timerId());
        QCoreApplication::sendEvent(Ticker, &tick);
    }

    // The text of a label of the window, to confirm that the events timed
    // reached the operations.
    QString LabelText(const QString& name) const
    {
        const auto* label = Form.findChild<QLabel*>(name);
        return label != nullptr ? label->text() : QString();
    }

    bool AnswerShown() const
    {
        const auto* answer = Form.findChild<QWidget*>(QStringLiteral("Memo2"));
        return answer != nullptr && answer->isVisible();
    }

private:
    template <typename T>
    T* Find(const QString& name)
    {
        T* found = Form.findChild<T*>(name);
        if (found == nullptr && Problem.empty())
            Problem = "the window has no " + name.toStdString();
        return found;
    }

    TForm1 Form;
    std::string Problem;
    std::vector<QAbstractButton*> Dictations;
    QAbstractButton* Check = nullptr;
    QWidget* Counter = nullptr;
    QTimer* Ticker = nullptr;
};

bool Usable(benchmark::State& state, const TShownForm& form)
{
    if (form.Missing().empty())
        return true;
    state.SkipWithError(form.Missing().c_str());
    return false;
}

// Fails the benchmark when what it timed did not have its effect.
void Expect(benchmark::State& state, bool effect, const char* missing)
{
    if (!effect)
        state.SkipWithError(missing);
}

void SelectAllDictations(benchmark::State& state)
{
    TShownForm form;
    if (!Usable(state, form))
        return;
    for (auto _ : state) {
        const TClock::time_point start = TClock::now();
        form.SelectAll();
        state.SetIterationTime(SecondsSince(start));
        DrainEvents();
    }
    Expect(state, form.LabelText(QStringLiteral("Label3")) == QString::number(form.Count()),
           "the last dictation was not chosen");
}

// The texts of every dictation in the panes' own form, made before timing.
std::vector<std::pair<QString, QString>> PlainTexts()
{
    const TDictationCatalogue& catalogue = TDictationCatalogue::BuiltIn();
    std::vector<std::pair<QString, QString>> texts;
    for (int n = 1; n <= catalogue.EntryCount(); ++n) {
        const TDictation& entry = catalogue.Entry(n);
        texts.emplace_back(PaneText(entry.ErrorText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                           PaneText(entry.CorrectText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
    return texts;
}

void SetAllTextsFloor(benchmark::State& state)
{
    const std::vector<std::pair<QString, QString>> texts = PlainTexts();
    TFloorPanes panes;
    TFirstPaint firstPaint(panes);
    panes.show();
    if (!firstPaint.Wait()) {
        state.SkipWithError("the floor was never painted");
        return;
    }
    for (auto _ : state) {
        const TClock::time_point start = TClock::now();
        for (const auto& [error, correct] : texts)
            panes.SetTexts(error, correct);
        state.SetIterationTime(SecondsSince(start));
        DrainEvents();
    }
}

void CheckDictation(benchmark::State& state)
{
    TShownForm form;
    if (!Usable(state, form))
        return;
    int n = 0;
    auto next = [&form, &n] {
        form.Select(n % form.Count() + 1);
        ++n;
        DrainEvents();
    };
    for (int i = 0; i < WarmUpCalls; ++i) {
        next();
        form.CheckDictation();
    }
    for (auto _ : state) {
        next();
        const TClock::time_point start = TClock::now();
        form.CheckDictation();
        state.SetIterationTime(SecondsSince(start));
    }
    DrainEvents();
    Expect(state, form.AnswerShown(), "checking did not show the answer");
}

void CountClick(benchmark::State& state)
{
    TShownForm form;
    if (!Usable(state, form))
        return;
    form.Select(7);
    form.CheckDictation();
    DrainEvents();
    for (int i = 0; i < WarmUpCalls; ++i) {
        form.ClickCounter();
        DrainEvents();
    }
    qint64 clicks = WarmUpCalls;
    for (auto _ : state) {
        const TClock::time_point start = TClock::now();
        form.ClickCounter();
        state.SetIterationTime(SecondsSince(start));
        DrainEvents();
        ++clicks;
    }
    Expect(state, form.LabelText(QStringLiteral("Label5")) == QString::number(clicks), "the counter did not count");
}

void Tick(benchmark::State& state)
{
    TShownForm form;
    if (!Usable(state, form))
        return;
    form.Select(7);
    DrainEvents();
    for (int i = 0; i < WarmUpCalls; ++i) {
        form.Tick();
        DrainEvents();
    }
    for (auto _ : state) {
        const TClock::time_point start = TClock::now();
        form.Tick();
        state.SetIterationTime(SecondsSince(start));
        DrainEvents();
    }
    Expect(state, !form.LabelText(QStringLiteral("Label4")).isEmpty(), "the stopwatch did not tick");
}

// Choosing all 41 dictations, and setting the same texts into two plain
// panes, for a profiler that collects inside ProfiledSelection only: both
// sides are shown and painted, and chosen once untimed, first.
template <typename TSubject>
[[gnu::noipa]] void ProfiledSelection(TSubject& subject)
{
    subject();
}

template <typename TSubject>
void ProfileRounds(TSubject& subject, int rounds)
{
    subject();
    DrainEvents();
    for (int i = 0; i < rounds; ++i) {
        ProfiledSelection(subject);
        DrainEvents();
    }
}

} // namespace

int ProfileSelection(const char* which, int rounds)
{
    if (std::strcmp(which, "Select41") == 0) {
        TShownForm form;
        if (!form.Missing().empty()) {
            std::fprintf(stderr, "orfelka-bench: %s\n", form.Missing().c_str());
            return 1;
        }
        auto selectAll = [&form] { form.SelectAll(); };
        ProfileRounds(selectAll, rounds);
        return form.LabelText(QStringLiteral("Label3")) == QString::number(form.Count()) ? 0 : 1;
    }
    const std::vector<std::pair<QString, QString>> texts = PlainTexts();
    TFloorPanes panes;
    TFirstPaint firstPaint(panes);
    panes.show();
    if (!firstPaint.Wait())
        return 1;
    auto setAll = [&panes, &texts] {
        for (const auto& [error, correct] : texts)
            panes.SetTexts(error, correct);
    };
    ProfileRounds(setAll, rounds);
    return 0;
}

void RegisterOperationBenchmarks(const TBenchSettings& settings, std::vector<TComparison>& table)
{
    Configure(
        *benchmark::RegisterBenchmark("SelectDictation/All41", SelectAllDictations)->Unit(benchmark::kMicrosecond),
        settings);
    Configure(*benchmark::RegisterBenchmark("SelectDictation/Floor", SetAllTextsFloor)->Unit(benchmark::kMicrosecond),
              settings);
    Configure(*benchmark::RegisterBenchmark("CheckDictation", CheckDictation)->Unit(benchmark::kMicrosecond), settings,
              200);
    Configure(*benchmark::RegisterBenchmark("CountClick", CountClick)->Unit(benchmark::kMicrosecond), settings, 500);
    Configure(*benchmark::RegisterBenchmark("Tick", Tick)->Unit(benchmark::kMicrosecond), settings, 500);
    table.push_back({"SelectDictation, all 41", "SelectDictation/All41", "SelectDictation/Floor", 1.15});
    table.push_back({"CheckDictation, per call", "CheckDictation", "", 0.0});
    table.push_back({"CountClick, per call", "CountClick", "", 0.0});
    table.push_back({"Tick, per call", "Tick", "", 0.0});
}
