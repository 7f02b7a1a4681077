// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"
#include "history/history_file.h"

int main(int argc, char* argv[])
{
    varneth::IgnoreFileSizeLimitSignal();
    return varneth::RunAnalyzer(argc, argv);
}
