// SPDX-License-Identifier: MIT
#pragma once

#include "worksheets.h"

#include <QList>
#include <QString>

// The dictations of a data folder as the sheets show them, in number order,
// each with the rows of its key. On a fault of the data `problem` says what
// and where, and the list is empty.
QList<TSheetDictation> ReadSheetDictations(const QString& dataDir, QString& problem);
