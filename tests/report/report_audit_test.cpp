// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// audit through the report tool: the JSON's shape, the same bytes for the
// same seed, --as-of, and every bad argument refused with nothing on stdout.
#include "history/history_file.h"
#include "tests/history/history_fixtures.h"
#include "tests/report/report_run.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <random>

namespace varneth::testing {
namespace {

std::vector<Draw> ShuffledArchive(int count)
{
    std::mt19937 random(19);
    std::vector<Draw> archive;
    std::array<int, 39> numbers{};
    for (int n = 0; n < 39; ++n)
        numbers[n] = n + 1;
    while (static_cast<int>(archive.size()) < count) {
        std::shuffle(numbers.begin(), numbers.end(), random);
        std::array<int, 5> five{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]};
        std::sort(five.begin(), five.end());
        Draw d;
        for (int p = 0; p < 5; ++p)
            d.numbers[p] = static_cast<std::uint8_t>(five[p]);
        archive.push_back(d);
    }
    return archive;
}

class ReportAudit : public ::testing::Test {
protected:
    ReportAudit()
    {
        WriteFile(Full(), SerializeHistory(ShuffledArchive(400)));
        WriteFile(Cut(), SerializeHistory(ShuffledArchive(300)));
    }
    QString Full() const { return dir.filePath(QStringLiteral("full.csv")); }
    QString Cut() const { return dir.filePath(QStringLiteral("cut.csv")); }
    ReportRun Audit(const QString& history, const QStringList& args, bool json = true) const
    {
        QStringList all{QStringLiteral("--history"), history};
        if (json)
            all << QStringLiteral("--json");
        return Report(all + QStringList{QStringLiteral("audit")} + args);
    }

    QTemporaryDir dir;
};

TEST_F(ReportAudit, GivesTheTenTestsAndTheThirtyNineNumbers)
{
    const ReportRun run = Audit(Full(), {"--span", "200", "--runs", "500"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject audit = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(audit.value("span").toInt(), 200);
    EXPECT_EQ(audit.value("draws").toInt(), 200);
    EXPECT_EQ(audit.value("runs").toInt(), 500);
    EXPECT_EQ(audit.value("seed").toInt(), 1);
    EXPECT_EQ(audit.value("alpha").toDouble(), 0.01);
    const QJsonArray tests = audit.value("tests").toArray();
    const QStringList names{"numbers",
                            "pairs",
                            "repeats",
                            "sums",
                            "odd",
                            "consecutive",
                            "hottest",
                            "coldest",
                            "top_pair",
                            "longest_absence"};
    ASSERT_EQ(tests.size(), names.size());
    for (int t = 0; t < tests.size(); ++t) {
        const QJsonObject test = tests[t].toObject();
        EXPECT_EQ(test.value("name").toString(), names[t]);
        const double p = test.value("p_simulated").toDouble();
        EXPECT_GE(p, 1.0 / 501);
        EXPECT_LE(p, 1.0);
        // (1 + b) / (runs + 1) for a whole b.
        EXPECT_NEAR(p * 501, std::round(p * 501), 1e-9) << names[t].toStdString();
        EXPECT_GE(test.value("p_holm").toDouble(), p);
        EXPECT_TRUE(test.value("unusual").isBool());
        EXPECT_EQ(test.value("p_theory").isNull(), t >= 6 && t <= 8) << names[t].toStdString();
    }
    EXPECT_TRUE(tests[6].toObject().contains("number") && tests[6].toObject().contains("count"));
    EXPECT_TRUE(tests[7].toObject().contains("number") && tests[7].toObject().contains("count"));
    EXPECT_EQ(tests[8].toObject().value("numbers").toArray().size(), 2);
    EXPECT_TRUE(tests[9].toObject().contains("number") && tests[9].toObject().contains("draws"));
    const QJsonArray numbers = audit.value("numbers").toArray();
    ASSERT_EQ(numbers.size(), 39);
    int counted = 0;
    for (int n = 0; n < 39; ++n) {
        EXPECT_EQ(numbers[n].toObject().value("number").toInt(), n + 1);
        counted += numbers[n].toObject().value("count").toInt();
    }
    EXPECT_EQ(counted, 5 * 200);
    EXPECT_EQ(audit.value("verdict").toString(), "consistent with a fair draw");
}

TEST_F(ReportAudit, TheSameSeedGivesTheSameBytesAndAnotherSeedOthers)
{
    const ReportRun first = Audit(Full(), {"--runs", "1000", "--seed", "77"});
    const ReportRun again = Audit(Full(), {"--seed", "77", "--runs", "1000"});
    const ReportRun other = Audit(Full(), {"--runs", "1000", "--seed", "78"});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_EQ(first.out, again.out);
    EXPECT_NE(first.out, other.out);
    EXPECT_EQ(QJsonDocument::fromJson(first.out).object().value("span").toString(), "all");
    EXPECT_EQ(QJsonDocument::fromJson(first.out).object().value("draws").toInt(), 400);
    // Progress goes to a terminal only, never into a captured stderr.
    EXPECT_TRUE(first.err.isEmpty());
    const ReportRun text = Audit(Full(), {"--runs", "1000", "--seed", "77"}, false);
    ASSERT_EQ(text.exitCode, 0);
    EXPECT_EQ(text.out, Audit(Full(), {"--runs", "1000", "--seed", "77"}, false).out);
    EXPECT_TRUE(text.out.contains("Verdict: consistent with a fair draw.")) << text.out.toStdString();
}

TEST_F(ReportAudit, AsOfADrawAuditsTheHistoryCutThere)
{
    const ReportRun asOf = Audit(Full(), {"--runs", "300", "--as-of", "299"});
    const ReportRun cut = Audit(Cut(), {"--runs", "300"});
    ASSERT_EQ(asOf.exitCode, 0) << asOf.err.toStdString();
    EXPECT_EQ(asOf.out, cut.out);
}

class ReportAuditRefuses : public ReportAudit, public ::testing::WithParamInterface<std::vector<const char*>> {};

TEST_P(ReportAuditRefuses, ExitsTwoWithNothingOnStdout)
{
    QStringList args;
    for (const char* arg : GetParam())
        args << QString::fromLatin1(arg);
    const ReportRun run = Audit(Full(), args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_FALSE(run.err.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    BadArguments, ReportAuditRefuses,
    ::testing::Values(std::vector<const char*>{"--runs", "99"}, std::vector<const char*>{"--runs", "1000001"},
                      std::vector<const char*>{"--runs", "many"},
                      std::vector<const char*>{"--runs", "200", "--runs", "300"},
                      std::vector<const char*>{"--span", "7"}, std::vector<const char*>{"--span"},
                      std::vector<const char*>{"--seed", "-1"}, std::vector<const char*>{"--seed", "4294967296"},
                      std::vector<const char*>{"now"}, std::vector<const char*>{"--runs", "200", "extra"}));

}  // namespace
}  // namespace varneth::testing
