// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

// The counters of the exercise have no upper bound; past the largest value
// they wrap as two's-complement integers do, without undefined behaviour.
constexpr qint32 WrappingIncrement(qint32 value) { return static_cast<qint32>(static_cast<quint32>(value) + 1U); }
