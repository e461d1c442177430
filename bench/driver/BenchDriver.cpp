// The benchmark: the program against its plain Win32 baseline, run alternately, with the table of
// start-up, click-to-start, memory and size figures and the verdict on each target.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "BenchRegistry.h"
#include "ExecutableCheck.h"
#include "Report.h"
#include "Statistics.h"
#include "Trial.h"

namespace {

// How many other products the crowded half of each round registers; the table's label and the
// third check's name spell out this count, so they must change with it.
constexpr int OTHER_PRODUCTS = 5000;
constexpr int ROUNDS = 3;
// The program's median may be at most ten per cent above the figure it is compared with: a
// baseline median of 40 ms allows up to 44 ms.
constexpr double MAX_RATIO = 1.10;
// 160 KiB, that is 163,840 bytes, for the i686 executable of the program.
constexpr long long MAX_PRODUCT_BYTES = 160 * 1024;

// Filled by ParseArguments in the order of the command line; program and baseline are run, while
// program32 and baseline32 are only measured on disk and inspected.
struct Arguments {
    int nRuns;
    std::wstring program;
    std::wstring baseline;
    std::wstring recorder;
    std::wstring program32;
    std::wstring baseline32;
};

// The three vectors grow in step, one entry per finished run, so each index is one run; a run that
// does not finish adds only to nFailed.
struct Series {
    std::vector<double> startMs;
    std::vector<double> clickMs;
    std::vector<double> workingSetKb;
    int nFailed = 0;
};

// Holds references, so it must not outlive the Arguments and Series it was built from.
struct Contestant {
    const std::wstring& executable;
    Series& series;
};

void MeasureOnce(const Contestant& contestant, const std::wstring& recorder)
{
    // An empty result counts as a failure and adds nothing, so the vectors keep equal lengths.
    std::optional<TrialResult> result = RunTrial(contestant.executable, recorder);
    if (!result) {
        fwprintf(stderr, L"A run of %ls did not finish\n", contestant.executable.c_str());
        ++contestant.series.nFailed;
        return;
    }
    contestant.series.startMs.push_back(result->startToDialogMs);
    contestant.series.clickMs.push_back(result->clickToStartMs);
    contestant.series.workingSetKb.push_back(result->peakWorkingSetKb);
}

// Alternates the two, so that whatever the machine does meanwhile falls on both alike. One run of
// each goes first uncounted: it brings the files and the registry into the cache.
void MeasureAlternately(const Arguments& args, int nRuns, Series& program, Series& baseline)
{
    const Contestant contestants[] = { { args.program, program }, { args.baseline, baseline } };
    // The warm-up results are dropped, and a warm-up that fails is not counted either.
    for (const Contestant& contestant : contestants)
        RunTrial(contestant.executable, args.recorder);
    for (int nRun = 0; nRun < nRuns; ++nRun)
        for (const Contestant& contestant : contestants)
            MeasureOnce(contestant, args.recorder);
}

// Measures without the other products and with them in turn, a share of the runs in each round,
// so that a change in the machine's load during the run falls on both alike.
bool MeasureInRounds(const Arguments& args, Series program[2], Series baseline[2])
{
    // The constructor clears what an interrupted run left, and the destructor removes the entries
    // again on every return below, the early ones included.
    CBenchRegistry registry;
    if (!registry.RegisterRecorder(args.recorder)) {
        fwprintf(stderr, L"Cannot register the recorder as Pellimor's uninstaller\n");
        return false;
    }
    for (int nRound = 0; nRound < ROUNDS; ++nRound) {
        // Splits the runs so that the rounds add up to exactly args.nRuns: for 10 runs the rounds
        // get 3, 3 and 4.
        int nRuns = args.nRuns * (nRound + 1) / ROUNDS - args.nRuns * nRound / ROUNDS;
        MeasureAlternately(args, nRuns, program[0], baseline[0]);
        // The count restarts at zero after each RemoveOtherProducts, so every round writes all the
        // products again.
        if (!registry.RegisterOtherProducts(OTHER_PRODUCTS)) {
            fwprintf(stderr, L"Cannot register the other products\n");
            return false;
        }
        MeasureAlternately(args, nRuns, program[1], baseline[1]);
        registry.RemoveOtherProducts();
    }
    return true;
}

std::string DescribeProduct(const std::wstring& path, long long nBytes)
{
    std::vector<std::string> libraries = ImportedLibraries(path);
    std::string detail = std::to_string(nBytes) + " bytes (at most " + std::to_string(MAX_PRODUCT_BYTES)
        + "); imports only Windows' own libraries: " + (AreAllWindowsLibraries(libraries) ? "yes" : "no") + " (";
    for (size_t i = 0; i < libraries.size(); ++i)
        detail += (i == 0 ? "" : " ") + libraries[i];
    return detail + "); resources inside: " + (HasProgramResources(path) ? "yes" : "no");
}

// Index 0 of each pair holds the runs without other products, index 1 those with them; of the
// crowded runs only the click times are reported.
bool ReportAndCheck(const Arguments& args, const Series program[2], const Series baseline[2])
{
    Summary programStart = Summarize(program[0].startMs), baselineStart = Summarize(baseline[0].startMs);
    Summary programClick = Summarize(program[0].clickMs), baselineClick = Summarize(baseline[0].clickMs);
    Summary programCrowded = Summarize(program[1].clickMs), baselineCrowded = Summarize(baseline[1].clickMs);
    Summary programMemory = Summarize(program[0].workingSetKb), baselineMemory = Summarize(baseline[0].workingSetKb);
    // FileSize gives -1 for an unreadable file, which the size check below rejects.
    long long programBytes = FileSize(args.program32), baselineBytes = FileSize(args.baseline32);

    PrintTableHead(args.nRuns);
    PrintFigure("start to visible dialog (ms)", programStart, baselineStart);
    PrintFigure("click to started uninstaller (ms)", programClick, baselineClick);
    PrintFigure("  the same, 5,000 other products (ms)", programCrowded, baselineCrowded);
    PrintFigure("peak working set before the click (KB)", programMemory, baselineMemory);
    PrintSize("i686 executable (bytes)", programBytes, baselineBytes);
    printf("\n");

    // The non-short-circuit &= makes every check run and print its verdict even after one has
    // failed.
    bool bAllMet = true;
    bAllMet &= CheckRatio(
        "start to visible dialog", programStart.median, baselineStart.median, "the baseline's median", MAX_RATIO);
    bAllMet &= CheckRatio(
        "click to started uninstaller", programClick.median, baselineClick.median, "the baseline's median", MAX_RATIO);
    // Compared with the program's own uncrowded median rather than with the baseline, so the check
    // measures only how much the other products slow the program down.
    bAllMet &= CheckRatio("click to started uninstaller, 5,000 other products", programCrowded.median,
        programClick.median, "its own median without them", MAX_RATIO);
    bAllMet &= CheckRatio(
        "peak working set", programMemory.median, baselineMemory.median, "the baseline's median", MAX_RATIO);
    bool bSelfContained
        = AreAllWindowsLibraries(ImportedLibraries(args.program32)) && HasProgramResources(args.program32);
    bAllMet
        &= CheckCondition("i686 executable", programBytes >= 0 && programBytes <= MAX_PRODUCT_BYTES && bSelfContained,
            DescribeProduct(args.program32, programBytes));
    return bAllMet;
}

bool ParseArguments(int argc, wchar_t** argv, Arguments& args)
{
    // A run count that is not a number gives 0 from _wtoi and is rejected; argc counts the
    // driver's own name too, hence 7.
    if (argc != 7 || (args.nRuns = _wtoi(argv[1])) <= 0)
        return false;
    args.program = argv[2];
    args.baseline = argv[3];
    args.recorder = argv[4];
    args.program32 = argv[5];
    args.baseline32 = argv[6];
    return true;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    Arguments args;
    if (!ParseArguments(argc, argv, args)) {
        fwprintf(stderr, L"usage: BenchDriver RUNS PROGRAM BASELINE RECORDER PROGRAM_I686 BASELINE_I686\n");
        return 2;
    }

    Series program[2], baseline[2];
    if (!MeasureInRounds(args, program, baseline))
        return 2;

    // Checking startMs alone is enough because the three vectors of a series grow together.
    for (const Series* pSeries : { &program[0], &program[1], &baseline[0], &baseline[1] })
        if (pSeries->startMs.empty()) {
            fwprintf(stderr, L"No run finished\n");
            return 2;
        }
    bool bAllMet = ReportAndCheck(args, program, baseline);
    int nFailed = program[0].nFailed + program[1].nFailed + baseline[0].nFailed + baseline[1].nFailed;
    if (nFailed > 0)
        printf("%d runs did not finish and are not counted\n", nFailed);
    // 0 only when every check passed and every counted run finished; 1 for a missed target; 2 for
    // bad arguments or a failed setup.
    return bAllMet && nFailed == 0 ? 0 : 1;
}
