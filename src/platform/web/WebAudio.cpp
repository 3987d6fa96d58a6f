// The page's audio context, buffers and one-clip sources in a few lines of our own JavaScript
// (Module.stripemixAudio), in place of a whole OpenAL layer.
#include "platform/web/WebAudio.h"

#include <emscripten.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Plays clips through one page-wide Web Audio context, while the C++ side holds only integer ids
// into the JavaScript arrays of buffers and sources. openDefault creates the context first,
// because making a source or buffer uses it directly. A play goes from the source to bufferFor,
// which uploads the samples once and remembers the id, then to a new buffer node wired to the
// source's gain. A silent device hands out sources that do nothing, so its plays never reach
// JavaScript.
constexpr float kSourceGain = 0.8f;

// (JavaScript below: the formatter would split its === and !==.)
// clang-format off
EM_JS(int, stripemix_audio_open, (), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    try {
        // The null entries occupy index 0, so the first buffer or source pushed gets id 1 and 0
        // stays free to mean failure.
        Module.stripemixAudio = { context: new Context(), buffers: [null], sources: [null] };
    } catch (e) {
        return 0;
    }
    return 1;
});

// A mono buffer of `count` samples (-1..1) at `rate`; 0 when the browser refuses it.
EM_JS(int, stripemix_audio_buffer, (const float* samples, int count, int rate), {
    const audio = Module.stripemixAudio;
    try {
        const buffer = audio.context.createBuffer(1, count, rate);
        // The pointer is a byte address and HEAPF32 counts 4-byte floats, so address 4096 becomes
        // index 1024. set() copies the samples, which lets the caller free its vector afterwards.
        buffer.getChannelData(0).set(HEAPF32.subarray(samples >> 2, (samples >> 2) + count));
        audio.buffers.push(buffer);
        return audio.buffers.length - 1;
    } catch (e) {
        return 0;
    }
});

EM_JS(int, stripemix_audio_source, (float gain), {
    const audio = Module.stripemixAudio;
    const node = audio.context.createGain();
    node.gain.value = gain;
    node.connect(audio.context.destination);
    audio.sources.push({ gain: node, playing: null, endsAt: 0 });
    return audio.sources.length - 1;
});

// The slot is set to null rather than removed, since removal would shift the ids other sources
// hold.
EM_JS(void, stripemix_audio_source_delete, (int id), {
    const source = Module.stripemixAudio.sources[id];
    if (!source) return;
    if (source.playing) source.playing.stop();
    source.gain.disconnect();
    Module.stripemixAudio.sources[id] = null;
});

// Starts the buffer on the source, cutting off what it played.
EM_JS(int, stripemix_audio_play, (int id, int bufferId), {
    const audio = Module.stripemixAudio;
    const source = audio.sources[id], buffer = audio.buffers[bufferId];
    if (!source || !buffer) return 0;
    try {
        if (source.playing) source.playing.stop();
        // A buffer source node can be started only once, so each play needs a new one.
        const node = audio.context.createBufferSource();
        node.buffer = buffer;
        node.connect(source.gain);
        node.start();
        source.playing = node;
        source.endsAt = audio.context.currentTime + buffer.duration;
        // The ended event of a node that was cut off arrives after its successor is in place; the
        // comparison keeps it from clearing the newer node.
        node.onended = function() { if (source.playing === node) source.playing = null; };
    } catch (e) {
        return 0;
    }
    return 1;
});

// Whether a source still plays: by the context's clock, which stands while it is suspended.
EM_JS(int, stripemix_audio_sounding, (), {
    const audio = Module.stripemixAudio;
    if (!audio) return 0;
    const now = audio.context.currentTime;
    return audio.sources.some(function(s) { return s && s.playing && now < s.endsAt; }) ? 1 : 0;
});
// clang-format on

class WebAudioSource : public AudioSource {
public:
    WebAudioSource(WebAudio& audio, Log& log, bool& warned)
        : audio_(audio), log_(log), warned_(warned), id_(stripemix_audio_source(kSourceGain)) {}
    ~WebAudioSource() override { stripemix_audio_source_delete(id_); }
    WebAudioSource(const WebAudioSource&) = delete;
    WebAudioSource& operator=(const WebAudioSource&) = delete;

    void play() override {
        if (!clip || (clip->samples.empty() && !clip->make)) return;
        const int buffer = audio_.bufferFor(*clip);
        if (buffer && stripemix_audio_play(id_, buffer)) return;
        if (!std::exchange(warned_, true))
            log_.warning("Sound: the browser did not play \"" + clip->name +
                         "\"; effects may be missing");
    }

private:
    WebAudio& audio_;
    Log& log_;
    // Refers to the device's flag, so all its sources share one warning and none may outlive the
    // device.
    bool& warned_;
    int id_;
};

class SilentSource : public AudioSource {
public:
    void play() override {}
};

}  // namespace

std::unique_ptr<WebAudio> WebAudio::openDefault(Log& log) {
    if (stripemix_audio_open()) return std::unique_ptr<WebAudio>(new WebAudio(true, log));
    log.warning("no audio device; sound off");
    return silent(log);
}

std::unique_ptr<WebAudio> WebAudio::silent(Log& log) {
    return std::unique_ptr<WebAudio>(new WebAudio(false, log));
}

std::unique_ptr<AudioSource> WebAudio::createSource() {
    if (!open_) return std::make_unique<SilentSource>();
    return std::make_unique<WebAudioSource>(*this, log_, warned_);
}

int WebAudio::bufferFor(const SoundClip& clip) {
    auto found = buffers_.find(&clip);
    if (found != buffers_.end()) return found->second;
    // Declared outside the call so that it still exists while source is read, should withSamples
    // return a reference to it.
    SoundClip made;
    const SoundClip* source = &withSamples(clip, made);
    if (source->samples.empty()) return 0;
    std::vector<float> samples(source->samples.size());
    std::transform(source->samples.begin(), source->samples.end(), samples.begin(),
                   [](float s) { return std::clamp(s, -1.0f, 1.0f); });
    const int buffer = stripemix_audio_buffer(samples.data(), static_cast<int>(samples.size()),
                                              source->sampleRate);
    // The key is the clip's address, so a clip must stay in place while the device is used. A
    // refusal is not stored, and the next play tries again.
    if (buffer) buffers_[&clip] = buffer;
    return buffer;
}

bool WebAudio::sounding() const { return open_ && stripemix_audio_sounding() != 0; }
