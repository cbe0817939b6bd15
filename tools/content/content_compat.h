// SPDX-License-Identifier: MIT
#pragma once

// What Qt 5.15 and Qt 6 do differently for the authoring tools, written once.

#include <QString>
#include <QTextStream>
#include <QtGlobal>

// A text stream into a QString that takes narrow strings as UTF-8, as Qt 6's
// QTextStream does; Qt 5's takes them as Latin-1.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
using TTextWriter = QTextStream;
#else
class TTextWriter {
public:
    explicit TTextWriter(QString* text)
        : Stream(text)
    { }

    TTextWriter& operator<<(const char* text)
    {
        Stream << QString::fromUtf8(text);
        return *this;
    }

    template <typename T>
    TTextWriter& operator<<(const T& value)
    {
        Stream << value;
        return *this;
    }

    void flush() { Stream.flush(); }

private:
    QTextStream Stream;
};
#endif
