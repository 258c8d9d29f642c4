// One key through the whole main window, with an empty tape, a tape just
// longer than its box and a million characters on it: the key event, the
// engine, every display it writes, and the repaint. Each iteration is two keys,
// a digit and Backspace (which takes the digit off again), so the tape keeps
// its length.
//
// KeyThroughWindow repaints what the key made dirty, as the program does;
// KeyThroughWindowFullRepaint repaints the whole window after every key.
#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

#include "mainwindow/form1.h"
#include "toolkit/application.h"
#include "toolkit/long_line_box.h"

namespace {

enum class Repaint { Dirty, Full };

void Flush(QWidget& window, Repaint repaint) {
    if (repaint == Repaint::Full) {
        window.repaint();
    } else {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
}

void Run(benchmark::State& state, Repaint repaint) {
    sorbel::Form1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("window not shown");
        return;
    }
    auto* tape = form.findChild<sorbel::toolkit::LongLineBox*>(QStringLiteral("Text1"));
    tape->Append(QString(static_cast<qsizetype>(state.range(0)), QLatin1Char('1')));
    QWidget* equals = form.findChild<QWidget*>(QStringLiteral("Command2"));
    form.repaint();
    for (auto _ : state) {
        QTest::keyClick(equals, Qt::Key_7);
        Flush(form, repaint);
        QTest::keyClick(equals, Qt::Key_Backspace);
        Flush(form, repaint);
    }
    if (tape->CharCount() != state.range(0)) state.SkipWithError("the tape changed length");
    state.counters["time_per_key"] = benchmark::Counter(static_cast<double>(state.iterations()) * 2,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["tape_chars"] = static_cast<double>(tape->CharCount());
}

void KeyThroughWindow(benchmark::State& state) { Run(state, Repaint::Dirty); }
void KeyThroughWindowFullRepaint(benchmark::State& state) { Run(state, Repaint::Full); }

// Fixed iteration counts, for counting instructions under callgrind
// (key_instructions.sh): unlike wall time, unaffected by what else the machine runs.
void KeyThroughWindowCounted(benchmark::State& state) { Run(state, Repaint::Dirty); }
BENCHMARK(KeyThroughWindowCounted)->Arg(0)->Arg(2000)->Arg(1'000'000)->Iterations(20);
BENCHMARK(KeyThroughWindowCounted)->Arg(0)->Arg(2000)->Arg(1'000'000)->Iterations(120);

BENCHMARK(KeyThroughWindow)->Arg(0)->Arg(2000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(KeyThroughWindowFullRepaint)->Arg(0)->Arg(2000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char* argv[]) {
    // Any platform works; without a display the offscreen one still paints.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    sorbel::toolkit::InitialiseToolkit();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
