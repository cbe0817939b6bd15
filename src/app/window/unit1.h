// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue.h"
#include "elements.h"
#include "exercise.h"
#include "form1_geometry.h"
#include "stopwatch.h"

#include <QWidget>

class TDictationList;
class TClickLabel;
class TTextLabel;
class TTextPane;
class TTicker;
class QPushButton;

// The main window Form1 "Орфелька": every control in its designed place,
// font and state, and the bindings of their events to the exercise.
//
// It owns the controls and the one exercise and stopwatch, and gives them
// the window's elements through IExerciseElements and IStopwatchElements.
// Each handler calls one operation of the logic and nothing else; an error
// escaping that call is shown in the error box and the window goes on. The
// window is fixed in size, can be minimised but not maximised, and is centred
// on the primary screen when first shown. Focus, arrow keys and scrolling in
// the dictation list are TDictationList's. Tests reach the controls by their
// objectName (Label1 ... Label5, Memo1, Memo2, ScrollBox1, B1 ..., Button1,
// Timer1).
class TForm1 : public QWidget, private IExerciseElements, private IStopwatchElements {
    Q_OBJECT
public:
    static constexpr int ClientWidth = Form1Geometry::Client.width();
    static constexpr int ClientHeight = Form1Geometry::Client.height();

    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The window's event handlers; BClick(n) stands for B1Click ... B41Click.
    void FormCreate();
    void BClick(int n);
    void Button1Click();
    void Label5Click();
    void Timer1Timer();

    // Runs one handler's call into the logic; a std::exception escaping it
    // is shown in the error box, and the event loop goes on.
    template <typename THandler>
    void Guarded(THandler&& handler);

    void CreateControls();
    void DescribeForAccessibility();

    // IExerciseElements
    QString NumberText() const override;
    void SetNumberText(const QString& text) override;
    void SetCounterText(const QString& text) override;
    void ShowCounter() override;
    void HideCounter() override;
    void SetWorkingText(const QString& text) override;
    void SetWorkingReadOnly(bool readOnly) override;
    void SetAnswerText(const QString& text) override;
    void ShowAnswer() override;
    void HideAnswer() override;
    // IStopwatchElements
    void SetStopwatchText(const QString& text) override;
    void SetTickerEnabled(bool enabled) override;

    TTextLabel* Label1 = nullptr;
    TTextLabel* Label2 = nullptr;
    TTextLabel* Label3 = nullptr;
    TTextLabel* Label4 = nullptr;
    TClickLabel* Label5 = nullptr;
    TDictationList* ScrollBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    TTextPane* Memo1 = nullptr;
    TTextPane* Memo2 = nullptr;
    TTicker* Timer1 = nullptr;

    TStopwatch Stopwatch{*this};
    TExercise Exercise{*this, Stopwatch, TDictationCatalogue::BuiltIn()};
    bool Placed = false;
};
