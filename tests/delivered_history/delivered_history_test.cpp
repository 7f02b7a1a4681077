// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The committed data/history.csv must give every figure required of the
// delivered history. The table of figures is the one the generator checks
// before it writes the file; here it runs on the file as committed, so a
// hand edit or a stale file shows up.
#include "history/history_file.h"
#include "tools/history_generator/delivered_figures.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace varneth::generator {

// Names the group in gtest's listing instead of dumping its bytes.
void PrintTo(FigureGroup group, std::ostream* out)
{
    *out << GroupName(group);
}

namespace {

class DeliveredHistory : public ::testing::TestWithParam<FigureGroup> {
protected:
    static void SetUpTestSuite()
    {
        load_ = std::make_unique<HistoryLoad>(LoadHistoryFile(QStringLiteral(VARNETH_SOURCE_DIR "/data/history.csv")));
        if (load_->store)
            checks_ = CheckDeliveredFigures(load_->store->DrawArchive());
    }
    static void TearDownTestSuite() { load_.reset(); }

    static std::unique_ptr<HistoryLoad> load_;
    static std::vector<FigureCheck> checks_;
};

std::unique_ptr<HistoryLoad> DeliveredHistory::load_;
std::vector<FigureCheck> DeliveredHistory::checks_;

TEST_P(DeliveredHistory, RequiredFiguresHold)
{
    ASSERT_TRUE(load_->store) << load_->error.toStdString();
    bool any = false;
    for (const auto& check : checks_) {
        if (check.group != GetParam())
            continue;
        any = true;
        EXPECT_EQ(check.actual, check.expected) << check.name;
    }
    EXPECT_TRUE(any) << "no figures for " << GroupName(GetParam());
}

INSTANTIATE_TEST_SUITE_P(ByAnalysis, DeliveredHistory,
                         ::testing::Values(FigureGroup::History, FigureGroup::Frequency, FigureGroup::Regression,
                                           FigureGroup::Conjunction, FigureGroup::Overdue, FigureGroup::Skipping,
                                           FigureGroup::FrequencyChart, FigureGroup::Trend),
                         [](const ::testing::TestParamInfo<FigureGroup>& group) {
                             return std::string(GroupName(group.param));
                         });

}  // namespace
}  // namespace varneth::generator
