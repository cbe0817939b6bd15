// SPDX-License-Identifier: MIT
#pragma once

// The spelling dictionary and the stress reader that the content checks
// need, loaded together by a test case. Problem() is empty when both are
// loaded and names what is missing otherwise.

#include "spelling.h"
#include "stress.h"

#include <QStringList>

struct TLanguageTools {
    TSpelling Spelling;
    TStress Stress;

    QString Problem() const
    {
        QStringList problems;
        if (!Spelling.IsLoaded())
            problems.append(Spelling.Problem());
        if (!Stress.IsLoaded())
            problems.append(Stress.Problem());
        return problems.join(QStringLiteral("; "));
    }
};
