// The mix bus: buffers, echo, mastering and the WAV container.
#include <algorithm>
#include <cmath>

#include "tools/mediagen/synth.h"
#include "tools/mediagen/synth_detail.h"

namespace mediagen::synth {

// The frame count is rounded up. For example, 0.5 s at 44101 Hz gives 22051 frames, so the buffer
// always covers the whole duration.
StereoBuffer::StereoBuffer(double seconds, int sampleRate)
    : left(static_cast<std::size_t>(std::ceil(seconds * sampleRate))), right(left.size()), rate(sampleRate) {}

void StereoBuffer::mixIn(const StereoBuffer& other, float gain, double startSeconds) {
    // A negative start is clamped to 0, so `other` is placed at frame 0 rather than having its
    // head skipped. A start past the end adds nothing.
    const auto offset = static_cast<std::size_t>(std::max(0.0, startSeconds) * rate);
    if (offset >= frames()) return;
    // Whatever part of `other` falls beyond this buffer's end is dropped.
    const std::size_t n = std::min(frames() - offset, other.frames());
    for (std::size_t i = 0; i < n; ++i) {
        left[offset + i] += gain * other.left[i];
        right[offset + i] += gain * other.right[i];
    }
}

// Each channel has its own ring buffer of `delay` frames, indexed by i % delay. Every slot is read
// before it is overwritten, so each tap is exactly `delay` frames old. The left line takes the
// mono dry signal plus the damped right tap; the right line takes only the damped left tap. The
// first echo therefore sounds on the left after one delay, then on the right after two delays
// scaled by `feedback`, and so on. The dry signal is left unscaled.
void addEcho(StereoBuffer& buffer, double delaySeconds, double feedback, double wet) {
    const auto delay = std::max<std::size_t>(1, static_cast<std::size_t>(delaySeconds * buffer.rate));
    std::vector<float> lineLeft(delay), lineRight(delay);
    // A 3500 Hz low-pass in the feedback path, so each repeat is duller than the last.
    const double damping = onePoleCoefficient(3500, buffer.rate);
    double dampedLeft = 0, dampedRight = 0;
    for (std::size_t i = 0; i < buffer.frames(); ++i) {
        const std::size_t slot = i % delay;
        const double tapLeft = lineLeft[slot], tapRight = lineRight[slot];
        dampedLeft += damping * (tapLeft - dampedLeft);
        dampedRight += damping * (tapRight - dampedRight);
        const double dry = 0.5 * (buffer.left[i] + buffer.right[i]);
        lineLeft[slot] = static_cast<float>(dry + feedback * dampedRight);
        lineRight[slot] = static_cast<float>(feedback * dampedLeft);
        buffer.left[i] += static_cast<float>(wet * tapLeft);
        buffer.right[i] += static_cast<float>(wet * tapRight);
    }
}

namespace {

// Treats the 2N samples of both channels as one signal. An empty buffer gives 0.
double rmsOf(const StereoBuffer& mix) {
    double sum = 0;
    for (std::size_t i = 0; i < mix.frames(); ++i)
        sum += static_cast<double>(mix.left[i]) * mix.left[i] + static_cast<double>(mix.right[i]) * mix.right[i];
    return mix.frames() == 0 ? 0.0 : std::sqrt(sum / (2.0 * mix.frames()));
}

// Leaves quiet samples alone and bends loud ones smoothly towards the ceiling.
double softLimit(double x, double knee, double ceiling) {
    const double magnitude = std::abs(x);
    if (magnitude <= knee) return x;
    const double bent = knee + (ceiling - knee) * std::tanh((magnitude - knee) / (ceiling - knee));
    return std::copysign(bent, x);
}

}  // namespace

std::vector<std::int16_t> master(const StereoBuffer& mix, double targetRmsDb, double ceilingDb) {
    const double rms = rmsOf(mix);
    // The gain brings the mix's RMS to the target. For example, a target of -14 dB is 10^(-0.7) ≈
    // 0.1995, so a mix with RMS 0.05 gets a gain of about 3.99. A silent mix gets a gain of 0 and
    // comes out as all zeros.
    const double gain = rms > 0 ? std::pow(10.0, targetRmsDb / 20.0) / rms : 0.0;
    const double ceiling = std::pow(10.0, ceilingDb / 20.0);
    // The knee sits at 70% of the ceiling. A -1 dB ceiling is about 0.891, which puts the knee at
    // about 0.624.
    const double knee = 0.7 * ceiling;
    std::vector<std::int16_t> out(mix.frames() * 2);
    for (std::size_t i = 0; i < mix.frames(); ++i) {
        // Output is interleaved left, right, left, right, with full scale mapped to ±32767.
        out[2 * i] = static_cast<std::int16_t>(std::lround(softLimit(mix.left[i] * gain, knee, ceiling) * 32767.0));
        out[2 * i + 1] = static_cast<std::int16_t>(std::lround(softLimit(mix.right[i] * gain, knee, ceiling) * 32767.0));
    }
    return out;
}

namespace {
// Little-endian, as the WAV format requires. put32 writes the low half first for the same reason.
void put16(std::vector<std::uint8_t>& bytes, std::uint32_t v) {
    bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void put32(std::vector<std::uint8_t>& bytes, std::uint32_t v) {
    put16(bytes, v & 0xFFFF);
    put16(bytes, v >> 16);
}
void putTag(std::vector<std::uint8_t>& bytes, const char* tag) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(tag[i]));
}
}  // namespace

// The 44-byte header is followed directly by the samples. The RIFF size is 36 + dataSize, which is
// the file length minus the first 8 bytes. For 44100 Hz stereo, blockAlign is 4 and the byte rate
// is 176400.
std::vector<std::uint8_t> wavBytes(const std::vector<std::int16_t>& interleaved, int sampleRate, int channels) {
    const auto dataSize = static_cast<std::uint32_t>(interleaved.size() * 2);
    const auto blockAlign = static_cast<std::uint32_t>(channels * 2);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(44 + dataSize);
    putTag(bytes, "RIFF");
    put32(bytes, 36 + dataSize);
    putTag(bytes, "WAVE");
    putTag(bytes, "fmt ");
    put32(bytes, 16);
    put16(bytes, 1);  // PCM
    put16(bytes, static_cast<std::uint32_t>(channels));
    put32(bytes, static_cast<std::uint32_t>(sampleRate));
    put32(bytes, static_cast<std::uint32_t>(sampleRate) * blockAlign);
    put16(bytes, blockAlign);
    put16(bytes, 16);
    putTag(bytes, "data");
    put32(bytes, dataSize);
    // The unsigned cast keeps the two's-complement bit pattern, so negative samples are written
    // correctly.
    for (std::int16_t s : interleaved) put16(bytes, static_cast<std::uint16_t>(s));
    return bytes;
}

}  // namespace mediagen::synth
