// OpenAL device, context, buffers and the one-clip source.
#include "platform/openal/OpenAlAudio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace {

#ifndef __EMSCRIPTEN__
// ALSA's error handler type; its printer is replaced by one that prints nothing.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* format, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler);

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

// Without a sound card the sound libraries print a dozen lines of their own on stderr, where
// the player needs our one. OpenAL Soft is quiet at log level 0; ALSA, which OpenAL Soft loads
// itself, prints through its own error printer. Loading the same libasound first and keeping
// it loaded lets us replace that printer in the very copy OpenAL Soft then uses. Whoever sets
// ALSOFT_LOGLEVEL sees all of it again.
void quietSoundLibraries() {
#ifndef __EMSCRIPTEN__
    if (std::getenv("ALSOFT_LOGLEVEL")) return;
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;  // no ALSA here: nothing more prints
    if (auto set = reinterpret_cast<AlsaSetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&ignoreAlsaError);
#endif
}

constexpr float kSourceGain = 0.8f;

class OpenAlSource : public AudioSource {
public:
    explicit OpenAlSource(OpenAlAudio& audio) : audio_(audio) {
        alGenSources(1, &source_);
        if (!audio_.check("alGenSources")) {
            source_ = 0;
            return;
        }
        alSourcef(source_, AL_GAIN, kSourceGain);
        alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
        audio_.addSource(source_);
    }
    ~OpenAlSource() override {
        if (!source_) return;
        audio_.removeSource(source_);
        alDeleteSources(1, &source_);
    }

    void play() override {
        if (!source_ || !clip || (clip->samples.empty() && !clip->make)) return;
        unsigned buffer = audio_.bufferFor(*clip);
        if (!buffer) return;
        // One source: the effect still playing is cut off.
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcePlay(source_);
        if (audio_.check("alSourcePlay")) audio_.countPlay();
    }

private:
    OpenAlAudio& audio_;
    ALuint source_ = 0;
};

// Plays into nothing: the source of a game without a sound device.
class SilentSource : public AudioSource {
public:
    void play() override {}
};

}  // namespace

OpenAlAudio::OpenAlAudio(ALCdevice* device, ALCcontext* context, Log& log)
    : device_(device), context_(context), log_(log) {}

OpenAlAudio::~OpenAlAudio() {
    if (context_) {
        for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
}

ALCcontext* OpenAlAudio::makeCurrentContext(ALCdevice* device, const int* attributes, Log& log) {
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        log.warning("The sound device could not be set up: the game plays without sound");
        return nullptr;
    }
    return context;
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::openDefault(Log& log) {
    quietSoundLibraries();
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        log.warning("no audio device; sound off");
        return silent(log);
    }
    ALCcontext* context = makeCurrentContext(device, nullptr, log);
    if (!context) {
        alcCloseDevice(device);
        return silent(log);
    }
    return std::unique_ptr<OpenAlAudio>(new OpenAlAudio(device, context, log));
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::silent(Log& log) {
    return std::unique_ptr<OpenAlAudio>(new OpenAlAudio(nullptr, nullptr, log));
}

std::unique_ptr<AudioSource> OpenAlAudio::createSource() {
    if (!context_) return std::make_unique<SilentSource>();
    return std::make_unique<OpenAlSource>(*this);
}

unsigned OpenAlAudio::bufferFor(const SoundClip& clip) {
    auto found = buffers_.find(&clip);
    if (found != buffers_.end()) return found->second;
    SoundClip made;
    const SoundClip* source = &withSamples(clip, made);
    if (source->samples.empty()) return 0;
    std::vector<std::int16_t> pcm(source->samples.size());
    std::transform(source->samples.begin(), source->samples.end(), pcm.begin(), [](float s) {
        return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (!check("alGenBuffers")) return 0;
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), source->sampleRate);
    if (!check("alBufferData")) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers_[&clip] = buffer;
    return buffer;
}

void OpenAlAudio::removeSource(unsigned source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

bool OpenAlAudio::sounding() const {
    return std::any_of(sources_.begin(), sources_.end(), [](unsigned source) {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    });
}

void OpenAlAudio::rest(bool resting) {
#ifndef __EMSCRIPTEN__
    if (!device_ || resting == resting_ || !alcIsExtensionPresent(device_, "ALC_SOFT_pause_device"))
        return;
    using DeviceCall = void(ALC_APIENTRY*)(ALCdevice*);
    auto call = reinterpret_cast<DeviceCall>(
        alcGetProcAddress(device_, resting ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT"));
    if (!call) return;
    call(device_);
    resting_ = resting;
#else
    (void)resting;
#endif
}

bool OpenAlAudio::check(const char* what) {
    ALenum error = alGetError();
    if (error == AL_NO_ERROR) return true;
    ++errors_;
    if (!warned_) {
        warned_ = true;
        log_.warning(std::string("Sound: ") + what + " failed (OpenAL error " +
                     std::to_string(error) + "); effects may be missing");
    }
    return false;
}
