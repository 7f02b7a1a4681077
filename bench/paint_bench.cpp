// The main window's paint, and its title picture drawn as loaded (16
// colours, converted on every paint, as it was) beside drawn in the
// surface's format (converted once, as now).
#include "app/built_in_windows.h"
#include "bench/bench_histories.h"
#include "drawing/images.h"
#include "resources/compiled_resources.h"
#include "shell/analysis_window.h"
#include "shell/analyzer_app.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace varneth {
namespace {

void BM_MainWindowPaint(benchmark::State& state)
{
    AnalyzerApp app(HistoryKeeper(bench::DeliveredHistory(), QString()), RegisterBuiltInWindows);
    AnalysisWindow& main = app.OpenMainWindow();
    app.FlushPaints();
    const QRect client(0, 0, AnalysisWindow::kClientWidth, AnalysisWindow::kClientHeight);
    for (auto _ : state) {
        main.InvalidateRect(client, true);
        main.FlushPendingPaint();
    }
}

void DrawTitle(benchmark::State& state, const QImage& title)
{
    QImage surface(AnalysisWindow::kClientWidth, AnalysisWindow::kClientHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&surface);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(197, 60, title);
    }
}

void BM_TitlePicture_AsLoadedBaseline(benchmark::State& state)
{
    InitResources();
    DrawTitle(state, QImage(QString::fromLatin1(Images::TitleBitmap)));
}

void BM_TitlePicture_InSurfaceFormat(benchmark::State& state)
{
    InitResources();
    DrawTitle(state, QImage(QString::fromLatin1(Images::TitleBitmap)).convertToFormat(QImage::Format_RGB32));
}

BENCHMARK(BM_MainWindowPaint);
BENCHMARK(BM_TitlePicture_AsLoadedBaseline);
BENCHMARK(BM_TitlePicture_InSurfaceFormat);

}  // namespace
}  // namespace varneth

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
