// The loopback device: found through alcGetProcAddress, rendering float stereo.
#include "platform/openal/OpenAlLoopback.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace {

// Opens an OpenAL device that mixes only on request. open() looks up the two extension functions,
// opens the device and makes a context with a fixed format current; the base class then owns both
// and frees them. Each render() call goes on from where the last one stopped.
struct LoopbackFunctions {
    LPALCLOOPBACKOPENDEVICESOFT openDevice = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
};

LoopbackFunctions loopbackFunctions() {
    LoopbackFunctions f;
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return f;
    f.openDevice = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    f.renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    return f;
}

}  // namespace

std::unique_ptr<OpenAlLoopback> OpenAlLoopback::open(Log& log) {
    LoopbackFunctions f = loopbackFunctions();
    if (!f.openDevice || !f.renderSamples) {
        log.warning("OpenAL has no loopback device");
        return nullptr;
    }
    ALCdevice* device = f.openDevice(nullptr);
    if (!device) {
        log.warning("The OpenAL loopback device could not be opened");
        return nullptr;
    }
    // Pairs of name and value, ended by 0. render() sizes its buffer for this format.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 kSampleRate,
                                 0};
    ALCcontext* context = makeCurrentContext(device, attributes, log);
    // makeCurrentContext has already warned and freed its context, so only the device is left to
    // close.
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlLoopback>(new OpenAlLoopback(device, context, log));
}

std::vector<float> OpenAlLoopback::render(int frames) {
    // Two floats per frame: 441 frames take 882 values and hold 10 ms of sound.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    loopbackFunctions().renderSamples(device_, out.data(), frames);
    return out;
}
