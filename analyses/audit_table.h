// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analyses/fairness_audit.h"
#include "analyses/figure_table.h"

#include <string_view>

namespace varneth {

// What a test looks at, in words: "Spread of the 39 numbers".
std::string_view AuditTestTitle(int test);

// The audit as a table, one row per test: what the audit dialog shows and
// its "Copy Figures" puts on the clipboard. The title names the span, the
// runs, the seed and the verdict.
FigureTable AuditFigureTable(const FairnessAudit& audit);

}  // namespace varneth
