#pragma once

#include <QWidget>

// The main window. (Placeholder until the window is built.)
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
};
