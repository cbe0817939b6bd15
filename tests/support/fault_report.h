// SPDX-License-Identifier: MIT
#pragma once

// The faults of a content check as a test's failure message, one a line.

#include "data_folder.h"

#include <QStringList>

inline QString FaultReport(const QList<TFault>& faults)
{
    QStringList lines;
    for (const TFault& fault : faults)
        lines.append(fault.ToString());
    return QStringLiteral("%1 fault(s):\n  ").arg(faults.size()) + lines.join(QStringLiteral("\n  "));
}
