// The two files the player's progress lives in: a 40-record save container stream and a key-value
// file with six lists of 120 cells, each written and read; and the same stream through Mono's own
// binary formatter, side by side, as a ratio.
#include <chrono>
#include <filesystem>
#include <sstream>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "GlobalSaveShape.hpp"
#include "MonoPeer.hpp"
#include "SaveItem.hpp"
#include "engine/core/Application.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/KeyValueFile.hpp"
#include "engine/storage/KeyValueSave.hpp"
#include "engine/storage/Nrbf.hpp"

namespace nrbf = engine::nrbf;
using storagetest::SaveItem;

namespace {

constexpr int kRecords = 40;
const char* const kLists[] = {"CostumeItems", "WeaponItems", "ArmorItems", "BackpackItems", "SafeBoxItems",
                              "CwarehouseItems"};

// A private folder, removed when the run ends.
const std::string& Folder() {
    struct Temp {
        std::string path = (std::filesystem::temp_directory_path() /
                            ("holdout-bench-storage-" + std::to_string(::getpid())))
                               .string();
        Temp() { std::filesystem::create_directories(path); }
        ~Temp() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static Temp temp;
    return temp.path;
}

std::vector<SaveItem> Cells() {
    std::vector<SaveItem> cells(120);
    for (size_t i = 0; i < cells.size(); i += 2) cells[i] = {"非洲之星 " + std::to_string(i), int(i % 7) + 1, 100, i % 4 == 0};
    return cells;
}

std::string SaveStream() { return nrbf::Write(globalsave::ToDocument(globalsave::Sample(kRecords))).bytes; }

void NrbfWrite(benchmark::State& state) {
    globalsave::GlobalSave save = globalsave::Sample(kRecords);
    for (auto _ : state) {
        nrbf::WriteResult written = nrbf::Write(globalsave::ToDocument(save));
        benchmark::DoNotOptimize(written.bytes.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(SaveStream().size()));
}
BENCHMARK(NrbfWrite)->Name("SaveContainerStream/Write40Records")->Unit(benchmark::kMicrosecond);

void NrbfRead(benchmark::State& state) {
    std::string bytes = SaveStream();
    for (auto _ : state) {
        nrbf::ReadResult read = nrbf::Read(bytes);
        auto save = globalsave::FromDocument(*read.document, nullptr);
        benchmark::DoNotOptimize(save);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(NrbfRead)->Name("SaveContainerStream/Read40Records")->Unit(benchmark::kMicrosecond);

// Six lists stored and the file replaced once (flush and sync included), as the inventory saves.
void KeyValueWrite(benchmark::State& state) {
    engine::Application::SetPersistentDataPath(Folder());
    engine::KeyValueSave::Reset();
    std::vector<SaveItem> cells = Cells();
    for (auto _ : state) {
        engine::KeyValueSave::Batch batch;
        for (const char* key : kLists) engine::KeyValueSave::Save(key, cells);
    }
}
BENCHMARK(KeyValueWrite)->Name("KeyValueFile/WriteSixListsOf120")->Unit(benchmark::kMicrosecond);

// The same without the disk: building the text alone.
void KeyValueEncode(benchmark::State& state) {
    std::vector<SaveItem> cells = Cells();
    for (auto _ : state) {
        engine::KeyValueFile file;
        for (const char* key : kLists) file.Set(key, cells);
        std::string text = file.Dump();
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(KeyValueEncode)->Name("KeyValueFile/EncodeSixListsOf120")->Unit(benchmark::kMicrosecond);

// A scene start: the file read from disk and the six lists loaded.
void KeyValueRead(benchmark::State& state) {
    engine::Application::SetPersistentDataPath(Folder());
    engine::KeyValueSave::Reset();
    {
        engine::KeyValueSave::Batch batch;
        for (const char* key : kLists) engine::KeyValueSave::Save(key, Cells());
    }
    for (auto _ : state) {
        engine::KeyValueSave::Reset();
        for (const char* key : kLists) {
            auto cells = engine::KeyValueSave::Load<std::vector<SaveItem>>(key);
            benchmark::DoNotOptimize(cells.data());
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) *
                            int64_t(std::filesystem::file_size(engine::KeyValueSave::FilePath())));
}
BENCHMARK(KeyValueRead)->Name("KeyValueFile/ReadSixListsOf120")->Unit(benchmark::kMicrosecond);

// A very long list read back: the cost per record must not grow with the length of the file.
void KeyValueParseLongList(benchmark::State& state) {
    engine::KeyValueFile file;
    file.Set("CwarehouseItems", std::vector<SaveItem>(size_t(state.range(0)), SaveItem{"非洲之星", 3, 100, true}));
    const std::string text = file.Dump();
    for (auto _ : state) {
        auto parsed = engine::KeyValueFile::Parse(text);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(KeyValueParseLongList)->Name("KeyValueFile/ParseOneList")->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

// Mono's formatter and ours on the same 40-record stream, the same number of times each; the
// counters give microseconds per run and Mono's time over ours.
void MonoSideBySide(benchmark::State& state) {
    if (!monopeer::Available()) {
        state.SkipWithError("mono is not installed");
        return;
    }
    std::string error;
    std::string exe = monopeer::Compile(Folder(), &error);
    if (exe.empty()) {
        state.SkipWithError(("cannot compile the Mono peer: " + error).c_str());
        return;
    }
    const int count = 2000;
    std::string file = engine::Files::Join(Folder(), "save");
    std::string bytes = SaveStream();
    engine::Files::WriteAtomic(file, bytes);
    globalsave::GlobalSave save = globalsave::Sample(kRecords);
    for (auto _ : state) {
        monopeer::Run run = monopeer::Execute({"mono", exe, "bench", file, std::to_string(count)}, Folder());
        if (run.status != 0) {
            state.SkipWithError(("the Mono peer failed: " + run.err).c_str());
            return;
        }
        std::istringstream out(run.out);
        std::string name;
        double monoRead = 0, monoWrite = 0;
        out >> name >> monoRead >> name >> monoWrite;

        using Clock = std::chrono::steady_clock;
        auto t0 = Clock::now();
        for (int i = 0; i < count; ++i) benchmark::DoNotOptimize(globalsave::FromDocument(*nrbf::Read(bytes).document, nullptr));
        auto t1 = Clock::now();
        for (int i = 0; i < count; ++i) benchmark::DoNotOptimize(nrbf::Write(globalsave::ToDocument(save)).bytes.size());
        auto t2 = Clock::now();
        double oursRead = std::chrono::duration<double, std::nano>(t1 - t0).count() / count;
        double oursWrite = std::chrono::duration<double, std::nano>(t2 - t1).count() / count;

        state.counters["mono_read_us"] = monoRead / 1000;
        state.counters["ours_read_us"] = oursRead / 1000;
        state.counters["read_ratio"] = monoRead / oursRead;
        state.counters["mono_write_us"] = monoWrite / 1000;
        state.counters["ours_write_us"] = oursWrite / 1000;
        state.counters["write_ratio"] = monoWrite / oursWrite;
    }
}
BENCHMARK(MonoSideBySide)->Name("SaveContainerStream/MonoFormatterSideBySide")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
