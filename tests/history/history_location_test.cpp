#include "history/history_file.h"
#include "history/history_location.h"
#include "tests/history/history_fixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace varneth {
namespace {

class StartupHistory : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "history_tests";
            static char* argv[] = {name, nullptr};
            static QCoreApplication app(argc, argv);
        }
        ASSERT_TRUE(dataHome_.isValid());
        qputenv("XDG_DATA_HOME", dataHome_.path().toUtf8());
    }
    void TearDown() override { qunsetenv("XDG_DATA_HOME"); }

    QTemporaryDir dataHome_;
};

TEST_F(StartupHistory, UserFileLivesInTheDataHome)
{
    EXPECT_EQ(UserHistoryPath(), QDir(dataHome_.path()).filePath("varneth-analyzer/history.csv"));
}

TEST_F(StartupHistory, WithoutAUserFileTheDeliveredHistoryIsRead)
{
    QString readFrom;
    const HistoryLoad loaded = LoadStartupHistory(&readFrom);
    EXPECT_EQ(readFrom, DeliveredHistoryPath());
    ASSERT_TRUE(loaded.store) << loaded.error.toStdString();
    EXPECT_EQ(loaded.store->DrawCount(), 1077);
}

TEST_F(StartupHistory, TheUserFileWinsOnceItExists)
{
    const std::vector<Draw> own = testing::MakeArchive(1078);
    ASSERT_TRUE(SaveHistoryFile(UserHistoryPath(), own, nullptr));
    QString readFrom;
    const HistoryLoad loaded = LoadStartupHistory(&readFrom);
    EXPECT_EQ(readFrom, UserHistoryPath());
    ASSERT_TRUE(loaded.store);
    EXPECT_EQ(loaded.store->DrawArchive(), own);
}

}  // namespace
}  // namespace varneth
