// holdout_clipgen RECIPES.json OUT_DIR: renders every clip of the recipe file into OUT_DIR/<name>.wav
// (16-bit PCM, mono). A clip is a sum of layers; a layer is a tone or a noise with an envelope, an optional
// pitch glide and filters, played once or once per note. Noise is seeded from the clip's name, so the
// same recipes always give the same files.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
constexpr double kTwoPi = 6.283185307179586;

struct Note {
    double freq, start, length;
};

// std::hash may differ between libraries; a fixed hash keeps the seeds, and so the files, the
// same.
uint32_t Fnv1a(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// The state must not be 0: the shifts would leave it there and Next would answer -1 for good.
// RenderLayer swaps a zero seed for 1.
struct Noise {
    uint32_t state;
    double Next() {  // xorshift32 in -1..1
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return double(state) / 2147483648.0 - 1.0;
    }
};

double Wave(const std::string& kind, double phase, Noise& noise) {
    double p = phase - std::floor(phase);
    if (kind == "sine") return std::sin(kTwoPi * p);
    if (kind == "square") return p < 0.5 ? 1.0 : -1.0;
    if (kind == "saw") return 2.0 * p - 1.0;
    if (kind == "triangle") return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
    // Any other kind is noise, a misspelt name included.
    return noise.Next();
}

// Adds one layer (or one note of it) into `out`.
void RenderLayer(const json& layer, const Note& note, int rate, uint32_t seed, std::vector<double>& out) {
    const std::string kind = layer.value("wave", "sine");
    const double to = layer.value("to", note.freq);
    const double gain = layer.value("gain", 1.0);
    const double attack = layer.value("attack", 0.005);
    const double decay = layer.value("decay", 0.0);
    const double release = layer.value("release", 0.01);
    const double cutoff = layer.value("cutoff", 0.0);
    const double highpass = layer.value("highpass", 0.0);
    const int first = int(note.start * rate);
    const int count = int(note.length * rate);
    Noise noise{seed ? seed : 1u};
    double phase = 0, low = 0, hpIn = 0, hpOut = 0;
    // Coefficient of a one-pole low-pass; without a cutoff it is 1 and the filter passes its input
    // through.
    const double lowA = cutoff > 0 ? 1.0 - std::exp(-kTwoPi * cutoff / rate) : 1.0;
    const double hpA = highpass > 0 ? 1.0 / (1.0 + kTwoPi * highpass / rate) : 0.0;
    for (int i = 0; i < count && first + i < int(out.size()); ++i) {
        const double t = double(i) / rate;
        const double u = count > 1 ? double(i) / (count - 1) : 0.0;
        // From 200 to 800 Hz this passes 400 half way, so equal times cover equal musical
        // intervals.
        const double freq = note.freq * std::pow(to / note.freq, u);  // exponential glide
        // Summing the phase keeps the wave continuous while the frequency glides; freq * t would
        // jump.
        phase += freq / rate;
        double s = Wave(kind, phase, noise);
        low += (s - low) * lowA;
        s = low;
        if (highpass > 0) {
            hpOut = hpA * (hpOut + s - hpIn);
            // hpIn keeps the filter's input, so it is taken before s is overwritten.
            hpIn = s;
            s = hpOut;
        }
        double env = attack > 0 ? std::min(1.0, t / attack) : 1.0;
        if (decay > 0) env *= std::exp(-t / decay);
        const double left = note.length - t;
        // The fade ends with the note: with a release of 0.01 and 0.004 s left the factor is 0.4.
        if (release > 0 && left < release) env *= std::max(0.0, left / release);
        out[size_t(first + i)] += s * env * gain;
    }
}

std::vector<double> RenderClip(const json& clip, int rate) {
    const std::string name = clip.at("name").get<std::string>();
    const double length = clip.at("length").get<double>();
    std::vector<double> out(size_t(std::ceil(length * rate)), 0.0);
    const json& layers = clip.at("layers");
    for (size_t li = 0; li < layers.size(); ++li) {
        const json& layer = layers[li];
        std::vector<Note> notes;
        if (layer.contains("notes")) {
            for (const json& n : layer["notes"]) notes.push_back({n.at(0), n.at(1), n.at(2)});
        } else {
            const double start = layer.value("start", 0.0);
            // A layer without notes is one note that lasts to the end of the clip unless it gives
            // a length.
            notes.push_back({layer.value("freq", 440.0), start, layer.value("length", length - start)});
        }
        // Layer and note indices go into the seed so that noise layers in one clip do not repeat
        // the same sequence.
        for (size_t ni = 0; ni < notes.size(); ++ni)
            RenderLayer(layer, notes[ni], rate, Fnv1a(name) ^ uint32_t(li * 0x9E3779B9u) ^ uint32_t(ni * 0x85EBCA6Bu),
                        out);
    }
    double peak = 0;
    for (double v : out) peak = std::max(peak, std::fabs(v));
    const double target = clip.value("peak", 0.8);
    // A summed peak of 1.6 with a target of 0.8 is scaled by 0.5, so layer gains only count
    // relative to each other. Silence is left alone, as there is nothing to divide by.
    if (peak > 0) {
        const double scale = target / peak;
        for (double& v : out) v *= scale;
    }
    return out;
}

// Low byte first, as WAV asks, whatever the host's byte order.
void Put16(std::string& b, uint16_t v) {
    b.push_back(char(v & 0xff));
    b.push_back(char(v >> 8));
}
void Put32(std::string& b, uint32_t v) {
    Put16(b, uint16_t(v & 0xffff));
    Put16(b, uint16_t(v >> 16));
}

bool WriteWav(const std::string& path, const std::vector<double>& samples, int rate) {
    std::string b;
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    b += "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 bytes of "WAVE", 24 of the format chunk
    // and 8 of the data header make 36.
    Put32(b, 36 + dataBytes);
    b += "WAVEfmt ";
    Put32(b, 16);
    Put16(b, 1);  // PCM
    Put16(b, 1);  // mono
    Put32(b, uint32_t(rate));
    Put32(b, uint32_t(rate * 2));
    Put16(b, 2);
    Put16(b, 16);
    b += "data";
    Put32(b, dataBytes);
    for (double v : samples) {
        // A recipe may ask for a peak above 1; unclamped, it would wrap round in 16 bits.
        const long q = std::lround(std::fmax(-1.0, std::fmin(1.0, v)) * 32767.0);
        Put16(b, uint16_t(int16_t(q)));
    }
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(b.data(), std::streamsize(b.size()));
    return bool(f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: holdout_clipgen RECIPES.json OUT_DIR\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    // Without exceptions a parse error gives a discarded value, and so does a file that could not
    // be opened.
    json recipes = json::parse(in, nullptr, false);
    if (recipes.is_discarded() || !recipes.contains("clips")) {
        std::fprintf(stderr, "holdout_clipgen: %s is not a recipe file\n", argv[1]);
        return 1;
    }
    const int rate = recipes.value("rate", 22050);
    int written = 0;
    for (const json& clip : recipes["clips"]) {
        try {
            const std::string path = std::string(argv[2]) + "/" + clip.at("name").get<std::string>() + ".wav";
            // The same rate goes to the samples and the header, or the clip would play at the
            // wrong speed.
            if (!WriteWav(path, RenderClip(clip, clip.value("rate", rate)), clip.value("rate", rate))) {
                std::fprintf(stderr, "holdout_clipgen: cannot write %s\n", path.c_str());
                return 1;
            }
            ++written;
        } catch (const json::exception& e) {
            std::fprintf(stderr, "holdout_clipgen: bad recipe %s: %s\n", clip.dump().substr(0, 80).c_str(), e.what());
            return 1;
        }
    }
    std::printf("holdout_clipgen: %d clips\n", written);
    return 0;
}
