/*
 * Turns a sound file into mono float samples in three steps: one of two libraries decodes it to
 * interleaved floats, the channels are averaged, and the rate is converted where it differs. Both
 * decoders return nothing when they cannot open the file; decode() also rejects results without
 * channels, rate or samples, which the conversion relies on.
 */
#include "Platform/AudioPlayer/SoundDecoder.h"

#include <QFile>

#include <mpg123.h>
#include <sndfile.h>

#include <cmath>
#include <optional>

namespace {

struct Decoded {
    std::vector<float> interleaved;
    int channels = 0;
    long rate = 0;
};

std::optional<Decoded> decodeWithSndfile(const QByteArray &path)
{
    // libsndfile wants the format field zero when it opens a file for reading, hence the empty
    // braces.
    SF_INFO info{};
    SNDFILE *file = sf_open(path.constData(), SFM_READ, &info);
    if (!file)
        return std::nullopt;
    Decoded decoded;
    decoded.channels = info.channels;
    decoded.rate = info.samplerate;
    if (info.channels > 0 && info.frames > 0) {
        decoded.interleaved.resize(static_cast<std::size_t>(info.frames) * info.channels);
        const sf_count_t read = sf_readf_float(file, decoded.interleaved.data(), info.frames);
        // The read may give fewer frames than the header announced; cutting the vector to what
        // came keeps the rest from sounding as silence. A negative count is taken as zero.
        decoded.interleaved.resize(static_cast<std::size_t>(std::max<sf_count_t>(read, 0)) * info.channels);
    }
    sf_close(file);
    return decoded;
}

std::optional<Decoded> decodeWithMpg123(const QByteArray &path)
{
    int error = MPG123_OK;
    mpg123_handle *handle = mpg123_new(nullptr, &error);
    if (!handle)
        return std::nullopt;
    // Stays empty unless every setup step and the whole read succeed. The setup allows just one
    // output format, float at the file's own rate and channel count, so the bytes read can be
    // taken as floats.
    std::optional<Decoded> result;
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    // Gapless decoding drops the encoder's delay and padding (from the LAME tag), so
    // the sound starts with its first real frame.
    if (mpg123_param(handle, MPG123_FLAGS, MPG123_GAPLESS | MPG123_QUIET | MPG123_FORCE_FLOAT, 0) == MPG123_OK
        && mpg123_open(handle, path.constData()) == MPG123_OK
        && mpg123_getformat(handle, &rate, &channels, &encoding) == MPG123_OK
        && mpg123_format_none(handle) == MPG123_OK
        && mpg123_format(handle, rate, channels, MPG123_ENC_FLOAT_32) == MPG123_OK) {
        Decoded decoded;
        decoded.channels = channels;
        decoded.rate = rate;
        float chunk[4096];
        bool failed = false;
        for (;;) {
            std::size_t bytes = 0;
            const int status = mpg123_read(handle, reinterpret_cast<unsigned char *>(chunk), sizeof chunk, &bytes);
            // Added before the status is looked at, since a read that ends the file or reports a
            // format may still deliver bytes.
            decoded.interleaved.insert(decoded.interleaved.end(), chunk, chunk + bytes / sizeof(float));
            if (status == MPG123_DONE)
                break;
            // A new format is only a notice, so reading goes on. Any other status discards the
            // whole sound, including what was decoded so far.
            if (status != MPG123_OK && status != MPG123_NEW_FORMAT) {
                failed = true;
                break;
            }
        }
        if (!failed)
            result = std::move(decoded);
        mpg123_close(handle);
    }
    mpg123_delete(handle);
    return result;
}

// Averages the channels and brings the sound to the output's rate (linear
// interpolation; the shipped sounds are made at that rate already).
std::vector<float> toOutputFormat(const Decoded &decoded)
{
    // Needs at least one channel, which decode() checks. The division drops an incomplete last
    // frame.
    const std::size_t frames = decoded.interleaved.size() / decoded.channels;
    std::vector<float> mono(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        float sum = 0;
        for (int channel = 0; channel < decoded.channels; ++channel)
            sum += decoded.interleaved[frame * decoded.channels + channel];
        mono[frame] = sum / decoded.channels;
    }
    if (decoded.rate == SampleBuffer::sampleRate || mono.empty())
        return mono;
    const double step = static_cast<double>(decoded.rate) / SampleBuffer::sampleRate;
    // Counts the output positions from 0 up to the last input frame. Three frames at 22050 give a
    // step of 0.5 and floor(2 / 0.5) + 1 = 5 samples, at 0, 0.5, 1, 1.5 and 2.
    const auto length = static_cast<std::size_t>(std::floor((frames - 1) / step)) + 1;
    std::vector<float> resampled(length);
    for (std::size_t i = 0; i < length; ++i) {
        const double at = i * step;
        const auto before = static_cast<std::size_t>(at);
        // At the last input frame there is no next one, so it is blended with itself instead of
        // reading past the end.
        const std::size_t after = std::min(before + 1, frames - 1);
        const auto fraction = static_cast<float>(at - before);
        resampled[i] = mono[before] + (mono[after] - mono[before]) * fraction;
    }
    return resampled;
}

} // namespace

namespace SoundDecoder {

std::shared_ptr<const SampleBuffer> decode(const QString &filePath)
{
    const QByteArray path = QFile::encodeName(filePath);
    const std::optional<Decoded> decoded = filePath.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive)
        ? decodeWithMpg123(path)
        : decodeWithSndfile(path);
    // Guards the divisions by channel count and rate in toOutputFormat.
    if (!decoded || decoded->channels <= 0 || decoded->rate <= 0 || decoded->interleaved.empty())
        return nullptr;
    auto buffer = std::make_shared<SampleBuffer>();
    buffer->samples = toOutputFormat(*decoded);
    return buffer;
}

} // namespace SoundDecoder
