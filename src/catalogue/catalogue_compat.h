// SPDX-License-Identifier: MIT
#pragma once

// What Qt 5.15 and Qt 6 spell differently for the reader of data/, written
// once.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QStringDecoder>
#else
#include <QTextCodec>
#endif

// Bytes decoded as UTF-8 on their own, without a state carried from earlier
// bytes; an invalid or unfinished sequence becomes U+FFFD and makes the text
// not Valid.
struct TUtf8Text {
    QString Text;
    bool Valid = true;
};

inline TUtf8Text DecodeUtf8(const QByteArray& bytes)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    return {std::move(text), !decoder.hasError()};
#else
    QTextCodec::ConverterState state;
    QString text = QTextCodec::codecForMib(106)->toUnicode(bytes.constData(), bytes.size(), &state);
    return {std::move(text), state.invalidChars == 0 && state.remainingChars == 0};
#endif
}
