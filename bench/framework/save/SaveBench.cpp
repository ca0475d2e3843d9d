// The save container's costs: what a regular save takes on the main thread (flush and snapshot), what
// the writer thread adds (the stream), and a load.
#include <benchmark/benchmark.h>

#include <string>

#include "framework/save/SaveFile.hpp"
#include "framework/save/SimpleSaves.hpp"

using namespace Corvane;

namespace {

class ProgressSave : public ISaveObject {
public:
    void Flush() override {}
    int level = 0;
    std::vector<int> stars;
    std::string name;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ProgressSave, level, stars, name)
};

// A root as a long-played game has it: `records` stored records of a few hundred bytes, of which
// `used` were asked for this run.
GlobalSave Played(int records, int used) {
    GlobalSave root;
    for (int i = 0; i < records; ++i) {
        std::string json = R"({"level":)" + std::to_string(i) + R"(,"stars":[3,3,2,1,0,3,2,3],"name":"存档)" +
                           std::to_string(i) + R"(","notes":")" + std::string(200, 'x') + R"("})";
        root.saveObjects.push_back(std::make_shared<SavedDataContainer>(i, json, false));
    }
    root.Init(0.0f);
    for (int i = 0; i < used; ++i) root.GetSaveObject<ProgressSave>(i)->level = i + 1;
    return root;
}

void BM_SaveOnTheMainThread(benchmark::State& state) {
    GlobalSave root = Played(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        root.Flush(true);
        GlobalSave snapshot = root.Snapshot();
        benchmark::DoNotOptimize(snapshot);
    }
}
BENCHMARK(BM_SaveOnTheMainThread)->Args({40, 10})->Args({200, 40});

void BM_EncodeOnTheWriter(benchmark::State& state) {
    GlobalSave root = Played(int(state.range(0)), int(state.range(1)));
    root.Flush(true);
    GlobalSave snapshot = root.Snapshot();
    for (auto _ : state) benchmark::DoNotOptimize(SaveFile::Encode(snapshot));
}
BENCHMARK(BM_EncodeOnTheWriter)->Args({40, 10})->Args({200, 40});

void BM_LoadAndRestore(benchmark::State& state) {
    GlobalSave root = Played(int(state.range(0)), 0);
    root.Flush(true);
    std::string bytes = SaveFile::Encode(root);
    for (auto _ : state) {
        auto loaded = SaveFile::Decode(bytes);
        loaded->Init(0.0f);
        for (int i = 0; i < state.range(1); ++i) benchmark::DoNotOptimize(loaded->GetSaveObject<ProgressSave>(i));
    }
}
BENCHMARK(BM_LoadAndRestore)->Args({40, 10})->Args({200, 40});

}  // namespace

BENCHMARK_MAIN();
