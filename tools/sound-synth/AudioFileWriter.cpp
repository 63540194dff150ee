/*
 * Turns a finished signal into the bytes of an MP3 or AIFF file without touching the disk. Both
 * encoders first convert the samples to 16-bit integers. LAME then fills a buffer allocated here,
 * whose first frame is overwritten once encoding ends, while libsndfile writes through callbacks
 * that act on a growing byte array with a file position. Either one gives nullopt when a library
 * step fails, so a caller never receives partial bytes.
 */
#include "AudioFileWriter.h"

#include <lame/lame.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace AudioFileWriter {

namespace {

// Clamping comes before scaling because a value beyond full scale would not fit a short. A sample
// of 0.5 becomes 16384, and both 1.0 and 1.7 become 32767.
std::vector<short> toPcm16(const Dsp::Signal &signal)
{
    std::vector<short> pcm(signal.size());
    std::transform(signal.begin(), signal.end(), pcm.begin(), [](double sample) {
        return short(std::lround(std::clamp(sample, -1.0, 1.0) * 32767.0));
    });
    return pcm;
}

// libsndfile writes through these callbacks into memory, so that a file on
// disk is only ever replaced whole.
struct MemoryFile {
    QByteArray bytes;
    sf_count_t position = 0;
};

sf_count_t memoryLength(void *file)
{
    return static_cast<MemoryFile *>(file)->bytes.size();
}

// A position past the end is allowed and memoryWrite fills the gap; one before the start is
// refused and leaves the position alone.
sf_count_t memorySeek(sf_count_t offset, int whence, void *file)
{
    auto *memory = static_cast<MemoryFile *>(file);
    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? memory->position : memory->bytes.size();
    if (base + offset < 0)
        return -1;
    memory->position = base + offset;
    return memory->position;
}

sf_count_t memoryRead(void *data, sf_count_t count, void *file)
{
    auto *memory = static_cast<MemoryFile *>(file);
    // After a seek past the end the difference is negative, so it is raised to zero and the read
    // returns no bytes.
    const sf_count_t available = std::max<sf_count_t>(0, memory->bytes.size() - memory->position);
    const sf_count_t n = std::min(count, available);
    if (n > 0)
        std::memcpy(data, memory->bytes.constData() + memory->position, size_t(n));
    memory->position += n;
    return n;
}

sf_count_t memoryWrite(const void *data, sf_count_t count, void *file)
{
    auto *memory = static_cast<MemoryFile *>(file);
    // Grows the array only when the write passes its end, so going back to rewrite a header
    // replaces bytes in place and keeps what follows.
    if (memory->position + count > memory->bytes.size())
        memory->bytes.resize(qsizetype(memory->position + count), '\0');
    std::memcpy(memory->bytes.data() + memory->position, data, size_t(count));
    memory->position += count;
    return count;
}

sf_count_t memoryTell(void *file)
{
    return static_cast<MemoryFile *>(file)->position;
}

} // namespace

std::optional<QByteArray> mp3(const Dsp::Signal &signal)
{
    // The deleter closes the encoder on every return path below.
    const std::unique_ptr<lame_global_flags, int (*)(lame_global_flags *)> lame(lame_init(), lame_close);
    if (!lame)
        return std::nullopt;
    lame_set_num_channels(lame.get(), 1);
    lame_set_in_samplerate(lame.get(), Dsp::sampleRate);
    lame_set_out_samplerate(lame.get(), Dsp::sampleRate);
    lame_set_mode(lame.get(), MONO);
    lame_set_VBR(lame.get(), vbr_off);
    lame_set_brate(lame.get(), 128);
    lame_set_quality(lame.get(), 2);
    lame_set_bWriteVbrTag(lame.get(), 1);
    // An automatic ID3 tag could come before the first frame, and the information frame copied to
    // the start of the output would then land on the wrong bytes.
    lame_set_write_id3tag_automatic(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0)
        return std::nullopt;

    std::vector<short> pcm = toPcm16(signal);
    // LAME asks for 1.25 times the samples plus 7200 bytes in the worst case; the rest leaves room
    // for the flush, which appends to the same buffer.
    std::vector<unsigned char> out(pcm.size() * 5 / 4 + 7200 + 2 * 8640);
    const int encoded = lame_encode_buffer(lame.get(), pcm.data(), pcm.data(), int(pcm.size()), out.data(), int(out.size()));
    if (encoded < 0)
        return std::nullopt;
    const int flushed = lame_encode_flush(lame.get(), out.data() + encoded, int(out.size()) - encoded);
    if (flushed < 0)
        return std::nullopt;
    out.resize(size_t(encoded + flushed));

    // The encoder left an empty frame at the start for this tag, which carries
    // the delay and padding a gapless decoder trims.
    unsigned char tag[2880];
    // Asked for only after the flush, when the totals are known. LAME returns the size it needs if
    // the buffer is too small, hence the comparison with sizeof tag.
    const size_t tagSize = lame_get_lametag_frame(lame.get(), tag, sizeof tag);
    if (tagSize == 0 || tagSize > sizeof tag || tagSize > out.size())
        return std::nullopt;
    std::copy(tag, tag + tagSize, out.begin());
    return QByteArray(reinterpret_cast<const char *>(out.data()), qsizetype(out.size()));
}

std::optional<QByteArray> aiff(const Dsp::Signal &signal)
{
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    MemoryFile memory;
    SF_INFO info{};
    info.samplerate = Dsp::sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_AIFF | SF_FORMAT_PCM_16;
    SNDFILE *file = sf_open_virtual(&io, SFM_WRITE, &info, &memory);
    if (!file)
        return std::nullopt;
    const std::vector<short> pcm = toPcm16(signal);
    const sf_count_t written = sf_write_short(file, pcm.data(), sf_count_t(pcm.size()));
    // Closing comes first in the condition so that the file is closed even after a short write. It
    // also completes the header, so the bytes are complete only after it.
    if (sf_close(file) != 0 || written != sf_count_t(pcm.size()))
        return std::nullopt;
    return memory.bytes;
}

} // namespace AudioFileWriter
